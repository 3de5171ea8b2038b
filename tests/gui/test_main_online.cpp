// The main window's online operations against kxdevice on the loopback address, declared the
// device's USB adapter ("lo"): go online through the connect dialog and the device password
// prompt, the difference question, go offline with its flash question and the reload of an
// online-only session, the messages of the failures, the USB status timer, the activity bar, the
// USB driver hint, and opening an open project as another user.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_pw_prompt.h"
#include "i18n/u_language.h"
#include "net/u_adapterinfo.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_compare.h"
#include "shell/u_main.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_projecttree.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <csignal>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class MainOnline : public tMainOnlineTest<TfrmMainOnline>
{
};

// Counts the presses of one key wherever they are delivered, and those delivered while _busy held.
class tKeyCounter : public QObject
{
public:
    tKeyCounter(int _key, std::function<bool()> _busy) : key(_key), busy(std::move(_busy))
    {
        qApp->installEventFilter(this);
    }
    ~tKeyCounter() override { qApp->removeEventFilter(this); }
    int Seen = 0;
    int SeenWhileBusy = 0;

protected:
    bool eventFilter(QObject* _o, QEvent* _e) override
    {
        // A key reaches the window first and is then passed on to its focus widget: the window
        // counts it once.
        if (_e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(_e)->key() == key &&
            _o->isWindowType()) {
            ++Seen;
            SeenWhileBusy += busy() ? 1 : 0;
        }
        return false;
    }

private:
    int key;
    std::function<bool()> busy;
};

} // namespace

// The window system's input queue, where the keys of a real keyboard wait for the event loop. Its
// header ships only with Qt's platform-plugin headers, so the one entry point used here is
// declared as Qt exports it.
class QWindowSystemInterface
{
public:
    struct AsynchronousDelivery
    {
    };
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* _window, QEvent::Type _type, int _key, Qt::KeyboardModifiers _mods,
                               const QString& _text = QString(), bool _autorep = false, ushort _count = 1);
};

TEST_F(MainOnline, EqualCopiesGoOnlineWithoutTheDifferenceQuestionAndOfflineAgain)
{
    bool prompted = false;
    GoOnline(&prompted);
    const tSetSystem& s = Project().Settings.System;
    EXPECT_TRUE(prompted);
    EXPECT_TRUE(Session().IsConnected());
    EXPECT_EQ(w->DifferAsked, 0);
    EXPECT_EQ(s.LiveSettings.changemode, (tChangemodes{coffline, conline}));
    EXPECT_TRUE(s.LiveSettings.connected);
    EXPECT_EQ(Session().Report().Interface, S("USB"));
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
    // The window is given back, and the activity bar moves while the project is connected.
    EXPECT_TRUE(w->tbMain->isEnabled());
    EXPECT_TRUE(w->Tree()->isEnabled());
    // Two ticks move it by two (the window's own timer may have ticked already under load).
    const int moved = w->pbActivity->value();
    w->Online()->TimerStatusOnlineTimer();
    w->Online()->TimerStatusOnlineTimer();
    const auto tick = [](int _v) {
        return _v >= 10 ? 1 : _v + 1;
    };
    EXPECT_EQ(w->pbActivity->value(), tick(tick(moved)));

    // Nothing changed online: no flash question.
    GoOffline();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_FALSE(s.LiveSettings.connected);
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
    w->Online()->TimerStatusOnlineTimer();
    EXPECT_EQ(w->pbActivity->value(), 0);
}

TEST_F(MainOnline, DeviceLogSpeaksTheChosenLanguage)
{
    // The connection's own rows in the Device page follow the language like every other text.
    SetLanguage(S("DE"));
    Settle();
    const int before = int(w->EventLogs().Device.Rows().size());
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    GoOffline();
    SetLanguage(S("EN"));
    Settle();
    QStringList texts;
    const auto& rows = w->EventLogs().Device.Rows();
    for (int i = before; i < int(rows.size()); ++i)
        texts << rows.at(i).last();
    const QString all = texts.join(S("\n"));
    EXPECT_TRUE(texts.contains(S("Verbinden: Hergestellt mit Benutzer admin"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(S("Getrennt"))) << all.toStdString();
    EXPECT_FALSE(all.contains(S("Connect:"))) << all.toStdString();
    EXPECT_FALSE(all.contains(S("SSH.IDS_"))) << all.toStdString();
}

TEST_F(MainOnline, ChangedRuleAsksTheDifferenceQuestionAndOnlineOnlyReloadsWhenLeaving)
{
    tSettings& settings = Project().Settings;
    settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    // The files hold the edited project: what leaving an online-only session restores.
    ASSERT_EQ(store.SaveSettingsToFile(data.Path() + S("/projects"), S("p1"), settings), 1);
    w->Answer = tDifferChoice::StayOnline;

    GoOnline();
    EXPECT_EQ(w->DifferAsked, 1);
    EXPECT_TRUE(w->DifferAreas.contains(S("Packetfilter.WAN2LAN")))
        << w->DifferAreas.join(S(",")).toStdString();
    EXPECT_EQ(w->DifferAllowed, (QList<tDifferChoice>{tDifferChoice::Upload, tDifferChoice::Download,
                                                      tDifferChoice::StayOnline}));
    EXPECT_TRUE(Session().IsConnected());
    EXPECT_EQ(settings.System.LiveSettings.changemode, tChangemodes{conline});
    // Online only: the project shows the device's rules.
    EXPECT_EQ(settings.System.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount());
    EXPECT_TRUE(Messages().isEmpty()) << Shown();

    TfrmMessage::QueueAnswer(mrOk);
    GoOffline();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(
        Messages(),
        QStringList{S("Your Session was only Online. Your Project settings will be restored from file")});
    EXPECT_EQ(settings.System.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
}

TEST_F(MainOnline, CancelledDifferenceQuestionLeavesTheDeviceWithoutMessage)
{
    Project().Settings.System.Device.Description.value = S("Line B");
    w->Answer = tDifferChoice::Cancel;
    GoOnline();
    EXPECT_EQ(w->DifferAsked, 1);
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_FALSE(Project().Settings.System.LiveSettings.connected);
    EXPECT_EQ(Project().Settings.System.Device.Description.value, S("Line B"));
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
    EXPECT_TRUE(w->tbMain->isEnabled());
}

TEST_F(MainOnline, LeavingAfterOnlineChangesAsksAboutTheFlash)
{
    struct tCase
    {
        const char* Name;
        int Answer;
        QStringList Expected;
    };
    const QString question =
        S("Your Online Settings have been changed. Do you want to save them onto the FLASH and "
          "make them valid also after Reboot?");
    const tCase cases[] = {
        {"yes", mrYes, {question, S("Your Settings are successfully saved onto the FLASH!")}},
        {"no", mrNo, {question}},
    };
    for (const tCase& t : cases) {
        SCOPED_TRACE(t.Name);
        TfrmMessage::ClearCalls();
        GoOnline();
        ASSERT_TRUE(Session().IsConnected());
        // An edit went to the device and is not saved in the project.
        Project().Settings.System.Device.Status.Changed = true;
        TfrmMessage::QueueAnswer(t.Answer);
        TfrmMessage::QueueAnswer(mrOk);
        GoOffline();
        EXPECT_FALSE(Session().IsConnected());
        EXPECT_EQ(Messages(), t.Expected);
        ASSERT_FALSE(TfrmMessage::Calls().isEmpty());
        EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtConfirmation);
        EXPECT_EQ(Session().Report().FlashWritten, t.Answer == mrYes);
        Project().Settings.System.Device.Status.Changed = false;
        TfrmMessage::ClearQueue();
    }
}

// While a device command waits for its reply the window stays alive but takes no input: a timer
// runs and the window could paint, while a key pressed meanwhile waits in the input queue and is
// handled once the command is done, so no click or key can start a second device dialogue; nor can
// the status tick, whose update check would run an event loop of its own.
TEST_F(MainOnline, DeviceWaitsRunTimersButHoldUserInput)
{
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--delay-ms"), S("300")})); // every reply comes late
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    w->show();
    ASSERT_TRUE(w->windowHandle());
    Settle();

    bool fired = false;
    bool firedWhileBusy = false;
    QTimer::singleShot(0, w.get(), [&] {
        fired = true;
        firedWhileBusy = Session().IsBusy();
    });
    // The window's status tick does its work (adapters, the update check with an event loop of its
    // own) only outside a device wait.
    int adapterQueries = 0;
    int adapterQueriesWhileBusy = 0;
    w->Online()->AdapterSource = [&](tNetworkInterfaceList&) {
        ++adapterQueries;
        adapterQueriesWhileBusy += Session().IsBusy() ? 1 : 0;
        return false;
    };
    QTimer::singleShot(0, w.get(), [&] { w->Online()->TimerStatusTimer(); });
    tKeyCounter keys(Qt::Key_F13, [this] { return Session().IsBusy(); });
    ASSERT_TRUE(QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        w->windowHandle(), QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier));

    EXPECT_EQ(Session().WriteFlash(), tMaintenanceResult::Done);
    EXPECT_TRUE(fired && firedWhileBusy) << "the timer did not run during the wait";
    EXPECT_EQ(keys.Seen, 0) << "the key was handled during the wait";
    // Held, not lost.
    EXPECT_TRUE(WaitFor([&] { return keys.Seen == 1; }));
    EXPECT_EQ(keys.SeenWhileBusy, 0);
    EXPECT_EQ(adapterQueriesWhileBusy, 0);
    w->Online()->TimerStatusTimer();
    EXPECT_GE(adapterQueries, 1);
}

// A device that goes away while the project is online only: the watch notices the closed
// connection, the window shows it offline and says so once, the disconnect is logged once, and
// the project is read back from its files (it held the device's settings).
TEST_F(MainOnline, ALostDeviceIsShownToldOnceAndTheOnlineOnlyProjectIsReadBack)
{
    tSettings& settings = Project().Settings;
    settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    ASSERT_EQ(store.SaveSettingsToFile(data.Path() + S("/projects"), S("p1"), settings), 1);
    w->Answer = tDifferChoice::StayOnline;
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    QAction* online = Ctl<QAction>(w.get(), "tbtnConnect");
    ASSERT_TRUE(online->isChecked());
    QSignalSpy lost(&Session(), &tProjectSession::ConnectionLost);
    const int rowsBefore = int(w->EventLogs().Device.Rows().size());
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    TfrmMessage::QueueAnswer(mrOk);

    s_dev->Kill();
    EXPECT_TRUE(WaitFor([&] { return !online->isChecked() && Messages().size() == 2; })) << Shown();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(
        Messages(),
        (QStringList{S("The connection to the Device p1 was lost. Please check the cable and the Device, "
                       "then go online again."),
                     S("Your Session was only Online. Your Project settings will be restored from file")}));
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtError);
    int disconnects = 0;
    const auto& rows = w->EventLogs().Device.Rows();
    for (int i = rowsBefore; i < int(rows.size()); ++i)
        disconnects += rows.at(i).last() == S("Disconnected") ? 1 : 0;
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(settings.System.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
    EXPECT_FALSE(settings.System.LiveSettings.connected);
    // Told once: later watches stay quiet.
    QTest::qWait(2 * TOnlineController::WatchIntervalMs);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(Messages().size(), 2) << Shown();
}

// A device that stops answering without closing the connection (its process stopped): the idle
// session's keep-alive finds it gone within ten seconds.
TEST_F(MainOnline, AnIdleSessionNoticesADeviceThatStoppedAnswering)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    const tSSHFunc& ssh = ContainerOf(store, S("p1"))->SSH;
    // The mechanism: keep-alive requests while idle, and the time without an answer, together
    // with the watch's interval, stays within ten seconds.
    EXPECT_LT(ssh.KeepAliveMs, ssh.KeepAliveTimeoutMs);
    EXPECT_LE(ssh.KeepAliveTimeoutMs + TOnlineController::WatchIntervalMs, 10000);
    // A device that answers the keep-alive stays connected while idle.
    QTest::qWait(ssh.KeepAliveTimeoutMs + 2 * TOnlineController::WatchIntervalMs);
    ASSERT_TRUE(Session().IsConnected());
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);

    ASSERT_EQ(::kill(s_dev->Pid(), SIGSTOP), 0);
    const bool noticed = WaitFor([&] { return !Session().IsConnected() && Messages().size() == 1; }, 20000);
    ::kill(s_dev->Pid(), SIGCONT);
    EXPECT_TRUE(noticed) << Shown();
    bool logged = false;
    for (const QStringList& row : w->EventLogs().Device.Rows())
        logged = logged || row.last().startsWith(S("Keep-alive: no answer from the device"));
    EXPECT_TRUE(logged);
    EXPECT_FALSE(Ctl<QAction>(w.get(), "tbtnConnect")->isChecked());
}

TEST_F(MainOnline, InterfaceWithoutAddressIsNamedAndNothingIsTried)
{
    Project().Settings.System.Network.USB.IP.value.clear();
    TfrmMessage::QueueAnswer(mrOk);
    bool prompted = false;
    GoOnline(&prompted);
    EXPECT_FALSE(prompted);
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(Session().Report().ConnectAttempts, 0);
    EXPECT_EQ(Messages(),
              QStringList{S("There is no IP-Address for Interface USB selected. Specify an IP Address or "
                            "select another Interface to connect.")});
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtError);
    EXPECT_TRUE(w->tbMain->isEnabled());
}

TEST_F(MainOnline, RefusedPasswordIsToldAndNotRetried)
{
    AnswerLogin(nullptr, S("wrong-password"));
    TfrmMessage::QueueAnswer(mrOk);
    Ctl<QAction>(w.get(), "tbtnConnect")->trigger();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(Session().Report().ConnectAttempts, 1);
    EXPECT_EQ(Messages(),
              QStringList{S(
                  "Your Login Password or Key is invalid. You are not able to connect ot this device. Please "
                  "check your First Time Password (Device Label or your self declared Password) or you may "
                  "trying to connect to the wrong device.")});
}

TEST_F(MainOnline, UnreachableDeviceIsToldAfterTwoAttempts)
{
    Project().Settings.System.LocalSettings.ConnectSets.Port.value = QString::number(kxtest::FreePort());
    TfrmMessage::QueueAnswer(mrOk);
    GoOnline();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(Session().Report().ConnectAttempts, 2);
    EXPECT_EQ(Messages(),
              QStringList{S("Not able to connect to the device. Please check the IP Address and cable.")});
}

// ---- without a device -----------------------------------------------------------------------------

namespace {

// A main window whose store opens every project for the user asked, as re-reading the files does:
// edits not saved are gone afterwards.
class TfrmMainReopen : public TfrmMain
{
public:
    using TfrmMain::TfrmMain;
    QStringList OpenedAs;
    QList<int> Saved;

protected:
    tOpenResult OpenContainer(const QString& _name, const QString&, const QString& _user) override
    {
        OpenedAs << _user;
        tSetSystem& s = Store()->Container[Store()->GetContainerIdxByName(_name)]->Settings.System;
        s.LiveSettings.user = _user;
        s.ExtraSets.Configured.value = S("yes");
        s.Device.Status.Changed = false;
        return tOpenResult::Opened;
    }
    bool SaveProjectChanges(int _idx) override
    {
        Saved << _idx;
        Store()->Container[_idx]->Settings.System.Device.Status.Changed = false;
        return true;
    }
};

class MainWindowOffline : public tGuiTest
{
protected:
    tTempDataFolder data;
};

} // namespace

TEST_F(MainWindowOffline, OpeningAnOpenProjectAsAnotherUserAsksAboutUnsavedEdits)
{
    struct tCase
    {
        const char* Name;
        bool Edited;
        int Answer; // mrNone: no question expected
        const char* UserAfter;
        QStringList OpenedAs;
        bool Saved;
    };
    const tCase cases[] = {
        {"no edits", false, mrNone, "viewer", {S("admin"), S("viewer")}, false},
        {"save first", true, mrYes, "viewer", {S("admin"), S("viewer")}, true},
        {"drop the edits", true, mrNo, "viewer", {S("admin"), S("viewer")}, false},
        {"cancel", true, mrCancel, "admin", {S("admin")}, false},
    };
    data.AddProject(S("p1"));
    for (const tCase& t : cases) {
        SCOPED_TRACE(t.Name);
        TfrmMessage::ClearCalls();
        TfrmContainer store;
        TfrmMainReopen w(&store, data.Args());
        w.FormShow();
        w.Projects()->OpenAndExpandContainer(S("p1"), S("admin"), 1, S("secret12"));
        tSetSystem& s = store.Container[store.GetContainerIdxByName(S("p1"))]->Settings.System;
        s.Device.Status.Changed = t.Edited;
        if (t.Answer != mrNone)
            TfrmMessage::QueueAnswer(t.Answer);

        w.Projects()->OpenAndExpandContainer(S("p1"), S("viewer"), 1, S("secret12"));
        EXPECT_EQ(w.OpenedAs, t.OpenedAs);
        EXPECT_EQ(s.LiveSettings.user, QLatin1String(t.UserAfter));
        EXPECT_EQ(!w.Saved.isEmpty(), t.Saved);
        if (t.Answer == mrNone) {
            EXPECT_TRUE(Messages().isEmpty()) << Shown();
        } else {
            ASSERT_EQ(TfrmMessage::Calls().size(), 1);
            const TfrmMessage::tCall& q = TfrmMessage::Calls().first();
            EXPECT_EQ(q.Message,
                      S("This Project has unsaved changes. Do you want to save them before it is opened as "
                        "User viewer?"));
            EXPECT_EQ(q.DlgButtons, mbYesNoCancel);
        }
        // The same user again only shows the project.
        w.Projects()->OpenAndExpandContainer(S("p1"), QLatin1String(t.UserAfter), 1, S("secret12"));
        EXPECT_EQ(w.OpenedAs, t.OpenedAs);
        TfrmMessage::ClearQueue();
    }
}

TEST_F(MainWindowOffline, StatusTimerShowsTheDevicesUsbAdapter)
{
    struct tCase
    {
        const char* Name;
        tNetworkInterfaceList Adapters;
        bool Read;
        const char* Text;
        bool OfferDriver;
    };
    const tNetworkInterface eth{
        S("Intel Ethernet (eth0)"), S("eth0"), S("192.168.1.5"), S("255.255.255.0"), {}, {}, {}};
    const tNetworkInterface usb{S("USB KORVEX (lo)"), S("lo"), S("127.0.0.1"), S("255.0.0.0"), {}, {}, {}};
    tNetworkInterface rndis{
        S("Gadget (USB Ethernet/RNDIS, usb0)"), S("usb0"), S("0.0.0.0"), S("0.0.0.0"), {}, {}, {}};
    const tCase cases[] = {
        {"none", {eth}, true, "No Device connected to your USB Interface", true},
        {"with address", {eth, usb}, true, "Device is connected to your USB Interface 127.0.0.1", false},
        {"first of two",
         {rndis, usb},
         true,
         "Device is connected to your USB Interface, but no IP Address submitted yet.",
         false},
        {"unreadable", {}, false, "No Device connected to your USB Interface", true},
    };
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    for (const tCase& t : cases) {
        SCOPED_TRACE(t.Name);
        w.Online()->AdapterSource = [&t](tNetworkInterfaceList& _list) {
            _list = t.Adapters;
            return t.Read;
        };
        w.Online()->DisplayInstallUSBDriverButton = !t.OfferDriver;
        w.Online()->TimerStatusTimer();
        EXPECT_EQ(w.lblUSBStatus->text(), QLatin1String(t.Text));
        EXPECT_EQ(w.Online()->DisplayInstallUSBDriverButton, t.OfferDriver);
    }
    // Without a connected project the activity bar stays at 0.
    w.pbActivity->setValue(5);
    w.Online()->TimerStatusOnlineTimer();
    EXPECT_EQ(w.pbActivity->value(), 0);
}

TEST_F(MainWindowOffline, UsbDriverEntryExplainsWhereTheDeviceAppearsInBothLanguages)
{
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    for (const char* lang : {"EN", "DE"}) {
        SCOPED_TRACE(lang);
        SetLanguage(QLatin1String(lang));
        Settle();
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        Ctl<QAction>(&w, "mITExtras_DriverInstall")->trigger();
        ASSERT_EQ(TfrmMessage::Calls().size(), 1);
        const TfrmMessage::tCall& m = TfrmMessage::Calls().first();
        EXPECT_EQ(m.DlgType, mtInformation);
        EXPECT_TRUE(m.Message.contains(S("ip addr")));
        EXPECT_TRUE(m.Message.contains(S("rndis_host")));
        EXPECT_EQ(m.Message.contains(S("Treiber")), QLatin1String(lang) == QLatin1String("DE"));
    }
}
