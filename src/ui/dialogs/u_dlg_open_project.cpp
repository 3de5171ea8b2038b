#include "dialogs/u_dlg_open_project.h"

#include "dialogs/u_dlg_message.h"
#include "store/u_container.h"
#include "ui_u_dlg_open_project.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QPushButton>

namespace {
const QString kFactoryReset = QStringLiteral("factoryreset");
const QString kOnline = QStringLiteral(" ONLINE!");
} // namespace

Tfrm_OpenProject::Tfrm_OpenProject(TfrmContainer* _store, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::Tfrm_OpenProject>()), m_store(_store)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frm_OpenProject"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->cbxProject, &QComboBox::currentIndexChanged, this, [this] { cbxProjectChange(); });
    connect(ui->cbxUser, &QComboBox::currentIndexChanged, this, [this] { cbxUserChange(); });
    // OK is the default button, so Enter in the password field lands here too.
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The password row keeps its room while hidden, so the fields and buttons never jump.
    for (QWidget* w : {static_cast<QWidget*>(ui->edtPassword), static_cast<QWidget*>(ui->lblPassword)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    RetranslateTexts(this);
}

Tfrm_OpenProject::~Tfrm_OpenProject() = default;

bool Tfrm_OpenProject::GetUserAndPW(const QString& _containername)
{
    ui->edtPassword->clear();
    User.clear();
    PW.clear();
    Containername.clear();
    PWMethod.clear();
    ui->cbxUser->setVisible(true);
    ShowPasswordField(true);

    {
        // Fill without running the change handler for every entry.
        const QSignalBlocker block(ui->cbxProject);
        ui->cbxProject->clear();
        for (const QString& name : m_store->GetContainerList())
            ui->cbxProject->addItem(IsConnected && IsConnected(name) ? name + kOnline : name);
        int preselect = ui->cbxProject->count() > 0 ? 0 : -1;
        if (!_containername.isEmpty()) {
            preselect = ui->cbxProject->findText(_containername, Qt::MatchExactly);
            if (preselect < 0)
                preselect = ui->cbxProject->findText(_containername + kOnline, Qt::MatchExactly);
        }
        ui->cbxProject->setCurrentIndex(preselect);
        ui->cbxProject->setEnabled(_containername.isEmpty());
    }
    cbxProjectChange();

    const bool ok = exec() == QDialog::Accepted;
    ui->edtPassword->clear();
    return ok;
}

QString Tfrm_OpenProject::ChosenProject() const
{
    const QString name = ui->cbxProject->currentText();
    if (ui->cbxProject->currentIndex() < 0 || m_store->GetContainerIdxByName(name) < 0)
        return QString();
    return name;
}

bool Tfrm_OpenProject::IsIncomplete(const QString& _name) const
{
    const int idx = m_store->GetContainerIdxByName(_name);
    return idx >= 0 && m_store->Container.at(idx)->State != tProjectState::Whole;
}

void Tfrm_OpenProject::ShowPasswordField(bool _show)
{
    // A hidden field must not carry text typed for another user into the check.
    if (!_show)
        ui->edtPassword->clear();
    ui->edtPassword->setVisible(_show);
    ui->lblPassword->setVisible(_show);
}

void Tfrm_OpenProject::cbxProjectChange()
{
    if (ui->cbxProject->currentIndex() < 0) {
        ui->cbxUser->setEnabled(false);
        ui->btnOK->setEnabled(false);
        return;
    }
    const QString name = ChosenProject();
    if (name.isEmpty()) {
        // An entry marked " ONLINE!" or a folder the list does not know.
        ui->cbxUser->setEnabled(false);
        ShowPasswordField(false);
        ui->btnOK->setEnabled(false);
        return;
    }
    ui->cbxUser->setPlaceholderText(QString());
    if (IsIncomplete(name)) {
        // No user opens a half-made project; the user choice says why.
        {
            const QSignalBlocker block(ui->cbxUser);
            ui->cbxUser->clear();
        }
        //% "This Project is damaged and cannot be opened."
        ui->cbxUser->setPlaceholderText(qtTrId("frm_OpenProject.IDS_2"));
        ui->cbxUser->setEnabled(false);
        ShowPasswordField(false);
        ui->btnOK->setEnabled(false);
        return;
    }
    ui->cbxUser->setEnabled(true);
    ShowPasswordField(true);
    {
        const QSignalBlocker block(ui->cbxUser);
        ui->cbxUser->clear();
        ui->cbxUser->addItems(m_store->GetContainerUserList(name));
        ui->cbxUser->setCurrentIndex(ui->cbxUser->count() > 0 ? 0 : -1);
    }
    // A project folder without any user storage cannot be opened by anyone.
    ui->btnOK->setEnabled(ui->cbxUser->count() > 0);
    cbxUserChange();
}

void Tfrm_OpenProject::cbxUserChange()
{
    const QString name = ChosenProject();
    const QString user = ui->cbxUser->currentText();
    if (name.isEmpty() || user.isEmpty())
        return;
    // A storage that opens with an empty password needs no field.
    const bool show = user != kFactoryReset && m_store->CheckContainerUserPW(name, user, QString()) != 1;
    ShowPasswordField(show);
    if (show)
        ui->edtPassword->setFocus();
}

void Tfrm_OpenProject::btnOKClick()
{
    const QString name = ChosenProject();
    const QString user = ui->cbxUser->currentText();
    if (name.isEmpty() || user.isEmpty() || IsIncomplete(name))
        return;
    const QString pw = ui->edtPassword->text();
    const int check = user == kFactoryReset ? 1 : m_store->CheckContainerUserPW(name, user, pw);
    if (check != 1) {
        if (check == cUserPWDamaged)
            //% "The key storage of this user is damaged; the password was not tested."
            TfrmMessage::MessageDLG(qtTrId("frm_OpenProject.IDS_1"), mtError, mbOK);
        else
            //% "Your Password does not match."
            TfrmMessage::MessageDLG(qtTrId("frm_OpenProject.IDS_0"), mtError, mbOK);
        ui->edtPassword->selectAll();
        ui->edtPassword->setFocus();
        return;
    }
    Containername = name;
    User = user;
    PW = pw;
    PWMethod = user == kFactoryReset ? QStringLiteral("pw") : QStringLiteral("key");
    accept();
}

void Tfrm_OpenProject::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        RetranslateTexts(this);
    QDialog::changeEvent(_event);
}
