// The indexed network list model against the plain line-by-line algorithms on generated traffic:
// the same entries, numbers, hosts, connections and host pairs, in the same order.
#include "io/u_textfile.h"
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
        NetTraffic t = GenerateTraffic(TrafficSpec(c.Seed, c.Lines, c.Lines, c.Hosts, c.Hosts));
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

// The same with the spellings a device or an edited file may hold: MACs in lower case, addresses
// with leading zeros or too few groups, ports with a leading zero, quoted fields, a field too long
// to be packed; and loaded twice without clearing, so the second load meets existing entries.
TEST(NetlistEquivalence, OddSpellingsAndASecondLoadGiveThePlainResult)
{
    QTemporaryDir dir;
    // 16 hosts a side: MACs up to ...-0F, letters to lower.
    ASSERT_TRUE(GenerateTraffic(TrafficSpec(7, 1200, 1200, 16, 16)).WriteProjectFiles(dir.path()));
    const QRegularExpression mac(QStringLiteral("[0-9A-F]{2}(-[0-9A-F]{2}){5}"));
    const QRegularExpression address(QStringLiteral("\\b(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)\\b"));
    for (const char* name : {"netlist.txt", "netlist_wanin.txt", "netlist_lanin.txt"}) {
        const QString file = dir.path() + QLatin1Char('/') + QLatin1String(name);
        QStringList lines;
        ASSERT_TRUE(ReadTextFile(file, lines));
        const QChar sep =
            QLatin1String(name) == QLatin1String("netlist.txt") ? QLatin1Char('|') : QLatin1Char(',');
        for (int i = 0; i < lines.size(); ++i) {
            QString& l = lines[i];
            if (i % 5 == 1)
                if (const auto m = mac.match(l); m.hasMatch())
                    l.replace(m.capturedStart(), m.capturedLength(), m.captured().toLower());
            if (i % 7 == 2)
                l.replace(address, QStringLiteral("0\\1.00\\2.\\3.0\\4"));
            if (i % 11 == 3)
                l.replace(QStringLiteral("%1443%1").arg(sep), QStringLiteral("%1 0443%1").arg(sep))
                    .replace(QStringLiteral("=443,"), QStringLiteral("=0443,"));
            if (i % 13 == 4) {
                QStringList f = l.split(sep);
                f[1] = QLatin1Char('"') + f[1] + QLatin1Char('"');
                l = f.join(sep);
            }
            if (i == 20)
                l.replace(mac, QStringLiteral("02-00-00-00-00-01-AA-BB-CC-DD"));
            if (i == 21)
                l.replace(address, QStringLiteral("\\1.\\2.\\4"));
            // Counters the general number reading decides: a sign, leading zeros, an overflow.
            if (i % 17 == 5 || i % 17 == 6 || i % 17 == 7) {
                QStringList f = l.split(sep);
                const QString spelled[] = {QStringLiteral("+") + f.last().section(QLatin1Char('='), -1),
                                           QStringLiteral("00") + f.last().section(QLatin1Char('='), -1),
                                           QStringLiteral("123456789012345678901")};
                f.last() = f.last().section(QLatin1Char('='), 0, -2, QString::SectionIncludeTrailingSep) +
                           spelled[i % 17 - 5];
                l = f.join(sep);
            }
            // Latin-1 beyond ASCII: a no-break space ends the line (trimmed away), an accent inside a
            // field keeps it.
            if (i % 19 == 8)
                l += QChar(0xA0);
            if (i % 23 == 9) {
                QStringList f = l.split(sep);
                f[6] = f[6].section(QLatin1Char('='), 0, -2, QString::SectionIncludeTrailingSep) +
                       QStringLiteral("8\u00e9");
                l = f.join(sep);
            }
        }
        // Every kind of line end: LF, CR LF and CR alone.
        QString text;
        for (int i = 0; i < lines.size(); ++i)
            text += lines.at(i) + (i % 3 == 0   ? QStringLiteral("\n")
                                   : i % 3 == 1 ? QStringLiteral("\r\n")
                                                : QStringLiteral("\r"));
        ASSERT_TRUE(WriteFileAtomic(file, text.toLatin1()));
    }

    tNetlistModel fast;
    PlainNetlistModel plain;
    for (int load = 1; load <= 2; ++load) {
        EXPECT_EQ(fast.LoadAllNetlistFromFile(dir.path()), plain.LoadAllNetlistFromFile(dir.path()));
        ASSERT_EQ(fast.NetList.size(), plain.NetList.size()) << "load " << load;
        for (int i = 0; i < fast.NetList.size(); ++i)
            ASSERT_EQ(Show(fast.NetList[i]), Show(plain.NetList[i])) << "load " << load << " entry " << i;
        EXPECT_TRUE(fast.ConnList == plain.ConnList) << "load " << load;
        EXPECT_TRUE(fast.IPList == plain.IPList) << "load " << load;
    }
    // The spellings reached the lists.
    bool lowerMac = false, leadingZero = false, accent = false;
    for (const tNetlist& e : fast.NetList) {
        lowerMac = lowerMac || e.SrcMac != e.SrcMac.toUpper();
        leadingZero = leadingZero || e.DestPort == QLatin1String("0443");
        accent = accent || e.DestPort == QStringLiteral("8\u00e9");
    }
    EXPECT_TRUE(lowerMac);
    EXPECT_TRUE(leadingZero);
    EXPECT_TRUE(accent);
}

// Long files are read a piece at a time: a line longer than a piece, lines cut by a piece's end, a
// CR LF split between two pieces and a CR alone at a piece's end must give the entries a whole
// read gives. The pieces' size is a power of two up to a megabyte, so a line end at 2^19 and 2^20
// bytes falls on a boundary.
TEST(NetlistEquivalence, LinesAcrossTheReadersPiecesGiveThePlainResult)
{
    QTemporaryDir dir;
    const NetTraffic t = GenerateTraffic(TrafficSpec(11, 16000, 300, 30, 30));
    ASSERT_TRUE(t.WriteProjectFiles(dir.path()));
    const QString file = dir.path() + QStringLiteral("/netlist.txt");
    QStringList lines;
    ASSERT_TRUE(ReadTextFile(file, lines));

    // A line of 300 000 bytes first (not a connection), then the connections.
    QByteArray text(300000, 'x');
    text += "\n";
    struct tEnd
    {
        qsizetype At;    // the offset of the CR
        QByteArray Tail; // what follows the CR
    };
    const tEnd ends[] = {{(1 << 19) - 1, ""}, {(1 << 20) - 1, "\n"}};
    size_t next = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i).toLatin1();
        // A few connections spread over more than a kilobyte (blanks around a separator belong to
        // it): lines that long are split byte by byte.
        if (i % 1000 == 5)
            line.replace("|", QByteArray("|").append(120, ' '));
        // Blanks before a line end are trimmed away: padding with them puts this line's end where
        // the next boundary wants it.
        if (next < std::size(ends) && text.size() + line.size() + 300 > ends[next].At) {
            text += line + QByteArray(ends[next].At - text.size() - line.size(), ' ');
            ASSERT_EQ(text.size(), ends[next].At);
            text += "\r" + ends[next].Tail;
            ++next;
            continue;
        }
        text += line + (i % 2 ? "\r\n" : "\n");
    }
    ASSERT_EQ(next, std::size(ends));
    ASSERT_GT(text.size(), (1 << 20) + 100000);
    text.chop(text.endsWith("\r\n") ? 2 : 1); // the last line without an end
    ASSERT_TRUE(WriteFileAtomic(file, text));

    tNetlistModel fast;
    PlainNetlistModel plain;
    EXPECT_EQ(fast.LoadAllNetlistFromFile(dir.path()), plain.LoadAllNetlistFromFile(dir.path()));
    ASSERT_EQ(fast.NetList.size(), plain.NetList.size());
    for (int i = 0; i < fast.NetList.size(); ++i)
        ASSERT_EQ(Show(fast.NetList[i]), Show(plain.NetList[i])) << "entry " << i;
    EXPECT_TRUE(fast.ConnList == plain.ConnList);
    EXPECT_GT(fast.NetList.size(), 5000);
}
