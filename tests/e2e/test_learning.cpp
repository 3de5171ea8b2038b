// Network learning against kxdevice: the device serves generated learned traffic, the session
// downloads it into the project folder, learning proposes the mode and addresses, the map's
// decisions become filter rules, and the upload puts all of it into the device's running
// configuration.
#include "io/u_textfile.h"
#include "kx_netlist_gen.h"
#include "learning/u_learning.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_writeonline.h"
#include "store/u_container.h"
#include "support/kx_device_project.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace kxtest;

// Scripted answers: downloads are saved, every proposed mode is recorded and kept, reconfiguring
// is accepted, and adding traffic is declined while the questions are counted.
struct Questions : tAdminQuestions, ILearningQuestions
{
    Questions() { SaveDownload = true; }
    int AddAsked = 0;
    QList<tModeProposal> Proposals;
    bool AskKeepProposedMode(tModeProposal _p) override
    {
        Proposals << _p;
        return true;
    }
    bool AskReconfigure() override { return true; }
    bool AskAddTraffic() override
    {
        ++AddAsked;
        return false;
    }
};

// Discards all progress reports so the store can run without a user interface.
struct NoSink : IProgressSink
{
    void ProgressShown(const QString&, const QString&, int, int) override {}
    void ProgressUpdated(const QString&, int) override {}
    void ProgressHidden() override {}
};

} // namespace

TEST(LearningEndToEnd, DownloadLearnAcceptAndUpload)
{
    // The same generated traffic later supplies the expected contents of the downloaded files.
    const NetTraffic traffic = GenerateTraffic(SmallPlantTraffic());

    DeviceProcess dev;
    // The traffic files are written into the device's data folder before it starts, so that it
    // serves them.
    ASSERT_TRUE(traffic.WriteDeviceFiles(dev.DataDir()));
    ASSERT_TRUE(dev.Start());
    tSettings base;
    ASSERT_NO_FATAL_FAILURE(LeadDeviceToLoopback(dev, base, false));

    QTemporaryDir projects;
    TfrmContainer store;
    NoSink sink;
    store.SetProgressSink(&sink);
    // Creates the project from the device's base system settings; messages passed to the lambda
    // are ignored.
    std::shared_ptr<tContainer> c = AddDeviceProject(
        store, projects.path(), [](const QString&, const QString&) {}, base.System, dev);
    ASSERT_TRUE(c);
    // Learning and rule making change this reference in place, and Upload sends what it holds.
    tSetSystem& s = c->Settings.System;
    Questions q;
    tProjectSession session(store, QStringLiteral("p1"), &q);

    // Offline the lists cannot be fetched.
    EXPECT_EQ(session.DownloadNetworkData([&q] { return q.AskAddTraffic(); }),
              tNetDataDownloadResult::NotConnected);
    ASSERT_EQ(session.GoOnline(), tGoOnlineResult::Online);
    ASSERT_EQ(session.DownloadNetworkData([&q] { return q.AskAddTraffic(); }),
              tNetDataDownloadResult::Stored);
    // Nothing was stored yet, so the first download does not ask about adding.
    EXPECT_EQ(q.AddAsked, 0);
    const QString folder = session.ProjectFolder();
    QStringList stored;
    // The stored files must match the served traffic exactly, line for line.
    ASSERT_TRUE(ReadTextFile(folder + QStringLiteral("/netlist.txt"), stored));
    EXPECT_EQ(stored, traffic.ConnectionFile());
    ASSERT_TRUE(ReadTextFile(folder + QStringLiteral("/netlist_macs.txt"), stored));
    EXPECT_EQ(stored, traffic.MACFile());
    // A second download finds traffic stored and asks whether to add.
    ASSERT_EQ(session.DownloadNetworkData([&q] { return q.AskAddTraffic(); }),
              tNetDataDownloadResult::Stored);
    EXPECT_EQ(q.AddAsked, 1);

    tNetlistModel model;
    // Learning reads the files in the project folder, fills the model, and writes mode, addresses
    // and filter modes into s, asking q to keep the proposed mode, which it must do exactly once,
    // for Gateway.
    ASSERT_EQ(ApplyLearning(model, folder, s, q), tApplyLearningResult::Applied);
    EXPECT_EQ(q.Proposals, QList<tModeProposal>{tModeProposal::Gateway});
    EXPECT_EQ(s.Mode.value, QStringLiteral("gateway"));
    EXPECT_EQ(s.Network.WAN.IP.value, QStringLiteral("10.0.1.5"));
    EXPECT_EQ(s.Network.WAN.MASK.value, QStringLiteral("255.0.0.0"));
    EXPECT_EQ(s.Network.LAN.IntF[0].IP.value, QStringLiteral("192.168.1.14"));
    EXPECT_EQ(s.Network.LAN.IntF[0].MASK.value, QStringLiteral("255.255.0.0"));
    EXPECT_EQ(s.Packetfilter.WAN2LAN.Mode.value, QStringLiteral("white"));
    EXPECT_EQ(s.Packetfilter.LAN2WAN.Mode.value, QStringLiteral("white"));

    // The map: every connection from the LAN is accepted.
    QList<tPFItem> expected;
    // Builds the expected LAN > WAN rules in list order: each LAN > WAN entry is set to ACCEPT in
    // the model, MACs become ANY, the source port is kept only for ICMP entries, and the comment
    // is copied.
    for (int i = 0; i < model.NetList.size(); ++i) {
        const tNetlist& e = model.NetList.at(i);
        if (e.Direction != QLatin1String("LAN > WAN"))
            continue;
        model.SetAction(i, QStringLiteral("ACCEPT"));
        tPFItem r;
        r.SrcMAC.value = r.DstMAC.value = QStringLiteral("ANY");
        r.SrcIP.value = e.SrcIP;
        r.SrcPort.value = e.Protocol == QLatin1String("ICMP") ? e.SrcPort : QStringLiteral("ANY");
        r.DstIP.value = e.DestIP;
        r.DstPort.value = e.DestPort;
        r.Protocol.value = e.Protocol;
        r.Filter.value = QStringLiteral("ACCEPT");
        r.Comment.value = e.Comment;
        r.Active.value = QStringLiteral("active");
        expected << r;
    }
    // More than three entries keep the order check from passing on a trivial list.
    ASSERT_GT(expected.size(), 3);
    const tMakeRulesResult made = model.MakeNetList2Rules(s.Packetfilter);
    EXPECT_TRUE(made.Made && made.LAN2WANChanged);
    EXPECT_EQ(s.Packetfilter.WAN2LAN.RuleCount(), 0); // dropped traffic is what white mode declines anyway
    ASSERT_EQ(s.Packetfilter.LAN2WAN.RuleCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(tPFRules::ComparePFItem(s.Packetfilter.LAN2WAN.List.at(i), expected.at(i))) << i;

    const tUploadResult up = session.Upload();
    // A partial upload is accepted too; the checks below decide what reached the device.
    ASSERT_TRUE(up == tUploadResult::Done || up == tUploadResult::Partial) << int(up);
    // A separate login reads the device's running configuration, so the checks cover the device
    // itself rather than the project.
    LoggedSession check;
    ASSERT_EQ(check.Login(dev), cConnectOK);
    tSettings now;
    ASSERT_TRUE(ReadDevice(check.ssh, now));
    EXPECT_EQ(now.System.Mode.value, QStringLiteral("gateway"));
    EXPECT_EQ(now.System.Network.WAN.IP.value, QStringLiteral("10.0.1.5"));
    EXPECT_EQ(now.System.Network.LAN.IntF[0].IP.value, QStringLiteral("192.168.1.14"));
    EXPECT_EQ(now.System.Network.LAN.IntF[0].MASK.value, QStringLiteral("255.255.0.0"));
    EXPECT_EQ(now.System.Packetfilter.LAN2WAN.Mode.value, QStringLiteral("white"));
    ASSERT_EQ(now.System.Packetfilter.LAN2WAN.RuleCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(tPFRules::ComparePFItem(now.System.Packetfilter.LAN2WAN.List.at(i), expected.at(i)))
            << i << " " << now.System.Packetfilter.LAN2WAN.List.at(i).SrcIP.value.toStdString();

    // Deleting removes the files; learning then finds nothing.
    EXPECT_EQ(session.DeleteNetworkData(), tNetDataDeleteResult::Deleted);
    // All four learning files must be gone, including the WAN and LAN inbound lists that the
    // download checks did not compare.
    for (const QString& f :
         {netlistfiles::Connections(), netlistfiles::WANIn(), netlistfiles::LANIn(), netlistfiles::MACs()})
        EXPECT_FALSE(QFileInfo::exists(folder + QLatin1Char('/') + f));
    // With the files deleted, learning has no input and reports that nothing was learned.
    EXPECT_EQ(DoLearn(model, folder, s.Packetfilter, q), tLearnResult::NothingLearned);
}
