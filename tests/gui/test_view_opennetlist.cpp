// The learned-connections page on a project whose folder holds hand-made list files (offline): the
// map's boxes and lines, the pair colours and the host filter buttons, the action menu and the rules
// that follow it, the list tab's "Ignore", who may press the buttons, drag and drop, the filter
// switches, the wizard's step in both display modes, the packet filter view's "Read Network traffic
// from Device", and the screenshots with a few hundred generated hosts.
#include "../support/kx_gui_support.h"
#include "../support/kx_settings.h"
#include "dialogs/u_dlg_message.h"
#include "io/u_textfile.h"
#include "kx_netlist_gen.h"
#include "project/u_container_record.h"
#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_offline_view.h"
#include "support/kx_rule_texts.h"
#include "views/netmap/u_netlistgrid.h"
#include "views/netmap/u_netmapscene.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_packetfilter_main.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}
inline void PrintTo(const QStringList& _l, std::ostream* _os)
{
    *_os << '{' << _l.join(QStringLiteral(" | ")).toStdString() << '}';
}

using kxtest::RuleTexts;

namespace {

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

const char* const A = "00-11-22-33-44-01"; // WAN 10.0.0.5
const char* const B = "00-11-22-33-44-02"; // LAN 192.168.1.10
const char* const C = "00-11-22-33-44-03"; // LAN 192.168.1.11
const char* const D = "00-11-22-33-44-04"; // WAN 10.0.0.6

QString Conn(const char* _dir, const char* _smac, const char* _sip, const char* _sport, const char* _dmac,
             const char* _dip, const char* _dport, const char* _proto)
{
    return QStringList{S(_dir), S(_smac),  S(_sip),   S(_sport), S(_dmac),
                       S(_dip), S(_dport), S(_proto), S("1500"), S("3")}
        .join(QLatin1Char('|'));
}

// Two WAN hosts, two LAN hosts, four connections in three host pairs:
// pair 0: 10.0.0.5 > 192.168.1.10 ports 80 and 443 (connections 0, 1)
// pair 1: 192.168.1.11 > 10.0.0.6 UDP 53 (connection 2)
// pair 2: 192.168.1.10 > 10.0.0.6 port 22 (connection 3)
const QStringList& Connections()
{
    static const QStringList lines = {
        Conn("1", A, "10.0.0.5", "1000", B, "192.168.1.10", "80", "6"),
        Conn("1", A, "10.0.0.5", "1001", B, "192.168.1.10", "443", "6"),
        Conn("2", C, "192.168.1.11", "2000", D, "10.0.0.6", "53", "17"),
        Conn("2", B, "192.168.1.10", "3000", D, "10.0.0.6", "22", "6"),
    };
    return lines;
}

tPFItem UserRule(const char* _dst, const char* _active, const char* _option)
{
    tPFItem r = kxtest::TcpRule(S("ANY"), S(_dst), S("8080"), S("mine"), S("ACCEPT"), S(_active));
    r.Option.value = S(_option);
    return r;
}

class OpenNetlistPage : public tOfflineViewTest
{
protected:
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        store.SetProjectsPath(dir.path());
        AddProject([](tSetSystem& s) {
            SetGateway(s, "192.168.1.1", "10.0.0.1", "255.0.0.0");
            s.Packetfilter.WAN2LAN.Mode.value = S("white");
            s.Packetfilter.LAN2WAN.Mode.value = S("black");
        });
        WriteFiles(Connections(), {S("1|00:11:22:33:44:01|yes"), S("2|00:11:22:33:44:02|yes"),
                                   S("3|00:11:22:33:44:03|yes"), S("1|00:11:22:33:44:04|yes")});
        auto none = [](const QString&) {
            return nullptr;
        };
        page = std::make_unique<Tfrm_OpenNetlist>(&store, none);
        pfMain = std::make_unique<TfrmPacketfilterMain>(&store, none);
        pfRules = std::make_unique<TfrmPacketfilter>(&store, none);
        page->SetPacketfilterPages([this] { return pfMain.get(); }, [this] { return pfRules.get(); });
    }
    void TearDown() override
    {
        page.reset();
        pfRules.reset();
        pfMain.reset();
        tOfflineViewTest::TearDown();
    }

    void WriteFiles(const QStringList& _connections, const QStringList& _macs)
    {
        const QString folder = dir.filePath(S("p1"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteTextFile(folder + S("/netlist.txt"), _connections));
        ASSERT_TRUE(WriteTextFile(folder + S("/netlist_macs.txt"), _macs));
    }
    tPF& PF() { return System().Packetfilter; }

    // What the main window does with a report: an edit is applied at once.
    void Show(int _mode = 1) { ASSERT_TRUE(ShowView(page.get(), _mode)); }
    TNetMapScene& Scene() { return *page->Scene(); }
    const tNetlistModel& Model() { return page->Model(); }
    // The connection view with _host selected and connection _k chosen from the action menu.
    void Choose(tMapHost _host, int _k, const char* _action)
    {
        if (page->ViewMode != 1)
            page->ShowConnectionView();
        page->SelectHost(_host);
        page->ClickLine(_k, true, QPoint(10, 10));
        QAction* a = page->ActionMenu()->findChild<QAction*>(S(_action));
        ASSERT_TRUE(a) << _action;
        a->trigger();
        page->ActionMenu()->hide();
    }
    tMapHost HostOf(const char* _ip)
    {
        const int wan = int(Model().WANIPs.indexOf(S(_ip)));
        return wan >= 0 ? tMapHost{true, wan} : tMapHost{false, int(Model().LANIPs.indexOf(S(_ip)))};
    }
    int EntryOf(const char* _dstIP, const char* _dstPort)
    {
        for (int i = 0; i < Model().NetList.size(); ++i)
            if (Model().NetList.at(i).DestIP == S(_dstIP) && Model().NetList.at(i).DestPort == S(_dstPort))
                return i;
        return -1;
    }

    // The map of a few hundred generated hosts (a column far taller than any window).
    void WriteManyHosts(uint32_t _seed = 5, int _wan = 150, int _lan = 200, int _connections = 900)
    {
        ASSERT_TRUE(kxtest::GenerateTraffic(kxtest::TrafficSpec(_seed, _connections, 50, _wan, _lan))
                        .WriteProjectFiles(dir.filePath(S("p1"))));
    }
    // The page shown in a window of _size, laid out.
    void ShowIn(QSize _size)
    {
        host.resize(_size);
        host.show();
        Show();
        page->resize(_size);
        page->show();
        Settle();
    }
    TNetMapView& View() { return *Ctl<TNetMapView>(page.get(), "gvMap"); }
    bool WholeMapVisible()
    {
        const QRect shown = View().mapFromScene(View().sceneRect()).boundingRect();
        return View().viewport()->rect().contains(shown);
    }

    QTemporaryDir dir;
    std::unique_ptr<Tfrm_OpenNetlist> page;
    std::unique_ptr<TfrmPacketfilterMain> pfMain;
    std::unique_ptr<TfrmPacketfilter> pfRules;
};

} // namespace

TEST_F(OpenNetlistPage, MapHasOneBoxPerHostAndOneLinePerHostPair)
{
    Show();
    EXPECT_EQ(Scene().HostCount(true), 2);
    EXPECT_EQ(Scene().HostCount(false), 2);
    EXPECT_EQ(Scene().Lines(), (QList<int>{0, 1, 2}));
    for (const char* name : {"device_left_0", "device_left_img_1", "device_left_label_1", "device_right_1",
                             "device_right_img_0", "line_left_2", "line_right_2"})
        EXPECT_TRUE(Scene().Named(S(name))) << name;
    EXPECT_FALSE(Scene().Named(S("device_left_2")));
    EXPECT_FALSE(Scene().Named(S("line_left_3")));
    EXPECT_EQ(Scene().Named(S("device_left_0"))->toolTip(), S("10.0.0.5\n") + S(A));
    // The first WAN host is selected: its pair is thick, its own box has the selected border.
    EXPECT_EQ(page->FSelectedLineWANID, 0);
    EXPECT_TRUE(Scene().BoxSelected({true, 0}));
    EXPECT_TRUE(Scene().BoxHighlighted({false, 0}));
    EXPECT_FALSE(Scene().BoxHighlighted({false, 1}));
    EXPECT_TRUE(Scene().LineThick(0));
    EXPECT_FALSE(Scene().LineThick(1));
    EXPECT_EQ(page->PositionText(), S("10.0.0.5 (") + S(A) + S(") > 192.168.1.10 (") + S(B) + S(")"));

    // Pointing at a line describes it; the connection view draws the host's connections at the boxes.
    page->PointAtLine(2);
    EXPECT_EQ(page->PositionText(), S("10.0.0.6 (") + S(D) + S(")  < 192.168.1.10 (") + S(B) + S(")"));
    EXPECT_TRUE(Scene().LineThick(2));
    EXPECT_FALSE(Scene().LineThick(0));
    page->ShowConnectionView();
    page->SelectHost({false, 0}); // 192.168.1.10: connections 0, 1 (WAN > LAN) and 3 (LAN > WAN)
    EXPECT_EQ(Scene().Lines(), (QList<int>{0, 1, 3}));
    page->PointAtLine(3);
    // Learned connections start dropped.
    EXPECT_EQ(page->PositionText(), S("DROP : 10.0.0.6:22 (") + S(D) + S(")  < [TCP] 192.168.1.10:ANY (") +
                                        S(B) + S(") [Frames: 3, Bytes: 1500]"));

    // A few hundred generated hosts: every host has its box, every pair its line, no two boxes meet.
    WriteManyHosts();
    Show();
    EXPECT_GT(Scene().HostCount(true), 100);
    EXPECT_EQ(Scene().HostCount(true), Model().WANIPs.size());
    EXPECT_EQ(Scene().HostCount(false), Model().LANIPs.size());
    EXPECT_EQ(Scene().Lines().size(), Model().IPList.size());
    for (bool wan : {true, false}) {
        QRectF last;
        for (int i = 0; i < Scene().HostCount(wan); ++i) {
            const QGraphicsItem* box = Scene().Named(TNetMapScene::HostName({wan, i}));
            const QGraphicsItem* label = Scene().Named(TNetMapScene::HostName({wan, i}, "label_"));
            ASSERT_TRUE(box && label);
            const QRectF r = box->sceneBoundingRect();
            EXPECT_TRUE(r.contains(label->sceneBoundingRect())) << i;
            EXPECT_FALSE(r.intersects(last)) << i;
            EXPECT_FALSE(r.intersects(Scene().DeviceRect())) << i;
            last = r;
        }
    }
}

TEST_F(OpenNetlistPage, HostFilterButtonTurnsAnOrangePairRed)
{
    Show();
    Choose({true, 0}, 0, "ACCEPT");
    Choose({true, 0}, 1, "DROP");
    page->ShowDeviceView();
    ASSERT_EQ(page->FSelectedLineWANID, 0);
    const QColor orange = Scene().LineColour(0);
    EXPECT_EQ(orange.name(), QColor(0xF5, 0x8A, 0x07).name());
    // WAN > LAN shows a tick (one accepted), LAN > WAN is hidden (no such traffic for this host).
    EXPECT_FALSE(page->HostButton(0)->isHidden());
    EXPECT_TRUE(page->HostButton(1)->isHidden());
    page->HostButton(0)->click();
    EXPECT_EQ(Scene().LineColour(0).name(), QColor(0xD3, 0x2F, 0x2F).name());
    EXPECT_EQ(Model().NetList.at(0).Action, S("DROP"));
    EXPECT_EQ(Model().NetList.at(1).Action, S("DROP"));
    // A whitelist holds accepted connections only.
    EXPECT_EQ(RuleTexts(PF().WAN2LAN), QStringList());
    // Pressed again (now a stop mark) it accepts them all: green.
    page->HostButton(0)->click();
    EXPECT_EQ(Scene().LineColour(0).name(), QColor(0x2E, 0x9B, 0x3E).name());
    EXPECT_EQ(RuleTexts(PF().WAN2LAN),
              (QStringList{S("10.0.0.5>192.168.1.10:80 ACCEPT"), S("10.0.0.5>192.168.1.10:443 ACCEPT")}));
    EXPECT_TRUE(applied.contains(S("Settings changed in Packet Filter: WAN > LAN")));
}

// The menu's choice is the connection's action and, as the direction's mode admits it, its rule;
// the user's inactive rule and an active rule's option stay as they were.
TEST_F(OpenNetlistPage, ActionMenuChangesTheConnectionAndTheRulesFollow)
{
    PF().LAN2WAN.Mode.value = S("white"); // accepted connections only
    store.Container.at(0)->Diag.System.Options.Paketfilter.Value = S("ftp-helper di-condition");
    PF().LAN2WAN.AppendRule(UserRule("10.0.0.9", "inactive", ""));
    PF().LAN2WAN.AppendRule(UserRule("10.0.0.8", "active", "ftp-helper"));
    Show();
    // The active rule is an entry of the list (before the files' entries).
    const int k = EntryOf("10.0.0.6", "53"); // 192.168.1.11 > 10.0.0.6 UDP 53
    ASSERT_GE(k, 0);
    const tMapHost lan = HostOf("192.168.1.11");
    ASSERT_TRUE(lan.IsValid());
    const struct
    {
        const char* Action;
        const char* Colour;
        bool Rule;
    } cases[] = {{"ACCEPT", "#2e9b3e", true}, {"REJECT", "#d32f2f", false}, {"ACCEPT", "#2e9b3e", true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Action);
        Choose(lan, k, t.Action);
        EXPECT_EQ(Model().NetList.at(k).Action, S(t.Action));
        EXPECT_EQ(Scene().LineColour(k).name(), S(t.Colour));
        // The menu ticks the current action when it opens again.
        page->ClickLine(k, true, QPoint(5, 5));
        EXPECT_TRUE(page->ActionMenu()->findChild<QAction*>(S(t.Action))->isChecked());
        page->ActionMenu()->hide();
        QStringList want = {S("ANY>10.0.0.9:8080 ACCEPT"), S("ANY>10.0.0.8:8080 ACCEPT")};
        if (t.Rule)
            want << S("192.168.1.11>10.0.0.6:53 ACCEPT");
        EXPECT_EQ(RuleTexts(PF().LAN2WAN), want);
        EXPECT_EQ(PF().LAN2WAN.List.at(0).Active.value, S("inactive"));
        EXPECT_EQ(PF().LAN2WAN.List.at(1).Option.value, S("ftp-helper"));
    }
    // The dropped connections made no rule in the whitelists.
    EXPECT_EQ(PF().WAN2LAN.RuleCount(), 0);
    EXPECT_TRUE(applied.contains(S("Settings changed in Packet Filter: LAN > WAN")));
    // A viewer's menu does not open.
    System().LiveSettings.user = S("viewer");
    page->ClickLine(k, true, QPoint(5, 5));
    EXPECT_FALSE(page->ActionMenu()->isVisible());
}

TEST_F(OpenNetlistPage, IgnoreSetInTheListSurvivesMapActions)
{
    PF().WAN2LAN.Mode.value = S("off"); // every decided connection is a rule
    Show();
    Choose({true, 0}, 0, "ACCEPT");
    ASSERT_EQ(RuleTexts(PF().WAN2LAN),
              (QStringList{S("10.0.0.5>192.168.1.10:80 ACCEPT"), S("10.0.0.5>192.168.1.10:443 DROP")}));
    auto* tabs = Ctl<QTabWidget>(page.get(), "pgcMain");
    tabs->setCurrentIndex(1);
    TNetlistGrid* grid = page->Grid();
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->Action(0), S("ACCEPT"));
    EXPECT_EQ(grid->item(0, TNetlistGrid::colAction)->background().color(), QColor(0x32, 0xCD, 0x32));
    EXPECT_EQ(grid->item(1, TNetlistGrid::colAction)->background().color(), QColor(Qt::red));
    grid->SetAction(0, S("Ignore"));
    EXPECT_EQ(grid->item(0, TNetlistGrid::colAction)->background().color(), QColor(Qt::gray));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(page->ViewMode, 0);
    EXPECT_EQ(Model().NetList.at(0).Action, S("Ignore"));

    // Map actions afterwards: the menu on another connection, and the host button of the ignored
    // connection's hosts.
    const struct
    {
        const char* Name;
        std::function<void()> Act;
        QStringList Rules;
    } steps[] = {
        {"menu",
         [this] {
             Choose({true, 0}, 1, "ACCEPT");
         },
         {S("10.0.0.5>192.168.1.10:443 ACCEPT")}},
        {"host button",
         [this] {
             page->ShowDeviceView();
             page->SelectHost({true, 0});
             page->HostButton(0)->click(); // a tick: drop them
         },
         {S("10.0.0.5>192.168.1.10:443 DROP")}},
    };
    for (const auto& t : steps) {
        SCOPED_TRACE(t.Name);
        t.Act();
        EXPECT_EQ(Model().NetList.at(0).Action, S("Ignore"));
        EXPECT_EQ(RuleTexts(PF().WAN2LAN), t.Rules);
    }
    tabs->setCurrentIndex(1);
    EXPECT_EQ(grid->Action(0), S("Ignore"));
}

TEST_F(OpenNetlistPage, OnlyAdminAndOperatorMayPressTheButtons)
{
    const struct
    {
        const char* User;
        bool May;
    } cases[] = {{"admin", true}, {"operator", true}, {"viewer", false}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.User);
        System().LiveSettings.user = S(t.User);
        Show();
        EXPECT_EQ(Ctl<QPushButton>(page.get(), "btnDownload")->isEnabled(), t.May);
        EXPECT_EQ(Ctl<QPushButton>(page.get(), "btnDelete")->isEnabled(), t.May);
        for (int dir : {0, 1}) {
            EXPECT_EQ(page->SwitchButton(dir)->isEnabled(), t.May);
            EXPECT_EQ(page->HostButton(dir)->isEnabled(), t.May);
        }
        // Looking stays possible.
        EXPECT_TRUE(Ctl<QPushButton>(page.get(), "btnConnectionView")->isEnabled());
        EXPECT_TRUE(page->MainPanel()->isEnabled());
    }
    // A viewer's drag does not start.
    EXPECT_FALSE(page->HostDragStarting({true, 0}));
}

TEST_F(OpenNetlistPage, DroppingAHostAddsAUserEntryAndItsRule)
{
    const struct
    {
        const char* Name;
        tMapHost Dragged, Target;
        bool Drags, Adds;
        const char* Direction;
        const char* Src;
        const char* Dst;
    } cases[] = {
        // 10.0.0.5 talks only to 192.168.1.10: dropping it there adds nothing.
        {"onto its only partner", {true, 0}, {false, 0}, true, false, "", "", ""},
        {"WAN host onto another LAN host",
         {true, 0},
         {false, 1},
         true,
         true,
         "WAN > LAN",
         "10.0.0.5",
         "192.168.1.11"},
        // 192.168.1.11 talks only to 10.0.0.6, so 10.0.0.6 does not take it; 10.0.0.5 does.
        {"LAN host onto its only partner", {false, 1}, {true, 1}, true, false, "", "", ""},
        {"LAN host onto another WAN host",
         {false, 1},
         {true, 0},
         true,
         true,
         "LAN > WAN",
         "192.168.1.11",
         "10.0.0.5"},
    };
    PF().LAN2WAN.Mode.value = S("white"); // the drawn connections are accepted ones
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Name);
        PF().WAN2LAN.ClearRules();
        PF().LAN2WAN.ClearRules();
        Show();
        const int before = int(Model().NetList.size());
        ASSERT_EQ(page->HostDragStarting(t.Dragged), t.Drags);
        if (t.Adds) {
            EXPECT_TRUE(page->HostDragOver(t.Target));
        }
        page->HostDropped(t.Target);
        EXPECT_EQ(page->FDragedWANID, -1);
        EXPECT_EQ(page->FDragedLANID, -1);
        if (!t.Adds) {
            EXPECT_EQ(Model().NetList.size(), before);
            continue;
        }
        ASSERT_EQ(Model().NetList.size(), before + 1);
        const tNetlist& e = Model().NetList.last();
        EXPECT_EQ(e.Comment, S("@4"));
        EXPECT_EQ(e.Action, S("ACCEPT"));
        EXPECT_EQ(e.Direction, S(t.Direction));
        EXPECT_EQ(e.SrcIP, S(t.Src));
        EXPECT_EQ(e.DestIP, S(t.Dst));
        EXPECT_EQ(e.SrcPort, S("ANY"));
        EXPECT_EQ(e.DestPort, S("ANY"));
        const tPFRules& rules = e.Direction == S("WAN > LAN") ? static_cast<const tPFRules&>(PF().WAN2LAN)
                                                              : static_cast<const tPFRules&>(PF().LAN2WAN);
        EXPECT_EQ(RuleTexts(rules), QStringList{S(t.Src) + S(">") + S(t.Dst) + S(":ANY ACCEPT")});
        // The new pair has its line, and the target is selected.
        EXPECT_EQ(Scene().Lines().size(), Model().IPList.size());
        EXPECT_EQ(Model().IPList.size(), 4);
        EXPECT_EQ(t.Target.WAN ? page->FSelectedLineWANID : page->FSelectedLineLANID,
                  (t.Target.WAN ? Model().WANIPs : Model().LANIPs).indexOf(S(t.Dst)));
    }
    // No drag in the connection view.
    page->ShowConnectionView();
    EXPECT_FALSE(page->HostDragStarting({true, 0}));
}

TEST_F(OpenNetlistPage, FilterSwitchesToggleTheDirectionsMode)
{
    Show();
    // WAN > LAN starts "white" (blocked), LAN > WAN "black" (allowed).
    EXPECT_EQ(page->SwitchButton(0)->toolTip(), S("All Traffic from WAN to LAN is blocked."));
    EXPECT_EQ(page->SwitchButton(1)->toolTip(), S("All Traffic from LAN to WAN is allowed."));
    const struct
    {
        int Dir;
        const char* Mode;
        const char* Tip;
    } steps[] = {{1, "white", "All Traffic from LAN to WAN is blocked."},
                 {1, "off", "All Traffic from LAN to WAN is allowed."},
                 {0, "off", "All Traffic from WAN to LAN is allowed."}};
    for (const auto& t : steps) {
        page->SwitchButton(t.Dir)->click();
        const tPFRules& r = t.Dir == 0 ? static_cast<const tPFRules&>(PF().WAN2LAN)
                                       : static_cast<const tPFRules&>(PF().LAN2WAN);
        EXPECT_EQ(r.Mode.value, S(t.Mode));
        EXPECT_EQ(page->SwitchButton(t.Dir)->toolTip(), S(t.Tip));
    }
    EXPECT_TRUE(applied.contains(S("Settings changed in Packet Filter: LAN > WAN")));
    EXPECT_TRUE(applied.contains(S("Settings changed in Packet Filter: WAN > LAN")));
    // Cancel takes them back through the packet filter pages.
    cancel();
    EXPECT_EQ(PF().LAN2WAN.Mode.value, S("black"));
    EXPECT_EQ(PF().WAN2LAN.Mode.value, S("white"));
}

// The page's Cancel discards through both packet filter pages, which share the two directions:
// each changed direction is restored and logged once, an untouched one not at all.
TEST_F(OpenNetlistPage, CancelLogsEachChangedDirectionOnce)
{
    const QString wanLan = S("Discard settings from Packet Filter: WAN > LAN");
    const QString lanWan = S("Discard settings from Packet Filter: LAN > WAN");
    const struct
    {
        const char* Name;
        std::function<void()> Change;
        QStringList Discarded;
    } cases[] = {
        {"WAN > LAN switched", [this] { page->SwitchButton(0)->click(); }, {wanLan}},
        {"LAN > WAN rule from the map, WAN > LAN switched",
         [this] {
             Choose(HostOf("192.168.1.11"), EntryOf("10.0.0.6", "53"), "ACCEPT");
             page->ShowDeviceView();
             page->SwitchButton(0)->click();
         },
         {lanWan, wanLan}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Name);
        Show();
        const tPF before = PF();
        t.Change();
        discarded.clear();
        cancel();
        QStringList got = discarded;
        got.sort();
        EXPECT_EQ(got, t.Discarded);
        EXPECT_EQ(PF().WAN2LAN.Mode.value, before.WAN2LAN.Mode.value);
        EXPECT_EQ(RuleTexts(PF().LAN2WAN), RuleTexts(before.LAN2WAN));
        // A second cancel finds nothing left to discard.
        discarded.clear();
        cancel();
        EXPECT_EQ(discarded, QStringList());
    }
}

// Display mode 0 learns (the wizard's step): the mode question, the result, and the rules made when
// the wizard moves on; display mode 1 only shows.
TEST_F(OpenNetlistPage, WizardStepLearnsInModeZeroOnly)
{
    Show(1);
    EXPECT_EQ(page->LearnedResult(), 0);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());

    TfrmMessage::QueueAnswer(mrYes); // keep the proposed gateway mode
    Show(0);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_TRUE(TfrmMessage::Calls().first().Message.startsWith(
        S("The Device recognized Gateway mode as the best Operation mode.")));
    EXPECT_EQ(page->LearnedResult(), 2);
    EXPECT_EQ(System().Mode.value, S("gateway"));
    EXPECT_EQ(PF().WAN2LAN.Mode.value, S("white"));
    EXPECT_EQ(PF().LAN2WAN.Mode.value, S("white"));
    Choose({true, 0}, 0, "ACCEPT");
    EXPECT_TRUE(page->MakeNetList2Rules());
    EXPECT_EQ(RuleTexts(PF().WAN2LAN), QStringList{S("10.0.0.5>192.168.1.10:80 ACCEPT")});

    // Nothing learned: the warning, a result of 0, nothing to make.
    TfrmMessage::ClearCalls();
    WriteFiles({}, {});
    TfrmMessage::QueueAnswer(mrOk);
    Show(0);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_TRUE(TfrmMessage::Calls().first().Message.startsWith(S("There are no learned Network data")));
    EXPECT_EQ(page->LearnedResult(), 0);
}

// The packet filter view's button learns from the project's files and "Ignore MAC Address for the
// Ruleset" of the list tab counts. The operation mode and the addresses stay as they are: the
// proposal (the mode answered, with its addresses) is shown and taken only on yes.
TEST_F(OpenNetlistPage, PacketFilterButtonOffersTheModeAnswerAndTakesItOnlyOnYes)
{
    const struct
    {
        int ModeAnswer;
        const char* Proposed;
        int TakeAnswer;
        bool IgnoreMAC;
    } cases[] = {{mrYes, "gateway", mrNo, false}, {mrNo, "bridge", mrYes, true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Proposed);
        Show();
        Ctl<QCheckBox>(page.get(), "cbxIgnoreMAC")->setChecked(t.IgnoreMAC);
        PF().WAN2LAN.ClearRules();
        PF().LAN2WAN.ClearRules();
        // A mode and addresses the traffic does not propose.
        System().Mode.value = S("router");
        System().Network.Bridge.IP.value = S("172.16.0.1");
        System().Network.WAN.IP.value = S("172.16.0.1");
        const tSetSystem before = System();
        applied.clear();
        ASSERT_TRUE(pfRules->ShowContent(
            &host, 0, S("p1"),
            [this](const QString&, tActionChanges _a, const QString& _text) {
                if (_a.Contains(cchanged) && apply)
                    apply();
                if (_a.Contains(capplyed))
                    applied << _text;
            },
            apply, cancel));
        auto* button = Ctl<QPushButton>(pfRules.get(), "btnNetworkRead");
        ASSERT_TRUE(button->isEnabled());
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(t.ModeAnswer);
        TfrmMessage::QueueAnswer(t.TakeAnswer);
        button->click();
        TfrmMessage::ClearQueue();
        ASSERT_EQ(TfrmMessage::Calls().size(), 2);
        const QString offer = TfrmMessage::Calls().at(1).Message;
        EXPECT_TRUE(offer.contains(S("Operation mode: ") + S(t.Proposed))) << offer.toStdString();
        EXPECT_TRUE(offer.endsWith(S("Do you want to take them into your Project?"))) << offer.toStdString();
        const tLearned& l = pfRules->LastProposal();
        EXPECT_EQ(l.mode, S(t.Proposed));
        if (t.TakeAnswer == mrYes) {
            EXPECT_EQ(System().Mode.value, S(t.Proposed));
            EXPECT_EQ(System().Network.Bridge.IP.value, l.WANIP);
            EXPECT_TRUE(System().Network.Status.Changed);
            EXPECT_TRUE(
                applied.contains(S("Operation mode and Interfaces taken from the learned Network traffic")));
        } else {
            EXPECT_EQ(System().Mode.value, before.Mode.value);
            EXPECT_FALSE(FindChangeArea(S("Network"))->Differs(System(), before));
            EXPECT_EQ(System().Network.Status.Changed, before.Network.Status.Changed);
        }
        // Every learned connection (dropped until decided) is a rule of its direction.
        EXPECT_EQ(RuleTexts(PF().WAN2LAN),
                  (QStringList{S("10.0.0.5>192.168.1.10:80 DROP"), S("10.0.0.5>192.168.1.10:443 DROP")}));
        EXPECT_EQ(PF().LAN2WAN.RuleCount(), 2);
        EXPECT_EQ(PF().WAN2LAN.List.at(0).Comment.value, S("From Netfilter"));
        EXPECT_EQ(PF().WAN2LAN.List.at(0).SrcMAC.value, t.IgnoreMAC ? S("ANY") : S(A));
        EXPECT_TRUE(applied.contains(S("Settings changed in Packet Filter: WAN > LAN")));
        EXPECT_TRUE(applied.contains(S("Settings changed in Packet Filter: LAN > WAN")));
    }
    Ctl<QCheckBox>(page.get(), "cbxIgnoreMAC")->setChecked(false);
}

// A map filled anew opens fitted when it does not fit at 100 %, but never below the readable
// minimum; a map that fits opens at 100 %. Before the page is laid out it opens right all the same.
TEST_F(OpenNetlistPage, NewMapOpensFittedButReadable)
{
    const struct
    {
        const char* Name;
        bool Many;
        QSize Window;
        const char* Expect; // "100", "fit" or "readable"
    } cases[] = {
        {"four hosts, wide window", false, {1600, 1000}, "100"},
        {"four hosts, narrow window", false, {800, 560}, "fit"},
        {"few hundred hosts", true, {1000, 700}, "readable"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Name);
        if (t.Many)
            WriteManyHosts();
        ShowIn(t.Window);
        const qreal scale = View().ZoomLevel();
        if (S(t.Expect) == S("100")) {
            EXPECT_DOUBLE_EQ(scale, 1.0);
            EXPECT_TRUE(WholeMapVisible());
        } else if (S(t.Expect) == S("fit")) {
            EXPECT_LT(scale, 1.0);
            EXPECT_GT(scale, TNetMapView::kReadableZoom);
            EXPECT_TRUE(WholeMapVisible());
        } else {
            EXPECT_DOUBLE_EQ(scale, TNetMapView::kReadableZoom);
            EXPECT_FALSE(WholeMapVisible());
            // Opened at the device.
            EXPECT_TRUE(View()
                            .mapFromScene(Scene().DeviceRect())
                            .boundingRect()
                            .intersects(View().viewport()->rect()));
        }
        EXPECT_EQ(Ctl<QLabel>(page.get(), "lblZoom")->text(), QString::number(qRound(scale * 100)) + S(" %"));
        page->hide();
        host.hide();
    }
}

// The buttons and the keys zoom alike and within the bounds: up to 400 %, down to 10 % or, for a map
// taller than that, as far as "fit to window" (which shows the whole map).
TEST_F(OpenNetlistPage, ZoomButtonsAndKeysStayWithinTheBounds)
{
    const struct
    {
        const char* Name;
        bool Many;
    } maps[] = {{"four hosts", false}, {"few hundred hosts", true}};
    for (const auto& m : maps) {
        SCOPED_TRACE(m.Name);
        if (m.Many)
            WriteManyHosts();
        ShowIn({1000, 700});
        TNetMapView& view = View();
        auto click = [this](const char* _button) {
            Ctl<QPushButton>(page.get(), _button)->click();
        };
        click("btnZoomFit");
        EXPECT_TRUE(WholeMapVisible());
        if (m.Many) {
            EXPECT_LT(view.ZoomLevel(), TNetMapView::kMinZoom);
        }
        for (int i = 0; i < 40; ++i)
            click("btnZoomOut");
        EXPECT_DOUBLE_EQ(view.ZoomLevel(), m.Many ? view.FitScale() : TNetMapView::kMinZoom);
        EXPECT_TRUE(WholeMapVisible());
        for (int i = 0; i < 40; ++i)
            click("btnZoomIn");
        EXPECT_DOUBLE_EQ(view.ZoomLevel(), TNetMapView::kMaxZoom);
        EXPECT_EQ(Ctl<QLabel>(page.get(), "lblZoom")->text(), S("400 %"));
        // Ctrl and the wheel share the bounds.
        QWheelEvent wheel(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        EXPECT_DOUBLE_EQ(view.ZoomLevel(), TNetMapView::kMaxZoom);
        click("btnZoom100");
        EXPECT_DOUBLE_EQ(view.ZoomLevel(), 1.0);
        click("btnZoomOut");
        EXPECT_DOUBLE_EQ(view.ZoomLevel(), 1.0 / TNetMapView::kStep);

        // Each key does what its button does, from the same start.
        const struct
        {
            Qt::Key Key;
            const char* Button;
        } keys[] = {{Qt::Key_Plus, "btnZoomIn"},
                    {Qt::Key_Equal, "btnZoomIn"},
                    {Qt::Key_Minus, "btnZoomOut"},
                    {Qt::Key_0, "btnZoom100"}};
        for (const auto& k : keys) {
            SCOPED_TRACE(k.Button);
            view.ScaleTo(2.0);
            view.setFocus();
            QTest::keyClick(&view, k.Key, Qt::ControlModifier);
            const qreal byKey = view.ZoomLevel();
            EXPECT_NE(byKey, 2.0);
            view.ScaleTo(2.0);
            click(k.Button);
            EXPECT_DOUBLE_EQ(byKey, view.ZoomLevel());
        }
        page->hide();
        host.hide();
    }
}

// Redrawing after a map action keeps the user's zoom and place; a map filled anew opens again.
TEST_F(OpenNetlistPage, MapActionsKeepTheZoomAndThePlace)
{
    WriteManyHosts();
    ShowIn({1000, 700});
    TNetMapView& view = View();
    auto* tabs = Ctl<QTabWidget>(page.get(), "pgcMain");
    const struct
    {
        const char* Name;
        std::function<void()> Act;
    } steps[] = {
        {"connection view and action menu",
         [this] {
             Choose({true, 0}, 0, "ACCEPT");
         }},
        {"device view",
         [this] {
             Ctl<QPushButton>(page.get(), "btnDeviceView")->click();
         }},
        {"host filter button",
         [this] {
             page->SelectHost({true, 0});
             page->HostButton(0)->click();
         }},
        {"drop",
         [this] {
             const int before = int(Model().NetList.size());
             ASSERT_TRUE(page->HostDragStarting({true, 0}));
             tMapHost target;
             for (int i = 0; i < Scene().HostCount(false) && !target.IsValid(); ++i)
                 if (page->HostDragOver({false, i}))
                     target = {false, i};
             ASSERT_TRUE(target.IsValid());
             page->HostDropped(target);
             EXPECT_EQ(Model().NetList.size(), before + 1);
         }},
        {"list tab and back",
         [tabs] {
             tabs->setCurrentIndex(1);
             tabs->setCurrentIndex(0);
         }},
    };
    view.ScaleTo(2.0);
    view.centerOn(Scene().Named(TNetMapScene::HostName({false, 60}))->sceneBoundingRect().center());
    const QPointF place = view.ViewCentre();
    for (const auto& t : steps) {
        SCOPED_TRACE(t.Name);
        t.Act();
        EXPECT_DOUBLE_EQ(view.ZoomLevel(), 2.0);
        EXPECT_NEAR(view.ViewCentre().x(), place.x(), 1.0);
        EXPECT_NEAR(view.ViewCentre().y(), place.y(), 1.0);
    }
    // Reloaded from the files: the map opens as new.
    cancel();
    EXPECT_DOUBLE_EQ(view.ZoomLevel(), TNetMapView::kReadableZoom);
}

// A click on a host box selects that host whatever the zoom.
TEST_F(OpenNetlistPage, ClickOnAHostSelectsItAtAnyZoom)
{
    WriteManyHosts();
    ShowIn({1000, 700});
    TNetMapView& view = View();
    const struct
    {
        qreal Scale; // 0: fit to window
        tMapHost Host;
    } cases[] = {{0, {false, 37}}, {0.5, {true, 90}}, {1.0, {false, 2}}, {3.0, {true, 11}}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Scale);
        if (t.Scale == 0)
            view.FitToWindow();
        else
            view.ScaleTo(t.Scale);
        const QRectF box = Scene().Named(TNetMapScene::HostName(t.Host))->sceneBoundingRect();
        view.centerOn(box.center());
        // Right of the picture (a press there would start a drag).
        const QPoint at = view.mapFromScene(QPointF(box.left() + box.width() * 0.75, box.center().y()));
        ASSERT_TRUE(view.viewport()->rect().contains(at));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(page->FSelectedLineWANID, t.Host.WAN ? t.Host.Index : -1);
        EXPECT_EQ(page->FSelectedLineLANID, t.Host.WAN ? -1 : t.Host.Index);
        EXPECT_TRUE(Scene().BoxSelected(t.Host));
    }
}

// Pointing at a line describes it whatever the zoom.
TEST_F(OpenNetlistPage, PointingAtALineWorksAtAnyZoom)
{
    ShowIn({1000, 700});
    TNetMapView& view = View();
    for (qreal scale : {0.25, 1.0, 3.0}) {
        SCOPED_TRACE(scale);
        page->PointAtLine(-1);
        view.ScaleTo(scale);
        const auto* half = dynamic_cast<QGraphicsPathItem*>(Scene().Named(S("line_left_2")));
        ASSERT_TRUE(half);
        const QPointF mid = half->path().pointAtPercent(0.5);
        view.centerOn(mid);
        QMouseEvent move(QEvent::MouseMove, view.mapFromScene(mid), view.mapToGlobal(view.mapFromScene(mid)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        EXPECT_EQ(page->FSelectedLine, 2);
        EXPECT_TRUE(Scene().LineThick(2));
        // Away from it again, so that the next scale enters anew.
        QMouseEvent away(QEvent::MouseMove, QPointF(1, 1), view.mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &away);
    }
}

// The pictures of docs/screenshots: the map and the list with a few hundred generated hosts.
TEST_F(OpenNetlistPage, ScreenshotsInBothLanguages)
{
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    WriteManyHosts(7, 120, 180, 700);
    host.resize(1200, 760);
    host.show();
    Show();
    page->resize(1200, 760);
    page->show();
    Settle();
    // Some decisions so that the colours show.
    for (int k = 0; k < 60; k += 3)
        Choose({true, 0}, k, k % 2 ? "DROP" : "ACCEPT");
    page->ShowDeviceView();
    auto* tabs = Ctl<QTabWidget>(page.get(), "pgcMain");
    for (const char* lang : {"EN", "DE"}) {
        SetLanguage(S(lang));
        Settle();
        for (int tab : {0, 1}) {
            tabs->setCurrentIndex(tab);
            Settle();
            const QString file = ScreenshotDir() + (tab == 0 ? S("/netmap-map-") : S("/netmap-list-")) +
                                 S(lang).toLower() + S(".png");
            EXPECT_TRUE(page->grab().save(file)) << file.toStdString();
        }
    }
}
