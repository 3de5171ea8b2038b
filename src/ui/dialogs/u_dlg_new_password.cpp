/*
 * Collects a new password typed twice, with or without the old one, in one modal dialog. The three
 * public entry points set or clear vProject and vUser and then share Run, which shows or hides the
 * old-password row, runs the dialog and copies the fields out only on OK. btnOKClick is the gate
 * before accept: it checks the old password against the store when the old row is visible and a
 * project is named, then whether new and repeat match, then MinPasswordLength. The fields are
 * cleared before and after each run, so no password text stays in the widgets between uses.
 */
#include "dialogs/u_dlg_new_password.h"

#include "dialogs/u_dlg_message.h"
#include "store/u_container.h"
#include "ui_u_dlg_new_password.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QPushButton>

TfrmDLGNewPassword::TfrmDLGNewPassword(TfrmContainer* _store, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::TfrmDLGNewPassword>()), m_store(_store)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDLGNewPassword"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateTexts(this);
}

TfrmDLGNewPassword::~TfrmDLGNewPassword() = default;

bool TfrmDLGNewPassword::SetNewContainerPassword(const QString& _project, const QString& _user,
                                                 QString& _newpw, QString& _oldpw)
{
    vProject = _project;
    vUser = _user;
    // With a non-empty _project the old password is verified in btnOKClick; an empty one skips
    // that check.
    return Run(true, &_oldpw, _newpw);
}

bool TfrmDLGNewPassword::GetNewPassword(QString& _newpw)
{
    vProject.clear();
    vUser.clear();
    return Run(false, nullptr, _newpw);
}

bool TfrmDLGNewPassword::GetOldNewPassword(QString& _oldpw, QString& _newpw)
{
    // Clearing vProject makes btnOKClick skip the old-password check; a name left from an earlier
    // SetNewContainerPassword on this instance would otherwise make it verify.
    vProject.clear();
    vUser.clear();
    return Run(true, &_oldpw, _newpw);
}

void TfrmDLGNewPassword::ClearFields()
{
    ui->edtOldPassword->clear();
    ui->edtNewPassword->clear();
    ui->edtRepeatPassword->clear();
}

bool TfrmDLGNewPassword::Run(bool _withOld, QString* _oldpw, QString& _newpw)
{
    ClearFields();
    ui->lblOldPassword->setVisible(_withOld);
    ui->edtOldPassword->setVisible(_withOld);
    (_withOld ? ui->edtOldPassword : ui->edtNewPassword)->setFocus();
    // exec blocks until btnOKClick accepts or Cancel or the window frame rejects. On reject
    // nothing is written, so _newpw and _oldpw keep what the caller passed in.
    const bool ok = exec() == QDialog::Accepted;
    if (ok) {
        _newpw = ui->edtNewPassword->text();
        if (_oldpw)
            *_oldpw = ui->edtOldPassword->text();
    }
    ClearFields();
    return ok;
}

bool TfrmDLGNewPassword::OldPasswordMatches(const QString& _oldpw) const
{
    // A project that is not in the list has nothing to compare with: never accept blindly.
    const std::shared_ptr<tProjectRecord> c = m_store ? m_store->FindRecord(vProject) : nullptr;
    // A null store or a project name the store does not find gives false, so OK is refused with
    // the "does not match" message.
    if (!c)
        return false;
    // The opened user's storage is unlocked already; another user's is checked on disk.
    if (vUser == c->Settings.System.LiveSettings.user)
        return m_store->CheckContainerUserPWLocal(m_store->GetContainerIdxByName(vProject), _oldpw);
    // Only a result of exactly 1 counts as a match; every other code refuses.
    return m_store->CheckContainerUserPW(c->Name, vUser, _oldpw) == 1;
}

void TfrmDLGNewPassword::btnOKClick()
{
    // The checks run in a fixed order: old password, then repeat, then length. Each failure shows
    // its message and returns, so the dialog stays open with the typed text.
    if (ui->edtOldPassword->isVisibleTo(this) && !vProject.isEmpty() &&
        !OldPasswordMatches(ui->edtOldPassword->text())) {
        //% "Your old Password does not match."
        TfrmMessage::MessageDLG(qtTrId("frmDLGNewPassword.IDS_0"), mtInformation, mbOK);
        return;
    }
    if (ui->edtNewPassword->text() != ui->edtRepeatPassword->text()) {
        //% "Your New Password and the Repeat Password does not match."
        TfrmMessage::MessageDLG(qtTrId("frmDLGNewPassword.IDS_1"), mtInformation, mbOK);
        return;
    }
    // size() counts UTF-16 code units. With MinPasswordLength 8, a 7-character new password is
    // refused even when both entries match.
    if (ui->edtNewPassword->text().size() < MinPasswordLength) {
        // "Your New Password ist not long enough." CR LF "You need at least " 8 " characters"
        TfrmMessage::MessageDLG(qtTrId("frmDLGNewPassword.IDS_2") + QStringLiteral("\r\n") +
                                    qtTrId("frmDLGNewPassword.IDS_3") + QString::number(MinPasswordLength) +
                                    qtTrId("frmDLGNewPassword.IDS_4"),
                                mtInformation, mbOK);
        return;
    }
    // Ends exec in Run with Accepted, which is the only way the fields are copied out.
    accept();
}

void TfrmDLGNewPassword::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        RetranslateTexts(this);
    QDialog::changeEvent(_event);
}
