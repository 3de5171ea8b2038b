// The two packet filter views on a project in memory (offline): the add button's address check per
// direction and in bridge mode, ports checked by the column table, the optional columns by the
// device's option words, "MACs" checked by the rules, the policy radios and the decline list stored
// per direction, a discard in the rules view restoring the policy, and the screenshots.
#include "../support/kx_gui_support.h"
#include "../support/kx_settings.h"
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_packetfilter_main.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_svgpicture.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

tPFItem Rule(const char* _srcIP, const char* _dstIP, const char* _srcMAC = "ANY")
{
    tPFItem r = kxtest::TcpRule(S(_srcIP), S(_dstIP), S("80"), S("web"));
    r.SrcMAC.value = S(_srcMAC);
    return r;
}

using C = TfrmPacketfilter;

class PacketfilterViews : public tOfflineViewTest
{
protected:
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        AddProject([](tSetSystem& s) {
            SetGateway(s, "192.168.0.1", "10.10.0.10", "255.255.0.0");
            s.Network.Bridge.IP.value = S("172.16.0.1");
            s.Network.Bridge.MASK.value = S("255.255.0.0");
        });
        auto none = [](const QString&) {
            return nullptr;
        };
        rules = std::make_unique<TfrmPacketfilter>(&store, none);
        main = std::make_unique<TfrmPacketfilterMain>(&store, none);
    }
    void TearDown() override
    {
        rules.reset();
        main.reset();
        tOfflineViewTest::TearDown();
    }

    tProjectRecord& Project() { return *store.Container.at(0); }

    // What the main window does with a report: an edit is applied at once.
    void Show(TfrmViewBase* _view) { ASSERT_TRUE(ShowView(_view)); }
    TRuleGridModel& M(int _dir) { return *rules->Grid(_dir)->GridModel(); }
    // Types _text into a cell through the cell's own editor.
    void Type(int _dir, int _row, int _column, const QString& _text)
    {
        TRuleGrid* g = rules->Grid(_dir);
        const QModelIndex idx = M(_dir).index(_row, _column);
        g->setCurrentIndex(idx);
        g->edit(idx);
        auto* line = qobject_cast<QLineEdit*>(g->indexWidget(idx));
        ASSERT_TRUE(line) << _column;
        line->setText(_text);
        Q_EMIT g->itemDelegate()->commitData(line);
        Q_EMIT g->itemDelegate()->closeEditor(line);
    }

    std::unique_ptr<TfrmPacketfilter> rules;
    std::unique_ptr<TfrmPacketfilterMain> main;
};

} // namespace

// The add button checks the new rule's addresses against the networks of its direction; in bridge
// mode every address passes. A network is written with its network address, and one that lies in
// the interface's network is taken. A refused rule is not added, and the message names the column,
// the text and why.
TEST_F(PacketfilterViews, AddAcceptsOnlyAddressesOfTheDirectionsNetworks)
{
    const QString wanNet = S(" is not in the network of the WAN interface (10.10.0.0/255.255.0.0). Please "
                             "correct it before adding the line.");
    const QString lanNet = S(" is not in the network of the LAN interface (192.168.0.0/255.255.255.0). "
                             "Please correct it before adding the line.");
    const struct
    {
        const char* Name;
        bool Bridge;
        int Dir;
        const char *Src, *Dst;
        QString Refused; // empty: added
    } cases[] = {
        {"WAN>LAN in their networks", false, C::WANLAN, "10.10.3.4", "192.168.0.20", {}},
        {"WAN>LAN any", false, C::WANLAN, "any", "ANY", {}},
        {"WAN>LAN range of sources", false, C::WANLAN, "10.10.5.1-10.10.5.9", "192.168.0.5", {}},
        {"WAN>LAN the LAN network by its network address",
         false,
         C::WANLAN,
         "10.10.0.0/16",
         "192.168.0.0/24",
         {}},
        {"WAN>LAN a part of the WAN network", false, C::WANLAN, "10.10.4.0/255.255.255.0", "ANY", {}},
        {"WAN>LAN source in the LAN", false, C::WANLAN, "192.168.0.7", "192.168.0.20",
         S("New rule, column \"Source IP\": \"192.168.0.7\"") + wanNet},
        {"WAN>LAN destination outside", false, C::WANLAN, "10.10.3.4", "10.10.3.5",
         S("New rule, column \"Destination IP\": \"10.10.3.5\"") + lanNet},
        {"WAN>LAN range leaving the network", false, C::WANLAN, "10.10.0.1-10.11.0.1", "ANY",
         S("New rule, column \"Source IP\": \"10.10.0.1-10.11.0.1\"") + wanNet},
        {"WAN>LAN a network wider than the LAN", false, C::WANLAN, "ANY", "192.168.0.0/16",
         S("New rule, column \"Destination IP\": \"192.168.0.0/16\"") + lanNet},
        {"WAN>LAN a host address with a prefix", false, C::WANLAN, "ANY", "192.168.0.1/24",
         S("New rule, column \"Destination IP\": \"192.168.0.1/24\" is a host address, not a network: a "
           "network is written with its network address (all host bits zero), here 192.168.0.0/24. Please "
           "correct it before adding the line.")},
        {"LAN>WAN in their networks", false, C::LANWAN, "192.168.0.7", "10.10.9.9", {}},
        {"LAN>WAN the other way round", false, C::LANWAN, "10.10.9.9", "192.168.0.7",
         S("New rule, column \"Source IP\": \"10.10.9.9\"") + lanNet},
        {"bridge: anything", true, C::WANLAN, "8.8.8.8", "1.2.3.4", {}},
        {"bridge: anything, LAN>WAN", true, C::LANWAN, "9.9.9.9", "10.0.0.1", {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Name);
        const bool added = t.Refused.isEmpty();
        System().Mode.value = t.Bridge ? S("bridge") : S("gateway");
        System().Packetfilter.WAN2LAN.SetDefault();
        System().Packetfilter.LAN2WAN.SetDefault();
        Show(rules.get());
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        TRuleGridModel& m = M(t.Dir);
        m.SetText(m.NewRow(), C::colSrcIP, S(t.Src));
        m.SetText(m.NewRow(), C::colDstIP, S(t.Dst));
        rules->Grid(t.Dir)->AddRule();
        EXPECT_EQ(m.RuleCount(), added ? 1 : 0);
        EXPECT_EQ(Messages(), added ? QStringList() : QStringList{t.Refused});
        // The add was applied at once (offline) into that direction only.
        const tPFRules& list = t.Dir == C::WANLAN
                                   ? static_cast<const tPFRules&>(System().Packetfilter.WAN2LAN)
                                   : static_cast<const tPFRules&>(System().Packetfilter.LAN2WAN);
        EXPECT_EQ(list.RuleCount(), added ? 1 : 0);
        if (added && t.Bridge) {
            EXPECT_TRUE(m.CellValid(0, C::colSrcIP) && m.CellValid(0, C::colDstIP));
        }
        TfrmMessage::ClearQueue();
    }
}

// Ports are stored without leading zeros, "0" stands for any port, and only 1..65535 or a range in
// order passes. An invalid port stays visible, red, to be corrected, and is never stored: neither
// the add button nor Apply takes it, the person is told which rule, column and why, and the project
// and the device's copy keep the rules they had.
TEST_F(PacketfilterViews, PortsFollowTheColumnTable)
{
    const struct
    {
        const char* Typed;
        const char* Stored;
        bool Valid;
    } cases[] = {
        {"0", "ANY", true},
        {"080", "80", true},
        {"65535", "65535", true},
        {"70000", "70000", false},
        {"1000-2000", "1000-2000", true},
        {"2000-1000", "2000-1000", false},
        {"0-100", "0-100", false},
        {"http", "http", false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Typed);
        tPFWAN2LAN& list = System().Packetfilter.WAN2LAN;
        list.SetDefault();
        list.AppendRule(Rule("ANY", "ANY"));
        Project().Settings.Backup.Packetfilter.WAN2LAN = list;
        Project().OnlineSettings.System.Packetfilter.WAN2LAN = list;
        Show(rules.get());
        for (int col : {int(C::colSrcPort), int(C::colDstPort)}) {
            applied.clear();
            TfrmMessage::ClearCalls();
            TfrmMessage::QueueAnswer(mrOk);
            Type(C::WANLAN, 0, col, S(t.Typed));
            TfrmMessage::ClearQueue();
            EXPECT_EQ(M(C::WANLAN).Text(0, col), S(t.Stored)) << col;
            EXPECT_EQ(M(C::WANLAN).CellValid(0, col), t.Valid) << col;
            EXPECT_EQ(M(C::WANLAN).index(0, col).data(Qt::BackgroundRole).value<QBrush>().color(),
                      t.Valid ? rulegridcolors::Active() : rulegridcolors::Invalid());
            const tPFItem& stored = list.List.at(0);
            const tPFItem& device = Project().OnlineSettings.System.Packetfilter.WAN2LAN.List.at(0);
            const QString& storedPort = col == C::colSrcPort ? stored.SrcPort.value : stored.DstPort.value;
            const QString& devicePort = col == C::colSrcPort ? device.SrcPort.value : device.DstPort.value;
            const QString old = col == C::colSrcPort ? S("ANY") : S("80");
            if (t.Valid) {
                // Stored at once (offline) as shown.
                EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << col;
                EXPECT_EQ(storedPort, S(t.Stored)) << col;
                EXPECT_EQ(devicePort, S(t.Stored)) << col;
            } else {
                // Apply refused: told where and why, nothing stored, nothing for the device.
                EXPECT_EQ(TfrmMessage::Calls().size(), 1) << col;
                const QString said =
                    TfrmMessage::Calls().isEmpty() ? QString() : TfrmMessage::Calls().first().Message;
                const QString header = M(C::WANLAN).headerData(col, Qt::Horizontal).toString();
                EXPECT_TRUE(said.contains(S("Rule 1")) && said.contains(header) &&
                            said.contains(S(t.Typed)) && said.contains(S("65535")))
                    << said.toStdString();
                EXPECT_EQ(storedPort, old) << col;
                EXPECT_EQ(devicePort, old) << col;
                EXPECT_TRUE(applied.isEmpty()) << applied.join(S("|")).toStdString();
                // The cell is put back, so the next column starts from a clean rule.
                Type(C::WANLAN, 0, col, old);
            }
        }

        // The add button takes the same rule: a new rule with this port is added only when valid.
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        TRuleGridModel& m = M(C::WANLAN);
        m.SetText(m.NewRow(), C::colDstPort, S(t.Stored));
        rules->Grid(C::WANLAN)->AddRule();
        TfrmMessage::ClearQueue();
        EXPECT_EQ(m.RuleCount(), t.Valid ? 2 : 1);
        EXPECT_EQ(list.RuleCount(), t.Valid ? 2 : 1);
        EXPECT_EQ(Project().OnlineSettings.System.Packetfilter.WAN2LAN.RuleCount(), t.Valid ? 2 : 1);
        EXPECT_EQ(TfrmMessage::Calls().size(), t.Valid ? 0 : 1);
        if (!t.Valid) {
            // The refused new rule keeps what was typed, to be corrected.
            EXPECT_EQ(m.Text(m.NewRow(), C::colDstPort), S(t.Stored));
        }
    }
}

// The Options and Condition columns are there only when the device names the feature; the writers
// are told the same through PFOptions and PFCondition of both directions.
TEST_F(PacketfilterViews, OptionalColumnsFollowTheDevicesOptionWords)
{
    const struct
    {
        const char* Words;
        bool Options, Condition;
    } cases[] = {
        {"", false, false},
        {"ftp-helper", true, false},
        {"di-condition", false, true},
        {"ftp-helper di-condition", true, true},
        {"FTP-HELPER", false, false}, // the device's words are lower case
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Words);
        Project().Diag.System.Options.Paketfilter.Value = S(t.Words);
        // A rule read with an option does not make the column appear by itself.
        System().Packetfilter.WAN2LAN.PFOptions = true;
        Show(rules.get());
        for (int dir : {C::WANLAN, C::LANWAN}) {
            QHeaderView* h = rules->Grid(dir)->horizontalHeader();
            EXPECT_EQ(h->sectionSize(C::colOptions) > 0 && !h->isSectionHidden(C::colOptions), t.Options);
            EXPECT_EQ(h->sectionSize(C::colCondition) > 0 && !h->isSectionHidden(C::colCondition),
                      t.Condition);
        }
        for (const tPFRules* r : {static_cast<tPFRules*>(&System().Packetfilter.WAN2LAN),
                                  static_cast<tPFRules*>(&System().Packetfilter.LAN2WAN)}) {
            EXPECT_EQ(r->PFOptions, t.Options);
            EXPECT_EQ(r->PFCondition, t.Condition);
        }
    }
    // The option list offers "NONE" and the device's option name in capitals.
    const tRuleColumnInfo& opt = M(C::WANLAN).Info(C::colOptions);
    ASSERT_EQ(opt.Choices.size(), 2u);
    EXPECT_EQ(S(opt.Choices[0].Text), S("NONE"));
    EXPECT_EQ(S(opt.Choices[1].Text), S("FTP-HELPER"));
}

// "MACs" is checked when a rule of the direction names a MAC address, and shows the MAC columns.
TEST_F(PacketfilterViews, MACsAreShownWhenARuleHasOne)
{
    System().Packetfilter.WAN2LAN.AppendRule(Rule("ANY", "ANY", "any"));
    System().Packetfilter.LAN2WAN.AppendRule(Rule("ANY", "ANY"));
    System().Packetfilter.LAN2WAN.AppendRule(Rule("ANY", "ANY", "00-11-22-33-44-55"));
    Show(rules.get());
    auto* wanlan = Ctl<QCheckBox>(rules.get(), "cbxWANLAN_DisplayMAC");
    auto* lanwan = Ctl<QCheckBox>(rules.get(), "cbxLANWAN_DisplayMAC");
    EXPECT_FALSE(wanlan->isChecked());
    EXPECT_TRUE(lanwan->isChecked());
    EXPECT_EQ(rules->Grid(C::WANLAN)->horizontalHeader()->sectionSize(C::colSrcMAC), 0);
    EXPECT_EQ(rules->Grid(C::LANWAN)->horizontalHeader()->sectionSize(C::colSrcMAC), 170);
    EXPECT_EQ(rules->Grid(C::LANWAN)->horizontalHeader()->sectionSize(C::colDstMAC), 170);
    // The boxes only show and hide: no change is reported.
    Ctl<QCheckBox>(rules.get(), "cbxWANLAN_DisplayPorts")->setChecked(false);
    EXPECT_EQ(rules->Grid(C::WANLAN)->horizontalHeader()->sectionSize(C::colDstPort), 0);
    EXPECT_FALSE(System().Packetfilter.WAN2LAN.Status.Changed);
    // The rule without MACs goes away: refilled, the box follows.
    System().Packetfilter.LAN2WAN.List.removeLast();
    System().Packetfilter.LAN2WAN.Count = 1;
    Show(rules.get());
    EXPECT_FALSE(lanwan->isChecked());
}

// The radios and the decline list store their direction's mode and report that direction only.
TEST_F(PacketfilterViews, PolicyRadiosAndDeclineModeStorePerDirection)
{
    System().Packetfilter.LAN2WAN.Mode.value = S("black");
    Show(main.get());
    EXPECT_TRUE(Ctl<QRadioButton>(main.get(), "rbtnLAN2WAN_Blacklist")->isChecked());
    EXPECT_TRUE(Ctl<QRadioButton>(main.get(), "rbtnWAN2LAN_Whitelist")->isChecked());
    const struct
    {
        const char* Control;
        const char* Mode; // WAN2LAN, LAN2WAN
        const char* Mode2;
        const char* Decline; // WAN2LAN, LAN2WAN
        const char* Decline2;
        const char* Line;
    } steps[] = {
        {"rbtnWAN2LAN_off", "off", "black", "drop", "drop", "Settings changed in Packet Filter: WAN > LAN"},
        {"rbtnLAN2WAN_Whitelist", "off", "white", "drop", "drop",
         "Settings changed in Packet Filter: LAN > WAN"},
        {"cbxLANWANDeclinemode", "off", "white", "drop", "reject",
         "Settings changed in Packet Filter: LAN > WAN"},
        {"rbtnWAN2LAN_Blacklist", "black", "white", "drop", "reject",
         "Settings changed in Packet Filter: WAN > LAN"},
    };
    for (const auto& t : steps) {
        SCOPED_TRACE(t.Control);
        applied.clear();
        if (auto* r = main->findChild<QRadioButton*>(S(t.Control)))
            r->setChecked(true);
        else
            Ctl<QComboBox>(main.get(), t.Control)->setCurrentIndex(1);
        const tPF& pf = System().Packetfilter;
        EXPECT_EQ(pf.WAN2LAN.Mode.value, S(t.Mode));
        EXPECT_EQ(pf.LAN2WAN.Mode.value, S(t.Mode2));
        EXPECT_EQ(pf.WAN2LAN.DeclineMode.value, S(t.Decline));
        EXPECT_EQ(pf.LAN2WAN.DeclineMode.value, S(t.Decline2));
        // One line per edit: the unchecked radio of the pair reports nothing.
        EXPECT_EQ(applied, QStringList{S(t.Line)});
    }
    // The device's copy followed (offline the write only brings it up to date).
    EXPECT_EQ(Project().OnlineSettings.System.Packetfilter.LAN2WAN.DeclineMode.value, S("reject"));

    // Discard in the main view: only the edited directions, back to the first state.
    cancel();
    EXPECT_EQ(System().Packetfilter.WAN2LAN.Mode.value, S("white"));
    EXPECT_EQ(System().Packetfilter.LAN2WAN.Mode.value, S("black"));
    EXPECT_EQ(discarded, (QStringList{S("Discard settings from Packet Filter: WAN > LAN"),
                                      S("Discard settings from Packet Filter: LAN > WAN")}));
    EXPECT_TRUE(Ctl<QRadioButton>(main.get(), "rbtnLAN2WAN_Blacklist")->isChecked());
}

// Both views share the direction's snapshot: the policy changed in the main view goes back with a
// discard in the rules view, together with the rules.
TEST_F(PacketfilterViews, DiscardInTheRulesViewRestoresThePolicyToo)
{
    Show(main.get());
    Ctl<QRadioButton>(main.get(), "rbtnWAN2LAN_Blacklist")->setChecked(true);
    ASSERT_EQ(System().Packetfilter.WAN2LAN.Mode.value, S("black"));
    Show(rules.get());
    TRuleGridModel& m = M(C::WANLAN);
    m.SetText(m.NewRow(), C::colDstIP, S("192.168.0.9"));
    rules->Grid(C::WANLAN)->AddRule();
    ASSERT_EQ(System().Packetfilter.WAN2LAN.RuleCount(), 1);
    // An empty Action was stored with the shown default, ports as ANY; an empty Comment stays
    // empty (its caption is only shown).
    const tPFItem& r = System().Packetfilter.WAN2LAN.List.at(0);
    EXPECT_EQ(r.Filter.value, S("DROP"));
    EXPECT_EQ(r.DstPort.value, S("ANY"));
    EXPECT_EQ(r.Comment.value, QString());

    cancel();
    EXPECT_EQ(System().Packetfilter.WAN2LAN.Mode.value, S("white"));
    EXPECT_EQ(System().Packetfilter.WAN2LAN.RuleCount(), 0);
    EXPECT_EQ(M(C::WANLAN).RuleCount(), 0);
    EXPECT_FALSE(System().Packetfilter.WAN2LAN.Status.Changed);
}

// The learning button is there, enabled, and says what it needs (test_view_opennetlist.cpp
// presses it).
TEST_F(PacketfilterViews, PagesPicturesAndTheLearningButton)
{
    Show(rules.get());
    auto* btn = Ctl<QPushButton>(rules.get(), "btnNetworkRead");
    EXPECT_TRUE(btn->isEnabled());
    EXPECT_EQ(btn->text(), S("Read Network traffic from Device"));
    EXPECT_FALSE(btn->toolTip().isEmpty());
    auto* pages = Ctl<QTabWidget>(rules.get(), "pgcInterface");
    auto* caption = Ctl<QLabel>(rules.get(), "lblDirection");
    auto* picture = Ctl<TSvgPicture>(rules.get(), "imgDirection");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(caption->text(), S("WAN >> LAN"));
    EXPECT_EQ(picture->Image(), S("pf_wanlan"));
    pages->setCurrentIndex(1);
    EXPECT_EQ(caption->text(), S("WAN << LAN"));
    EXPECT_EQ(picture->Image(), S("pf_lanwan"));
    // Showing the view again starts at the first page.
    Show(rules.get());
    EXPECT_EQ(pages->currentIndex(), 0);

    // A viewer sees the rules and may switch pages, but not edit.
    System().LiveSettings.user = S("viewer");
    Show(rules.get());
    EXPECT_TRUE(pages->isEnabled());
    EXPECT_FALSE(rules->Grid(C::WANLAN)->isEnabled());
    EXPECT_FALSE(Ctl<QCheckBox>(rules.get(), "cbxWANLAN_DisplayMAC")->isEnabled());
    Show(main.get());
    EXPECT_FALSE(main->MainPanel()->isEnabled());
}

// Both views in English and German as the pictures of docs/screenshots show them.
class PacketfilterPictures : public PacketfilterViews
{
protected:
    // Paints every picture; writes them into _dir unless it is empty.
    void Run(const QString& _dir);
};

void PacketfilterPictures::Run(const QString& _dir)
{
    System().Packetfilter.WAN2LAN.AppendRule(Rule("10.10.3.4", "192.168.0.20", "00-11-22-33-44-55"));
    System().Packetfilter.WAN2LAN.AppendRule(Rule("ANY", "192.168.0.30"));
    System().Packetfilter.WAN2LAN.List[1].Active.value = S("inactive");
    System().Packetfilter.WAN2LAN.AppendRule(Rule("192.168.0.5", "ANY"));
    Project().Diag.System.Options.Paketfilter.Value = S("ftp-helper di-condition");
    host.show();
    for (TfrmViewBase* v :
         {static_cast<TfrmViewBase*>(main.get()), static_cast<TfrmViewBase*>(rules.get())}) {
        Show(v);
        v->resize(1000, 600);
        for (const char* lang : {"EN", "DE"}) {
            SettleInLanguage(S(lang));
            const QString name = v == main.get() ? S("packetfilter-main-") : S("packetfilter-rules-");
            Picture(v, _dir, name + S(lang).toLower() + S(".png"));
        }
        SetLanguage(S("EN"));
        Settle();
        v->hide();
    }
    EXPECT_EQ(Ctl<QRadioButton>(main.get(), "rbtnWAN2LAN_off")->text(), S("Allow everything (Filter Off)"));
}

TEST_F(PacketfilterPictures, ViewsPaintInBothLanguagesAndComeBackToEnglish)
{
    Run(QString());
}

// The pictures themselves, only when KX_SCREENSHOT_DIR names a folder.
TEST_F(PacketfilterPictures, ScreenshotsInBothLanguages)
{
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    Run(ScreenshotDir());
}

// A comment holding U+010A (whose low byte is a line feed, which once cut the rule line short and
// injected a line of its own) is refused where it is typed: typed key by key, the character is not
// taken and the message names the rule, the column and the character; set into the editor at once
// (pasted around its check), the cell keeps its text and the message says why. The project's
// settings.cfg stays byte for byte as it was.
TEST_F(PacketfilterViews, UnstorableCharacterInACommentIsRefusedAtTheCell)
{
    tTempDataFolder data;
    const QString projects = data.Path() + S("/projects");
    ASSERT_TRUE(QDir().mkpath(projects + S("/p1")));
    tPFWAN2LAN& list = System().Packetfilter.WAN2LAN;
    list.AppendRule(Rule("ANY", "192.168.0.20"));
    Project().Settings.Backup = System();
    Project().OnlineSettings.System = System();
    ASSERT_EQ(store.SaveSettingsToFile(projects, S("p1"), Project().Settings), 1);
    const QByteArray before = data.ReadFile(S("projects/p1/settings.cfg"));
    ASSERT_FALSE(before.isEmpty());

    Show(rules.get());
    const QChar bad(0x010A);
    const QString hacked = S("Pump") + bad + S("!") + bad + S("name Hacked");
    const QString refused = S("Rule 1, column \"Comment\": the character U+010A \"") + bad +
                            S("\" cannot be stored in the configuration: it holds Latin-1 characters without "
                              "control characters only. The character was not taken.");

    // Typed key by key into the cell's editor.
    TRuleGrid* g = rules->Grid(C::WANLAN);
    const QModelIndex idx = M(C::WANLAN).index(0, C::colComment);
    g->setCurrentIndex(idx);
    g->edit(idx);
    auto* line = qobject_cast<QLineEdit*>(g->indexWidget(idx));
    ASSERT_TRUE(line);
    line->setFocus();
    line->selectAll();
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    TfrmMessage::QueueAnswer(mrOk);
    for (const QChar c : hacked) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(line, &press);
    }
    Settle();
    EXPECT_EQ(line->text(), S("Pump!name Hacked"));
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().first(), refused);
    EXPECT_TRUE(IsFieldMarked(line));
    // Closed without taking the text, as the person cancels the edit.
    g->CancelEditing();

    // Set into the editor at once and committed: the cell keeps its text.
    TfrmMessage::ClearCalls();
    Type(C::WANLAN, 0, C::colComment, hacked);
    Settle();
    TfrmMessage::ClearQueue();
    EXPECT_EQ(Messages(), QStringList{refused});
    EXPECT_EQ(M(C::WANLAN).Text(0, C::colComment), S("web"));
    EXPECT_EQ(list.List.at(0).Comment.value, S("web"));

    // The same text as it stands in a rule (read from elsewhere) is red and tells why.
    M(C::WANLAN).SetText(0, C::colComment, hacked);
    EXPECT_EQ(M(C::WANLAN).index(0, C::colComment).data(Qt::BackgroundRole).value<QBrush>().color(),
              rulegridcolors::Invalid());
    EXPECT_TRUE(M(C::WANLAN).index(0, C::colComment).data(Qt::ToolTipRole).toString().contains(S("U+010A")));
    TfrmMessage::QueueAnswer(mrOk);
    TfrmMessage::ClearCalls();
    System().Packetfilter.WAN2LAN.Status.Changed = true;
    System().Packetfilter.WAN2LAN.Status.ApplyChanges = true;
    apply();
    TfrmMessage::ClearQueue();
    EXPECT_EQ(list.List.at(0).Comment.value, S("web"));
    EXPECT_EQ(Messages().size(), 1) << Shown();

    ASSERT_EQ(store.SaveSettingsToFile(projects, S("p1"), Project().Settings), 1);
    EXPECT_EQ(data.ReadFile(S("projects/p1/settings.cfg")), before);
}
