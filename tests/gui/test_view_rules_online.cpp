// The packet filter views and the static routes view in the main window against kxdevice on the
// loopback address: edits made offline reach the device with the upload when going online, edits
// made online are written at once, and a refused write puts the project back at its snapshot, shows
// the command with the device's reply and logs no change. kxdevice's running configuration is read
// back by a session of its own.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "io/u_textfile.h"
#include "net/u_iptools.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_packetfilter_main.h"
#include "views/u_cv_staticroutes.h"
#include "views/u_viewregistry.h"

#include <QRadioButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

// The routes and both filter directions mean something in gateway mode only.
class RuleViewsOnline : public tGatewayOnlineTest<TfrmMainOnline>
{
protected:
    // The page of tree node _key selected as a click does it; its view.
    template <typename View> View* ShowPage(const char* _key)
    {
        auto* v = SelectPage<View>(S(_key));
        EXPECT_TRUE(v) << _key;
        return v;
    }
    QString WANGateway() const
    {
        // An address inside the device's WAN network (10.x/16 style networks have room above .1).
        const tSetNWWAN& wan = s_base->Network.WAN;
        return IntToIP((IPToInt(wan.IP.value) & IPToInt(wan.MASK.value)) + 1);
    }

    // The edits of the three views: a filter rule for port 8443 in WAN > LAN, LAN > WAN switched
    // off, and one route.
    void EditTheViews()
    {
        auto* rules = ShowPage<TfrmPacketfilter>("Rules");
        ASSERT_TRUE(rules);
        TRuleGridModel& m = *rules->Grid(TfrmPacketfilter::WANLAN)->GridModel();
        m.SetText(m.NewRow(), TfrmPacketfilter::colDstPort, S("8443"));
        m.SetText(m.NewRow(), TfrmPacketfilter::colProtocol, S("TCP"));
        m.SetText(m.NewRow(), TfrmPacketfilter::colAction, S("ACCEPT"));
        m.SetActive(m.NewRow(), true);
        rules->Grid(TfrmPacketfilter::WANLAN)->AddRule();
        ASSERT_EQ(m.RuleCount(), 1) << Shown();

        auto* main = ShowPage<TfrmPacketfilterMain>("Filtermode");
        ASSERT_TRUE(main);
        Ctl<QRadioButton>(main, "rbtnLAN2WAN_off")->setChecked(true);

        auto* routes = ShowPage<TfrmStaticroutes>("Routes");
        ASSERT_TRUE(routes);
        TRuleGridModel& r = *routes->Grid()->GridModel();
        r.SetText(r.NewRow(), 1, S("172.20.0.0"));
        r.SetText(r.NewRow(), 2, S("255.255.0.0"));
        r.SetText(r.NewRow(), 3, WANGateway());
        r.SetActive(r.NewRow(), true);
        routes->Grid()->AddRule();
        ASSERT_EQ(r.RuleCount(), 1) << Shown();
    }
    // The device holds the three edits.
    void ExpectOnDevice()
    {
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        const tPF& pf = running.System.Packetfilter;
        ASSERT_EQ(pf.WAN2LAN.RuleCount(), 1);
        EXPECT_EQ(pf.WAN2LAN.List.at(0).DstPort.value, S("8443"));
        EXPECT_EQ(pf.WAN2LAN.List.at(0).Filter.value, S("ACCEPT"));
        EXPECT_EQ(pf.WAN2LAN.List.at(0).Active.value, S("active"));
        EXPECT_EQ(pf.LAN2WAN.Mode.value, S("off"));
        ASSERT_EQ(running.System.Staticroutes.RuleCount(), 1);
        EXPECT_EQ(running.System.Staticroutes.List.at(0).NetIP.value, S("172.20.0.0"));
        EXPECT_EQ(running.System.Staticroutes.List.at(0).Gateway.value, WANGateway());
    }
};

} // namespace

TEST_F(RuleViewsOnline, OfflineEditsReachTheDeviceWithTheUpload)
{
    EditTheViews();
    ASSERT_FALSE(Session().IsConnected());
    w->Answer = tDifferChoice::Upload;
    TfrmMessage::QueueAnswer(mrNo); // not into the flash
    TfrmMessage::QueueAnswer(mrOk);
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    ExpectOnDevice();
}

TEST_F(RuleViewsOnline, OnlineEditsAreWrittenAtOnce)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TfrmMessage::ClearCalls();
    EditTheViews();
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    ExpectOnDevice();
    EXPECT_TRUE(Logged(S("Settings changed in Packet Filter: WAN > LAN")));
    EXPECT_TRUE(Logged(S("Settings changed in Packet Filter: LAN > WAN")));
    EXPECT_TRUE(Logged(S("Settings changed in Static Routes")));
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();
}

// The first configuration line of the session is refused, for each view in turn.
TEST_F(RuleViewsOnline, ARefusedWriteRestoresTheSnapshotShowsCommandAndReplyAndLogsNoChange)
{
    const struct
    {
        const char* Page;
        const char* Command;
        const char* Line;
    } cases[] = {
        {"Rules", "filter-wanlan", "Settings changed in Packet Filter"},
        {"Filtermode", "filter-lanwan", "Settings changed in Packet Filter"},
        {"Routes", "ip-route", "Settings changed in Static Routes"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Page);
        if (Session().IsConnected())
            GoOffline();
        s_dev->Kill();
        ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
        GoOnline();
        ASSERT_TRUE(Session().IsConnected()) << Shown();
        const tSetSystem before = Project().Settings.System;
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        const int logged = int(LogLines().size());
        const QString page = S(t.Page);
        if (page == S("Rules")) {
            auto* v = ShowPage<TfrmPacketfilter>(t.Page);
            ASSERT_TRUE(v);
            TRuleGridModel& m = *v->Grid(TfrmPacketfilter::WANLAN)->GridModel();
            m.SetText(m.NewRow(), TfrmPacketfilter::colDstPort, S("8443"));
            v->Grid(TfrmPacketfilter::WANLAN)->AddRule();
            EXPECT_EQ(m.RuleCount(), before.Packetfilter.WAN2LAN.RuleCount()); // refilled
        } else if (page == S("Filtermode")) {
            auto* v = ShowPage<TfrmPacketfilterMain>(t.Page);
            ASSERT_TRUE(v);
            Ctl<QRadioButton>(v, "rbtnLAN2WAN_off")->setChecked(true);
            EXPECT_EQ(Ctl<QRadioButton>(v, "rbtnLAN2WAN_off")->isChecked(),
                      before.Packetfilter.LAN2WAN.Mode.value == S("off"));
        } else {
            auto* v = ShowPage<TfrmStaticroutes>(t.Page);
            ASSERT_TRUE(v);
            TRuleGridModel& r = *v->Grid()->GridModel();
            r.SetText(r.NewRow(), 1, S("172.20.0.0"));
            r.SetText(r.NewRow(), 2, S("255.255.0.0"));
            r.SetText(r.NewRow(), 3, WANGateway());
            v->Grid()->AddRule();
            EXPECT_EQ(r.RuleCount(), before.Staticroutes.RuleCount());
        }
        ASSERT_EQ(Messages().size(), 1) << Shown();
        const QString shown = Messages().first();
        EXPECT_TRUE(shown.startsWith(S("The Command could not be executed. We were trying to send: \r\n>>") +
                                     S(t.Command)))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(S("line rejected"))) << shown.toStdString();
        const tSetSystem& now = Project().Settings.System;
        EXPECT_EQ(now.Packetfilter.WAN2LAN.RuleCount(), before.Packetfilter.WAN2LAN.RuleCount());
        EXPECT_EQ(now.Packetfilter.LAN2WAN.Mode.value, before.Packetfilter.LAN2WAN.Mode.value);
        EXPECT_EQ(now.Staticroutes.RuleCount(), before.Staticroutes.RuleCount());
        EXPECT_FALSE(now.Packetfilter.WAN2LAN.Status.Changed || now.Packetfilter.LAN2WAN.Status.Changed ||
                     now.Staticroutes.Status.Changed);
        for (const QString& l : LogLines().mid(logged))
            EXPECT_FALSE(l.contains(S(t.Line))) << l.toStdString();
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_EQ(running.System.Packetfilter.WAN2LAN.RuleCount(), before.Packetfilter.WAN2LAN.RuleCount());
        EXPECT_EQ(running.System.Packetfilter.LAN2WAN.Mode.value, before.Packetfilter.LAN2WAN.Mode.value);
        EXPECT_EQ(running.System.Staticroutes.RuleCount(), before.Staticroutes.RuleCount());
    }
}

// An invalid port typed while online is refused before anything is sent: neither a new rule nor an
// edited one carries it to the device, and both copies keep the rule the device holds.
TEST_F(RuleViewsOnline, AnInvalidPortNeverReachesTheDevice)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    auto* v = ShowPage<TfrmPacketfilter>("Rules");
    ASSERT_TRUE(v);
    TRuleGrid* grid = v->Grid(TfrmPacketfilter::WANLAN);
    TRuleGridModel& m = *grid->GridModel();
    m.SetText(m.NewRow(), TfrmPacketfilter::colDstPort, S("8443"));
    m.SetActive(m.NewRow(), true);
    grid->AddRule();
    ASSERT_EQ(m.RuleCount(), 1) << Shown();
    tSettings before;
    ASSERT_TRUE(ReadRunning(before));
    ASSERT_EQ(before.System.Packetfilter.WAN2LAN.RuleCount(), 1);
    TfrmMessage::ClearCalls();

    // A new rule with the port is not added.
    TfrmMessage::QueueAnswer(mrOk);
    TfrmMessage::QueueAnswer(mrOk);
    m.SetText(m.NewRow(), TfrmPacketfilter::colDstPort, S("70000"));
    m.SetActive(m.NewRow(), true);
    grid->AddRule();
    EXPECT_EQ(m.RuleCount(), 1);
    // The active rule edited to the port (a finished edit of an active rule reports) is not stored.
    m.SetText(0, TfrmPacketfilter::colDstPort, S("70000"));
    Q_EMIT grid->Changed();
    TfrmMessage::ClearQueue();
    EXPECT_EQ(Messages().size(), 2) << Shown();
    EXPECT_EQ(m.Text(0, TfrmPacketfilter::colDstPort), S("70000")); // kept to be corrected

    tSettings after;
    ASSERT_TRUE(ReadRunning(after));
    ASSERT_EQ(after.System.Packetfilter.WAN2LAN.RuleCount(), 1);
    EXPECT_EQ(after.System.Packetfilter.WAN2LAN.List.at(0).DstPort.value, S("8443"));
    EXPECT_EQ(Project().Settings.System.Packetfilter.WAN2LAN.List.at(0).DstPort.value, S("8443"));
    EXPECT_EQ(Project().OnlineSettings.System.Packetfilter.WAN2LAN.List.at(0).DstPort.value, S("8443"));
}

// Reading the traffic makes rules only; the learned mode and addresses are shown and, on yes,
// written to the device as well, so project and device never silently differ.
TEST_F(RuleViewsOnline, LearnedAddressesReachProjectAndDeviceOnlyOnYes)
{
    const auto conn = [](const char* _dir, const char* _smac, const char* _sip, const char* _dmac,
                         const char* _dip, const char* _dport) {
        return QStringList{S(_dir), S(_smac),  S(_sip), S("1000"), S(_dmac),
                           S(_dip), S(_dport), S("6"),  S("1500"), S("3")}
            .join(QLatin1Char('|'));
    };
    ASSERT_TRUE(WriteTextFile(
        ProjectFolder() + S("/netlist.txt"),
        {conn("1", "00-11-22-33-44-01", "10.0.0.5", "00-11-22-33-44-02", "192.168.1.10", "80"),
         conn("2", "00-11-22-33-44-02", "192.168.1.10", "00-11-22-33-44-01", "10.0.0.5", "22")}));
    ASSERT_TRUE(WriteTextFile(ProjectFolder() + S("/netlist_macs.txt"),
                              {S("1|00-11-22-33-44-01|yes"), S("2|00-11-22-33-44-02|yes")}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    auto* rules = ShowPage<TfrmPacketfilter>("Rules");
    ASSERT_TRUE(rules);
    tSetSystem& s = Project().Settings.System;
    for (const int take : {mrNo, mrYes}) {
        SCOPED_TRACE(take == mrYes ? "taken" : "declined");
        const tSetSystem before = s;
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrYes); // continue with the proposed (gateway) mode
        TfrmMessage::QueueAnswer(take);
        Ctl<QPushButton>(rules, "btnNetworkRead")->click();
        TfrmMessage::ClearQueue();
        ASSERT_EQ(Messages().size(), 2) << Shown();
        EXPECT_TRUE(Messages().at(1).endsWith(
            S("Do you want to take them into your Project and send them to the Device now?")))
            << Shown();
        const tLearned& l = rules->LastProposal();
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_GT(running.System.Packetfilter.WAN2LAN.RuleCount(), 0) << "the rules were written";
        if (take == mrYes) {
            EXPECT_EQ(s.Network.WAN.IP.value, l.WANIP);
            EXPECT_EQ(s.Network.LAN.IntF[0].IP.value, l.LANIP);
            EXPECT_TRUE(Logged(S("Operation mode and Interfaces taken from the learned Network traffic")));
        } else {
            EXPECT_FALSE(FindChangeArea(S("Network"))->Differs(s, before));
            EXPECT_EQ(s.Mode.value, before.Mode.value);
        }
        // Project and device agree.
        EXPECT_FALSE(FindChangeArea(S("Network"))->Differs(s, running.System));
        EXPECT_FALSE(FindChangeArea(S("Mode"))->Differs(s, running.System));
        EXPECT_TRUE(Session().DifferingAreas().isEmpty())
            << Session().DifferingAreas().join(S(",")).toStdString();
    }
}
