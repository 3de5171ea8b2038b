// The diagnostic pages in the main window against kxdevice on the loopback address: what the
// device page shows from "show diag", that both pages poll only while shown and connected, that
// the message page never slips a command into an upload, and the link mark in German. kxdevice's
// command log counts what reached the device.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "i18n/u_language.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"
#include "views/u_diag_device.h"
#include "views/u_diag_messages.h"
#include "views/u_viewregistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

const QStringList kShowDiag = {
    "uptime 3661.00 0d1h1m",
    "cpuload 7",
    "din1 1",
    "din2 0",
    "!",
    "meminfo",
    " MemTotal 251232 kB",
    " MemFree 120000 kB",
    "!",
    "interface ethernet 0",
    " state connected",
    " mac 00:11:22:33:44:50",
    " ip address 10.10.10.1 255.255.255.0",
    " rx 3000000 0 4",
    " tx 2000 0 0",
    "!",
    "interface ethernet 3",
    " state disconnected",
    " mac 00:11:22:33:44:53",
    " ip address 192.168.0.1 255.255.255.0",
    " rx 100 0 0",
    " tx 200 0 0",
    "!",
    "interface usb 0",
    " state connected",
    " mac 00:11:22:33:44:55",
    " ip address 127.0.0.1 255.0.0.0",
    " rx 5000 0 0",
    " tx 6000 0 0",
    "!",
};

// kShowDiag with other byte counters for WAN (Ether0) and USB.
QStringList DiagWithCounters(qint64 _wanRx, qint64 _wanTx, qint64 _usbRx, qint64 _usbTx)
{
    QStringList lines = kShowDiag;
    lines[13] = S(" rx %1 0 4").arg(_wanRx);
    lines[14] = S(" tx %1 0 0").arg(_wanTx);
    lines[27] = S(" rx %1 0 0").arg(_usbRx);
    lines[28] = S(" tx %1 0 0").arg(_usbTx);
    return lines;
}

class DiagViewsOnline : public tMainOnlineTest<TfrmMainOnline>
{
protected:
    static void SetUpTestSuite()
    {
        tMainOnlineTest<TfrmMainOnline>::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(s_dev->Seed(S("show-diag.txt"), kShowDiag));
        QStringList messages;
        for (int i = 1; i <= 80; ++i)
            messages << S("Dec 12 12:%1:00 zqKORVEX kernel: message %2")
                            .arg(i % 60, 2, 10, QLatin1Char('0'))
                            .arg(i);
        ASSERT_TRUE(s_dev->Seed(S("show-messages.txt"), messages));
    }
    void SetUp() override
    {
        data.AddBareProject(S("p2"));
        tMainOnlineTest<TfrmMainOnline>::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(s_dev->Seed(S("show-diag.txt"), kShowDiag)); // the screenshots change the counters
        // The same device again, now writing down every command it gets.
        m_log = s_dev->DataDir() + S("/commands.log");
        QFile::remove(m_log);
        ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--command-log"), m_log}));
        // The connection's waits keep the window's events going, as a slow device makes a person
        // click on: timers and clicks arrive in the middle of a command.
        ContainerOf(store, S("p1"))->SSH.Pump = [] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        };
        // Short intervals: the tests wait for refreshes, not for the clock.
        for (TfrmDiagPage* p :
             {static_cast<TfrmDiagPage*>(Device()), static_cast<TfrmDiagPage*>(MessagesPage())}) {
            p->FirstRefreshMs = 1;
            p->RefreshMs = 20;
        }
    }

    TfrmDiagDevice* Device() { return static_cast<TfrmDiagDevice*>(w->Views()->View(S("TfrmDiagDevice"))); }
    TfrmDiagMessages* MessagesPage()
    {
        return static_cast<TfrmDiagMessages*>(w->Views()->View(S("TfrmDiagMessages")));
    }
    // The page with tree key _key selected, as a click does it.
    void Select(const QString& _key)
    {
        QTreeWidgetItem* node = w->Tree()->FindByKey(_key);
        ASSERT_TRUE(node) << _key.toStdString();
        ASSERT_TRUE(w->Tree()->OnBeforeSelect(node));
        w->Tree()->setCurrentItem(node);
    }
    void Online()
    {
        GoOnline();
        ASSERT_TRUE(Session().IsConnected()) << Shown();
    }
    // How often the device got _command so far.
    int Sent(const char* _command) const
    {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')).count(S(_command));
    }
    QStringList Log() const
    {
        QFile f(m_log);
        return f.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    }
    // Lets timers run for a while (long enough for many refreshes at the tests' intervals).
    static void RunEvents(int _ms)
    {
        QDeadlineTimer until(_ms);
        while (!until.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Runs _leave from inside the page's next refresh (while it waits for the device), then lets
    // that refresh end.
    static bool LeaveDuringRefresh(TfrmDiagPage* _page, const std::function<void()>& _leave)
    {
        bool left = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!left && _page->UpdateInProcess) {
                left = true;
                poll.stop();
                _leave();
            }
        });
        poll.start();
        return WaitFor([&] { return left && !_page->UpdateInProcess; });
    }
    QString Text(QWidget* _page, const char* _label) { return Ctl<QLabel>(_page, _label)->text(); }
    bool Lit(const char* _mark) { return TfrmDiagDevice::MarkLit(Ctl<QLabel>(Device(), _mark)); }

    QString m_log;
};

} // namespace

TEST_F(DiagViewsOnline, DevicePageShowsTheDevicesValuesAndRefreshesWhileShown)
{
    Online();
    Select(S("p1Diagnosis"));
    ASSERT_EQ(w->HostedView(), Device());
    ASSERT_TRUE(WaitFor([&] { return Sent("show diag") >= 3; })) << Sent("show diag");
    TfrmDiagDevice* page = Device();
    EXPECT_EQ(Text(page, "lblUptime"), S("1 h 1 m 1 s"));
    EXPECT_TRUE(Text(page, "lblCPU").startsWith(S("7"))) << Text(page, "lblCPU").toStdString();
    EXPECT_TRUE(Text(page, "lblMemory").startsWith(S("120000 KB"))) << Text(page, "lblMemory").toStdString();
    EXPECT_EQ(Text(page, "lblSerial").toUpper(), S("KX00000001"));
    EXPECT_TRUE(Text(page, "lblFirmware").startsWith(S("1.4.2\nBootbank ")))
        << Text(page, "lblFirmware").toStdString();
    EXPECT_TRUE(Lit("shpDI1"));
    EXPECT_FALSE(Lit("shpDI2"));
    // Ether0 is the WAN group, Ether3 the LAN 1 group, USB0 the USB group.
    EXPECT_EQ(Ctl<QGroupBox>(page, "gbxWAN")->title(), S("WAN Interface (00:11:22:33:44:50)"));
    EXPECT_EQ(Ctl<QGroupBox>(page, "gbxLAN1")->title(), S("LAN 1 Interface (00:11:22:33:44:53)"));
    EXPECT_EQ(Ctl<QGroupBox>(page, "gbxUSB")->title(), S("USB Interface (00:11:22:33:44:55)"));
    EXPECT_EQ(Text(page, "lblWANIP"), S("10.10.10.1/255.255.255.0"));
    EXPECT_EQ(Text(page, "lblWANTraffic"), S("Rx: 2.9 MB (dropped: 4)\nTx: 2.0 kB (dropped: 0)"));
    EXPECT_TRUE(Lit("shpWANLink"));
    EXPECT_FALSE(Lit("shpLAN1Link"));
    EXPECT_TRUE(Lit("shpUSBLink"));
    EXPECT_FALSE(Lit("shpLAN2Link")); // not reported at all
    EXPECT_FALSE(Text(page, "lblLastUpdate").isEmpty());
    // Each refresh gave the traffic history a reading; unchanged counters are no traffic.
    ASSERT_FALSE(page->Traffic(TfrmDiagDevice::pWAN).Rates().isEmpty());
    EXPECT_EQ(page->Traffic(TfrmDiagDevice::pWAN).Rates().last().Rx, 0.0);
    EXPECT_FALSE(page->UpdateInProcess);
    EXPECT_FALSE(w->DiagnosticRefreshRunning());
}

// Leaving the page, by another page of the project or by another project, stops the polling.
TEST_F(DiagViewsOnline, DevicePageStopsPollingWhenLeft)
{
    struct
    {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"another page",
         [&] {
             Select(S("p1Interfaces"));
         }},
        {"another project",
         [&] {
             w->Projects()->OpenAndExpandContainer(S("p2"), S("admin"), 1, S("secret12"));
         }},
    };
    Online();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(S("p1Diagnosis"));
        const int before = Sent("show diag");
        ASSERT_TRUE(WaitFor([&] { return Sent("show diag") >= before + 2; }));
        c.leave();
        EXPECT_NE(w->HostedView(), Device());
        EXPECT_FALSE(Device()->Polling());
        const int left = Sent("show diag");
        RunEvents(300); // many refresh intervals
        EXPECT_EQ(Sent("show diag"), left);
        EXPECT_TRUE(Session().IsConnected());
    }
}

TEST_F(DiagViewsOnline, MessagePageSendsNothingWhileHiddenOrOffline)
{
    // Shown while offline: the bar stands still and nothing goes out.
    Select(S("p1Loggings"));
    ASSERT_EQ(w->HostedView(), MessagesPage());
    RunEvents(200);
    EXPECT_EQ(MessagesPage()->CountdownBar()->value(), 0);
    Select(S("p1Interfaces"));
    Online();
    // Online, but the page is not shown.
    RunEvents(200);
    EXPECT_EQ(Sent("show messages"), 0) << Log().join(S(", ")).toStdString();

    Select(S("p1Loggings"));
    ASSERT_TRUE(WaitFor([&] { return Sent("show messages") >= 2; }));
    QPlainTextEdit* memo = MessagesPage()->Memo();
    EXPECT_EQ(memo->blockCount(), 80);
    EXPECT_TRUE(memo->toPlainText().endsWith(S("message 80")));
    // Left while a refresh waits for the device: that refresh ends and no other follows.
    ASSERT_TRUE(LeaveDuringRefresh(MessagesPage(), [&] { Select(S("p1Interfaces")); }));
    EXPECT_FALSE(MessagesPage()->Polling());
    const int left = Sent("show messages");
    RunEvents(200);
    EXPECT_EQ(Sent("show messages"), left);
}

TEST_F(DiagViewsOnline, MessagePageKeepsOutOfAnUpload)
{
    Online();
    Select(S("p1Loggings"));
    ASSERT_TRUE(WaitFor([&] { return Sent("show messages") >= 1; }));
    MessagesPage()->RefreshMs = 0;
    // The page's timer fires during the upload's waits; count how often it found the session busy.
    int firedWhileBusy = 0;
    QObject::connect(&MessagesPage()->TimerDiag, &QTimer::timeout, [&] {
        if (Session().IsBusy())
            ++firedWhileBusy;
    });
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    TfrmMessage::QueueAnswer(mrYes); // upload?
    TfrmMessage::QueueAnswer(mrNo);  // flash?
    const int start = Log().size();
    // Due at every turn of the event loop, so it falls into the upload on a fast device too.
    MessagesPage()->TimerDiag.start(0);
    Ctl<QAction>(w.get(), "tbtnUpload")->trigger();
    const QStringList during = Log().mid(start);
    // Everything from the click to the end of the upload is the upload's own.
    ASSERT_TRUE(during.contains(S("config"))) << during.join(S(", ")).toStdString();
    EXPECT_FALSE(during.contains(S("show messages"))) << during.join(S(", ")).toStdString();
    EXPECT_GT(firedWhileBusy, 0);
    // And afterwards it goes on.
    const int after = Sent("show messages");
    EXPECT_TRUE(WaitFor([&] { return Sent("show messages") > after; }));
}

TEST_F(DiagViewsOnline, AutoscrollKeepsTheNewestLineInView)
{
    Online();
    Select(S("p1Loggings"));
    TfrmDiagMessages* page = MessagesPage();
    ASSERT_TRUE(WaitFor([&] { return page->Memo()->blockCount() == 80; }));
    w->resize(900, 600);
    w->show();
    Settle();
    QScrollBar* bar = page->Memo()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int before = Sent("show messages");
    ASSERT_TRUE(WaitFor([&] { return Sent("show messages") > before + 1; }));
    EXPECT_EQ(bar->value(), bar->maximum());
    // Unchecked, the reader's place stays across refreshes.
    page->Autoscroll()->setChecked(false);
    bar->setValue(3);
    const int now = Sent("show messages");
    ASSERT_TRUE(WaitFor([&] { return Sent("show messages") > now + 1; }));
    EXPECT_EQ(bar->value(), 3);
    page->Autoscroll()->setChecked(true);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// The device says "connected" whatever language the program speaks.
TEST_F(DiagViewsOnline, GermanLinkMarkTurnsGreen)
{
    SetLanguage(S("DE"));
    Settle();
    Online();
    Select(S("p1Diagnosis"));
    ASSERT_TRUE(WaitFor([&] { return Sent("show diag") >= 1 && !Device()->UpdateInProcess; }));
    ASSERT_TRUE(WaitFor([&] { return Lit("shpWANLink"); }));
    EXPECT_EQ(Ctl<QGroupBox>(Device(), "gbxWAN")->title(), S("WAN-Schnittstelle (00:11:22:33:44:50)"));
    EXPECT_EQ(Text(Device(), "lblWANLink"), S("Verbunden"));
    EXPECT_FALSE(Lit("shpLAN1Link"));
}

// "Last updated" is told in the chosen language's date format, not the system's, on both pages and
// at once when the language changes.
TEST_F(DiagViewsOnline, LastUpdatedFollowsTheLanguage)
{
    Online();
    struct tCase
    {
        const char* Lang;
        QLocale Locale;
    };
    const tCase cases[] = {
        {"DE", QLocale(QLocale::German, QLocale::Germany)},
        {"EN", QLocale(QLocale::English, QLocale::UnitedKingdom)},
    };
    struct tPage
    {
        const char* Key;
        std::function<TfrmDiagPage*()> Page;
    };
    const tPage pages[] = {
        {"p1Diagnosis",
         [this] {
             return static_cast<TfrmDiagPage*>(Device());
         }},
        {"p1Loggings",
         [this] {
             return static_cast<TfrmDiagPage*>(MessagesPage());
         }},
    };
    for (const tPage& p : pages) {
        Select(S(p.Key));
        ASSERT_TRUE(WaitFor([&] { return !Text(p.Page(), "lblLastUpdate").startsWith(S("–")); }));
        for (const tCase& c : cases) {
            SCOPED_TRACE(std::string(p.Key) + " " + c.Lang);
            SetLanguage(S(c.Lang));
            Settle();
            const QString shown = Text(p.Page(), "lblLastUpdate");
            // The date of the refresh: today.
            EXPECT_TRUE(
                shown.startsWith(c.Locale.toString(QDate::currentDate(), QLocale::ShortFormat) + S(" ")))
                << shown.toStdString();
        }
    }
    SetLanguage(S("EN"));
}

// Both pages with the simulator's values, in both languages, as the pictures of docs/screenshots
// show them.
class DiagPictures : public DiagViewsOnline
{
protected:
    // Paints every picture; writes them into _dir unless it is empty.
    void Run(const QString& _dir);
};

void DiagPictures::Run(const QString& _dir)
{
    Online();
    w->resize(1100, 720);
    w->show();
    for (const char* lang : {"EN", "DE"}) {
        SetLanguage(S(lang));
        Settle();
        Select(S("p1Diagnosis"));
        // Traffic that rises and falls, one reading per refresh, so the graphs show their lines.
        Device()->SetTrafficSpanMs(4000);
        Device()->RefreshMs = 100;
        qint64 wanRx = 3000000, wanTx = 2000, usbRx = 5000, usbTx = 6000;
        for (int k = 0; k < 30; ++k) {
            wanRx += 40000 + 30000 * ((k * 7) % 5);
            wanTx += 9000 + 6000 * ((k * 3) % 4);
            usbRx += 1500 * (k % 6);
            usbTx += 800 + 400 * ((k * 5) % 3);
            ASSERT_TRUE(s_dev->Seed(S("show-diag.txt"), DiagWithCounters(wanRx, wanTx, usbRx, usbTx)));
            const int before = Sent("show diag");
            ASSERT_TRUE(WaitFor([&] { return Sent("show diag") > before && !Device()->UpdateInProcess; }));
        }
        Settle();
        const QString lower = S(lang).toLower();
        Picture(Device(), _dir, S("diag-device-") + lower + S(".png"));
        Select(S("p1Loggings"));
        const int msgs = Sent("show messages");
        ASSERT_TRUE(
            WaitFor([&] { return Sent("show messages") > msgs && !MessagesPage()->UpdateInProcess; }));
        Settle();
        Picture(MessagesPage(), _dir, S("diag-messages-") + lower + S(".png"));
    }
}

TEST_F(DiagPictures, PagesFillAndPaintInBothLanguages)
{
    Run(QString());
}

// The pictures themselves, only when KX_SCREENSHOT_DIR names a folder.
TEST_F(DiagPictures, Screenshots)
{
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    Run(ScreenshotDir());
}
