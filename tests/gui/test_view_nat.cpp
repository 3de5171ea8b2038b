// The NAT and port forwarding views on a project in memory (offline): the add button's address
// check, the port cells, bridge mode, the Simple NAT companion rules in the packet filter, the
// Network NAT address check, the pictures, the change and discard lines, and the screenshots.
#include "../support/kx_gui_support.h"
#include "../support/kx_settings.h"
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "settings/u_simplenat_filter.h"
#include "store/u_container.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_nat_dnat.h"
#include "views/u_cv_nat_networknat.h"
#include "views/u_cv_nat_simplenat.h"
#include "views/u_cv_nat_snat.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_natpicture.h"
#include "widgets/u_zqipedit.h"

#include <QBrush>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

// Failures show the texts.
inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}

namespace {

// Wraps a UTF-8 C string in a QString, so expected texts with umlauts such as "Zugriff auf
// IP-Geräte" keep them; every literal below goes through it.
QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

// A refused new rule: one message that names the column and the text of the refused cell.
bool RefusedNewRule(const QStringList& _shown)
{
    // True only when exactly one message was shown and it starts with the "New rule, column"
    // prefix. No message, or a second dialog after the refusal, fails the check.
    return _shown.size() == 1 && _shown.first().startsWith(S("New rule, column \""));
}

tSimpleNATItem Mapping(const char* _wan, const char* _lan, const char* _active = "active")
{
    tSimpleNATItem m;
    m.WANIP.value = S(_wan);
    m.LANIP.value = S(_lan);
    m.Comment.value = S("PLC ") + m.LANIP.value.section(QLatin1Char('.'), 3);
    m.Condition.value = S("none");
    m.Active.value = S(_active);
    return m;
}

// Builds a user's DROP rule that matches ANY on every field except the destination address. Such
// rules stand for packet filter entries that the Simple NAT companion handling must leave in place
// and in order.
tPFItem UserRule(const char* _dst, const char* _comment)
{
    tPFItem r;
    const QString any = S("ANY");
    r.SrcMAC.value = r.SrcIP.value = r.SrcPort.value = any;
    r.DstMAC.value = r.DstPort.value = r.Protocol.value = any;
    r.DstIP.value = S(_dst);
    r.Filter.value = S("DROP");
    r.Comment.value = S(_comment);
    r.Option.value = S("NONE");
    r.Condition.value = S("none");
    r.Active.value = S("active");
    return r;
}

class NatViews : public tOfflineViewTest
{
protected:
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        tContainer& c = AddProject([](tSetSystem& s) {
            SetGateway(s, "192.168.0.1", "10.10.0.10", "255.255.0.0");
            s.Network.Bridge.IP.value = S("172.16.0.2");
            s.Network.Bridge.MASK.value = S("255.255.0.0");
        });
        // Non-empty options let the device offer conditions for Simple NAT, DNAT and the packet
        // filter. Tests that clear one of them expect the Condition column to be hidden.
        c.Diag.System.Options.SimpleNAT.Value = S("di-condition");
        c.Diag.System.Options.DNAT.Value = S("di-condition");
        c.Diag.System.Options.Paketfilter.Value = S("di-condition");
    }
    void TearDown() override
    {
        // The view is built on &store, so it is released first, while the base's objects are still
        // in place.
        view.reset();
        tOfflineViewTest::TearDown();
    }

    // Device description of the only project; its Options decide which columns and conditions the
    // views offer.
    tDiag& Diag() { return store.Container.at(0)->Diag; }

    // The view of class V shown as the main window shows it: an edit is applied at once.
    template <typename V> V* Show()
    {
        // A view of the same class is reused; any other class replaces it and destroys the old
        // view. The lambda answers nullptr for every name.
        if (!dynamic_cast<V*>(view.get()))
            view = std::make_unique<V>(&store, [](const QString&) { return nullptr; });
        // ShowView runs on every call, even for a reused view. The tests rely on this to see data
        // they changed in System() after the first Show, such as new mappings or another mode.
        EXPECT_TRUE(ShowView(view.get()));
        return static_cast<V*>(view.get());
    }
    // Types _text into cell (_row, _column) of _grid as its editor hands it over; a finished
    // edit of a rule row reports a change (offline).
    static void Type(TRuleGrid* _grid, int _row, int _column, const QString& _text)
    {
        // The text goes through NormaliseCell with the column's info before setData, so "080"
        // arrives as "80" and an empty port as "ANY", as the editor would hand it over.
        TRuleGridModel* m = _grid->GridModel();
        m->setData(m->index(_row, _column), NormaliseCell(m->Info(_column), _text));
        // On the new-rule row no Changed is emitted: what is typed there waits for AddRule, which
        // decides whether the rule is stored.
        if (m->IsRuleRow(_row))
            Q_EMIT _grid->Changed();
    }
    QStringList PictureLines(TNatPicture* _p) const
    {
        // Five strings: the unindexed WAN and LAN texts, then three "WAN k | LAN k" lines for k =
        // 0, 1, 2, so one comparison covers the whole picture.
        QStringList out{_p->WANText(), _p->LANText()};
        for (int k = 0; k < 3; ++k)
            out << _p->WANText(k) + S(" | ") + _p->LANText(k);
        return out;
    }
    // Text of the mapping list, one "WAN -> LAN" line per picture row.
    QString MapList() const { return Ctl<QPlainTextEdit>(view.get(), "memMapList")->toPlainText(); }

    // Owns the view under test; Show replaces it when another class is asked for.
    std::unique_ptr<TfrmViewBase> view;
};

} // namespace

// ---- SNAT --------------------------------------------------------------------------------------

TEST_F(NatViews, SnatSwitchesAreStoredAndLoggedAndDiscarded)
{
    // The project starts with WAN>LAN off and LAN>WAN on.
    System().NAT.SNAT.WAN2LAN.value = S("inactive");
    System().NAT.SNAT.LAN2WAN.value = S("active");
    // Backup holds the same values, so cancel has this state to return to.
    Backup().NAT.SNAT = System().NAT.SNAT;
    Show<TfrmNAT_SNAT>();
    EXPECT_EQ(Ctl<QLabel>(view.get(), "lblFiltertext")->text(),
              S("Every Packet with Sender as 10.10.0.0 will be exchanged with 192.168.0.1"));
    auto* wanlan = Ctl<QCheckBox>(view.get(), "swWANLAN");
    auto* lanwan = Ctl<QCheckBox>(view.get(), "swLANWAN");
    EXPECT_FALSE(wanlan->isChecked());
    EXPECT_TRUE(lanwan->isChecked());

    // Toggling the switch applies at once, without an OK step.
    wanlan->setChecked(true);
    EXPECT_EQ(System().NAT.SNAT.WAN2LAN.value, S("active"));
    // The pair is logged as LAN2WAN,WAN2LAN: before, LAN2WAN was active and WAN2LAN inactive;
    // after, both are active.
    EXPECT_EQ(Lines(capplyed), QStringList{S("Settings changed from active,inactive to active,active")});
    lanwan->setChecked(false);
    EXPECT_EQ(Lines(capplyed).last(), S("Settings changed from active,active to inactive,active"));

    // cancel writes the backup back, clears Status.Changed, resets the check boxes and logs a
    // single discard line.
    cancel();
    EXPECT_EQ(System().NAT.SNAT.WAN2LAN.value, S("inactive"));
    EXPECT_EQ(System().NAT.SNAT.LAN2WAN.value, S("active"));
    EXPECT_FALSE(System().NAT.SNAT.Status.Changed);
    EXPECT_TRUE(lanwan->isChecked());
    EXPECT_EQ(Lines(cunchanged), QStringList{S("Discard settings from SNAT")});
}

// ---- Simple NAT --------------------------------------------------------------------------------

TEST_F(NatViews, SimpleNatAddButtonRefusesAddressesOutsideTheirNetworks)
{
    // Each case types a WAN address into column 1 and a LAN address into column 2 of the new-rule
    // row, then presses add; Added says whether a rule must result.
    const struct
    {
        const char *Name, *WAN, *LAN;
        bool Added;
    } cases[] = {
        {"both in their networks", "10.10.0.11", "192.168.0.5", true},
        {"WAN outside the WAN network", "10.11.0.11", "192.168.0.5", false},
        {"LAN outside the LAN network", "10.10.0.11", "192.168.1.5", false},
        {"LAN address on the WAN side", "192.168.0.9", "192.168.0.5", false},
        {"empty cells", "", "", false},
        {"incomplete address", "10.10..11", "192.168.0.5", false},
        {"ANY is no address here", "ANY", "192.168.0.5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts with no mappings, a cleared status and no recorded messages. After the
        // first case, Show reuses the same view.
        System().NAT.SimpleNAT.ClearRules();
        System().NAT.SimpleNAT.Status = {};
        TfrmMessage::ClearCalls();
        TRuleGrid* grid = Show<TfrmNAT_SimpleNAT>()->Grid();
        Type(grid, 0, 1, S(c.WAN));
        Type(grid, 0, 2, S(c.LAN));
        // One OK is queued for the refusal dialog. The queue is cleared after AddRule, so an
        // unused answer cannot reply to a dialog in a later case.
        TfrmMessage::QueueAnswer(mrOk);
        grid->AddRule();
        TfrmMessage::ClearQueue();
        // A refused rule leaves the list empty; the message must name the column and the refused
        // text.
        EXPECT_EQ(System().NAT.SimpleNAT.RuleCount(), c.Added ? 1 : 0);
        if (c.Added)
            EXPECT_EQ(Messages(), QStringList());
        else
            EXPECT_TRUE(RefusedNewRule(Messages())) << Shown();
    }
}

TEST_F(NatViews, SimpleNatCompanionRulesAppearFollowTheMappingAndOrphansGo)
{
    // Two user rules are already in the WAN>LAN filter. The second carries extra text after the
    // address pair, so it is no tag (see SimpleNatTagIsExact) and must survive.
    tPFWAN2LAN& filter = System().Packetfilter.WAN2LAN;
    filter.List = {UserRule("192.168.0.50", "camera, not a SimpleNAT: rule"),
                   UserRule("192.168.0.51", "SimpleNAT:10.10.0.99-192.168.0.51 kept by hand")};
    // Count is set together with List, as throughout these tests.
    filter.Count = 2;
    auto* v = Show<TfrmNAT_SimpleNAT>();
    TRuleGrid* grid = v->Grid();
    // Lists "comment/active/condition" for every filter rule in order, so one comparison checks
    // content, state and position.
    auto comments = [&] {
        QStringList out;
        for (const tPFItem& r : filter.List)
            out << r.Comment.value + S("/") + r.Active.value + S("/") + r.Condition.value;
        return out;
    };

    // Two mappings: two accept rules with their tags, appended after the user's rules; a new row
    // starts inactive, and so does its rule.
    for (const auto& [wan, lan] :
         {std::pair{"10.10.0.11", "192.168.0.1"}, std::pair{"10.10.0.12", "192.168.0.2"}}) {
        // NewRow is asked anew each time because adding a rule moves the new-rule row down.
        Type(grid, grid->GridModel()->NewRow(), 1, S(wan));
        Type(grid, grid->GridModel()->NewRow(), 2, S(lan));
        grid->AddRule();
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(S("|")).toStdString();
    // Each companion is tagged "SimpleNAT:<WAN>-<LAN>" and copies the mapping's inactive state and
    // its condition.
    EXPECT_EQ(comments(), (QStringList{S("camera, not a SimpleNAT: rule/active/none"),
                                       S("SimpleNAT:10.10.0.99-192.168.0.51 kept by hand/active/none"),
                                       S("SimpleNAT:10.10.0.11-192.168.0.1/inactive/none"),
                                       S("SimpleNAT:10.10.0.12-192.168.0.2/inactive/none")}));
    // The companion is an ACCEPT rule toward the mapping's LAN address.
    const tPFItem& added = filter.List.at(2);
    EXPECT_EQ(added.DstIP.value, S("192.168.0.1"));
    EXPECT_EQ(added.Filter.value, S("ACCEPT"));
    // A single add logs both the Simple NAT change and the packet filter change; only the last two
    // lines are compared.
    EXPECT_EQ(
        Lines(capplyed).mid(Lines(capplyed).size() - 2),
        (QStringList{S("Settings changed in SimpleNAT"), S("Settings changed in Packet Filter: WAN > LAN")}));

    // Active and Condition follow; the rule stays.
    TRuleGridModel* m = grid->GridModel();
    // Column 5 is the Active check box and column 4 the Condition. Row 0 is the first mapping,
    // whose companion sits at filter index 2.
    m->setData(m->index(0, 5), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(comments().at(2), S("SimpleNAT:10.10.0.11-192.168.0.1/active/none"));
    Type(grid, 0, 4, S("DI1-High"));
    EXPECT_EQ(comments().at(2), S("SimpleNAT:10.10.0.11-192.168.0.1/active/DI1-High"));
    m->setData(m->index(0, 5), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(comments().at(2), S("SimpleNAT:10.10.0.11-192.168.0.1/inactive/DI1-High"));

    // A new WAN address: the old companion is an orphan and goes, the new one is appended.
    Type(grid, 1, 1, S("10.10.0.13"));
    EXPECT_EQ(comments().mid(2), (QStringList{S("SimpleNAT:10.10.0.11-192.168.0.1/inactive/DI1-High"),
                                              S("SimpleNAT:10.10.0.13-192.168.0.2/inactive/none")}));

    // No mappings left: every companion goes, the user's rules stay in their order, even the
    // ones that mention the tag's word.
    TfrmMessage::QueueAnswer(mrYes);
    // Each deletion asks for confirmation, answered with Yes. Row 1 goes before row 0, so index 0
    // still names the remaining mapping.
    grid->DeleteRule(1);
    TfrmMessage::QueueAnswer(mrYes);
    grid->DeleteRule(0);
    // With both mappings gone, only the two user rules remain, in their order.
    EXPECT_EQ(System().NAT.SimpleNAT.RuleCount(), 0);
    EXPECT_EQ(comments(), (QStringList{S("camera, not a SimpleNAT: rule/active/none"),
                                       S("SimpleNAT:10.10.0.99-192.168.0.51 kept by hand/active/none")}));
}

// A comment is a tag only when the whole text is "SimpleNAT:" followed by a WAN-LAN pair, in
// exactly that case. Text before or after it, or a missing pair, makes it an ordinary comment.
TEST_F(NatViews, SimpleNatTagIsExact)
{
    const struct
    {
        const char* Comment;
        bool Tag;
    } cases[] = {
        {"SimpleNAT:10.10.0.11-192.168.0.1", true},
        {"SimpleNAT:10.10.0.11-192.168.0.1 camera", false},
        {"my SimpleNAT:10.10.0.11-192.168.0.1", false},
        {"SimpleNAT:", false},
        {"SimpleNAT:camera", false},
        {"simplenat:10.10.0.11-192.168.0.1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSimpleNATTag(S(c.Comment)), c.Tag) << c.Comment;
}

TEST_F(NatViews, SimpleNatConditionColumnAndPictureFollowTheDevice)
{
    tSimpleNAT& nat = System().NAT.SimpleNAT;
    // The first pass offers conditions and the second does not. The same view is shown again, so
    // it must re-read the device options each time.
    for (const char* options : {"di-condition", ""}) {
        SCOPED_TRACE(options);
        Diag().System.Options.SimpleNAT.Value = S(options);
        auto* v = Show<TfrmNAT_SimpleNAT>();
        // Any non-empty option string counts as offered.
        const bool offered = *options != 0;
        // Column 4 (Condition) is hidden exactly when conditions are not offered, and the list's
        // Condition flag follows.
        EXPECT_EQ(v->Grid()->isColumnHidden(4), !offered);
        EXPECT_EQ(nat.Condition, offered);
    }

    // Without mappings the picture shows the next three addresses on both sides.
    auto* v = Show<TfrmNAT_SimpleNAT>();
    EXPECT_EQ(PictureLines(v->Picture()),
              (QStringList{S("10.10.0.10"), S("192.168.0.1"), S("10.10.0.11 | 192.168.0.2"),
                           S("10.10.0.12 | 192.168.0.3"), S("10.10.0.13 | 192.168.0.4")}));
    // One mapping takes the first line. The other lines keep their generated pairs .12/.3 and
    // .13/.4 instead of shifting up.
    nat.List = {Mapping("10.10.0.50", "192.168.0.9")};
    nat.Count = 1;
    v = Show<TfrmNAT_SimpleNAT>();
    EXPECT_EQ(v->Picture()->WANText(0), S("10.10.0.50"));
    EXPECT_EQ(v->Picture()->LANText(0), S("192.168.0.9"));
    EXPECT_EQ(MapList(),
              S("10.10.0.50 -> 192.168.0.9\n10.10.0.12 -> 192.168.0.3\n10.10.0.13 -> 192.168.0.4"));
}

// A project that holds the same mapping twice (the two would share one companion filter rule) is
// not stored again until one of them is corrected: the repeated rule is red, its tool-tip and the
// message name the rule it repeats, and neither the mappings nor the filter change.
TEST_F(NatViews, SimpleNatRefusesTheSameMappingTwice)
{
    tSimpleNAT& nat = System().NAT.SimpleNAT;
    // The same WAN-LAN pair is stored twice, and Backup matches, so this is a loaded project
    // rather than an edit.
    nat.List = {Mapping("10.10.0.11", "192.168.0.5"), Mapping("10.10.0.11", "192.168.0.5")};
    nat.Count = 2;
    Backup() = System();
    TRuleGrid* grid = Show<TfrmNAT_SimpleNAT>()->Grid();
    TRuleGridModel* m = grid->GridModel();
    // Only the later duplicate (row 1) is coloured invalid, and its tool-tip names rule 1; row 0
    // stays valid.
    EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), rulegridcolors::Invalid());
    EXPECT_EQ(m->index(1, 1).data(Qt::ToolTipRole).toString(),
              S("repeats rule 1: the same rule may stand only once."));
    EXPECT_TRUE(m->CellValid(0, 1));

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    // An edit of row 0 triggers an apply of the whole list. The duplicate refuses it, so row 0's
    // stored comment keeps "PLC 5" and no companion rule is written.
    Type(grid, 0, 3, S("pump"));
    TfrmMessage::ClearQueue();
    EXPECT_EQ(Messages(),
              QStringList{S("Rule 2, column \"WAN IP Address\": \"10.10.0.11\" repeats rule 1: the "
                            "same rule may stand only once. Please correct it; nothing was stored or "
                            "sent.")});
    EXPECT_EQ(nat.List.at(0).Comment.value, S("PLC 5"));
    EXPECT_EQ(System().Packetfilter.WAN2LAN.RuleCount(), 0);

    // Corrected, both are stored, each with a companion rule of its own.
    Type(grid, 1, 2, S("192.168.0.6"));
    ASSERT_EQ(nat.RuleCount(), 2);
    EXPECT_EQ(nat.List.at(1).LANIP.value, S("192.168.0.6"));
    EXPECT_EQ(System().Packetfilter.WAN2LAN.RuleCount(), 2);
}

// ---- Network NAT -------------------------------------------------------------------------------

TEST_F(NatViews, NetworkNatValidateIPsTable)
{
    // An empty Message means ValidateIPs must pass without a dialog; otherwise it fails with
    // exactly that text.
    const struct
    {
        const char* VIP;
        bool Active;
        const char* Message; // empty: passes
    } cases[] = {
        {"172.16.5.0", true, ""},
        {"0.0.0.0", false, ""},
        {"0.0.0.0", true, "The virtual IP Network Address 0.0.0.0 is not a valid Address."},
        {"172..5.0", false, "The virtual IP Network Address is incomplete."},
        {"172.16.5.", true, "The virtual IP Network Address is incomplete."},
        // A part above 255 as typed, and a host address where the network is meant.
        {"172.16.300.0", true, "The virtual IP Network Address is incomplete."},
        {"172.16.5.7", true,
         "The virtual IP Network 172.16.5.7 is a host address, not a network: with the LAN's subnet mask "
         "255.255.255.0 it is written 172.16.5.0."},
    };
    // One view serves all cases; the address and Active box are set directly on the controls.
    auto* v = Show<TfrmNAT_NetworkNAT>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.VIP) + (c.Active ? " active" : " inactive"));
        Ctl<TZQIPEdit>(view.get(), "edtVIP")->SetIPAddress(S(c.VIP));
        Ctl<QCheckBox>(view.get(), "cbxActive")->setChecked(c.Active);
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        // ValidateIPs returns true exactly when no message is expected.
        EXPECT_EQ(v->ValidateIPs(), *c.Message == 0);
        TfrmMessage::ClearQueue();
        EXPECT_EQ(Messages(), *c.Message ? QStringList{S(c.Message)} : QStringList());
        // The refused field stays marked with the reason.
        auto* vip = Ctl<TZQIPEdit>(view.get(), "edtVIP");
        // A refused address keeps the field marked, with the message as its tool-tip.
        EXPECT_EQ(IsFieldMarked(vip), *c.Message != 0);
        if (*c.Message) {
            EXPECT_EQ(vip->toolTip(), S(c.Message));
        }
    }
}

TEST_F(NatViews, NetworkNatOfflineEditsStoreOneEntryAndDrawThePicture)
{
    tNetNAT& nat = System().NAT.NetworkNAT;
    auto* v = Show<TfrmNAT_NetworkNAT>();
    EXPECT_EQ(Ctl<TZQIPEdit>(view.get(), "edtVIP")->IPAddress(), S("0.0.0.0"));
    EXPECT_EQ(Ctl<TZQIPEdit>(view.get(), "edtNATMask")->IPAddress(), S("255.255.255.0"));
    // Nothing virtual yet: "?" for the virtual addresses.
    EXPECT_EQ(v->Picture()->LANText(0), S("Virtual-IP: ?\r\nReal-IP: 192.168.0.2"));

    // Both control edits apply at once and must together leave exactly one entry.
    Ctl<TZQIPEdit>(view.get(), "edtVIP")->SetIPAddress(S("172.16.5.0"));
    Ctl<QCheckBox>(view.get(), "cbxActive")->setChecked(true);
    ASSERT_EQ(nat.RuleCount(), 1);
    EXPECT_EQ(nat.List.at(0).VIPRange.value, S("172.16.5.0"));
    EXPECT_EQ(nat.List.at(0).Comment.value, S("Network NAT"));
    EXPECT_EQ(nat.List.at(0).Active.value, S("active"));
    // The apply button is only for a connected device; offline it stays hidden.
    EXPECT_TRUE(Ctl<QToolButton>(view.get(), "tbtnApplyNAT")->isHidden()); // offline: no button
    EXPECT_EQ(Lines(capplyed).last(), S("Settings changed in NetworkNAT"));

    EXPECT_EQ(v->Picture()->WANText(0), S("10.10.0.2"));
    EXPECT_EQ(v->Picture()->LANText(0), S("Virtual-IP: 172.16.5.2\r\nReal-IP: 192.168.0.2"));
    EXPECT_EQ(v->Picture()->LANText(), S("V-IP: 172.16.5.1\r\n (R-IP: 192.168.0.1)"));
    EXPECT_TRUE(MapList().startsWith(S("10.10.0.2 -> V-IP: 172.16.5.2 (R-IP: 192.168.0.2)\n")))
        << MapList().toStdString();

    // The backup has no Network NAT entry, so discarding removes the stored one and logs one line.
    cancel();
    EXPECT_EQ(nat.RuleCount(), 0);
    EXPECT_EQ(Lines(cunchanged), QStringList{S("Discard settings from Network-NAT")});
}

// ---- port forwarding ---------------------------------------------------------------------------

TEST_F(NatViews, DnatAddButtonChecksBothAddressesByDirection)
{
    // Column 1 is the source and column 5 the target. W>L needs a non-LAN source (ANY, any case,
    // or empty) and a LAN target; L>W needs the reverse.
    const struct
    {
        const char* Name;
        bool WANLAN, Bridge;
        const char *Src, *Dst;
        bool Added;
    } cases[] = {
        {"W>L ANY and a LAN device", true, false, "ANY", "192.168.0.5", true},
        {"W>L any in small letters", true, false, "any", "192.168.0.5", true},
        {"W>L both empty (ANY)", true, false, "", "", true},
        {"W>L WAN source", true, false, "10.10.3.4", "192.168.0.5", true},
        {"W>L LAN address as source", true, false, "192.168.0.7", "192.168.0.5", false},
        {"W>L WAN address as target", true, false, "ANY", "10.10.0.5", false},
        {"L>W ANY and a WAN host", false, false, "ANY", "10.10.9.9", true},
        {"L>W LAN source", false, false, "192.168.0.7", "10.10.9.9", true},
        {"L>W WAN address as source", false, false, "10.10.0.7", "10.10.9.9", false},
        {"L>W LAN address as target", false, false, "ANY", "192.168.0.9", false},
        // Bridge mode: the check still goes by the interfaces.
        {"bridge W>L bridge address as target", true, true, "ANY", "172.16.0.9", false},
        {"bridge W>L LAN device", true, true, "ANY", "192.168.0.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The mode is set in System() before Show; the reused view takes it up when it is shown
        // again.
        System().Mode.value = S(c.Bridge ? "bridge" : "gateway");
        System().NAT.DNAT.WAN2LAN.ClearRules();
        System().NAT.DNAT.LAN2WAN.ClearRules();
        TfrmMessage::ClearCalls();
        auto* v = Show<TfrmNAT_DNAT>();
        // Only the grid of the case's direction is edited, and only that direction's list is
        // counted.
        TRuleGrid* grid = c.WANLAN ? v->GridWANLAN() : v->GridLANWAN();
        Type(grid, 0, 1, S(c.Src));
        Type(grid, 0, 5, S(c.Dst));
        TfrmMessage::QueueAnswer(mrOk);
        grid->AddRule();
        TfrmMessage::ClearQueue();
        const int stored =
            c.WANLAN ? System().NAT.DNAT.WAN2LAN.RuleCount() : System().NAT.DNAT.LAN2WAN.RuleCount();
        EXPECT_EQ(stored, c.Added ? 1 : 0);
        if (c.Added)
            EXPECT_EQ(Messages(), QStringList());
        else
            EXPECT_TRUE(RefusedNewRule(Messages())) << Shown();
    }
}

// Editors of address cells open at a network address: the source cell (1) and target cell (5) of
// each direction start in the network that side faces.
TEST_F(NatViews, DnatEditorsOpenAtTheBridgeNetworkInBridgeMode)
{
    for (const char* mode : {"gateway", "bridge"}) {
        SCOPED_TRACE(mode);
        System().Mode.value = S(mode);
        auto* v = Show<TfrmNAT_DNAT>();
        const bool bridge = S(mode) == S("bridge");
        const QString wan = bridge ? S("172.16.0.0") : S("10.10.0.0");
        const QString lan = bridge ? S("172.16.0.0") : S("192.168.0.0");
        EXPECT_EQ(v->GridWANLAN()->GridModel()->StartAddress(1), wan);
        EXPECT_EQ(v->GridWANLAN()->GridModel()->StartAddress(5), lan);
        EXPECT_EQ(v->GridLANWAN()->GridModel()->StartAddress(1), lan);
        EXPECT_EQ(v->GridLANWAN()->GridModel()->StartAddress(5), wan);
    }
}

// A port is 1..65535 or ANY ("0" and an empty cell are ANY, "080" is 80); anything else stays
// visible, red, and is never stored nor written.
TEST_F(NatViews, DnatPortsAreStoredNormalisedAndOnlyValidOnesPass)
{
    // Stored is what the cell shows after normalising. A valid value is also what both lists keep;
    // an invalid one keeps ANY from the added rule.
    const struct
    {
        const char *Typed, *Stored;
        bool Valid;
    } cases[] = {
        {"0", "ANY", true},       {"", "ANY", true},
        {"080", "80", true},      {"1", "1", true},
        {"65535", "65535", true}, {"70000", "70000", false},
        {"any", "ANY", true},     {"1000-2000", "1000-2000", false},
        {"http", "http", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        System().NAT.DNAT.WAN2LAN.ClearRules();
        System().NAT.DNAT.LAN2WAN.ClearRules();
        auto* v = Show<TfrmNAT_DNAT>();
        TfrmMessage::ClearCalls();
        // Eight OKs cover the at most six refusal dialogs (three port columns in two grids); the
        // rest are cleared afterwards.
        QueueAnswers(mrOk, 8);
        for (TRuleGrid* grid : {v->GridWANLAN(), v->GridLANWAN()}) {
            // ANY in column 1 and AddRule turn row 0 into a rule row, so each following port edit
            // reports a change and is applied.
            Type(grid, 0, 1, S("ANY"));
            grid->AddRule();
            // Columns 2, 3 and 6 are the three port cells of each direction.
            for (int col : {2, 3, 6}) {
                Type(grid, 0, col, S(c.Typed));
                EXPECT_EQ(grid->GridModel()->CellValid(0, col), c.Valid) << col;
                // What is shown stays, to be corrected.
                EXPECT_EQ(grid->GridModel()->Text(0, col), S(c.Stored)) << col;
            }
            // The cell edits of a rule row report: the main window applies them.
        }
        TfrmMessage::ClearQueue();
        // An invalid port is refused by every apply that would store it: each says where and why.
        if (c.Valid) {
            EXPECT_TRUE(Messages().isEmpty());
        } else {
            // One refusal per port edit. The test expects each to name "Source Port", since column
            // 2 stays invalid while columns 3 and 6 are typed.
            EXPECT_EQ(Messages().size(), 6);
            for (const QString& m : Messages())
                EXPECT_TRUE(m.contains(S("Rule 1")) && m.contains(S("Source Port")) &&
                            m.contains(S(c.Stored)))
                    << m.toStdString();
        }
        const tDNATItemWAN2LAN& w = System().NAT.DNAT.WAN2LAN.List.at(0);
        const tDNATItemLAN2WAN& l = System().NAT.DNAT.LAN2WAN.List.at(0);
        // The OnlineSettings copy must hold the same ports as System(), so an invalid port reaches
        // neither.
        const tDNATItemWAN2LAN& dw = store.Container.at(0)->OnlineSettings.System.NAT.DNAT.WAN2LAN.List.at(0);
        const tDNATItemLAN2WAN& dl = store.Container.at(0)->OnlineSettings.System.NAT.DNAT.LAN2WAN.List.at(0);
        for (const QString& stored : {w.SrcPort.value, w.WANPort.value, w.LANPort.value, l.SrcPort.value,
                                      l.LANPort.value, l.WANPort.value, dw.SrcPort.value, dw.WANPort.value,
                                      dw.LANPort.value, dl.SrcPort.value, dl.LANPort.value, dl.WANPort.value})
            EXPECT_EQ(stored, c.Valid ? S(c.Stored) : S("ANY"));
        // The protocol is untouched by an empty port.
        EXPECT_EQ(l.Protocol.value, S("ANY"));
    }
}

TEST_F(NatViews, DnatDirectionsApplyAndDiscardEachWithItsOwnLine)
{
    // With the DNAT option cleared, column 8 (Condition) is hidden in both grids, and neither
    // direction keeps conditions.
    Diag().System.Options.DNAT.Value.clear();
    auto* v = Show<TfrmNAT_DNAT>();
    EXPECT_TRUE(v->GridWANLAN()->isColumnHidden(8));
    EXPECT_TRUE(v->GridLANWAN()->isColumnHidden(8));
    EXPECT_FALSE(System().NAT.DNAT.WAN2LAN.Condition);
    EXPECT_FALSE(System().NAT.DNAT.LAN2WAN.Condition);

    // Adding an empty rule in L>W marks and logs only that direction.
    v->GridLANWAN()->AddRule();
    EXPECT_EQ(Lines(capplyed), QStringList{S("Settings changed in DNAT: LAN > WAN")});
    EXPECT_TRUE(System().NAT.DNAT.LAN2WAN.Status.Changed);
    EXPECT_FALSE(System().NAT.DNAT.WAN2LAN.Status.Changed);
    ASSERT_EQ(System().NAT.DNAT.LAN2WAN.RuleCount(), 1);
    // The device has no conditions: none is kept, so none is written.
    EXPECT_EQ(System().NAT.DNAT.LAN2WAN.List.at(0).Condition.value, QString());

    // Only the changed direction is restored and logged, with its own direction.
    cancel();
    EXPECT_EQ(System().NAT.DNAT.LAN2WAN.RuleCount(), 0);
    QStringList discarded = Lines(cunchanged);
    EXPECT_TRUE(discarded.contains(S("Discard settings from DNAT: LAN > WAN")))
        << discarded.join(S("|")).toStdString();
}

TEST_F(NatViews, DnatPictureShowsTheServicePortsOrTheFirstForwards)
{
    auto* v = Show<TfrmNAT_DNAT>();
    EXPECT_EQ(PictureLines(v->Picture()),
              (QStringList{S("10.10.0.10"), S("192.168.0.1"), S("10.10.0.10:22 | 192.168.0.2:22"),
                           S("10.10.0.10:102 | 192.168.0.3:102"), S("10.10.0.10:443 | 192.168.0.4:443")}));
    TRuleGrid* grid = v->GridWANLAN();
    Type(grid, 0, 3, S("8080"));
    Type(grid, 0, 5, S("192.168.0.20"));
    Type(grid, 0, 6, S("80"));
    grid->AddRule();
    EXPECT_EQ(v->Picture()->WANText(0), S("10.10.0.10:8080"));
    EXPECT_EQ(v->Picture()->LANText(0), S("192.168.0.20:80"));
    EXPECT_TRUE(MapList().startsWith(S("10.10.0.10:8080 -> 192.168.0.20:80\n10.10.0.10:102 -> ")));
}

// ---- pictures for docs/screenshots -------------------------------------------------------------

// The four NAT views in English and German, as the pictures of docs/screenshots show them.
class NatPictures : public NatViews
{
protected:
    // Paints every picture; writes them into _dir unless it is empty.
    void Run(const QString& _dir);
};

void NatPictures::Run(const QString& _dir)
{
    // A single state fills every view: SNAT, three mappings with one inactive, one Network NAT
    // entry and one port forward.
    tSetSystem& s = System();
    s.NAT.SNAT.WAN2LAN.value = S("active");
    s.NAT.SNAT.LAN2WAN.value = S("inactive");
    s.NAT.SimpleNAT.List = {Mapping("10.10.0.50", "192.168.0.20"),
                            Mapping("10.10.0.51", "192.168.0.21", "inactive"),
                            Mapping("10.11.0.52", "192.168.0.22")};
    s.NAT.SimpleNAT.Count = 3;
    tNetNATItem vip;
    vip.VIPRange.value = S("172.16.5.0");
    vip.Comment.value = S("Network NAT");
    vip.Active.value = S("active");
    s.NAT.NetworkNAT.List = {vip};
    s.NAT.NetworkNAT.Count = 1;
    tDNATItemWAN2LAN f = kxtest::PortForward(S("8443"), S("192.168.0.20"), S("443"), S("web panel"));
    f.Condition.value = S("NONE");
    s.NAT.DNAT.WAN2LAN.List = {f};
    s.NAT.DNAT.WAN2LAN.Count = 1;
    // Backup equals the state, so no view starts with pending changes.
    Backup() = s;

    // The host window is shown before the loop, so each view is laid out before it is painted.
    host.show();
    const struct
    {
        const char* File;
        // The port forwarding view gets 1180 pixels and the others 1000; the height is always 640.
        int Width; // the port forwarding grids have eleven columns
        std::function<void()> show;
        const char *En, *De; // a text that must follow the language
    } shots[] = {
        {"nat-snat", 1000, [&] { Show<TfrmNAT_SNAT>(); }, "Every Packet with Sender as ",
         "Jedes Paket mit Absender aus "},
        {"nat-simplenat", 1000, [&] { Show<TfrmNAT_SimpleNAT>(); }, "Access to IP devices",
         "Zugriff auf IP-Geräte"},
        {"nat-networknat", 1000, [&] { Show<TfrmNAT_NetworkNAT>(); }, "Virtual network",
         "Virtuelles Netzwerk"},
        {"nat-dnat", 1180, [&] { Show<TfrmNAT_DNAT>(); }, "Port forwarding", "Portweiterleitung"},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.File);
        // Each view is painted in English and then German. Settle runs after the language switch
        // and again after resizing, so texts and layout are current before they are read and
        // painted.
        for (const char* lang : {"EN", "DE"}) {
            SetLanguage(S(lang));
            Settle();
            shot.show();
            view->resize(shot.Width, 640);
            Settle();
            QStringList texts;
            // Label texts and the titles of gbxNAT widgets are gathered; one of them must contain
            // the text of the current language.
            for (QLabel* l : view->findChildren<QLabel*>())
                texts << l->text();
            for (QWidget* g : view->findChildren<QWidget*>(S("gbxNAT")))
                texts << g->property("title").toString();
            const QString want = S(S(lang) == S("EN") ? shot.En : shot.De);
            EXPECT_TRUE(texts.join(S("|")).contains(want)) << texts.join(S("|")).toStdString();
            // The file name is the shot name plus the lower-case language, e.g. "nat-dnat-de.png".
            Picture(view.get(), _dir, S(shot.File) + S("-") + S(lang).toLower() + S(".png"));
        }
    }
}

TEST_F(NatPictures, ViewsFollowTheLanguage)
{
    // With an empty folder, only the language texts are checked and nothing is written.
    Run(QString());
}

// The pictures themselves, only when KX_SCREENSHOT_DIR names a folder.
TEST_F(NatPictures, ScreenshotsInBothLanguages)
{
    // Skips unless ScreenshotDir names a folder.
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    Run(ScreenshotDir());
}
