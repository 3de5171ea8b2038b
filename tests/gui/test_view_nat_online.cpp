// The NAT and port forwarding views in the main window against kxdevice on the loopback address:
// per view, edits made offline reach the device with the upload when going online, edits made
// online reach it at once, and a line the device refuses puts the project back at its snapshot,
// shows the command and the reply and logs no change. The running configuration is read back
// through a session of its own.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "net/u_iptools.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "settings/u_rulecolumns.h"
#include "settings/u_simplenat_filter.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"
#include "views/u_cv_nat_dnat.h"
#include "views/u_cv_nat_networknat.h"
#include "views/u_cv_nat_simplenat.h"
#include "views/u_cv_nat_snat.h"
#include "views/u_viewregistry.h"
#include "widgets/u_zqipedit.h"

#include <QCheckBox>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kxtest;

inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}

namespace {

class NatViewsOnline;

// One view: its page, an edit made through its controls, and what the device must then hold.
struct tViewCase
{
    const char* Name;
    const char* Key;   // tree node of the page
    const char* Class; // view class
    const char* Area;  // the area the edit changes first
    std::function<void(NatViewsOnline&)> Edit;
    std::function<QString(const tSetSystem&)> Value; // the edited value in a configuration
    // A part of Edit that makes exactly one write (the device refuses only its first line); empty:
    // Edit itself.
    std::function<void(NatViewsOnline&)> OneWrite = {};
};

void PrintTo(const tViewCase& _c, std::ostream* _os)
{
    *_os << _c.Name;
}

class NatViewsOnline : public tGatewayOnlineTest<TfrmMainOnline>,
                       public ::testing::WithParamInterface<tViewCase>
{
public:
    tSetSystem& System() { return Project().Settings.System; }
    // An address _k above the interface's own, inside its network.
    QString WANHost(int _k) { return IntToIP(IPToInt(System().Network.WAN.IP.value) + uint32_t(_k)); }
    QString LANHost(int _k) { return IntToIP(IPToInt(System().Network.LAN.IntF[0].IP.value) + uint32_t(_k)); }

    TfrmViewBase* View() { return w->Views()->View(S(GetParam().Class)); }
    template <typename V> V* ViewAs() { return static_cast<V*>(View()); }
    void ShowPage()
    {
        QTreeWidgetItem* node = w->Tree()->FindByKey(S(GetParam().Key));
        ASSERT_TRUE(node);
        ASSERT_TRUE(w->Tree()->OnBeforeSelect(node));
        w->Tree()->setCurrentItem(node);
        ASSERT_EQ(w->HostedView(), View());
    }
    // A new rule typed into the new-rule row and added; its Active box then checked.
    static void AddRule(TRuleGrid* _grid, const QList<QPair<int, QString>>& _cells)
    {
        TRuleGridModel* m = _grid->GridModel();
        const int row = m->NewRow();
        for (const auto& [column, text] : _cells)
            m->setData(m->index(row, column), NormaliseCell(m->Info(column), text));
        _grid->AddRule();
        m->setData(m->index(row, m->ActiveColumn()), Qt::Checked, Qt::CheckStateRole);
    }
    QString Running()
    {
        tSettings running;
        EXPECT_TRUE(ReadRunning(running));
        return GetParam().Value(running.System);
    }
};

// The first line of the companion filter write: after the mapping's block (four lines) and the
// "exit" that leaves it.
constexpr const char* kFirstCompanionLine = "6";

const tViewCase kViews[] = {
    {"SNAT", "p1SNAT", "TfrmNAT_SNAT", "NAT.SNAT",
     [](NatViewsOnline& _t) {
         auto* sw = Ctl<QCheckBox>(_t.View(), "swLANWAN");
         sw->setChecked(!sw->isChecked());
     },
     [](const tSetSystem& _s) -> QString {
         return _s.NAT.SNAT.WAN2LAN.value + S(",") + _s.NAT.SNAT.LAN2WAN.value;
     }},
    {"SimpleNAT", "p1Simple-NAT ", "TfrmNAT_SimpleNAT", "NAT.SimpleNAT",
     [](NatViewsOnline& _t) {
         NatViewsOnline::AddRule(_t.ViewAs<TfrmNAT_SimpleNAT>()->Grid(),
                                 {{1, _t.WANHost(5)}, {2, _t.LANHost(20)}, {3, S("PLC")}});
     },
     // The mappings and their accept rules in the filter.
     [](const tSetSystem& _s) -> QString {
         QStringList out;
         for (const tSimpleNATItem& m : _s.NAT.SimpleNAT.List)
             out << m.WANIP.value + S(">") + m.LANIP.value + S("/") + m.Active.value;
         for (const tPFItem& r : _s.Packetfilter.WAN2LAN.List)
             if (IsSimpleNATTag(r.Comment.value))
                 out << r.Comment.value + S("/") + r.Active.value;
         return out.join(S(";"));
     }},
    {"NetworkNAT", "p1Network-NAT", "TfrmNAT_NetworkNAT", "NAT.NetworkNAT",
     [](NatViewsOnline& _t) {
         Ctl<TZQIPEdit>(_t.View(), "edtVIP")->SetIPAddress(S("172.16.5.0"));
         Ctl<QCheckBox>(_t.View(), "cbxActive")->setChecked(true);
         // Online the address waits for the view's own button.
         auto* apply = Ctl<QToolButton>(_t.View(), "tbtnApplyNAT");
         EXPECT_EQ(!apply->isHidden(), _t.ViewAs<TfrmNAT_NetworkNAT>()->IsOnline());
         if (!apply->isHidden())
             apply->click();
     },
     [](const tSetSystem& _s) -> QString {
         QStringList out;
         for (const tNetNATItem& n : _s.NAT.NetworkNAT.List)
             out << n.VIPRange.value + S("/") + n.Active.value;
         return out.join(S(";"));
     }},
    {"DNAT", "p1DNAT", "TfrmNAT_DNAT", "NAT.DNAT.WAN2LAN",
     [](NatViewsOnline& _t) {
         auto* v = _t.ViewAs<TfrmNAT_DNAT>();
         NatViewsOnline::AddRule(v->GridWANLAN(),
                                 {{3, S("8443")}, {4, S("TCP")}, {5, _t.LANHost(20)}, {6, S("0443")}});
         NatViewsOnline::AddRule(v->GridLANWAN(),
                                 {{1, _t.LANHost(30)}, {3, S("0")}, {5, _t.WANHost(40)}, {6, S("8080")}});
     },
     [](const tSetSystem& _s) -> QString {
         QStringList out;
         for (const tDNATItemWAN2LAN& r : _s.NAT.DNAT.WAN2LAN.List)
             out << S("W>L ") + r.WANPort.value + S(">") + r.LANIP.value + S(":") + r.LANPort.value;
         for (const tDNATItemLAN2WAN& r : _s.NAT.DNAT.LAN2WAN.List)
             out << S("L>W ") + r.SrcIP.value + S(":") + r.LANPort.value + S(">") + r.WANIP.value + S(":") +
                        r.WANPort.value;
         return out.join(S(";"));
     },
     [](NatViewsOnline& _t) {
         NatViewsOnline::AddRule(_t.ViewAs<TfrmNAT_DNAT>()->GridWANLAN(), {{5, _t.LANHost(20)}});
     }},
};

} // namespace

TEST_P(NatViewsOnline, OfflineEditsGoUpWithTheUpload)
{
    ShowPage();
    const QString before = GetParam().Value(System());
    GetParam().Edit(*this);
    const QString edited = GetParam().Value(System());
    ASSERT_NE(edited, before);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    EXPECT_EQ(Running(), before); // offline: nothing sent

    w->Answer = tDifferChoice::Upload;
    TfrmMessage::QueueAnswer(mrNo); // not to the flash
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    EXPECT_EQ(w->DifferAsked, 1);
    EXPECT_TRUE(w->DifferAreas.contains(S(GetParam().Area))) << w->DifferAreas.join(S(",")).toStdString();
    EXPECT_EQ(Running(), edited);
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();
}

TEST_P(NatViewsOnline, OnlineEditsReachTheDeviceAtOnce)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    ShowPage();
    const QString before = Running();
    GetParam().Edit(*this);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    const QString edited = GetParam().Value(System());
    EXPECT_NE(edited, before);
    EXPECT_EQ(Running(), edited);
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();

    // Discard while connected takes it back on the device too.
    w->cv_cancel();
    EXPECT_EQ(GetParam().Value(System()), before);
    EXPECT_EQ(Running(), before);
}

TEST_P(NatViewsOnline, ARefusedWriteRestoresTheSnapshotShowsCommandAndReplyAndLogsNoChange)
{
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    ShowPage();
    const QString before = GetParam().Value(System());
    const int logged = int(LogLines().size());
    TfrmMessage::ClearCalls();
    QueueAnswers(mrOk, 4);
    (GetParam().OneWrite ? GetParam().OneWrite : GetParam().Edit)(*this);
    TfrmMessage::ClearQueue();

    ASSERT_FALSE(Messages().isEmpty());
    const QString shown = Messages().first();
    EXPECT_TRUE(shown.startsWith(S("The Command could not be executed. We were trying to send: \r\n>>")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("\r\n\r\nThe Device returned: \r\n>>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("line rejected"))) << shown.toStdString();
    EXPECT_EQ(GetParam().Value(System()), before);
    for (const QString& line : LogLines().mid(logged))
        EXPECT_FALSE(line.contains(S("Settings changed"))) << line.toStdString();
    EXPECT_EQ(Running(), before);
}

INSTANTIATE_TEST_SUITE_P(Views, NatViewsOnline, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<tViewCase>& _i) {
                             return std::string(_i.param.Name);
                         });

TEST_F(NatViewsOnline, LeavingNetworkNatWithAnInvalidAddressIsRefused)
{
    QTreeWidgetItem* page = w->Tree()->FindByKey(S("p1Network-NAT"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(w->Tree()->OnBeforeSelect(page));
    w->Tree()->setCurrentItem(page);
    TfrmViewBase* view = w->Views()->View(S("TfrmNAT_NetworkNAT"));
    ASSERT_EQ(w->HostedView(), view);
    // Offline the edits are stored: the project has unsaved changes.
    Ctl<TZQIPEdit>(view, "edtVIP")->SetIPAddress(S("0.0.0.0"));
    Ctl<QCheckBox>(view, "cbxActive")->setChecked(true);
    ASSERT_TRUE(System().NAT.NetworkNAT.Status.Changed);

    QTreeWidgetItem* dnat = w->Tree()->FindByKey(S("p1DNAT"));
    ASSERT_TRUE(dnat);
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    EXPECT_FALSE(w->Tree()->OnBeforeSelect(dnat));
    EXPECT_EQ(Messages(), QStringList{S("The virtual IP Network Address 0.0.0.0 is not a valid Address.")});
    EXPECT_EQ(w->vSelectedMenu, 1033);
    EXPECT_EQ(w->HostedView(), view);

    // Inactive, the empty address may stay.
    Ctl<QCheckBox>(view, "cbxActive")->setChecked(false);
    TfrmMessage::ClearCalls();
    EXPECT_TRUE(w->Tree()->OnBeforeSelect(dnat));
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    EXPECT_EQ(w->vSelectedMenu, 1034);
}

// The mappings go through, their companion rules in the filter are refused: the filter is what the
// device holds, not what the project held before the apply.
TEST_F(NatViewsOnline, ARefusedCompanionFilterLeavesTheFilterAsTheDeviceHoldsIt)
{
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S(kFirstCompanionLine)}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    QTreeWidgetItem* node = w->Tree()->FindByKey(S("p1Simple-NAT "));
    ASSERT_TRUE(node && w->Tree()->OnBeforeSelect(node));
    w->Tree()->setCurrentItem(node);
    auto* v = static_cast<TfrmNAT_SimpleNAT*>(w->Views()->View(S("TfrmNAT_SimpleNAT")));
    ASSERT_EQ(w->HostedView(), v);
    // A filter state the device never got (an edit it refused earlier was kept in the project).
    tPFWAN2LAN& filter = System().Packetfilter.WAN2LAN;
    filter.DeclineMode.value =
        tPFDeclineMode::GetFromIndex(1 - tPFDeclineMode::GetFromString(filter.DeclineMode.value));

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    // One write: the mapping is added, not switched on afterwards.
    TRuleGridModel* m = v->Grid()->GridModel();
    const int row = m->NewRow();
    for (const auto& [column, text] :
         QList<QPair<int, QString>>{{1, WANHost(5)}, {2, LANHost(20)}, {3, S("PLC")}})
        m->setData(m->index(row, column), NormaliseCell(m->Info(column), text));
    v->Grid()->AddRule();
    TfrmMessage::ClearQueue();
    ASSERT_EQ(Messages().size(), 1) << Shown();
    EXPECT_TRUE(Messages().first().contains(S(">>filter-wanlan"))) << Messages().first().toStdString();
    EXPECT_TRUE(Messages().first().contains(S("line rejected"))) << Messages().first().toStdString();

    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    ASSERT_EQ(running.System.NAT.SimpleNAT.List.size(), 1) << "the mapping went through";
    const tChangeArea* area = FindChangeArea(S("Packetfilter.WAN2LAN"));
    ASSERT_TRUE(area);
    QStringList project;
    QStringList device;
    area->WriteToList(System(), project);
    area->WriteToList(running.System, device);
    EXPECT_EQ(project, device);
}
