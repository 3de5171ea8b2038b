// The system views in the main window against kxdevice on the loopback address: edits of time,
// syslog, operation mode and network learning reach the device's running configuration, the
// syslog server waits for its own Apply button, a refused write restores the snapshot without a
// log line, the admin only reads over LAN, and the start page opens the right tree nodes.
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "support/kx_gui_support.h"
#include "support/kx_main_online.h"
#include "views/u_viewregistry.h"
#include "widgets/u_zqipedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class SystemViewsOnline : public tMainOnlineTest<TfrmMainOnline>
{
protected:
    TfrmViewBase* ShowNode(const QString& _key) { return SelectPage(_key); }
};

} // namespace

TEST_F(SystemViewsOnline, EditsAppliedOnlineReachTheRunningConfiguration)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    const QString otherMode =
        Project().Settings.System.Mode.value == S("bridge") ? S("gateway") : S("bridge");
    const struct
    {
        const char* Node;
        std::function<void(TfrmViewBase*)> Edit;
        std::function<QString(const tSetSystem&)> Read;
        QString Expected;
        const char* Line;
    } cases[] = {
        {"Time", [](TfrmViewBase* _v) { Ctl<QLineEdit>(_v, "edtServer")->setText(S("ntp.test")); },
         [](const tSetSystem& _s) { return _s.Time.NTP.server.value; }, S("ntp.test"), "Time changed from "},
        {"Syslog", [](TfrmViewBase* _v) { Ctl<QComboBox>(_v, "cnbLevel")->setCurrentIndex(5); },
         [](const tSetSystem& _s) { return _s.Syslog.values.level.value; }, S("5"), "Syslog changed from "},
        {"NetCap", [](TfrmViewBase* _v) { Ctl<QComboBox>(_v, "cbxCaptureMode")->setCurrentIndex(3); },
         [](const tSetSystem& _s) { return _s.NetCap.values.level.value; }, S("3"), "NetCap changed from "},
        {"Operationmode",
         [otherMode](TfrmViewBase* _v) {
             Ctl<QRadioButton>(_v, otherMode == S("bridge") ? "rbtnBridgemode" : "rbtnGatewaymode")
                 ->setChecked(true);
         },
         [](const tSetSystem& _s) { return _s.Mode.value; }, otherMode, "Settings changed to "},
    };
    for (const auto& c : cases) {
        TfrmViewBase* v = ShowNode(S(c.Node));
        ASSERT_TRUE(v) << c.Node;
        EXPECT_TRUE(v->MainPanel()->isEnabled()) << c.Node;
        TfrmMessage::ClearCalls();
        c.Edit(v);
        EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << c.Node << ": " << Shown();
        EXPECT_EQ(c.Read(Project().Settings.System), c.Expected) << c.Node;
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_EQ(c.Read(running.System), c.Expected) << c.Node;
        EXPECT_TRUE(Logged(S(c.Line))) << c.Node << "\n" << LogLines().join(S("\n")).toStdString();
    }
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();
}

TEST_F(SystemViewsOnline, TheSyslogServerWaitsForItsApplyButton)
{
    GoOnline();
    TfrmViewBase* v = ShowNode(S("Syslog"));
    ASSERT_TRUE(v);
    const QString old = Project().Settings.System.Syslog.values.server.value;
    Ctl<TZQIPEdit>(v, "edtServerIP")->SetIPAddress(S("127.0.0.9"));
    QToolButton* applyServer = Ctl<QToolButton>(v, "tbtnApplyServer");
    EXPECT_FALSE(applyServer->isHidden());
    EXPECT_FALSE(Project().Settings.System.Syslog.Status.ApplyChanges);
    EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, old);
    applyServer->click();
    EXPECT_TRUE(applyServer->isHidden());
    EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, S("127.0.0.9"));
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Syslog.values.server.value, S("127.0.0.9"));
}

TEST_F(SystemViewsOnline, ARefusedSyslogWriteRestoresTheSnapshotShowsTheCommandAndLogsNothing)
{
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmViewBase* v = ShowNode(S("Syslog"));
    ASSERT_TRUE(v);
    const tSetSyslogVals old = Project().Settings.System.Syslog.values;
    QComboBox* level = Ctl<QComboBox>(v, "cnbLevel");
    const int oldLevel = level->currentIndex();
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    level->setCurrentIndex(oldLevel == 6 ? 7 : 6);

    ASSERT_EQ(Messages().size(), 1) << Shown();
    const QString shown = Messages().first();
    EXPECT_TRUE(shown.startsWith(S("The Command could not be executed. We were trying to send: \r\n>>")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("\r\n\r\nThe Device returned: \r\n>>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("line rejected"))) << shown.toStdString();
    EXPECT_EQ(Project().Settings.System.Syslog.values.level.value, old.level.value);
    EXPECT_FALSE(Project().Settings.System.Syslog.Status.Changed);
    EXPECT_EQ(level->currentIndex(), oldLevel);
    EXPECT_FALSE(Logged(S("Syslog changed"))) << LogLines().join(S("\n")).toStdString();
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Syslog.values.level.value, old.level.value);
}

TEST_F(SystemViewsOnline, OverLANTheAdminOnlyReadsDeviceInformationAndOperationMode)
{
    GoOnline();
    for (const char* node : {"System", "Operationmode"}) {
        TfrmViewBase* v = ShowNode(S(node));
        ASSERT_TRUE(v) << node;
        EXPECT_TRUE(v->MainPanel()->isEnabled()) << node; // over USB
        Project().Settings.System.LocalSettings.ConnectSets.IF2Connect.value = S("LAN");
        w->ShowContainerOnPanel(w->vSelectedContainerIndex, w->vSelectedMenuLevel, w->vSelectedMenu);
        EXPECT_FALSE(v->MainPanel()->isEnabled()) << node;
        Project().Settings.System.LocalSettings.ConnectSets.IF2Connect.value = S("USB");
    }
}

TEST_F(SystemViewsOnline, TheStartPageOpensQuickSetupOrOperationMode)
{
    const struct
    {
        const char* Button;
        const char* Node;
        int Menu;
    } cases[] = {{"btnQuickSetup", "Quick Setup", 2}, {"btnAdvanced", "Operationmode", 101}};
    for (const auto& c : cases) {
        TfrmViewBase* start = ShowNode(S("Start"));
        ASSERT_TRUE(start);
        Ctl<QPushButton>(start, c.Button)->click();
        EXPECT_EQ(w->Tree()->currentItem(), w->Tree()->FindByKey(S("p1") + S(c.Node))) << c.Button;
        EXPECT_EQ(w->vSelectedMenu, c.Menu) << c.Button;
    }
    EXPECT_EQ(w->HostedView(), w->Views()->View(S("TfrmOperationmode")));
}
