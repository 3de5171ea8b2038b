// The network list model on small hand-made files: line parsing, the proper-crossing test, the
// reverse and fold rules, merging the WAN/LAN lists, the device-only fallback, the address
// proposal, rules both ways, and the merge of a downloaded list into its file.
#include "../support/kx_settings.h"
#include "device/u_netlists.h"
#include "io/u_devicetext.h"
#include "io/u_textfile.h"
#include "learning/u_learning.h"
#include "learning/u_netlist_model.h"
#include "settings/u_compare.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// Tests the network list model on small files written into temporary folders: each test writes a
// connection file (netlist.txt) and/or WAN and LAN list files beside a fixed MAC table, loads them
// through tNetlistModel, and checks the entries, host pairs and rules that come out. Conn and
// ListLine build the same connection in the pipe form and the key=value list form. Folder always
// writes the MAC table first, so every load can place each MAC on a side. Answers replies to the
// learning questions with preset values and records what was asked. Rule tests run
// AddRules2NetList or a load, then SetAction, then MakeNetList2Rules and compare the packet filter
// lists.
const QString A = QStringLiteral("00-11-22-33-44-01"); // WAN
// The MAC table writes these with colons and side 1 (WAN) or 2 (LAN), yet the loads place them in
// this dash form, and one case below shows lower case places them too.
const QString B = QStringLiteral("00-11-22-33-44-02"); // LAN
const QString C = QStringLiteral("00-11-22-33-44-03"); // LAN
const QString D = QStringLiteral("00-11-22-33-44-04"); // WAN

// Builds one connection-file line of ten pipe-separated fields in the parser's order: direction
// ("1" reads as WAN > LAN, "2" as LAN > WAN), source MAC, IP and port, destination MAC, IP and
// port, protocol number, bytes and frames. The 100-byte, 2-frame defaults suit tests that never
// sum traffic; tests that do pass their own counts.
QString Conn(const QString& _dir, const QString& _smac, const QString& _sip, const QString& _sport,
             const QString& _dmac, const QString& _dip, const QString& _dport, const QString& _proto,
             const QString& _bytes = QStringLiteral("100"), const QString& _frames = QStringLiteral("2"))
{
    return QStringList{_dir, _smac, _sip, _sport, _dmac, _dip, _dport, _proto, _bytes, _frames}.join(
        QLatin1Char('|'));
}

// The same connection as a WAN/LAN list file line.
QString ListLine(const QString& _conn)
{
    const QStringList f = _conn.split(QLatin1Char('|'));
    // Exactly ten names, matching the ten fields that Conn always produces; a longer input would
    // index past this array.
    const char* keys[] = {"dir", "smac", "sip", "sport", "dmac", "dip", "dport", "proto", "bytes", "frames"};
    QStringList out;
    for (int i = 0; i < f.size(); ++i)
        out << QStringLiteral("%1=%2").arg(QLatin1String(keys[i]), f.at(i));
    return out.join(QLatin1Char(','));
}

// A temporary folder that is deleted with the object, pre-filled with the MAC table that every
// load in these tests depends on.
struct Folder
{
    QTemporaryDir dir;
    Folder()
    {
        // Four known MACs, A and D on side 1 and B and C on side 2, plus a ...99 line that ends in
        // "no"; the crossing cases expect a connection from ...99 to be dropped.
        Write(QStringLiteral("netlist_macs.txt"),
              {QStringLiteral("1|00:11:22:33:44:01|yes"), QStringLiteral("2|00:11:22:33:44:02|yes"),
               QStringLiteral("3|00:11:22:33:44:03|yes"), QStringLiteral("1|00:11:22:33:44:04|yes"),
               QStringLiteral("2|00:11:22:33:44:99|no")});
    }
    // Writes the lines joined by newlines, with a trailing newline. If the atomic write fails,
    // ASSERT_TRUE marks the test failed and returns from this helper only.
    void Write(const QString& _name, const QStringList& _lines)
    {
        ASSERT_TRUE(WriteFileAtomic(dir.filePath(_name),
                                    (_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()));
    }
    QString Path() const { return dir.path(); }
};

// Preset answers to the three learning questions, which also count and record the questions as
// they are asked, so tests can check both what was asked and what learning did with each answer.
struct Answers : ILearningQuestions
{
    // Returned for every mode proposal: true keeps the proposed mode, false takes the other one.
    bool Keep = true;
    // Returned when learning asks whether an already configured device should be set up again.
    bool Reconfigure = true;
    // Every proposal made, in order; the tests expect exactly one per learning run that has data.
    QList<tModeProposal> Proposals;
    // Counts AskReconfigure calls; ApplyingTheResult expects one for a configured device and none
    // otherwise.
    int ReconfigureAsked = 0;
    bool AskKeepProposedMode(tModeProposal _p) override
    {
        Proposals << _p;
        return Keep;
    }
    bool AskReconfigure() override
    {
        ++ReconfigureAsked;
        return Reconfigure;
    }
    // Traffic is never added in these tests.
    bool AskAddTraffic() override { return false; }
};

// Sets the filter before loading, because the filter decides during the load which entries fold
// together. The default filter folds source ports for TCP, UDP and ICMP.
tNetlistModel Loaded(const Folder& _f, const tNetlistFilter& _filter = tNetlistFilter())
{
    tNetlistModel m;
    m.NetlistFilter = _filter;
    m.LoadAllNetlistFromFile(_f.Path());
    return m;
}

// A TCP rule whose comment is always "mine"; UserRulesSurviveAMapAction checks that this comment
// survives rule making.
tPFItem Rule(const QString& _srcIP, const QString& _dstIP, const QString& _port, const QString& _filter,
             const QString& _active = QStringLiteral("active"))
{
    return kxtest::TcpRule(_srcIP, _dstIP, _port, QStringLiteral("mine"), _filter, _active);
}

// One line per rule: "src>dst:port filter active option condition". A rule with empty Option and
// Condition therefore ends in two spaces, which is why so many expected strings end in "  ".
QStringList Texts(const tPFRules& _rules)
{
    QStringList out;
    for (const tPFItem& r : _rules.List)
        out << QStringLiteral("%1>%2:%3 %4 %5 %6 %7")
                   .arg(r.SrcIP.value, r.DstIP.value, r.DstPort.value, r.Filter.value, r.Active.value,
                        r.Option.value, r.Condition.value);
    return out;
}

} // namespace

// Each case is one line in the pipe form. Where it parses, all ten normalised fields are joined
// back with "|" and compared.
TEST(NetlistParse, FieldsAndNormalForms)
{
    struct tCase
    {
        QString Line;
        bool Parses;
        QString Expected; // Direction|SrcMac|SrcIP|SrcPort|DestMAC|DestIP|DestPort|Protocol|Traffic|Frames
    };
    const std::vector<tCase> cases = {
        {QStringLiteral("1|00-11-22-33-44-01|10.0.0.5|4000|00-11-22-33-44-02|192.168.1.10|80|6|1500|3"), true,
         QStringLiteral(
             "WAN > LAN|00-11-22-33-44-01|10.0.0.5|4000|00-11-22-33-44-02|192.168.1.10|80|TCP|1500|3")},
        {QStringLiteral("2|a|10.0.0.5|1|b|192.168.1.10|53|17|1|1"), true,
         QStringLiteral("LAN > WAN|a|10.0.0.5|1|b|192.168.1.10|53|UDP|1|1")},
        {QStringLiteral("0|a|1.2.3.4|0|b|5.6.7.8|0|1|x|y"), true,
         QStringLiteral("LAN > WAN|a|1.2.3.4|ANY|b|5.6.7.8|ANY|ICMP|0|0")},
        {QStringLiteral("1|00-00-00-00-00-00|0.0.0.0|7|00-00-00-00-00-00|010.001.2.300|9|47|5|5"), true,
         QStringLiteral("WAN > LAN|ANY|ANY|7|ANY|10.1.2.44|9|47|5|5")},
        {QStringLiteral("1|a|1.2.3.4|7|b|5.6.7.8|9|tcp|5|5"), true,
         QStringLiteral("WAN > LAN|a|1.2.3.4|7|b|5.6.7.8|9|0|5|5")},
        {QStringLiteral("1|a|1.2.3.4|7|b|5.6.7.8|9|6|5"), false, QString()},     // nine fields
        {QStringLiteral("1|a|1.2.3.4|7|b|5.6.7.8|9|6|5|5|1"), false, QString()}, // eleven
        {QStringLiteral("  1 | a |1.2.3.4|7|b|5.6.7.8|9|6|5|5  "), true,
         QStringLiteral("WAN > LAN|a|1.2.3.4|7|b|5.6.7.8|9|TCP|5|5")},
    };
    for (const tCase& c : cases) {
        tNetlist e;
        // The separator, false for the plain positional form, and a comment string that the parser
        // stores on the entry unchanged.
        ASSERT_EQ(ParseNetlistLine(c.Line, QLatin1Char('|'), false, QStringLiteral("@1"), e), c.Parses)
            << c.Line.toStdString();
        if (!c.Parses)
            continue;
        // Rebuilds the line in the same field order as Expected, with the numeric counts printed
        // back as text.
        const QString got = QStringList{e.Direction,
                                        e.SrcMac,
                                        e.SrcIP,
                                        e.SrcPort,
                                        e.DestMAC,
                                        e.DestIP,
                                        e.DestPort,
                                        e.Protocol,
                                        QString::number(e.Traffic),
                                        QString::number(e.Frames)}
                                .join(QLatin1Char('|'));
        EXPECT_EQ(got, c.Expected) << c.Line.toStdString();
        EXPECT_EQ(e.Comment, QStringLiteral("@1"));
    }
    // The key=value form takes the text after the first "=", a field without "=" whole.
    tNetlist e;
    // The fields are still taken by position, whatever their key names. "p=a=7" keeps "a=7"
    // because only the first "=" splits, and "b" has no "=" so it is taken whole. "d=2" gives LAN
    // > WAN and "y=17" gives UDP.
    ASSERT_TRUE(ParseNetlistLine(QStringLiteral("d=2,s=a,i=1.2.3.4,p=a=7,b,x=5.6.7.8,9,y=17,1,2"),
                                 QLatin1Char(','), true, QStringLiteral("@2"), e));
    EXPECT_EQ(e.Direction, QStringLiteral("LAN > WAN"));
    EXPECT_EQ(e.SrcPort, QStringLiteral("a=7"));
    EXPECT_EQ(e.DestMAC, QStringLiteral("b"));
    EXPECT_EQ(e.Protocol, QStringLiteral("UDP"));
}

// A zero character separates like a blank, in the general split (quotes) as in the fast one; the
// general split used to loop for ever on it.
TEST(NetlistParse, ZeroCharacterSeparatesFields)
{
    const QString zero(QChar(0));
    // The zero between "a" and "b" splits them like a blank, the quotes around c are stripped, and
    // the trailing zero adds no empty field, so the result has three fields.
    EXPECT_EQ(
        SplitDelimitedText(QStringLiteral("a") + zero + QStringLiteral("b|\"c\"") + zero, QLatin1Char('|')),
        (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Inside quotes the zero is kept as part of the field, and the leading zero outside the quotes
    // adds no field.
    EXPECT_EQ(
        SplitDelimitedText(zero + QStringLiteral("\"x") + zero + QStringLiteral("y\""), QLatin1Char('|')),
        QStringList{QStringLiteral("x") + zero + QStringLiteral("y")});
    // A line of the list with a zero character at its end reads as without it, both ways.
    const QString line = QStringLiteral("1|a|1.2.3.4|1|b|5.6.7.8|2|6|3|4") + zero;
    tNetlist quoted, plain;
    // A quoted first field sends the line through the general split, while the bare line takes the
    // fast one. Frames being 4 in both shows that the trailing zero did not stick to the last
    // field.
    EXPECT_TRUE(
        ParseNetlistLine(QStringLiteral("\"1\"") + line.mid(1), QLatin1Char('|'), false, QString(), quoted));
    EXPECT_TRUE(ParseNetlistLine(line, QLatin1Char('|'), false, QString(), plain));
    EXPECT_EQ(quoted.Frames, 4);
    EXPECT_EQ(plain.Frames, 4);
}

// Each case writes only netlist.txt into a fresh folder and lists the expected entries as "Nr
// Direction src:port>dst:port protocol". An empty list means nothing may cross.
TEST(NetlistLoad, ConnectionFileRules)
{
    struct tCase
    {
        const char* Name;
        QStringList Lines;
        tNetlistFilter Filter;
        QStringList Expected; // Nr Direction SrcIP:SrcPort>DestIP:DestPort Protocol
    };
    // All four filter flags off, so no source port folds. The case with only the first flag set
    // folds TCP alone, so that flag is the TCP one.
    const tNetlistFilter none{false, false, false, false};
    const std::vector<tCase> cases = {
        {"request and reply give the first",
         {Conn("2", B, "192.168.1.10", "40000", A, "10.0.0.5", "443", "6"),
          Conn("1", A, "10.0.0.5", "443", B, "192.168.1.10", "40000", "6")},
         none,
         {"1 LAN > WAN 192.168.1.10:40000>10.0.0.5:443 TCP"}},
        {"direction flag 2 and a nine-field line",
         {Conn("2", B, "192.168.1.10", "1", A, "10.0.0.5", "80", "6"),
          QStringLiteral("1|a|1.2.3.4|7|b|5.6.7.8|9|6|5")},
         none,
         {"1 LAN > WAN 192.168.1.10:1>10.0.0.5:80 TCP"}},
        {"source ports fold with the default filter",
         {Conn("2", B, "192.168.1.10", "40000", A, "10.0.0.5", "443", "6"),
          Conn("2", B, "192.168.1.10", "40001", A, "10.0.0.5", "443", "6"),
          Conn("2", B, "192.168.1.10", "40002", A, "10.0.0.5", "53", "17"),
          Conn("2", B, "192.168.1.10", "0", A, "10.0.0.5", "0", "1")},
         tNetlistFilter(),
         {"1 LAN > WAN 192.168.1.10:ANY>10.0.0.5:443 TCP", "2 LAN > WAN 192.168.1.10:ANY>10.0.0.5:53 UDP",
          "3 LAN > WAN 192.168.1.10:ANY>10.0.0.5:ANY ICMP"}},
        {"source ports stay without the filter",
         {Conn("2", B, "192.168.1.10", "40000", A, "10.0.0.5", "443", "6"),
          Conn("2", B, "192.168.1.10", "40001", A, "10.0.0.5", "443", "6")},
         none,
         {"1 LAN > WAN 192.168.1.10:40000>10.0.0.5:443 TCP",
          "2 LAN > WAN 192.168.1.10:40001>10.0.0.5:443 TCP"}},
        {"only TCP folds when only TCP is ignored",
         {Conn("2", B, "192.168.1.10", "5", A, "10.0.0.5", "53", "17"),
          Conn("2", B, "192.168.1.10", "6", A, "10.0.0.5", "53", "17"),
          Conn("2", B, "192.168.1.10", "5", A, "10.0.0.5", "22", "6"),
          Conn("2", B, "192.168.1.10", "6", A, "10.0.0.5", "22", "6")},
         {true, false, false, false},
         {"1 LAN > WAN 192.168.1.10:5>10.0.0.5:53 UDP", "2 LAN > WAN 192.168.1.10:6>10.0.0.5:53 UDP",
          "3 LAN > WAN 192.168.1.10:ANY>10.0.0.5:22 TCP"}},
        {"broadcast, multicast, special and unknown MACs do not cross",
         {Conn("2", B, "192.168.1.10", "68", QStringLiteral("FF-FF-FF-FF-FF-FF"), "10.0.0.255", "67", "17"),
          Conn("2", B, "192.168.1.10", "68", A, "255.255.255.255", "67", "17"),
          Conn("1", A, "10.0.0.5", "5353", B, "224.0.0.251", "5353", "17"),
          Conn("1", A, "10.0.0.5", "1", B, "192.0.0.8", "2", "6"),
          Conn("1", A, "0.0.0.0", "1", B, "192.168.1.10", "2", "6"),
          Conn("1", B, "10.0.0.5", "1", A, "192.168.1.10", "2", "6"),
          Conn("1", A, "10.0.0.5", "1", D, "192.168.1.10", "2", "6"),
          Conn("1", QStringLiteral("00-11-22-33-44-99"), "10.0.0.5", "1", B, "192.168.1.10", "2", "6")},
         none,
         {}},
        {"MAC lookups ignore case",
         {Conn("1", A.toLower(), "10.0.0.5", "1", B.toLower(), "192.168.1.10", "2", "6")},
         none,
         {"1 WAN > LAN 10.0.0.5:1>192.168.1.10:2 TCP"}},
    };
    for (const tCase& c : cases) {
        // A new folder for each case, so no netlist.txt from an earlier case is read.
        Folder f;
        f.Write(QStringLiteral("netlist.txt"), c.Lines);
        const tNetlistModel m = Loaded(f, c.Filter);
        QStringList got;
        for (const tNetlist& e : m.NetList)
            got << QStringLiteral("%1 %2 %3:%4>%5:%6 %7")
                       .arg(e.Nr)
                       .arg(e.Direction, e.SrcIP, e.SrcPort, e.DestIP, e.DestPort, e.Protocol);
        if (!c.Expected.isEmpty() || !m.NetList.isEmpty()) {
            EXPECT_EQ(got, c.Expected) << c.Name;
        }
        // Every entry loaded from the file starts with the DROP action.
        for (const tNetlist& e : m.NetList)
            EXPECT_EQ(e.Action, QStringLiteral("DROP")) << c.Name;
    }
}

TEST(NetlistLoad, ListLinesMergeOrAddSameSideEntries)
{
    Folder f;
    // Known counts (1000 bytes, 10 frames) so the fold with the 500/5 list line can be checked as
    // a sum.
    const QString conn = Conn("2", B, "192.168.1.10", "40000", A, "10.0.0.5", "443", "6", "1000", "10");
    f.Write(QStringLiteral("netlist.txt"), {conn});
    // The LAN list holds the same host pair on another source port, plus a LAN-to-LAN line from B
    // to C.
    f.Write(QStringLiteral("netlist_lanin.txt"),
            {ListLine(Conn("2", B, "192.168.1.10", "40009", A, "10.0.0.5", "443", "6", "500", "5")),
             ListLine(Conn("2", B, "192.168.1.10", "1", C, "192.168.1.20", "502", "6", "70", "1"))});
    // The WAN list holds a WAN-to-WAN line from A to D and a broadcast line that does not cross.
    f.Write(QStringLiteral("netlist_wanin.txt"),
            {ListLine(Conn("1", A, "10.0.0.5", "1", D, "10.0.0.7", "22", "6", "30", "1")),
             ListLine(Conn("1", A, "10.0.0.5", "1", QStringLiteral("FF-FF-FF-FF-FF-FF"), "10.0.0.255", "22",
                           "6", "30", "1"))});

    // Default filter: the list line folds into the entry (its source port differs).
    tNetlistModel m = Loaded(f);
    ASSERT_EQ(m.NetList.size(), 3);
    EXPECT_EQ(m.NetList[0].Traffic, 1500);
    EXPECT_EQ(m.NetList[0].Frames, 15);
    EXPECT_EQ(m.NetList[1].Direction, QStringLiteral("WAN <> WAN"));
    EXPECT_EQ(m.NetList[1].Nr, 1); // numbered from 0 by the list loader
    EXPECT_EQ(m.NetList[2].Direction, QStringLiteral("LAN <> LAN"));
    EXPECT_EQ(m.WANIPs, (QStringList{QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.7")}));
    EXPECT_EQ(m.LANIPs, (QStringList{QStringLiteral("192.168.1.10"), QStringLiteral("192.168.1.20")}));
    ASSERT_EQ(m.ConnList.size(), 3);
    EXPECT_EQ(m.ConnList[1].Direction, unsigned(cWAN2WAN));
    EXPECT_EQ(m.ConnList[1].WANID, 0);
    EXPECT_EQ(m.ConnList[1].LANID, 1); // the destination looked up among the WAN hosts
    EXPECT_EQ(m.ConnList[2].Direction, unsigned(cLAN2LAN));
    EXPECT_EQ(m.ConnList[2].WANIP, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(m.ConnList[2].WANID, 1);

    // Without the filter the differing source port keeps the line apart: a new entry.
    tNetlistModel strict = Loaded(f, {false, false, false, false});
    // Four entries: the file entry, the WAN<>WAN entry, the 40009 list line as an entry of its
    // own, and LAN<>LAN, in that order.
    ASSERT_EQ(strict.NetList.size(), 4);
    EXPECT_EQ(strict.NetList[0].Traffic, 1000);
    EXPECT_EQ(strict.NetList[2].SrcPort, QStringLiteral("40009")); // the WAN list is read first

    // Same-side entries are shown but never become rules, whatever the mode.
    tPF pf;
    pf.WAN2LAN.SetDefault();
    pf.LAN2WAN.SetDefault();
    pf.WAN2LAN.Mode.value = pf.LAN2WAN.Mode.value = QStringLiteral("off");
    m.MakeNetList2Rules(pf);
    EXPECT_EQ(pf.WAN2LAN.RuleCount(), 0);
    EXPECT_EQ(pf.LAN2WAN.RuleCount(), 1);
}

TEST(NetlistLoad, HostPairsGroupConnections)
{
    Folder f;
    // The first two lines are the same B–A host pair in opposite directions, and the third is
    // another LAN host, so there are two pairs.
    f.Write(QStringLiteral("netlist.txt"), {Conn("2", B, "192.168.1.10", "1", A, "10.0.0.5", "443", "6"),
                                            Conn("1", A, "10.0.0.5", "2", B, "192.168.1.10", "22", "6"),
                                            Conn("2", C, "192.168.1.20", "1", A, "10.0.0.5", "443", "6")});
    const tNetlistModel m = Loaded(f);
    ASSERT_EQ(m.IPList.size(), 2);
    EXPECT_EQ(m.IPList[0].ConnectionIDs, (QList<int>{0, 1}));
    // A pair's Direction is the OR of the direction bits of its connections.
    EXPECT_EQ(m.IPList[0].Direction, unsigned(cLAN2WAN | cWAN2LAN));
    EXPECT_EQ(m.IPList[1].LANIP, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(m.IPList[1].LANID, 1);
    // EntriesOfPair returns the same connection indices that the pair records.
    EXPECT_EQ(m.EntriesOfPair(0), (QList<int>{0, 1}));
}

// The map's drawn connections go through the same host-pair index as the loaded ones: into a
// loaded model, into one never built (the index starts empty) with enough pairs that the index
// grows, and after Clear().
TEST(NetlistLoad, UserEntriesJoinTheirHostPair)
{
    // Builds a drawn entry between the A and B MACs, putting the WAN side first for WAN > LAN and
    // the LAN side first otherwise, with port 80 and TCP on both ends.
    const auto entry = [](const QString& _wanIP, const QString& _lanIP, const QString& _direction) {
        tNetlist e;
        e.Direction = _direction;
        const bool wanFirst = _direction == QLatin1String("WAN > LAN");
        e.SrcMac = wanFirst ? A : B;
        e.DestMAC = wanFirst ? B : A;
        e.SrcIP = wanFirst ? _wanIP : _lanIP;
        e.DestIP = wanFirst ? _lanIP : _wanIP;
        e.SrcPort = e.DestPort = QStringLiteral("80");
        e.Protocol = QStringLiteral("TCP");
        return e;
    };
    Folder f;
    f.Write(QStringLiteral("netlist.txt"), {Conn("2", B, "192.168.1.10", "1", A, "10.0.0.5", "443", "6"),
                                            Conn("2", C, "192.168.1.20", "1", A, "10.0.0.5", "443", "6")});
    tNetlistModel m = Loaded(f);
    ASSERT_EQ(m.IPList.size(), 2);
    EXPECT_EQ(m.AddUserEntry(entry(QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.20"),
                                   QStringLiteral("WAN > LAN"))),
              2);
    ASSERT_EQ(m.IPList.size(), 2);
    EXPECT_EQ(m.IPList[1].ConnectionIDs, (QList<int>{1, 2}));
    EXPECT_EQ(m.IPList[1].Direction, unsigned(cLAN2WAN | cWAN2LAN));
    // A WAN host not seen before makes a third pair.
    m.AddUserEntry(
        entry(QStringLiteral("10.0.0.9"), QStringLiteral("192.168.1.10"), QStringLiteral("LAN > WAN")));
    ASSERT_EQ(m.IPList.size(), 3);
    EXPECT_EQ(m.IPList[2].WANIP, QStringLiteral("10.0.0.9"));

    // A model that was never loaded: the first pass makes 100 pairs, and the second pass adds the
    // reverse direction to each one. Pair i therefore holds entries i and i + 100.
    tNetlistModel fresh;
    const int pairs = 100;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < pairs; ++i)
            fresh.AddUserEntry(entry(QStringLiteral("10.0.%1.1").arg(i),
                                     QStringLiteral("192.168.1.%1").arg(i),
                                     pass == 0 ? QStringLiteral("WAN > LAN") : QStringLiteral("LAN > WAN")));
    ASSERT_EQ(fresh.IPList.size(), pairs);
    for (int i = 0; i < pairs; ++i) {
        EXPECT_EQ(fresh.IPList[i].ConnectionIDs, (QList<int>{i, i + pairs})) << i;
        EXPECT_EQ(fresh.IPList[i].Direction, unsigned(cLAN2WAN | cWAN2LAN)) << i;
    }
    // After Clear the pair list starts again from 0, so the first new entry is pair 0 holding
    // connection 0.
    fresh.Clear();
    fresh.AddUserEntry(
        entry(QStringLiteral("10.0.7.1"), QStringLiteral("192.168.1.7"), QStringLiteral("WAN > LAN")));
    ASSERT_EQ(fresh.IPList.size(), 1);
    EXPECT_EQ(fresh.IPList[0].ConnectionIDs, (QList<int>{0}));
}

// There is no netlist.txt here, only the two list files; their crossing lines hold multicast and
// broadcast destinations and a source MAC (…77) absent from the MAC table.
TEST(NetlistLoad, DeviceOnlyFallback)
{
    Folder f;
    f.Write(QStringLiteral("netlist_wanin.txt"),
            {ListLine(Conn("1", A, "10.0.0.5", "5353", B, "224.0.0.251", "5353", "17")),
             ListLine(Conn("1", A, "10.0.0.5", "5353", B, "224.0.0.252", "5353", "17"))});
    f.Write(QStringLiteral("netlist_lanin.txt"),
            {ListLine(Conn("2", B, "192.168.1.10", "68", QStringLiteral("FF-FF-FF-FF-FF-FF"),
                           "255.255.255.255", "67", "17")),
             ListLine(Conn("2", QStringLiteral("00-11-22-33-44-77"), "192.168.1.50", "1", C, "192.168.1.30",
                           "2", "6")),
             ListLine(Conn("2", QStringLiteral("00-11-22-33-44-77"), "192.168.1.50", "1", C, "10.1.1.1", "2",
                           "6"))});
    const tNetlistModel m = Loaded(f);
    EXPECT_EQ(m.WANIPs, QStringList{QStringLiteral("10.0.0.5")});
    EXPECT_EQ(m.LANIPs, (QStringList{QStringLiteral("192.168.1.10"), QStringLiteral("192.168.1.30")}));
    ASSERT_EQ(m.NetList.size(), 2);
    EXPECT_EQ(m.NetList[0].Comment, QStringLiteral("@3"));
    EXPECT_EQ(m.NetList[0].Direction, QStringLiteral("WAN > LAN"));
    EXPECT_EQ(m.NetList[0].DestIP, QStringLiteral("ANY"));
    EXPECT_EQ(m.NetList[1].SrcIP, QStringLiteral("192.168.1.10"));
    EXPECT_EQ(m.NetList[1].Direction, QStringLiteral("LAN > WAN"));
    EXPECT_EQ(m.NetList[1].Nr, 2);
    ASSERT_EQ(m.ConnList.size(), 2);
    // The second connection has a LAN host (index 0) but no WAN host, shown as WANID −1.
    EXPECT_EQ(m.ConnList[1].LANID, 0);
    EXPECT_EQ(m.ConnList[1].WANID, -1);
}

TEST(NetlistLearn, ProposalsAndAddresses)
{
    struct tCase
    {
        const char* Name;
        QString WANHost, LANHost;
        tModeProposal Proposal;
        QString WANIP, WANMask, LANIP, LANMask;
    };
    const std::vector<tCase> cases = {
        {"one network", "192.168.1.20", "192.168.1.40", tModeProposal::Bridge, "192.168.1.21", "255.255.0.0",
         "192.168.1.41", "255.255.0.0"},
        {"two networks", "10.0.0.5", "192.168.1.40", tModeProposal::Gateway, "10.0.0.6", "255.0.0.0",
         "192.168.1.41", "255.255.0.0"},
        {"roll-over past .255", "10.0.0.255", "192.168.1.40", tModeProposal::Gateway, "10.0.1.0", "255.0.0.0",
         "192.168.1.41", "255.255.0.0"},
        {"public WAN host", "8.8.8.8", "192.168.1.40", tModeProposal::Bridge, "0.0.0.0", "255.255.255.0",
         "192.168.1.41", "255.255.0.0"},
        {"172.16/12", "172.31.0.9", "192.168.1.40", tModeProposal::Gateway, "172.31.0.10", "255.240.0.0",
         "192.168.1.41", "255.255.0.0"},
    };
    for (const tCase& c : cases) {
        Folder f;
        f.Write(QStringLiteral("netlist.txt"), {Conn("2", B, c.LANHost, "1", A, c.WANHost, "443", "6")});
        // Each folder is learned twice, once keeping the proposal and once refusing it.
        for (const bool keep : {true, false}) {
            tNetlistModel m;
            Answers q;
            q.Keep = keep;
            tPF pf;
            const tLearnResult r = DoLearn(m, f.Path(), pf, q);
            ASSERT_EQ(q.Proposals, QList<tModeProposal>{c.Proposal}) << c.Name;
            // The result is bridge when a Bridge proposal is kept or a Gateway one is refused. For
            // example, Gateway with keep false gives bridge. The addresses are the same either
            // way.
            const bool bridge = (c.Proposal == tModeProposal::Bridge) == keep;
            EXPECT_EQ(r, bridge ? tLearnResult::Bridge : tLearnResult::Gateway) << c.Name;
            EXPECT_EQ(m.LearnedItems.mode, bridge ? QStringLiteral("bridge") : QStringLiteral("gateway"));
            EXPECT_EQ(m.LearnedItems.WANIP, c.WANIP) << c.Name;
            EXPECT_EQ(m.LearnedItems.WANMAsk, c.WANMask) << c.Name;
            EXPECT_EQ(m.LearnedItems.LANIP, c.LANIP) << c.Name;
            EXPECT_EQ(m.LearnedItems.LANMask, c.LANMask) << c.Name;
        }
    }
    tNetlistModel m;
    Answers q;
    Folder empty;
    // Removing the MAC table too leaves a folder with nothing to learn from.
    QFile::remove(empty.dir.filePath(QStringLiteral("netlist_macs.txt")));
    // Neither an empty folder nor an empty project path leads to a proposal.
    EXPECT_EQ(DoLearn(m, empty.Path(), tPF(), q), tLearnResult::NothingLearned);
    EXPECT_EQ(DoLearn(m, QString(), tPF(), q), tLearnResult::NoProject);
    EXPECT_TRUE(q.Proposals.isEmpty());
}

TEST(NetlistLearn, ApplyingTheResult)
{
    Folder f;
    f.Write(QStringLiteral("netlist.txt"), {Conn("2", B, "192.168.1.40", "1", A, "10.0.0.5", "443", "6")});
    struct tCase
    {
        const char* Name;
        bool Configured, Reconfigure, Keep, EmptyFolder;
        tApplyLearningResult Result;
        QString Mode;
    };
    // Each case sets whether the device is already configured, the answers to the two questions,
    // whether the folder is empty, and the expected outcome and mode. Declining the reconfigure
    // question, or having nothing to learn, leaves the mode at "router".
    const std::vector<tCase> cases = {
        {"gateway kept", false, true, true, false, tApplyLearningResult::Applied, "gateway"},
        {"bridge chosen instead", false, true, false, false, tApplyLearningResult::Applied, "bridge"},
        {"configured, learn again", true, true, true, false, tApplyLearningResult::Applied, "gateway"},
        {"configured, keep settings", true, false, true, false, tApplyLearningResult::Declined, "router"},
        {"nothing learned", false, true, true, true, tApplyLearningResult::NothingLearned, "router"},
    };
    for (const tCase& c : cases) {
        tSetSystem s;
        s.Mode.value = QStringLiteral("router");
        s.Network.SetDefault();
        s.Packetfilter.WAN2LAN.SetDefault();
        s.Packetfilter.LAN2WAN.SetDefault();
        s.Packetfilter.WAN2LAN.Mode.value = QStringLiteral("off");
        // The default WAN and bridge addresses are kept so the test can check that the side
        // learning does not write stays unchanged.
        const QString wan = s.Network.WAN.IP.value, bridge = s.Network.Bridge.IP.value;
        s.LocalSettings.Wizard.OnlineConfigured = c.Configured;
        Answers q;
        q.Reconfigure = c.Reconfigure;
        q.Keep = c.Keep;
        tNetlistModel m;
        // An empty temporary folder with no MAC table, used for the nothing-learned case.
        QTemporaryDir none;
        EXPECT_EQ(ApplyLearning(m, c.EmptyFolder ? none.path() : f.Path(), s, q), c.Result) << c.Name;
        // The reconfigure question is asked only of an already configured device.
        EXPECT_EQ(q.ReconfigureAsked, c.Configured ? 1 : 0) << c.Name;
        EXPECT_EQ(s.Mode.value, c.Mode) << c.Name;
        const bool applied = c.Result == tApplyLearningResult::Applied;
        // Only an applied result marks the mode and the network as changed and switches WAN2LAN
        // from "off" to "white", while its Differ flag stays false.
        EXPECT_EQ(s.Mode.Status.Changed, applied) << c.Name;
        EXPECT_EQ(s.Network.Status.Changed, applied) << c.Name;
        EXPECT_EQ(s.Packetfilter.WAN2LAN.Mode.value,
                  applied ? QStringLiteral("white") : QStringLiteral("off"))
            << c.Name;
        EXPECT_FALSE(s.Packetfilter.WAN2LAN.Status.Differ) << c.Name;
        // The configured flag survives only when the person declines to learn again; every other
        // path leaves it false.
        EXPECT_EQ(s.LocalSettings.Wizard.OnlineConfigured, c.Configured && !c.Reconfigure) << c.Name;
        if (applied && c.Mode == QLatin1String("gateway")) {
            EXPECT_EQ(s.Network.WAN.IP.value, QStringLiteral("10.0.0.6"));
            EXPECT_EQ(s.Network.WAN.MASK.value, QStringLiteral("255.0.0.0"));
            EXPECT_EQ(s.Network.LAN.IntF[0].IP.value, QStringLiteral("192.168.1.41"));
            EXPECT_EQ(s.Network.LAN.IntF[0].MASK.value, QStringLiteral("255.255.0.0"));
            EXPECT_EQ(s.Network.Bridge.IP.value, bridge);
        } else if (applied) {
            EXPECT_EQ(s.Network.Bridge.IP.value, QStringLiteral("10.0.0.6"));
            EXPECT_EQ(s.Network.Bridge.MASK.value, QStringLiteral("255.0.0.0"));
            EXPECT_EQ(s.Network.WAN.IP.value, wan);
        }
        if (c.Result == tApplyLearningResult::Declined) {
            // The model is loaded even when the result is declined, so the map still shows the one
            // connection.
            EXPECT_EQ(m.NetList.size(), 1); // shown as it is
        }
    }
}

TEST(NetlistRules, ModesDecideWhichEntriesBecomeRules)
{
    Folder f;
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines << Conn("2", B, "192.168.1.10", "1", A, QStringLiteral("10.0.0.%1").arg(i + 1), "443", "6");
    f.Write(QStringLiteral("netlist.txt"), lines);
    struct tCase
    {
        QString Mode;
        QStringList Expected;
    };
    const std::vector<tCase> cases = {
        {"white", {"192.168.1.10>10.0.0.1:443 ACCEPT active  ", "192.168.1.10>10.0.0.9:22 DROP active  "}},
        {"black",
         {"192.168.1.10>10.0.0.2:443 DROP active  ", "192.168.1.10>10.0.0.3:443 REJECT active  ",
          "192.168.1.10>10.0.0.9:22 DROP active  "}},
        {"off",
         {"192.168.1.10>10.0.0.1:443 ACCEPT active  ", "192.168.1.10>10.0.0.2:443 DROP active  ",
          "192.168.1.10>10.0.0.3:443 REJECT active  ", "192.168.1.10>10.0.0.9:22 DROP active  "}},
    };
    for (const tCase& c : cases) {
        tNetlistModel m = Loaded(f);
        tPF pf;
        pf.LAN2WAN.SetDefault();
        pf.WAN2LAN.SetDefault();
        pf.LAN2WAN.Mode.value = c.Mode;
        // A user rule: always written back, whatever the mode.
        tPFItem user = Rule(QStringLiteral("192.168.1.10"), QStringLiteral("10.0.0.9"), QStringLiteral("22"),
                            QStringLiteral("DROP"));
        pf.LAN2WAN.AppendRule(user);
        // The user rule is taken into the list before the lists are built, so it goes through the
        // same rule making as the loaded entries.
        m.AddRules2NetList(pf);
        m.CreateListsFromNetlist();
        ASSERT_TRUE(m.SetAction(0, QStringLiteral("ACCEPT")));
        m.SetAction(1, QStringLiteral("DROP"));
        m.SetAction(2, QStringLiteral("REJECT"));
        m.SetAction(3, QStringLiteral("Ignore"));
        m.SetAction(4, QStringLiteral(" ??? "));
        // "Ignore" maps to the cIgnored action on the connection.
        EXPECT_EQ(m.ConnList[3].Action, unsigned(cIgnored));
        const tMakeRulesResult r = m.MakeNetList2Rules(pf);
        QStringList got = Texts(pf.LAN2WAN);
        // Sorted because the expectations do not depend on the order in which rules are written.
        got.sort();
        EXPECT_EQ(got, c.Expected) << c.Mode.toStdString();
        EXPECT_TRUE(r.Made);
        EXPECT_TRUE(r.LAN2WANChanged);
        EXPECT_FALSE(r.WAN2LANChanged);
        EXPECT_TRUE(pf.LAN2WAN.Status.Differ && pf.LAN2WAN.Status.Changed);
        // Rules made from a learned entry carry ANY for source port and MAC, as the default filter
        // folded them.
        for (const tPFItem& rule : pf.LAN2WAN.List)
            if (rule.Comment.value == QLatin1String("@1")) {
                EXPECT_EQ(rule.SrcPort.value, QStringLiteral("ANY"));
                EXPECT_EQ(rule.SrcMAC.value, QStringLiteral("ANY"));
            }
    }
}

TEST(NetlistRules, UserRulesSurviveAMapAction)
{
    Folder f;
    f.Write(QStringLiteral("netlist.txt"), {Conn("2", B, "192.168.1.10", "1", A, "10.0.0.5", "443", "6")});
    tPF pf;
    pf.WAN2LAN.SetDefault();
    pf.LAN2WAN.SetDefault();
    // The WAN2LAN list starts with an inactive rule and an FTP rule that has an option and a
    // condition; LAN2WAN holds a copy of the FTP rule without these and with REJECT.
    tPFItem inactive = Rule(QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.10"), QStringLiteral("22"),
                            QStringLiteral("ACCEPT"), QStringLiteral("inactive"));
    tPFItem ftp = Rule(QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.10"), QStringLiteral("21"),
                       QStringLiteral("ACCEPT"));
    ftp.Option.value = QStringLiteral("FTP-HELPER");
    ftp.Condition.value = QStringLiteral("di1");
    // The same fields as a WAN > LAN rule, in the other direction: a rule of its own.
    tPFItem mirror = ftp;
    mirror.Option.value.clear();
    mirror.Condition.value.clear();
    mirror.Filter.value = QStringLiteral("REJECT");
    pf.WAN2LAN.AppendRule(inactive);
    pf.WAN2LAN.AppendRule(ftp);
    pf.LAN2WAN.AppendRule(mirror);

    tNetlistModel m;
    // Only the two active rules are taken in, each in its own direction. A second call finds them
    // already present and returns false.
    EXPECT_TRUE(m.AddRules2NetList(pf));
    ASSERT_EQ(m.NetList.size(), 2); // the inactive rule is never taken in, also into an empty list
    EXPECT_TRUE(m.NetList[0].FromRules);
    EXPECT_EQ(m.NetList[0].Direction, QStringLiteral("WAN > LAN"));
    EXPECT_EQ(m.NetList[1].Direction, QStringLiteral("LAN > WAN"));
    EXPECT_EQ(m.NetList[1].Action, QStringLiteral("REJECT"));
    EXPECT_FALSE(m.AddRules2NetList(pf)); // taken in already
    // Loading the file afterwards keeps the entries taken from rules and appends the connection at
    // index 2.
    m.LoadAllNetlistFromFile(f.Path());
    ASSERT_EQ(m.NetList.size(), 3);
    m.SetAction(2, QStringLiteral("ACCEPT")); // the map action

    m.MakeNetList2Rules(pf);
    // The inactive rule stays in front, and the FTP rule keeps its option, its condition and its
    // "mine" comment. In LAN2WAN the mirror rule stays and the new ACCEPT rule follows it.
    EXPECT_EQ(Texts(pf.WAN2LAN), (QStringList{"10.0.0.5>192.168.1.10:22 ACCEPT inactive  ",
                                              "10.0.0.5>192.168.1.10:21 ACCEPT active FTP-HELPER di1"}));
    EXPECT_EQ(Texts(pf.LAN2WAN), (QStringList{"10.0.0.5>192.168.1.10:21 REJECT active  ",
                                              "192.168.1.10>10.0.0.5:443 ACCEPT active  "}));
    EXPECT_EQ(pf.WAN2LAN.List[1].Comment.value, QStringLiteral("mine"));

    // A user rule switched to Ignore on the map is removed; the inactive one stays.
    m.SetAction(0, QStringLiteral("Ignore"));
    m.MakeNetList2Rules(pf);
    EXPECT_EQ(Texts(pf.WAN2LAN), QStringList{"10.0.0.5>192.168.1.10:22 ACCEPT inactive  "});
}

// A learned entry's rule carries the filter's "ANY" for its MACs and source port; the next map
// action on the same model still finds it as the entry's rule: changed in place, or gone, never
// kept beside a new one.
TEST(NetlistRules, ALearnedEntrysRuleIsFoundAgainByTheNextMapAction)
{
    Folder f;
    f.Write(QStringLiteral("netlist.txt"), {Conn("2", B, "192.168.1.10", "40000", A, "10.0.0.5", "443", "6"),
                                            Conn("2", B, "192.168.1.10", "40001", A, "10.0.0.5", "80", "6")});
    tPF pf;
    pf.WAN2LAN.SetDefault();
    pf.LAN2WAN.SetDefault();
    pf.LAN2WAN.Mode.value = QStringLiteral("off");
    // Three map actions in turn. The second step changes the 443 rule from ACCEPT to REJECT in
    // place, still leaving two rules. The third removes it with Ignore and turns the 80 rule to
    // ACCEPT, leaving one rule.
    const struct
    {
        const char* Action443;
        const char* Action80;
        QStringList Rules;
    } steps[] = {
        {"ACCEPT",
         "DROP",
         {"192.168.1.10>10.0.0.5:443 ACCEPT active  ", "192.168.1.10>10.0.0.5:80 DROP active  "}},
        {"REJECT",
         "DROP",
         {"192.168.1.10>10.0.0.5:443 REJECT active  ", "192.168.1.10>10.0.0.5:80 DROP active  "}},
        {"Ignore", "ACCEPT", {"192.168.1.10>10.0.0.5:80 ACCEPT active  "}},
    };
    tNetlistModel m;
    // Loads through the display path with the packet filter, giving two entries.
    LoadForDisplay(m, f.Path(), pf);
    ASSERT_EQ(m.NetList.size(), 2);
    for (const auto& t : steps) {
        SCOPED_TRACE(t.Action443);
        m.SetAction(0, QString::fromLatin1(t.Action443));
        m.SetAction(1, QString::fromLatin1(t.Action80));
        m.MakeNetList2Rules(pf);
        EXPECT_EQ(Texts(pf.LAN2WAN), t.Rules);
        // The first rule keeps its ANY source MAC through every step.
        EXPECT_EQ(pf.LAN2WAN.List.at(0).SrcMAC.value, QStringLiteral("ANY"));
    }
}

TEST(NetlistRules, NoQualifyingEntryEmptiesAndMarksOnlyListsThatHadRules)
{
    tPF pf;
    pf.WAN2LAN.SetDefault();
    pf.LAN2WAN.SetDefault();
    // The only rule is a user rule; after AddRules2NetList it is entry 0.
    pf.LAN2WAN.AppendRule(Rule(QStringLiteral("1.1.1.1"), QStringLiteral("2.2.2.2"), QStringLiteral("1"),
                               QStringLiteral("DROP")));
    tNetlistModel m;
    m.AddRules2NetList(pf);
    m.SetAction(0, QStringLiteral("Ignore"));
    // With nothing left to make a rule from, Made is false. LAN2WAN, which held a rule, is emptied
    // and marked changed; WAN2LAN, which held none, is not marked.
    const tMakeRulesResult r = m.MakeNetList2Rules(pf);
    EXPECT_FALSE(r.Made);
    EXPECT_TRUE(r.LAN2WANChanged);
    EXPECT_FALSE(r.WAN2LANChanged);
    EXPECT_EQ(pf.LAN2WAN.RuleCount(), 0);
    EXPECT_TRUE(pf.LAN2WAN.Status.Changed);
    EXPECT_FALSE(pf.WAN2LAN.Status.Changed);
}

// The packet filter's learning makes rules only: the mode and the addresses stay, and the
// proposal (the answered mode with its addresses) is left for the person to take.
TEST(NetlistRules, PacketFilterLearningProposesTheAnswerAndKeepsModeAndAddresses)
{
    Folder f;
    // A LAN > WAN connection and its WAN > LAN counterpart on port 22; with hosts in two networks,
    // the proposal is Gateway.
    f.Write(QStringLiteral("netlist.txt"), {Conn("2", B, "192.168.1.40", "1", A, "10.0.0.5", "443", "6"),
                                            Conn("1", A, "10.0.0.5", "7", B, "192.168.1.40", "22", "6")});
    for (const bool keep : {true, false}) {
        tSetSystem s;
        s.Mode.value = QStringLiteral("router");
        s.Network.WAN.IP.value = QStringLiteral("172.16.0.1");
        s.Network.Bridge.IP.value = QStringLiteral("172.16.0.2");
        s.Network.LAN.IntF[0].IP.value = QStringLiteral("172.17.0.1");
        s.Packetfilter.WAN2LAN.SetDefault();
        s.Packetfilter.LAN2WAN.SetDefault();
        s.Packetfilter.WAN2LAN.AppendRule(Rule(QStringLiteral("9.9.9.9"), QStringLiteral("8.8.8.8"),
                                               QStringLiteral("1"), QStringLiteral("DROP"),
                                               QStringLiteral("inactive")));
        // A full copy of the settings, so any change to the network can be detected afterwards.
        const tSetSystem before = s;
        Answers q;
        q.Keep = keep;
        tNetlistModel m;
        ASSERT_EQ(LearnIntoPacketFilter(m, f.Path(), s, true, q), tFilterLearnResult::RulesMade);
        // Keeping the proposal gives gateway and refusing it gives bridge, but either result stays
        // in LearnedItems only.
        EXPECT_EQ(m.LearnedItems.mode, keep ? QStringLiteral("gateway") : QStringLiteral("bridge"));
        EXPECT_EQ(s.Mode.value, QStringLiteral("router"));
        EXPECT_FALSE(s.Mode.Status.Changed);
        EXPECT_FALSE(AreaDiffers(s.Network, before.Network));
        EXPECT_FALSE(s.Network.Status.Changed);
        // The proposal is left differing from the unchanged settings, ready for
        // TakeLearnedProposal.
        EXPECT_TRUE(LearnedProposalDiffers(m.LearnedItems, s));
        // One learned rule per direction. The LAN2WAN rule is commented "From Netfilter" with an
        // ANY source MAC, and the existing inactive WAN2LAN rule is kept, at index 1.
        ASSERT_EQ(s.Packetfilter.LAN2WAN.RuleCount(), 1);
        EXPECT_EQ(s.Packetfilter.LAN2WAN.List[0].Comment.value, QStringLiteral("From Netfilter"));
        EXPECT_EQ(s.Packetfilter.LAN2WAN.List[0].SrcMAC.value, QStringLiteral("ANY"));
        ASSERT_EQ(s.Packetfilter.WAN2LAN.RuleCount(), 2);
        EXPECT_EQ(s.Packetfilter.WAN2LAN.List[1].Active.value, QStringLiteral("inactive"));
    }
}

// A proposal is taken only when every address is a host of its network, every mask usable and,
// in gateway mode, LAN and WAN apart; otherwise nothing changes.
TEST(NetlistRules, OnlyAValidProposalIsTaken)
{
    const struct
    {
        const char* Name;
        const char* Mode;
        const char* WANIP;
        const char* WANMask;
        const char* LANIP;
        const char* LANMask;
        tProposalCheck Check;
    } cases[] = {
        {"gateway", "gateway", "10.0.0.6", "255.0.0.0", "192.168.1.1", "255.255.255.0",
         tProposalCheck::Valid},
        {"bridge ignores LAN", "bridge", "192.168.1.200", "255.255.0.0", "", "", tProposalCheck::Valid},
        {"octet above 255", "bridge", "192.168.1.256", "255.255.255.0", "", "", tProposalCheck::BadAddress},
        {"three octets", "bridge", "192.168.1", "255.255.255.0", "", "", tProposalCheck::BadAddress},
        {"no address", "bridge", "0.0.0.0", "255.255.255.0", "", "", tProposalCheck::BadAddress},
        {"network address", "bridge", "192.168.1.0", "255.255.255.0", "", "", tProposalCheck::BadAddress},
        {"broadcast address", "bridge", "192.168.1.255", "255.255.255.0", "", "", tProposalCheck::BadAddress},
        {"mask with a hole", "bridge", "192.168.1.2", "255.0.255.0", "", "", tProposalCheck::BadMask},
        {"all-ones mask", "bridge", "192.168.1.2", "255.255.255.255", "", "", tProposalCheck::BadMask},
        {"empty mask", "bridge", "192.168.1.2", "0.0.0.0", "", "", tProposalCheck::BadMask},
        {"bad LAN mask", "gateway", "10.0.0.6", "255.0.0.0", "192.168.1.1", "255.255.0.255",
         tProposalCheck::BadMask},
        {"one network", "gateway", "10.1.2.2", "255.255.0.0", "10.1.1.1", "255.255.0.0",
         tProposalCheck::SameNetwork},
        {"LAN inside WAN", "gateway", "10.0.0.6", "255.0.0.0", "10.1.1.1", "255.255.255.0",
         tProposalCheck::SameNetwork},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Name);
        tLearned l;
        l.mode = QLatin1String(t.Mode);
        l.WANIP = QLatin1String(t.WANIP);
        l.WANMAsk = QLatin1String(t.WANMask);
        l.LANIP = QLatin1String(t.LANIP);
        l.LANMask = QLatin1String(t.LANMask);
        EXPECT_EQ(CheckLearnedProposal(l), t.Check);
        tSetSystem s;
        s.Mode.value = QStringLiteral("router");
        const tSetSystem before = s;
        // A fresh "router" system always differs from the proposal, so any refusal seen below
        // comes from the check and not from equality.
        ASSERT_TRUE(LearnedProposalDiffers(l, s));
        // The proposal is taken only when the check says Valid; otherwise the mode and the network
        // stay as they were.
        EXPECT_EQ(TakeLearnedProposal(l, s), t.Check == tProposalCheck::Valid);
        if (t.Check != tProposalCheck::Valid) {
            EXPECT_EQ(s.Mode.value, before.Mode.value);
            EXPECT_FALSE(AreaDiffers(s.Network, before.Network));
            continue;
        }
        EXPECT_EQ(s.Mode.value, l.mode);
        EXPECT_TRUE(s.Mode.Status.Changed);
        EXPECT_TRUE(s.Network.Status.Changed);
        const bool bridge = l.mode == QLatin1String("bridge");
        // Bridge mode writes the learned WAN address to the bridge and gateway mode writes it to
        // WAN; once taken, the proposal no longer differs.
        EXPECT_EQ(bridge ? s.Network.Bridge.IP.value : s.Network.WAN.IP.value, l.WANIP);
        EXPECT_FALSE(LearnedProposalDiffers(l, s));
    }
}

// The old merge inserted each stored line into the sorted new lines one by one; the single merge
// must give the same file.
TEST(NetlistDownload, SortedUnionEqualsLineByLineInsertion)
{
    // A fixed seed, so each run draws the same 60 rounds.
    std::mt19937 rng(7);
    // The words include case variants ("a|1" and "A|1"), an exact duplicate ("c|1" twice) and
    // lines with and without "|".
    const QStringList words = {"a|1", "A|1", "b|2", "B|3", "c|1", "c|1", "d", "D", "e|x", "f"};
    for (int round = 0; round < 60; ++round) {
        QStringList fresh, stored;
        // The new lines number 0 to 7 and the stored ones 1 to 8, since the second loop also runs
        // at i = 0. New lines are never left empty; "z" is added instead.
        for (int i = rng() % 8; i > 0; --i)
            fresh << words.at(rng() % words.size());
        for (int i = rng() % 8; i >= 0; --i)
            stored << words.at(rng() % words.size());
        if (fresh.isEmpty())
            fresh << QStringLiteral("z");
        // The reference result: sort the new lines case-insensitively with a stable sort, so that
        // their own duplicates stay. Then insert each stored line only where no case-insensitive
        // equal is already present. For example, new {"b|2"} with stored {"B|3", "a|1"} gives
        // {"a|1", "b|2", "B|3"}, while a stored "A|1" beside "a|1" is dropped.
        QStringList expected = fresh;
        const auto less = [](const QString& _a, const QString& _b) {
            return _a.compare(_b, Qt::CaseInsensitive) < 0;
        };
        std::stable_sort(expected.begin(), expected.end(), less);
        for (const QString& line : stored) {
            const auto at = std::lower_bound(expected.begin(), expected.end(), line, less);
            if (at == expected.end() || at->compare(line, Qt::CaseInsensitive) != 0)
                expected.insert(at, line);
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("netlist_wanin.txt"));
        // The stored lines are written in the device's text form before the merge reads them.
        ASSERT_TRUE(WriteDeviceTextFile(file, stored));
        QStringList list = fresh;
        // The merge replaces the list with the merged lines and writes them to the file; both must
        // equal the reference.
        ASSERT_TRUE(SaveNetListFile(&list, file, true, true));
        EXPECT_EQ(list, expected) << fresh.join(QLatin1Char(' ')).toStdString() << " / "
                                  << stored.join(QLatin1Char(' ')).toStdString();
        QStringList back;
        ASSERT_TRUE(ReadTextFile(file, back));
        EXPECT_EQ(back, expected);
    }
}
