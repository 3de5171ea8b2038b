// The demo of "kxmanager --demo" (scripts/run): the project "Demo" is created with real keys and
// reaches the kxdevice the demo starts, through the main window and its password only; a rule
// changed in the project reaches the device's running configuration; a second start reuses the
// project and moves to another port when the old one is taken; kxdevice ends with the program,
// also when the program is killed.
#include "../support/kx_device_process.h"
#include "../support/kx_gui_support.h"
#include "device/u_sshfunc.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_onoffline_differ.h"
#include "net/u_adapterinfo.h"
#include "project/u_projectsession.h"
#include "settings/u_settings_io.h"
#include "shell/u_main.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"
#include "u_demo.h"
#include "u_demohint.h"

#include <QAction>
#include <QFile>
#include <QStatusBar>
#include <QTcpServer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

const QString kDevice = S(KX_BIN_DIR "/kxdevice");

// A process is gone when it no longer exists or only waits to be reaped.
bool Gone(qint64 _pid)
{
    if (::kill(static_cast<pid_t>(_pid), 0) != 0)
        return true;
    QFile stat(S("/proc/%1/stat").arg(_pid));
    return stat.open(QIODevice::ReadOnly) && stat.readAll().split(')').value(1).trimmed().startsWith('Z');
}

bool WaitGone(qint64 _pid)
{
    for (int i = 0; i < 1000 && !Gone(_pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Gone(_pid);
}

// The kxdevice whose parent is _parent; 0 when there is none.
qint64 DeviceChildOf(qint64 _parent)
{
    for (const QString& entry : QDir(S("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(S("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ..."
        const QByteArray text = stat.readAll();
        const int open = text.indexOf('('), close = text.lastIndexOf(')');
        const QList<QByteArray> rest = text.mid(close + 2).split(' ');
        if (text.mid(open + 1, close - open - 1) == "kxdevice" && rest.value(1).toLongLong() == _parent &&
            rest.value(0) != "Z")
            return pid;
    }
    return 0;
}

// The port of "--listen usb=127.0.0.1:PORT" in the command line of process _pid.
int DevicePort(qint64 _pid)
{
    QFile f(S("/proc/%1/cmdline").arg(_pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& a : f.readAll().split('\0'))
        if (a.startsWith("usb=127.0.0.1:"))
            return a.mid(14).toInt();
    return 0;
}

int StoredPort(const QString& _data)
{
    TfrmContainer store;
    tSettings local;
    store.LoadLocalSettingsFromFile(_data + S("/projects"), S("Demo"), local, S("local.cfg"));
    return local.System.LocalSettings.ConnectSets.Port.value.toInt();
}

class Demo : public tGuiTest
{
protected:
    // One demo folder for the suite: creating the project makes RSA keys, which takes a while.
    static void SetUpTestSuite()
    {
        s_data = std::make_unique<tTempDataFolder>();
        tDemo demo;
        ASSERT_EQ(demo.Start(s_data->Path(), kDevice), tDemoResult::Started);
        ASSERT_TRUE(demo.Created());
    }
    static void TearDownTestSuite()
    {
        s_data.reset();
        SetUsbAdapterSetting(QString());
    }

    // The program's own arguments of a demo run, as main() turns them.
    QStringList DemoArgs() const
    {
        QStringList args = {S("kxmanager"), S("--demo"), S("--data-dir"), s_data->Path()};
        EXPECT_TRUE(TakeDemoOption(args));
        return args;
    }

    static std::unique_ptr<tTempDataFolder> s_data;
};

std::unique_ptr<tTempDataFolder> Demo::s_data;

} // namespace

TEST(DemoOption, AddsTheDemoFolderAndTheLoopbackAdapterUnlessGiven)
{
    struct tCase
    {
        QStringList Args;
        bool Demo;
        QStringList Expected;
    };
    const QString folder = DemoDataFolder();
    EXPECT_TRUE(folder.endsWith(S("/zqkorvexmanager-demo")));
    const tCase cases[] = {
        {{S("k"), S("--demo")}, true, {S("k"), S("--data-dir"), folder, S("--usb-adapter"), S("lo")}},
        {{S("k"), S("--data-dir=/d"), S("--demo"), S("--usb-adapter"), S("eth1")},
         true,
         {S("k"), S("--data-dir=/d"), S("--usb-adapter"), S("eth1")}},
        {{S("k"), S("/Beta")}, false, {S("k"), S("/Beta")}},
    };
    for (const tCase& t : cases) {
        QStringList args = t.Args;
        EXPECT_EQ(TakeDemoOption(args), t.Demo) << t.Args.join(S(" ")).toStdString();
        EXPECT_EQ(args, t.Expected);
    }
}

TEST_F(Demo, GoesOnlineWithThePasswordOnlyAndAChangedRuleReachesTheDevice)
{
    const QStringList args = DemoArgs();
    SetUsbAdapterSetting(ResolveUsbAdapter(args));
    tDemo demo;
    ASSERT_EQ(demo.Start(ResolveDataFolder(args), kDevice), tDemoResult::Started);
    EXPECT_FALSE(demo.Created());
    const qint64 device = demo.DevicePid();
    ASSERT_GT(device, 0);

    TfrmContainer store;
    TfrmMain w(&store, args);
    w.Online()->ConnectPauseMs = 0;
    auto* hint = new TDemoHint(demo.Port(), &w);
    w.statusBar()->addPermanentWidget(hint);
    EXPECT_TRUE(hint->text().contains(S("demo1234"))) << hint->text().toStdString();
    SetLanguage(S("DE"));
    Settle();
    EXPECT_TRUE(hint->text().contains(S("Passwort demo1234"))) << hint->text().toStdString();
    SetLanguage(S("EN"));
    Settle();

    w.FormShow();
    w.Projects()->OpenAndExpandContainer(S("Demo"), S("admin"), 1, S("demo1234"));
    ASSERT_EQ(w.vSelectedContainer, S("Demo"));
    tProjectRecord& project = *store.Container[store.GetContainerIdxByName(S("Demo"))];
    tSetSystem& s = project.Settings.System;
    tProjectSession& session = *w.Session(S("Demo"));

    // The first Go Online: no connect dialog, no device password (the admin's key), and the
    // project's extra rule is the one difference. Stay online keeps the project's files.
    TfrmDLGDifferSettings::ClearCalls();
    TfrmDLGDifferSettings::QueueAnswer(tDifferChoice::StayOnline);
    Ctl<QAction>(&w, "tbtnConnect")->trigger();
    TfrmDLGDifferSettings::ClearQueue();
    ASSERT_TRUE(session.IsConnected()) << Shown();
    EXPECT_EQ(TfrmMessage::Calls().size(), 0) << Shown();
    ASSERT_EQ(TfrmDLGDifferSettings::Calls().size(), 1);
    EXPECT_EQ(TfrmDLGDifferSettings::Calls().first().Areas, QStringList{S("Packetfilter.LAN2WAN")});
    TfrmMessage::QueueAnswer(mrOk);
    Ctl<QAction>(&w, "tbtnDisConnect")->trigger();
    EXPECT_FALSE(session.IsConnected());
    ForgetMessages();

    // Online again, the device's settings taken as they are; then one rule changed in code and
    // uploaded through the session.
    TfrmDLGDifferSettings::QueueAnswer(tDifferChoice::Upload);
    TfrmMessage::QueueAnswer(mrNo); // the flash question after the upload
    Ctl<QAction>(&w, "tbtnConnect")->trigger();
    TfrmDLGDifferSettings::ClearQueue();
    TfrmMessage::ClearQueue();
    ASSERT_TRUE(session.IsConnected()) << Shown();
    tPFLAN2WAN& rules = s.Packetfilter.LAN2WAN;
    ASSERT_GE(rules.RuleCount(), 1);
    rules.List[rules.RuleCount() - 1].DstPort.value = S("8443");
    TfrmMessage::QueueAnswer(mrNo);
    EXPECT_EQ(session.Upload(), tUploadResult::Done);
    TfrmMessage::ClearQueue();

    tSSHFunc ssh;
    ssh.Local_PW = S("admin"); // kxdevice's factory password of the admin
    ASSERT_EQ(ssh.Connect(S("admin"), S("pw"), S("127.0.0.1"), QString::number(demo.Port())), cConnectOK);
    ASSERT_TRUE(ssh.SaveRunningConfigToFile(QString(), QString()));
    tSettings running;
    ReadSettingsFromList(ssh.LastResponse, running.System);
    ssh.DisConnect();
    const tPFLAN2WAN& onDevice = running.System.Packetfilter.LAN2WAN;
    ASSERT_EQ(onDevice.RuleCount(), rules.RuleCount());
    EXPECT_EQ(onDevice.List.at(onDevice.RuleCount() - 1).DstPort.value, S("8443"));
    EXPECT_EQ(onDevice.List.at(onDevice.RuleCount() - 1).Comment.value, S("demo-https"));

    TfrmMessage::QueueAnswer(mrNo);
    TfrmMessage::QueueAnswer(mrOk);
    Ctl<QAction>(&w, "tbtnDisConnect")->trigger();
    EXPECT_FALSE(session.IsConnected());

    // The program's normal end ends the device.
    demo.Stop();
    EXPECT_TRUE(WaitGone(device));
}

TEST_F(Demo, SecondStartReusesTheProjectAndMovesToAFreePort)
{
    tDemo first;
    ASSERT_EQ(first.Start(s_data->Path(), kDevice), tDemoResult::Started);
    const int port = first.Port();
    EXPECT_EQ(StoredPort(s_data->Path()), port);
    first.Stop();

    // The old port is taken by another program now.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
    tDemo second;
    ASSERT_EQ(second.Start(s_data->Path(), kDevice), tDemoResult::Started);
    EXPECT_FALSE(second.Created());
    EXPECT_NE(second.Port(), port);
    EXPECT_EQ(StoredPort(s_data->Path()), second.Port());
    EXPECT_TRUE(kxtest::CanConnect(second.Port()));
}

TEST_F(Demo, DeviceEndsWhenTheProgramIsKilledOrTerminated)
{
    for (const int sig : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(sig);
        pid_t manager =
            kxtest::Spawn({S(KX_BIN_DIR "/kxmanager"), S("--demo"), S("--data-dir"), s_data->Path()});
        ASSERT_GT(manager, 0);
        qint64 device = 0;
        for (int i = 0; i < 1000 && device == 0; ++i) {
            device = DeviceChildOf(manager);
            if (device == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_GT(device, 0);
        // Killed only once the device is up: its start is not what this test is about.
        const int port = DevicePort(device);
        ASSERT_GT(port, 0);
        bool up = false;
        for (int i = 0; i < 1000 && !(up = kxtest::CanConnect(port)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(up);
        ::kill(manager, sig);
        ::waitpid(manager, nullptr, 0);
        EXPECT_TRUE(WaitGone(device));
        if (!Gone(device))
            ::kill(static_cast<pid_t>(device), SIGKILL);
    }
}

// The documentation's pictures of the demo online (docs/screenshots/demo-online-{en,de}.png):
// only when KX_SCREENSHOT_DIR names a folder.
TEST_F(Demo, ScreenshotsOnline)
{
    const QString dir = ScreenshotDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    const QStringList args = DemoArgs();
    SetUsbAdapterSetting(ResolveUsbAdapter(args));
    tDemo demo;
    ASSERT_EQ(demo.Start(ResolveDataFolder(args), kDevice), tDemoResult::Started);
    TfrmContainer store;
    TfrmMain w(&store, args);
    w.Online()->ConnectPauseMs = 0;
    w.statusBar()->addPermanentWidget(new TDemoHint(demo.Port(), &w));
    w.resize(1280, 800);
    w.show();
    w.FormShow();
    w.Projects()->OpenAndExpandContainer(S("Demo"), S("admin"), 102, S("demo1234"));
    TfrmDLGDifferSettings::QueueAnswer(tDifferChoice::StayOnline);
    Ctl<QAction>(&w, "tbtnConnect")->trigger();
    TfrmDLGDifferSettings::ClearQueue();
    ASSERT_TRUE(w.Session(S("Demo"))->IsConnected()) << Shown();
    // The interfaces page, selected in the tree as a click would.
    const int idx = store.GetContainerIdxByName(S("Demo"));
    store.Container[idx]->Settings.System.LocalSettings.TempSets.SetMenuByText = S("Interfaces");
    w.CallBackSettingsChanged(idx, tActionChanges{cChangeMenu}, QString());
    for (const char* lang : {"EN", "DE"}) {
        SetLanguage(S(lang));
        Settle();
        const QString file = dir + S("/demo-online-%1.png").arg(S(lang).toLower());
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
    }
    SetLanguage(S("EN"));
    TfrmMessage::QueueAnswer(mrNo);
    TfrmMessage::QueueAnswer(mrOk);
    Ctl<QAction>(&w, "tbtnDisConnect")->trigger();
    TfrmMessage::ClearQueue();
    demo.Stop();
}
