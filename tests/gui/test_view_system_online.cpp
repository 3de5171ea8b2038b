// The system views in the main window against kxdevice on the loopback address: edits of time,
// syslog, operation mode and network learning reach the device's running configuration, the
// syslog server waits for its own Apply button, a refused write restores the snapshot without a
// log line, the admin only reads over LAN, and the start page opens the right tree nodes. Online
// editing: typed text written when typing pauses (a slow device loses no key), a refused write
// keeping what the device took before, the waiting server address neither sent by other edits
// nor dropped without a question when the page is left.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"
#include "views/u_viewregistry.h"
#include "widgets/u_zqipedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class SystemViewsOnline : public tMainOnlineTest<TfrmMainOnline>
{
protected:
    // Shows a page by its tree key through the main window's own selection, as a click on the tree
    // would.
    TfrmViewBase* ShowNode(const QString& _key) { return SelectPage(_key); }
    // Online against a device that refuses its _line-th configuration line; the syslog page shown.
    TfrmViewBase* SyslogRefusingLine(int _line)
    {
        // The running device is replaced by one that refuses its _line-th configuration line, so a
        // chosen write fails or passes.
        s_dev->Kill();
        EXPECT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), QString::number(_line)}));
        GoOnline();
        // A failed connection is reported with the messages that were shown, and the syslog page
        // is still returned.
        EXPECT_TRUE(Session().IsConnected()) << Shown();
        return ShowNode(S("Syslog"));
    }
};

} // namespace

TEST_F(SystemViewsOnline, EditsAppliedOnlineReachTheRunningConfiguration)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    // Picks the mode that differs from the current one, so the radio edit is a real change.
    const QString otherMode =
        Project().Settings.System.Mode.value == S("bridge") ? S("gateway") : S("bridge");
    // Each case has a tree node, an edit, a reader applied to both the project and the running
    // configuration, the expected value, and the start of the log line.
    const struct
    {
        const char* Node;
        std::function<void(TfrmViewBase*)> Edit;
        std::function<QString(const tSetSystem&)> Read;
        QString Expected;
        const char* Line;
    } cases[] = {
        {"Time", [](TfrmViewBase* _v) { TypeText(Ctl<QLineEdit>(_v, "edtServer"), S("ntp.test")); },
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
        // No message means the device took the write without refusing it.
        EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << c.Node << ": " << Shown();
        EXPECT_EQ(c.Read(Project().Settings.System), c.Expected) << c.Node;
        tSettings running;
        // The running configuration is read back from the device and must hold the value too.
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_EQ(c.Read(running.System), c.Expected) << c.Node;
        EXPECT_TRUE(Logged(S(c.Line))) << c.Node << "\n" << LogLines().join(S("\n")).toStdString();
    }
    // After all the edits, no area differs between the project and the device.
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();
}

TEST_F(SystemViewsOnline, TheSyslogServerWaitsForItsApplyButton)
{
    GoOnline();
    TfrmViewBase* v = ShowNode(S("Syslog"));
    ASSERT_TRUE(v);
    const QString old = Project().Settings.System.Syslog.values.server.value;
    // Online, a new address only shows the server's Apply button. The area is not marked for apply
    // and the stored address stays the old one.
    Ctl<TZQIPEdit>(v, "edtServerIP")->SetIPAddress(S("127.0.0.9"));
    QToolButton* applyServer = Ctl<QToolButton>(v, "tbtnApplyServer");
    EXPECT_FALSE(applyServer->isHidden());
    EXPECT_FALSE(Project().Settings.System.Syslog.Status.ApplyChanges);
    EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, old);
    // The click stores the address, writes it to the device and hides the button again.
    applyServer->click();
    EXPECT_TRUE(applyServer->isHidden());
    EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, S("127.0.0.9"));
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Syslog.values.server.value, S("127.0.0.9"));
}

TEST_F(SystemViewsOnline, ARefusedSyslogWriteRestoresTheSnapshotShowsTheCommandAndLogsNothing)
{
    // A device that refuses the first configuration line makes the first syslog write fail.
    TfrmViewBase* v = SyslogRefusingLine(1);
    ASSERT_TRUE(v);
    const tSetSyslogVals old = Project().Settings.System.Syslog.values;
    QComboBox* level = Ctl<QComboBox>(v, "cnbLevel");
    const int oldLevel = level->currentIndex();
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    // Chooses level 6 or 7, whichever is not the current one, so the edit is a change.
    level->setCurrentIndex(oldLevel == 6 ? 7 : 6);

    ASSERT_EQ(Messages().size(), 1) << Shown();
    const QString shown = Messages().first();
    // The message holds the command that was sent and the device's reply, each introduced by ">>".
    EXPECT_TRUE(shown.startsWith(S("The Command could not be executed. We were trying to send: \r\n>>")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("\r\n\r\nThe Device returned: \r\n>>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("line rejected"))) << shown.toStdString();
    // The snapshot is restored: the level, the Changed flag and the combo's entry are as before,
    // with no log line, and the device still holds the old level.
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
        // Connected over USB, the admin may edit these pages.
        EXPECT_TRUE(v->MainPanel()->isEnabled()) << node; // over USB
        Project().Settings.System.LocalSettings.ConnectSets.IF2Connect.value = S("LAN");
        // Redraws the current page with the same selection, so its editing rights are checked
        // again with the new interface.
        w->ShowContainerOnPanel(w->SelectedProjectIndex(), w->vSelectedMenuLevel, w->vSelectedMenu);
        EXPECT_FALSE(v->MainPanel()->isEnabled()) << node;
        // USB is restored for the next node and for the tests that follow.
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
    // The last click leaves the registry's operation-mode view hosted in the main window.
    EXPECT_EQ(w->HostedView(), w->Views()->View(S("TfrmOperationmode")));
}

namespace {

// The top-level commands kxdevice logged (--command-log); each online write starts with "config".
int ConfigCount(const QString& _log)
{
    // A missing or unreadable log counts as zero writes, so a count taken before any write is
    // still a usable baseline.
    QFile f(_log);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        n += line.trimmed() == "config" ? 1 : 0;
    return n;
}

// Runs events until _done holds or _ms passed (a slow device needs more than WaitFor's five
// seconds).
bool WaitLong(const std::function<bool()>& _done, int _ms = 60000)
{
    QDeadlineTimer deadline(_ms);
    // Events are processed in 20 ms slices until the condition holds or the time runs out.
    while (!_done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is checked once more after the deadline, so a result reached in the last slice
    // still counts.
    return _done();
}

} // namespace

TEST_F(SystemViewsOnline, TextTypedWhileWritesWaitForASlowDeviceEndsWholeInAtMostTwoWrites)
{
    const QString log = s_dev->DataDir() + S("/commands.log");
    s_dev->Kill();
    // Each reply of the device is delayed by 400 ms and every command is logged, so writes overlap
    // with typing and can be counted.
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--delay-ms"), S("400"), S("--command-log"), log}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmViewBase* v = ShowNode(S("System"));
    ASSERT_TRUE(v);
    QLineEdit* name = Ctl<QLineEdit>(v, "edtName");
    // Writes made before the typing, such as those while going online, are left out of the count.
    const int before = ConfigCount(log);

    // Typed as a person types, one key each 40 ms from a timer: keys also arrive while a write
    // waits for the device's replies.
    const QString typed = S("Halle 8 Linie 2");
    name->setFocus();
    // Selecting everything makes the first key replace the old name.
    name->selectAll();
    int next = 0;
    QTimer keys;
    // One key per tick: the 15 characters take about 600 ms, while each reply waits 400 ms.
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (next < typed.size())
            QTest::keyClick(name, typed.at(next++).toLatin1());
        else
            keys.stop();
    });
    keys.start(40);
    // First every key has to be sent, then the name has to be stored with no apply running and the
    // session idle.
    ASSERT_TRUE(WaitLong([&] { return next >= typed.size(); }));
    ASSERT_TRUE(WaitLong([&] {
        return Project().Settings.System.Device.Name.value == typed && !v->FApplyInProgress &&
               !Session().IsBusy();
    })) << Project().Settings.System.Device.Name.value.toStdString();

    EXPECT_EQ(name->text(), typed);
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Device.Name.value, typed);
    // Keys that arrive while a write is waiting join into at most one further write, so the typed
    // text goes out in one or two writes.
    const int writes = ConfigCount(log) - before;
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, 2);
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();
}

TEST_F(SystemViewsOnline, ARefusedWriteKeepsTheEditTheDeviceTookBefore)
{
    // The first syslog write (the block, one line, "!") is taken; the next one is refused.
    TfrmViewBase* v = SyslogRefusingLine(5);
    ASSERT_TRUE(v);
    const tSetSyslogVals old = Project().Settings.System.Syslog.values;
    QComboBox* level = Ctl<QComboBox>(v, "cnbLevel");
    // Chooses level 6 or 7, whichever differs from the current one.
    const int newLevel = level->currentIndex() == 6 ? 7 : 6;
    level->setCurrentIndex(newLevel);
    const QString taken = QString::number(newLevel);
    ASSERT_EQ(Project().Settings.System.Syslog.values.level.value, taken) << Shown();
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    ASSERT_EQ(running.System.Syslog.values.level.value, taken);

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    QComboBox* protocol = Ctl<QComboBox>(v, "cbxProtocol");
    // Flipping the protocol sends the second write, which the device refuses.
    protocol->setCurrentIndex(protocol->currentIndex() == 0 ? 1 : 0);
    ASSERT_EQ(Messages().size(), 1) << Shown();
    EXPECT_TRUE(Messages().first().contains(S("line rejected"))) << Shown();

    // The project holds what the device holds: the level it took, the protocol as before.
    const tSetSyslogVals& now = Project().Settings.System.Syslog.values;
    // The refused write keeps the level the device took earlier. Only the protocol goes back.
    EXPECT_EQ(now.level.value, taken);
    EXPECT_EQ(now.protocol.value, old.protocol.value);
    EXPECT_EQ(level->currentIndex(), newLevel);
    // The area stays marked as changed, since the accepted level is kept.
    EXPECT_TRUE(Project().Settings.System.Syslog.Status.Changed);
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();

    // The next apply does not take the accepted level back on the device. (The protocol again:
    // switching syslog on would be refused by the page's check while the server is 0.0.0.0.)
    TfrmMessage::ClearCalls();
    // No answer is queued: the write has to pass without any message.
    protocol->setCurrentIndex(protocol->currentIndex() == 0 ? 1 : 0);
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Syslog.values.level.value, taken);
    // The device now holds the new protocol and still the level it took before.
    EXPECT_EQ(running.System.Syslog.values.protocol.value, now.protocol.value);
    EXPECT_NE(now.protocol.value, old.protocol.value);
}

TEST_F(SystemViewsOnline, OtherSyslogEditsLeaveTheServerAddressWaitingForItsButton)
{
    GoOnline();
    TfrmViewBase* v = ShowNode(S("Syslog"));
    ASSERT_TRUE(v);
    const QString old = Project().Settings.System.Syslog.values.server.value;
    TZQIPEdit* server = Ctl<TZQIPEdit>(v, "edtServerIP");
    QToolButton* applyServer = Ctl<QToolButton>(v, "tbtnApplyServer");
    const struct
    {
        const char* What;
        std::function<void()> Edit;
    } edits[] = {
        {"level",
         [v] {
             Ctl<QComboBox>(v, "cnbLevel")->setCurrentIndex(3);
         }},
        {"protocol",
         [v] {
             Ctl<QComboBox>(v, "cbxProtocol")->setCurrentIndex(1);
         }},
        {"port",
         [v] {
             TypeText(Ctl<QLineEdit>(v, "edtPort"), S("6514"));
         }},
        {"enable",
         [v] {
             Ctl<QCheckBox>(v, "cbxEnable")->toggle();
         }},
    };
    server->SetIPAddress(S("127.0.0.9"));
    // The typed address waits for its button: the Apply button is shown and nothing is stored yet.
    ASSERT_FALSE(applyServer->isHidden());
    // Switching syslog on with the stored server 0.0.0.0 is refused by the page's check: the waiting
    // address is not taken to make it pass.
    const bool enableRefused = old == S("0.0.0.0");
    for (const auto& e : edits) {
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        e.Edit();
        TfrmMessage::ClearQueue();
        const bool refused = enableRefused && QLatin1String(e.What) == QLatin1String("enable");
        EXPECT_EQ(Messages().size(), refused ? 1 : 0) << e.What << ": " << Shown();
        // After each edit, the stored address and the device's address are still the old one, the
        // typed address stays in the field, and the button stays shown.
        EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, old) << e.What;
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_EQ(running.System.Syslog.values.server.value, old) << e.What;
        EXPECT_EQ(server->IPAddress(), S("127.0.0.9")) << e.What;
        EXPECT_FALSE(applyServer->isHidden()) << e.What;
    }
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    // The level and port edits reached the device even though the address kept waiting.
    EXPECT_EQ(running.System.Syslog.values.level.value, S("3"));
    EXPECT_EQ(running.System.Syslog.values.port.value, S("6514"));

    // A half-typed address is refused by its button; the whole one goes.
    server->Field(2)->clear();
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    applyServer->click();
    EXPECT_EQ(Messages(), QStringList{S("The Syslog Server IP Address is incomplete.")});
    EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, old);
    // The whole address is applied by the button, which hides again, and the device holds the new
    // address.
    server->SetIPAddress(S("127.0.0.9"));
    applyServer->click();
    EXPECT_TRUE(applyServer->isHidden());
    EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, S("127.0.0.9"));
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Syslog.values.server.value, S("127.0.0.9"));
}

TEST_F(SystemViewsOnline, LeavingAPageWithAWaitingAddressAsksWhatBecomesOfIt)
{
    GoOnline();
    const QString old = Project().Settings.System.Syslog.values.server.value;
    const struct
    {
        int Answer;
        const char* Typed;
        bool Left;
        // Cancel stays on the page and keeps the typed address, No leaves and drops it, and Yes
        // leaves and applies it.
        const char* Stored; // in project and device; empty: the old address
    } cases[] = {
        {mrCancel, "127.0.0.7", false, ""},
        {mrNo, "127.0.0.8", true, ""},
        {mrYes, "127.0.0.9", true, "127.0.0.9"},
    };
    for (const auto& c : cases) {
        TfrmViewBase* v = ShowNode(S("Syslog"));
        ASSERT_TRUE(v);
        Ctl<TZQIPEdit>(v, "edtServerIP")->SetIPAddress(S(c.Typed));
        // The Time node is the page that the tree tries to move to.
        QTreeWidgetItem* time = w->Tree()->FindByKey(S("p1Time"));
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(c.Answer);
        // OnBeforeSelect returns whether the page may be left, and it asks one question first.
        EXPECT_EQ(w->Tree()->OnBeforeSelect(time), c.Left) << c.Typed;
        ASSERT_EQ(Messages().size(), 1) << c.Typed << ": " << Shown();
        EXPECT_TRUE(Messages().first().startsWith(S("The address you typed has not been applied yet.")))
            << Shown();
        // An empty Stored means the old address is expected in the project and on the device.
        const QString stored = *c.Stored ? S(c.Stored) : old;
        EXPECT_EQ(Project().Settings.System.Syslog.values.server.value, stored) << c.Typed;
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_EQ(running.System.Syslog.values.server.value, stored) << c.Typed;
        // Only when the page is kept does the typed address stay in the field.
        if (!c.Left) {
            EXPECT_EQ(Ctl<TZQIPEdit>(v, "edtServerIP")->IPAddress(), S(c.Typed));
        }
    }
}
