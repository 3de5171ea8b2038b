/*
 * Collects a new project's name, description and admin password, and turns mouse movements over
 * the dialog into RandomSize bytes of seed data before OK is enabled. NewContainer and
 * DuplicateContainer each reset the dialog through RunDialog, run it modally, and on OK call
 * Create, which passes the seed and the input to the store's AddContainer and then wipes the seed.
 * The event filter on the dialog and its children feeds MouseMoved. btnOKClick checks the input
 * and fills Name, Password and Description only when every check passes. A copy is then filled
 * from its source project by DuplicateIntoContainer.
 */
#include "dialogs/u_newcontainer.h"

#include "dialogs/u_dlg_message.h"
#include "store/u_duplicate.h"
#include "store/u_projectname.h"
#include "ui_u_newcontainer.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <chrono>

namespace {
// The low 32 bits of a high-resolution clock.
quint32 Timestamp32()
{
    // Only the low 32 bits of the tick count survive the cast, and those are the bits that change
    // between one move and the next.
    return static_cast<quint32>(std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

TfrmNewContainer::TfrmNewContainer(TfrmContainer* _store, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::TfrmNewContainer>()), m_store(_store)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmNewContainer"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->pbRandom->setRange(0, RandomSize);
    // FData is sized once here. Each later run overwrites it in place, so MouseMoved can index it
    // without growing it.
    FData = QByteArray(RandomSize, '\0');

    // Every move over the dialog or any of its children counts, with or without a pressed button.
    setMouseTracking(true);
    installEventFilter(this);
    // The filter goes only on the children that exist now. A widget created later would not add to
    // the seed.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    connect(ui->cbxIgnoreRandom, &QCheckBox::toggled, this, [this] { cbxIgnoreRandomChange(); });
    connect(ui->cbxNoPassword, &QCheckBox::toggled, this, [this] { cbxNoPasswordChange(); });
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetTrTitle(this, "frmNewContainer.Caption");
    RetranslateTexts(this);
}

TfrmNewContainer::~TfrmNewContainer() = default;

bool TfrmNewContainer::NewContainer(const TCB_deviceMessage& _devicemessage)
{
    SetTrTitle(this, "frmNewContainer.Caption");
    // ProposeContainerName gets the projects folder and a base name. The user may still edit the
    // result, and btnOKClick checks whatever is in the field.
    ui->edtName->setText(ProposeContainerName(m_store->ProjectsPath(), QStringLiteral("zqKORVEX")));
    ui->edtDescription->clear();
    if (!RunDialog())
        return false;
    return Create(_devicemessage);
}

bool TfrmNewContainer::DuplicateContainer(const QString& _from, const TCB_deviceMessage& _devicemessage)
{
    // An unknown source name ends the call with false before any dialog is shown.
    const std::shared_ptr<tProjectRecord> from = m_store->FindRecord(_from);
    if (!from)
        return false;
    SetTrTitle(this, "frmNewContainer.IDS_9");
    ui->edtName->setText(ProposeContainerName(m_store->ProjectsPath(), from->Name));
    //% "Copy of "
    ui->edtDescription->setText(qtTrId("frmNewContainer.IDS_5") +
                                from->Settings.System.Device.Description.value);
    if (!RunDialog())
        return false;
    const bool created = Create(_devicemessage);
    if (created)
        // Creating the copy changed the list: the source is found by its name.
        DuplicateIntoContainer(*m_store, m_store->GetContainerIdxByName(_from), Name, Password);
    // The copy's admin password is used only within this call, so it is overwritten and dropped
    // before returning, whether or not the copy was made.
    Password.fill(QLatin1Char('0'));
    Password.clear();
    return created;
}

bool TfrmNewContainer::RunDialog()
{
    ui->edtPassword->clear();
    ui->edtRepeatPassword->clear();
    {
        // The blockers keep setChecked from running the toggle handlers on a half-reset dialog.
        // cbxNoPasswordChange is then called once so that the password fields are enabled again.
        const QSignalBlocker b1(ui->cbxIgnoreRandom);
        const QSignalBlocker b2(ui->cbxNoPassword);
        ui->cbxIgnoreRandom->setChecked(false);
        ui->cbxNoPassword->setChecked(false);
    }
    cbxNoPasswordChange();
    FData.fill('\0');
    FCount = 0;
    FRandomized = false;
    // With (-1,-1) and stamp 0, the first move of the new run is not mistaken for a repeat of the
    // last move of the previous run.
    m_lastGlobal = QPointF(-1, -1);
    m_lastStamp = 0;
    ui->pbRandom->setValue(0);
    // OK stays disabled until RandomSize bytes are gathered or the user chooses to ignore the
    // gathering.
    ui->btnOK->setEnabled(false);
    Name.clear();
    Password.clear();
    Description.clear();
    ui->edtName->setFocus();
    ui->edtName->selectAll();
    return exec() == QDialog::Accepted;
}

bool TfrmNewContainer::Create(const TCB_deviceMessage& _devicemessage)
{
    // FRandomized is set only once the buffer is full. So the store gets either all the gathered
    // bytes or an empty seed, never a partly filled one.
    m_store->KeySeed = FRandomized ? FData : QByteArray();
    const int r = m_store->AddContainer(m_store->ProjectsPath(), Name, Description, Password, QString(),
                                        QString(), QString(), _devicemessage);
    // The seed is zeroed before it is cleared, and FData is zeroed too, so the bytes are
    // overwritten once AddContainer has used them.
    m_store->KeySeed.fill('\0');
    m_store->KeySeed.clear();
    FData.fill('\0');
    // Cancelled, the project is gone again without a word; anything else failed and is said.
    if (r != 1 && !m_store->CancelCreating)
        //% "The Project could not be created."
        Refuse("frmNewContainer.IDS_10");
    // Only a result of 1 counts as created.
    return r == 1;
}

bool TfrmNewContainer::eventFilter(QObject* _watched, QEvent* _event)
{
    if (_event->type() == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(_event);
        const QPointF global = me->globalPosition();
        // One physical move reaches the child and then each parent it propagates to. The same
        // global position and timestamp mark such a repeat, and it is skipped.
        if (global != m_lastGlobal || me->timestamp() != m_lastStamp) {
            m_lastGlobal = global;
            m_lastStamp = me->timestamp();
            // Coordinates are taken relative to the dialog, whichever widget received the event.
            const QPointF p = mapFromGlobal(global);
            MouseMoved(qRound(p.x()), qRound(p.y()));
        }
    }
    return QDialog::eventFilter(_watched, _event);
}

void TfrmNewContainer::MouseMoved(int _x, int _y)
{
    // Nothing is gathered while randomness is ignored or once the buffer is full.
    if (ui->cbxIgnoreRandom->isChecked() || FCount >= RandomSize)
        return;
    const quint32 t = Timestamp32();
    const quint32 x = static_cast<quint32>(_x);
    const quint32 y = static_cast<quint32>(_y);
    // Each move adds two bytes: the low bytes, then the second bytes, of x, y and the clock, XORed
    // together. For example, x=300 (0x12C), y=5 and a clock of 0x107 give 0x2E and 0x00. Negative
    // coordinates wrap in the cast and still produce bytes.
    FData[FCount] = static_cast<char>((x ^ y ^ t) & 0xFF);
    FData[FCount + 1] = static_cast<char>(((x >> 8) ^ (y >> 8) ^ (t >> 8)) & 0xFF);
    // RandomSize is even and FCount rises by two, so FCount+1 stays inside FData. 256 counted
    // moves fill the 512 bytes.
    FCount += 2;
    ui->pbRandom->setValue(FCount);
    if (FCount >= RandomSize) {
        FRandomized = true;
        ui->btnOK->setEnabled(true);
    }
}

void TfrmNewContainer::cbxIgnoreRandomChange()
{
    const bool ignore = ui->cbxIgnoreRandom->isChecked();
    // Ignoring shows a full bar without touching FData or FRandomized. Unticking again shows the
    // real count and disables OK again if that count is short.
    ui->pbRandom->setValue(ignore ? RandomSize : FCount);
    ui->btnOK->setEnabled(ignore || FCount >= RandomSize);
}

void TfrmNewContainer::cbxNoPasswordChange()
{
    const bool enable = !ui->cbxNoPassword->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui->lblPasswordText), static_cast<QWidget*>(ui->lblPassword),
                       static_cast<QWidget*>(ui->edtPassword), static_cast<QWidget*>(ui->lblRepeatPassword),
                       static_cast<QWidget*>(ui->edtRepeatPassword)})
        w->setEnabled(enable);
}

bool TfrmNewContainer::Refuse(const char* _id)
{
    TfrmMessage::MessageDLG(qtTrId(_id), mtError, mbOK);
    return false;
}

void TfrmNewContainer::btnOKClick()
{
    const bool noPassword = ui->cbxNoPassword->isChecked();
    const QString pw = ui->edtPassword->text();
    const QString name = ui->edtName->text();
    const QString description = ui->edtDescription->text();
    // The match is tested before CheckNewProject, so a mismatch is reported even when the name is
    // also wrong.
    if (!noPassword && pw != ui->edtRepeatPassword->text()) {
        //% "Your Password does not match."
        Refuse("frmNewContainer.IDS_0");
        return;
    }
    // CheckNewProject reports one problem at a time. Each case shows its message and returns with
    // the dialog still open, so the user can try again.
    switch (CheckNewProject(m_store->ProjectsPath(), name, description, pw, noPassword, MinPasswordLength)) {
    case tNewProjectCheck::PasswordTooShort:
        // "Your Password is too short. At least " 8 " Alpha-Numeric Characters"
        TfrmMessage::MessageDLG(qtTrId("frmNewContainer.IDS_1") + QString::number(MinPasswordLength) +
                                    qtTrId("frmNewContainer.IDS_2"),
                                mtError, mbOK);
        return;
    case tNewProjectCheck::NameEmpty:
        //% "You must define a Name!"
        Refuse("frmNewContainer.IDS_3");
        return;
    case tNewProjectCheck::NameNotLatin1:
        Refuse("frmNewContainer.IDS_6");
        return;
    case tNewProjectCheck::NameBadFolder:
        Refuse("frmNewContainer.IDS_7");
        return;
    case tNewProjectCheck::DescriptionNotLatin1:
        // The settings files hold one byte per character, like name.cnt.
        Refuse("frmNewContainer.IDS_8");
        return;
    case tNewProjectCheck::NameExists:
        //% "Your selected Name already exists. Please choose a different Name!"
        Refuse("frmNewContainer.IDS_4");
        return;
    case tNewProjectCheck::Ok:
        break;
    }
    // Without a password the admin storage opens with an empty one, whatever the field still holds.
    Password = noPassword ? QString() : pw;
    Name = name;
    Description = description;
    accept();
}

void TfrmNewContainer::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        RetranslateTexts(this);
    QDialog::changeEvent(_event);
}
