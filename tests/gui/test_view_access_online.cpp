// The access view in the main window against kxdevice on the loopback address: enabling the
// operator sends the operator's block alone, the admin's device password changed on the page is
// the one the next login needs (and never appears in the session log), a new password the device
// finds too short is explained, and a refused block is told, restored and not logged.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_new_password.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"
#include "support/kx_new_password.h"
#include "views/u_cv_access.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class AccessViewOnline : public tMainOnlineTest<TfrmMainOnline>
{
protected:
    // The base class's teardown runs first; the device is stopped and its password file removed
    // only after that.
    void TearDown() override
    {
        tMainOnlineTest<TfrmMainOnline>::TearDown();
        // A changed device password must not reach the next test: back to the defaults.
        s_dev->Kill();
        QFile::remove(s_dev->DataDir() + S("/passwords.txt"));
    }

    TfrmAccess* ShowAccess() { return SelectPage<TfrmAccess>(S("Access")); }
    // What the project's connection sent, as its log shows it.
    QStringList Sent() const
    {
        QStringList out;
        // A row counts as sent when its cells, joined with spaces, contain "Send: ", and the row's
        // last cell is taken as the sent text. The result is in log order, so mid() on a count
        // taken earlier yields only the newer sends.
        for (const QStringList& row : w->EventLogs().Device.Rows())
            if (row.join(S(" ")).contains(S("Send: ")))
                out << row.last();
        return out;
    }
};

} // namespace

TEST_F(AccessViewOnline, EnablingTheOperatorSendsOnlyTheOperatorsBlock)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmAccess* v = ShowAccess();
    ASSERT_TRUE(v);
    QCheckBox* enable = Ctl<QCheckBox>(v, "cbxEnableOperator");
    ASSERT_TRUE(enable->isEnabled()) << "the device offers multi-access";
    ASSERT_FALSE(enable->isChecked());
    // A project-side admin key the device never got: it would arrive with an admin block.
    Project().Settings.System.Users.values.admin.key.value =
        S("ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAAAgQC7 marker");
    const int sentBefore = int(Sent().size());

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    // The dialog's answer is set before the check as well, since the handler asks for the
    // operator's password during setChecked.
    AnswerNewPassword(v->frmDLGNewPassword, S("operpass1"));
    enable->setChecked(true);

    EXPECT_EQ(Messages(), QStringList{S("This User does not exists yet. Would you like to create it?")});
    // Only lines with "auth " are kept. Exactly one means the operator's block went out and no
    // admin block, which would carry the marker key, followed it.
    const QStringList auth = Sent().mid(sentBefore).filter(S("auth "));
    ASSERT_EQ(auth.size(), 1) << auth.join(S(" | ")).toStdString();
    EXPECT_TRUE(auth.first().contains(S("auth operator"))) << auth.first().toStdString();
    EXPECT_TRUE(Logged(S("User Access changed for operator")));

    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    const tSetUsers& dev = running.System.Users.values;
    // ReadRunning reads the device's running configuration, so these checks show what the device
    // took rather than what the project holds.
    EXPECT_EQ(dev.operator_.enabled.value, S("on"));
    EXPECT_EQ(dev.operator_.key.value,
              tSetUserKey::WithoutFirstLineFeed(Project().Settings.System.Users.values.operator_.key.value));
    EXPECT_TRUE(dev.operator_.key.value.startsWith(S("ssh-rsa ")));
    // No marker on the device confirms the unsent admin key never arrived by another path.
    EXPECT_FALSE(dev.admin.key.value.contains(S("marker")));
}

TEST_F(AccessViewOnline, TheAdminsNewDevicePasswordIsTheOneTheNextLoginNeeds)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmAccess* v = ShowAccess();
    ASSERT_TRUE(v);
    QPushButton* button = Ctl<QPushButton>(v, "btnSetDevicePWAdmin");
    ASSERT_TRUE(button->isVisibleTo(v->MainPanel()));
    const QString fresh = S("Kx-new-Secret-77");
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    AnswerNewPassword(v->frmDLGNewPassword, fresh, S("admin"));
    button->click();
    ASSERT_EQ(Messages(), QStringList{S("The Device-Password is successfully changed!")});
    // Every row of the device log is scanned, not only the send rows, so the new password must not
    // appear in any form.
    for (const QStringList& row : w->EventLogs().Device.Rows())
        EXPECT_FALSE(row.join(S(" ")).contains(fresh)) << "a password in the session log";
    GoOffline();
    ASSERT_FALSE(Session().IsConnected());

    // The old password is refused now, the new one logs in.
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    GoOnline(nullptr, S("admin"));
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(Messages().size(), 1) << Shown();
    // Drops any answer left unused so the next login cannot consume it.
    TfrmMessage::ClearQueue();
    GoOnline(nullptr, fresh);
    EXPECT_TRUE(Session().IsConnected()) << Shown();
}

TEST_F(AccessViewOnline, APasswordTheDeviceFindsTooShortIsExplained)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmAccess* v = ShowAccess();
    ASSERT_TRUE(v);
    // The dialog's own minimum would stop the password before the device sees it.
    v->frmDLGNewPassword->MinPasswordLength = 1;
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    AnswerNewPassword(v->frmDLGNewPassword, S("Kx7"), S("admin"));
    Ctl<QPushButton>(v, "btnSetDevicePWAdmin")->click();
    // Exactly one message: the device's refusal is reported once, with no success message after
    // it.
    ASSERT_EQ(TfrmMessage::Calls().size(), 1) << Shown();
    EXPECT_EQ(TfrmMessage::Calls().first().Message,
              S("Error during changing the Device-Password!\r\nThe new password is not strong enough."));
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, int(mtError));
    // The device kept the old password.
    GoOffline();
    // Reconnecting with the old password proves the refused change left the device unchanged.
    GoOnline(nullptr, S("admin"));
    EXPECT_TRUE(Session().IsConnected()) << Shown();
}

TEST_F(AccessViewOnline, ARefusedBlockIsToldRestoresTheOperatorAndLogsNothing)
{
    s_dev->Kill();
    // The device is restarted so that it refuses the first line of the next block it gets, which
    // here is the operator's auth line.
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmAccess* v = ShowAccess();
    ASSERT_TRUE(v);
    QCheckBox* enable = Ctl<QCheckBox>(v, "cbxEnableOperator");
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    AnswerNewPassword(v->frmDLGNewPassword, S("operpass1"));
    enable->setChecked(true);

    ASSERT_EQ(Messages().size(), 2) << Shown();
    const QString shown = Messages().last();
    EXPECT_TRUE(
        shown.startsWith(S("The Command could not be executed. We were trying to send: \r\n>>auth operator")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("line rejected"))) << shown.toStdString();
    EXPECT_FALSE(Logged(S("User Access changed"))) << "a refused block was logged as applied";
    // After the refusal, the project setting, the checkbox, the storage folder and the device's
    // own setting all stay at the operator's off state.
    EXPECT_EQ(Project().Settings.System.Users.values.operator_.enabled.value, S("off"));
    EXPECT_FALSE(enable->isChecked());
    EXPECT_FALSE(QDir(ProjectFolder() + S("/operator")).exists()) << "the storage made for it stays";
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Users.values.operator_.enabled.value, S("off"));
}

TEST_F(AccessViewOnline, ARefusedBlockKeepsTheStorageOfAnAccountTheDeviceTookBefore)
{
    // The viewer's block (five lines) goes through; the operator's first line is refused.
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("7")}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmAccess* v = ShowAccess();
    ASSERT_TRUE(v);
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    AnswerNewPassword(v->frmDLGNewPassword, S("viewpass1"));
    Ctl<QCheckBox>(v, "cbxEnableViewer")->setChecked(true);
    // Asserted before the operator is enabled, so the later checks show that the refusal did not
    // undo the viewer's earlier success.
    ASSERT_TRUE(Logged(S("User Access changed for viewer"))) << Shown();
    ASSERT_TRUE(QDir(ProjectFolder() + S("/viewer")).exists());

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    AnswerNewPassword(v->frmDLGNewPassword, S("operpass1"));
    Ctl<QCheckBox>(v, "cbxEnableOperator")->setChecked(true);
    ASSERT_EQ(Messages().size(), 2) << Shown();
    EXPECT_TRUE(Messages().last().contains(S("line rejected"))) << Messages().last().toStdString();

    EXPECT_FALSE(QDir(ProjectFolder() + S("/operator")).exists()) << "the refused account's storage stays";
    // The viewer's folder and on state must survive the operator's refused block, both on the
    // device and in the project.
    EXPECT_TRUE(QDir(ProjectFolder() + S("/viewer")).exists())
        << "the storage of the account the device took went back with the refused one";
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Users.values.viewer.enabled.value, S("on"));
    EXPECT_EQ(running.System.Users.values.operator_.enabled.value, S("off"));
    EXPECT_EQ(Project().Settings.System.Users.values.viewer.enabled.value, S("on"));
    EXPECT_EQ(running.System.Users.values.viewer.key.value,
              tSetUserKey::WithoutFirstLineFeed(Project().Settings.System.Users.values.viewer.key.value));
}
