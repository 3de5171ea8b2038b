// The indexed network list model against the plain line-by-line algorithms on generated traffic:
// the same entries, numbers, hosts, connections and host pairs, in the same order.
#include "kx_netlist_gen.h"
#include "kx_netlist_plain.h"
#include "learning/u_netlist_model.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

std::string Show(const tNetlist& _e)
{
    return QStringLiteral("%1 %2 %3 %4:%5 > %6 %7:%8 %9 %10/%11 %12")
        .arg(_e.Nr)
        .arg(_e.Direction, _e.SrcMac, _e.SrcIP, _e.SrcPort, _e.DestMAC, _e.DestIP, _e.DestPort, _e.Protocol)
        .arg(_e.Traffic)
        .arg(_e.Frames)
        .arg(_e.Comment)
        .toStdString();
}

} // namespace

TEST(NetlistEquivalence, IndexedModelEqualsThePlainAlgorithms)
{
    struct tCase
    {
        uint32_t Seed;
        int Lines, Hosts;
        tNetlistFilter Filter;
        bool WithoutConnections;
    };
    const std::vector<tCase> cases = {
        {1, 3000, 12, tNetlistFilter(), false},          {2, 3000, 40, {false, false, false, false}, false},
        {3, 2500, 8, {true, false, true, false}, false}, {4, 2500, 25, {false, true, false, true}, false},
        {5, 1500, 10, tNetlistFilter(), true}, // the device-only fallback
    };
    for (const tCase& c : cases) {
        NetTrafficSpec spec;
        spec.Seed = c.Seed;
        spec.Connections = c.Lines;
        spec.ListLines = c.Lines;
        spec.WANHosts = spec.LANHosts = c.Hosts;
        NetTraffic t = GenerateTraffic(spec);
        if (c.WithoutConnections) {
            t.Connections.clear();
            // Nothing crosses and no line stays on one side: only hosts are left.
            for (QString& l : t.WANIn)
                l.replace(QRegularExpression(QStringLiteral("dmac=[^,]*")),
                          QStringLiteral("dmac=01-00-5E-00-00-01"));
            for (QString& l : t.LANIn)
                l.replace(QRegularExpression(QStringLiteral("dmac=[^,]*")),
                          QStringLiteral("dmac=FF-FF-FF-FF-FF-FF"));
        }
        QTemporaryDir dir;
        ASSERT_TRUE(t.WriteProjectFiles(dir.path()));

        tNetlistModel fast;
        fast.NetlistFilter = c.Filter;
        PlainNetlistModel plain;
        plain.NetlistFilter = c.Filter;
        EXPECT_EQ(fast.LoadAllNetlistFromFile(dir.path()), plain.LoadAllNetlistFromFile(dir.path()))
            << c.Seed;

        ASSERT_EQ(fast.NetList.size(), plain.NetList.size()) << c.Seed;
        for (int i = 0; i < fast.NetList.size(); ++i)
            ASSERT_EQ(Show(fast.NetList[i]), Show(plain.NetList[i])) << c.Seed << " entry " << i;
        EXPECT_TRUE(fast.NetList == plain.NetList);
        EXPECT_EQ(fast.WANMACs, plain.WANMACs);
        EXPECT_EQ(fast.LANMACs, plain.LANMACs);
        EXPECT_EQ(fast.WANIPs, plain.WANIPs) << c.Seed;
        EXPECT_EQ(fast.LANIPs, plain.LANIPs) << c.Seed;
        EXPECT_TRUE(fast.WANDeviceList == plain.WANDeviceList);
        EXPECT_TRUE(fast.LANDeviceList == plain.LANDeviceList);
        EXPECT_TRUE(fast.ConnList == plain.ConnList) << c.Seed;
        EXPECT_TRUE(fast.IPList == plain.IPList) << c.Seed;
        // The traffic is rich enough to exercise every rule.
        EXPECT_GT(fast.NetList.size(), c.WithoutConnections ? 2 : 50) << c.Seed;
        if (!c.WithoutConnections) {
            QSet<QString> dirs;
            for (const tNetlist& e : fast.NetList)
                dirs.insert(e.Direction);
            EXPECT_EQ(dirs.size(), 4) << c.Seed;
        } else {
            for (const tNetlist& e : fast.NetList)
                EXPECT_EQ(e.Comment, QStringLiteral("@3"));
        }
    }
}
