// The learned-connections page in the main window against kxdevice serving generated learned
// traffic on the loopback address: the page's download button fetches the lists and the map shows
// them; decisions on the map are written to the device at once, so its running configuration holds
// the rules and the switched filter mode.
#include "kx_netlist_gen.h"
#include "shell/u_projecttree.h"
#include "support/kx_main_online.h"
#include "views/netmap/u_netmapscene.h"
#include "views/u_cv_opennetlist.h"

#include <QFileInfo>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class OpenNetlistOnline : public tGatewayOnlineTest<TfrmMainOnline>
{
protected:
    static void SetUpTestSuite()
    {
        tGatewayOnlineTest<TfrmMainOnline>::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        // Served from the next start of the device on (every test starts it afresh).
        ASSERT_TRUE(GenerateTraffic(SmallPlantTraffic()).WriteDeviceFiles(s_dev->DataDir()));
    }

    Tfrm_OpenNetlist* ShowPage() { return SelectPage<Tfrm_OpenNetlist>(S("Packetfilter")); }
};

} // namespace

TEST_F(OpenNetlistOnline, DownloadShowsTheTrafficAndMapDecisionsReachTheDevice)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    Tfrm_OpenNetlist* page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Scene()->HostCount(true), 0); // nothing stored in the project yet

    TfrmMessage::ClearCalls();
    Ctl<QPushButton>(page, "btnDownload")->click();
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown(); // no traffic stored: no question
    EXPECT_TRUE(QFileInfo::exists(ProjectFolder() + S("/netlist.txt")));
    const tNetlistModel& m = page->Model();
    ASSERT_FALSE(m.NetList.isEmpty());
    EXPECT_TRUE(m.WANIPs.contains(S("10.0.1.1")));
    EXPECT_TRUE(m.LANIPs.contains(S("192.168.1.10")));
    EXPECT_EQ(page->Scene()->HostCount(true), m.WANIPs.size());
    EXPECT_EQ(page->Scene()->HostCount(false), m.LANIPs.size());
    EXPECT_EQ(page->Scene()->Lines().size(), m.IPList.size());

    // LAN > WAN becomes a whitelist, and the first LAN host's connections to the WAN are accepted.
    if (Project().Settings.System.Packetfilter.LAN2WAN.Mode.value != S("white"))
        page->SwitchButton(1)->click();
    ASSERT_EQ(Project().Settings.System.Packetfilter.LAN2WAN.Mode.value, S("white"));
    page->SelectHost({false, int(m.LANIPs.indexOf(S("192.168.1.10")))});
    ASSERT_FALSE(page->HostButton(1)->isHidden());
    page->HostButton(1)->click();
    const tPFRules& project = Project().Settings.System.Packetfilter.LAN2WAN;
    ASSERT_GT(project.RuleCount(), 0);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();

    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    const tPFRules& device = running.System.Packetfilter.LAN2WAN;
    EXPECT_EQ(device.Mode.value, S("white"));
    ASSERT_EQ(device.RuleCount(), project.RuleCount());
    for (int i = 0; i < device.RuleCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(device.List.at(i).SrcIP.value, S("192.168.1.10"));
        EXPECT_EQ(device.List.at(i).DstIP.value, project.List.at(i).DstIP.value);
        EXPECT_EQ(device.List.at(i).DstPort.value, project.List.at(i).DstPort.value);
        EXPECT_EQ(device.List.at(i).Filter.value, S("ACCEPT"));
    }

    // A second download finds traffic stored and asks whether to add it.
    TfrmMessage::QueueAnswer(mrNo);
    Ctl<QPushButton>(page, "btnDownload")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().startsWith(S("There is already Network traffic stored in this Project.")));
}
