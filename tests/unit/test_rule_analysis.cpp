// The rule analysis against a brute-force enumeration of packets, the smallest list of each class,
// the re-analysis after one edit, and the packet tracer.
#include "../support/kx_settings.h"
#include "analysis/u_analysistexts.h"
#include "analysis/u_packettrace.h"
#include "analysis/u_ruleanalysis.h"
#include "i18n/u_language.h"
#include "settings/u_settings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>

namespace {

// Builds a rule from texts. The arguments come as source IP, destination IP, destination port,
// protocol and action, then the optional source port, source MAC, destination MAC and active flag,
// which default to "ANY", "ANY", "ANY" and "active". This parameter order differs from the order
// of the fields set below.
tPFItem Rule(const char* _src, const char* _dst, const char* _dport, const char* _proto, const char* _action,
             const char* _sport = "ANY", const char* _smac = "ANY", const char* _dmac = "ANY",
             const char* _active = "active")
{
    tPFItem r;
    r.SrcMAC.value = QLatin1String(_smac);
    r.SrcIP.value = QLatin1String(_src);
    r.SrcPort.value = QLatin1String(_sport);
    r.DstMAC.value = QLatin1String(_dmac);
    r.DstIP.value = QLatin1String(_dst);
    r.DstPort.value = QLatin1String(_dport);
    r.Protocol.value = QLatin1String(_proto);
    r.Filter.value = QLatin1String(_action);
    r.Active.value = QLatin1String(_active);
    return r;
}

// SetDefault runs before mode and decline are set, so the given values replace the defaults. Rules
// are appended in the order given, and position 0 is the first rule matched.
tPFWAN2LAN List(const QList<tPFItem>& _rules, const char* _mode = "white", const char* _decline = "drop")
{
    tPFWAN2LAN l;
    l.SetDefault();
    l.Mode.value = QLatin1String(_mode);
    l.DeclineMode.value = QLatin1String(_decline);
    for (const tPFItem& r : _rules)
        l.AppendRule(r);
    return l;
}

// ---- brute force -------------------------------------------------------------------------------
// An independent reading of the rule texts, and every packet of a small universe that holds each
// value the generated rules name and one value none names.

struct tBrutePacket
{
    int SrcMAC, DstMAC, Src, Dst; // indices into the value lists below
    int Proto;                    // 0 ICMP, 1 UDP, 2 TCP
    // Port slots are offset by one so that slot 0 can stand for the portless ICMP packet; slot i
    // then means kPorts[i - 1].
    int SPort, DPort;             // 0: no port (ICMP), else index + 1 into kPorts
};

// The three value lists fix the universe. Their sizes (3 MACs, 5 addresses, 4 ports) must match
// the array bounds of tBruteRule and the loop limits in Universe.
const QStringList kMACs = {QStringLiteral("00-00-00-00-00-01"), QStringLiteral("00-00-00-00-00-02"),
                           QStringLiteral("00-00-00-00-00-09")};
const std::vector<uint32_t> kIPs = {0x0A000000, 0x0A000001, 0x0A000002, 0x0A000003, 0x0A000009};
const std::vector<int> kPorts = {1, 2, 3, 7};

// An empty text and "any" in any letter case both mean that the field matches every value.
bool Any(const QString& _t)
{
    return _t.isEmpty() || _t.compare(QLatin1String("any"), Qt::CaseInsensitive) == 0;
}

bool IPMatch(const QString& _t, uint32_t _ip)
{
    if (Any(_t))
        return true;
    if (_t.contains(QLatin1Char('/'))) {
        const auto subnet = QHostAddress::parseSubnet(_t);
        return QHostAddress(_ip).isInSubnet(subnet);
    }
    // A range "a-b" includes both ends; each end is read as an IPv4 address and compared as an
    // unsigned number.
    if (_t.contains(QLatin1Char('-'))) {
        const QStringList p = _t.split(QLatin1Char('-'));
        return QHostAddress(p[0]).toIPv4Address() <= _ip && _ip <= QHostAddress(p[1]).toIPv4Address();
    }
    return QHostAddress(_t).toIPv4Address() == _ip;
}

// _port 0: an ICMP packet, which has none.
bool PortMatch(const QString& _t, int _port)
{
    if (Any(_t))
        return true;
    // Only "ANY" matches the portless ICMP packet, so a rule naming ICMP together with a port
    // matches nothing.
    if (_port == 0)
        return false;
    // Both "-" and ":" separate a range. A single port splits into one part, so first and last are
    // the same number: "2" matches only 2, while "2:3" matches 2 and 3.
    const QStringList p = _t.split(QRegularExpression(QStringLiteral("[-:]")));
    return p.first().toInt() <= _port && _port <= p.last().toInt();
}

bool MACMatch(QString _t, const QString& _mac)
{
    // The text is taken by value, so its colons can be turned into dashes before a
    // case-insensitive compare; "00:00:00:00:00:02" then matches the second entry of kMACs.
    return Any(_t) || _t.replace(QLatin1Char(':'), QLatin1Char('-')).compare(_mac, Qt::CaseInsensitive) == 0;
}

// A rule read field by field against every value of the universe.
struct tBruteRule
{
    // Holds one flag per value of the universe, filled once in the constructor. Matching a packet
    // is then seven array lookups instead of reading the rule texts again for each of the
    // thousands of packets.
    bool SrcMAC[3], DstMAC[3], Src[5], Dst[5], Proto[3], SPort[5], DPort[5];

    explicit tBruteRule(const tPFItem& _r)
    {
        static const QStringList protos = {QStringLiteral("ICMP"), QStringLiteral("UDP"),
                                           QStringLiteral("TCP")};
        for (int i = 0; i < 3; ++i) {
            SrcMAC[i] = MACMatch(_r.SrcMAC.value, kMACs[i]);
            DstMAC[i] = MACMatch(_r.DstMAC.value, kMACs[i]);
            // Protocol names are compared exactly, so only the upper-case spellings match.
            Proto[i] = Any(_r.Protocol.value) || _r.Protocol.value == protos[i];
        }
        for (int i = 0; i < 5; ++i) {
            Src[i] = IPMatch(_r.SrcIP.value, kIPs[size_t(i)]);
            Dst[i] = IPMatch(_r.DstIP.value, kIPs[size_t(i)]);
            // Slot 0 passes port 0, the ICMP case; slots 1 to 4 pass the ports of kPorts.
            SPort[i] = PortMatch(_r.SrcPort.value, i ? kPorts[size_t(i - 1)] : 0);
            DPort[i] = PortMatch(_r.DstPort.value, i ? kPorts[size_t(i - 1)] : 0);
        }
    }
    bool Matches(const tBrutePacket& _p) const
    {
        return SrcMAC[_p.SrcMAC] && DstMAC[_p.DstMAC] && Src[_p.Src] && Dst[_p.Dst] && Proto[_p.Proto] &&
               SPort[_p.SPort] && DPort[_p.DPort];
    }
};

const std::vector<tBrutePacket>& Universe()
{
    // Built once, on first use. ICMP packets take only port slot 0, while UDP and TCP take slots 1
    // to 4 for each port. The universe therefore holds 225 ICMP packets and 2 × 225 × 16 = 7200
    // others, 7425 in all.
    static const std::vector<tBrutePacket> all = [] {
        std::vector<tBrutePacket> u;
        for (int sm = 0; sm < 3; ++sm)
            for (int dm = 0; dm < 3; ++dm)
                for (int s = 0; s < 5; ++s)
                    for (int d = 0; d < 5; ++d)
                        for (int proto = 0; proto < 3; ++proto)
                            for (int sp = proto ? 1 : 0; sp <= (proto ? 4 : 0); ++sp)
                                for (int dp = proto ? 1 : 0; dp <= (proto ? 4 : 0); ++dp)
                                    u.push_back({sm, dm, s, d, proto, sp, dp});
        return u;
    }();
    return all;
}

QString ActionOf(const tPFItem& _r)
{
    // Any action text other than exactly "ACCEPT" or "REJECT" counts as DROP.
    return _r.Filter.value == QLatin1String("ACCEPT") || _r.Filter.value == QLatin1String("REJECT")
               ? _r.Filter.value
               : QStringLiteral("DROP");
}

// Gives the reference answer. Each rule is checked against every packet of the universe, and a
// rule's class follows from which rules decide the packets it matches, both with it and without
// it.
tRuleAnalysis BruteForce(const tPFRules& _l)
{
    const int n = _l.RuleCount();
    // This is the action when no rule matches: a black list accepts, and otherwise the decline
    // mode chooses REJECT or DROP. An "off" list falls into that branch but never uses it, since
    // each active rule of an off list ends as FilterOff.
    const QString modeAction = _l.Mode.value == QLatin1String("black")           ? QStringLiteral("ACCEPT")
                               : _l.DeclineMode.value == QLatin1String("reject") ? QStringLiteral("REJECT")
                                                                                 : QStringLiteral("DROP");
    std::vector<tBruteRule> rules;
    for (int r = 0; r < n; ++r)
        rules.emplace_back(_l.List[r]);
    // Keeps one bit mask per packet, with bit r set when active rule r matches it. Lists from
    // RandomList hold at most 6 rules, well inside 32 bits. Inactive rules set no bit and so
    // shadow nothing.
    std::vector<uint32_t> masks;
    for (const tBrutePacket& p : Universe()) {
        uint32_t m = 0;
        for (int r = 0; r < n; ++r)
            if (_l.List[r].Active.value == QLatin1String("active") && rules[size_t(r)].Matches(p))
                m |= 1u << r;
        masks.push_back(m);
    }
    // The lowest set bit is the first matching rule, the one that decides the packet. A zero mask
    // is guarded because __builtin_ctz is undefined for it; it yields -1, meaning no rule.
    const auto first = [](uint32_t _m) {
        return _m ? __builtin_ctz(_m) : -1;
    };
    tRuleAnalysis a;
    for (int r = 0; r < n; ++r) {
        const tPFItem& rule = _l.List[r];
        tRuleFinding f;
        if (rule.Active.value != QLatin1String("active")) {
            f.Class = tRuleClass::Inactive;
            a.Rules << f;
            continue;
        }
        // AlwaysOpen is set before the off check, so a FilterOff rule can carry it too. It ignores
        // source port and protocol, so "ANY ANY ANY TCP ACCEPT" counts as always open.
        f.AlwaysOpen = ActionOf(rule) == QLatin1String("ACCEPT") && Any(rule.SrcMAC.value) &&
                       Any(rule.DstMAC.value) && Any(rule.SrcIP.value) && Any(rule.DstIP.value) &&
                       Any(rule.DstPort.value);
        if (_l.Mode.value == QLatin1String("off")) {
            f.Class = tRuleClass::FilterOff;
            a.Rules << f;
            continue;
        }
        const QString act = ActionOf(rule);
        QSet<int> deciders, later;
        bool any = false, covered = true, other = false, changes = false, byMode = false;
        // Runs over each packet that rule r matches. If an earlier rule matches first, that rule
        // decides and is recorded as a decider. Otherwise r decides, and the code notes the rule
        // that would decide without r, or the mode if none would, and whether that outcome would
        // differ.
        for (uint32_t m : masks) {
            if (!(m & (1u << r)))
                continue;
            any = true;
            const int d = first(m);
            // d cannot exceed r because bit r is set; d == r means r itself decides.
            if (d < r) {
                deciders << d;
                other = other || ActionOf(_l.List[d]) != act;
                continue;
            }
            covered = false;
            // With r's bit cleared and no earlier bit set, the lowest remaining bit is the next
            // later rule. For example, mask 0b110 with r = 1 gives w = 2.
            const int w = first(m & ~(1u << r));
            if (w >= 0) {
                changes = changes || ActionOf(_l.List[w]) != act;
                later << w;
            } else {
                changes = changes || modeAction != act;
                byMode = true;
            }
        }
        const auto sorted = [](const QSet<int>& _s) {
            QList<int> l(_s.begin(), _s.end());
            std::sort(l.begin(), l.end());
            return l;
        };
        // The cases run in this order. A rule matching no packet is Redundant with no causes. If
        // earlier rules take every packet, it is Shadowed when some decider acts differently, else
        // Redundant. If it is partly taken by a differing decider, it is Correlated and names only
        // those deciders. If it decides packets but never changes the outcome, it is Redundant,
        // names every decider and later rule, and sets ByMode where the mode took over. Any other
        // rule keeps the finding's default class.
        if (!any) {
            f.Class = tRuleClass::Redundant;
        } else if (covered) {
            f.Class = other ? tRuleClass::Shadowed : tRuleClass::Redundant;
            f.Causes = sorted(deciders);
        } else if (other) {
            f.Class = tRuleClass::Correlated;
            QSet<int> o;
            for (int d : deciders)
                if (ActionOf(_l.List[d]) != act)
                    o << d;
            f.Causes = sorted(o);
        } else if (!changes) {
            f.Class = tRuleClass::Redundant;
            f.Causes = sorted(deciders | later);
            f.ByMode = byMode;
        }
        a.Rules << f;
    }
    return a;
}

tPFItem RandomRule(std::mt19937& _g)
{
    // Repeated entries weight the draw: "ANY" is 2 of the 11 addresses, 3 of the 7 ports and 4 of
    // the 6 MACs, TCP is 2 of the 6 protocols and ACCEPT is 2 of the 4 actions.
    static const char* ips[] = {"ANY",
                                "ANY",
                                "10.0.0.0",
                                "10.0.0.1",
                                "10.0.0.2",
                                "10.0.0.3",
                                "10.0.0.0/31",
                                "10.0.0.2/31",
                                "10.0.0.0/30",
                                "10.0.0.1-10.0.0.2",
                                "10.0.0.0/255.255.255.254"};
    static const char* ports[] = {"ANY", "ANY", "ANY", "1", "2", "1-2", "2:3"};
    static const char* macs[] = {"ANY", "ANY", "ANY", "ANY", "00-00-00-00-00-01", "00:00:00:00:00:02"};
    static const char* protos[] = {"ANY", "ANY", "ICMP", "UDP", "TCP", "TCP"};
    static const char* actions[] = {"ACCEPT", "DROP", "REJECT", "ACCEPT"};
    const auto pick = [&_g](const auto& _a) {
        return _a[std::uniform_int_distribution<size_t>(0, std::size(_a) - 1)(_g)];
    };
    // Nine rules in ten are active, since only a draw of 0 from 0..9 gives "inactive".
    return Rule(pick(ips), pick(ips), pick(ports), pick(protos), pick(actions), pick(ports), pick(macs),
                pick(macs), std::uniform_int_distribution<int>(0, 9)(_g) ? "active" : "inactive");
}

tPFWAN2LAN RandomList(std::mt19937& _g)
{
    static const char* modes[] = {"white", "white", "black", "black", "off"};
    static const char* declines[] = {"drop", "reject"};
    QList<tPFItem> rules;
    // Draws 1 to 6 rules, never none. The edit test's random position is therefore always in
    // range, and the brute-force masks fit in a uint32_t.
    const int n = std::uniform_int_distribution<int>(1, 6)(_g);
    for (int i = 0; i < n; ++i)
        rules << RandomRule(_g);
    // White and black are each drawn 2 times in 5, and off 1 time in 5.
    return List(rules, modes[std::uniform_int_distribution<int>(0, 4)(_g)],
                declines[std::uniform_int_distribution<int>(0, 1)(_g)]);
}

std::string Describe(const tPFRules& _l, const tRuleAnalysis& _got, const tRuleAnalysis& _want)
{
    QString s = QStringLiteral("mode %1/%2\n").arg(_l.Mode.value, _l.DeclineMode.value);
    for (int r = 0; r < _l.RuleCount(); ++r) {
        const tPFItem& i = _l.List[r];
        // Prints one line per rule, numbered from 1, with all nine fields and the class, causes
        // and " mode" mark from both analyses. This text is shown when an assertion fails.
        s += QStringLiteral("%1: %2 %3 %4 %5 %6 %7 %8 %9 %10  got %11 [%12]%13  want %14 [%15]%16\n")
                 .arg(r + 1)
                 .arg(i.SrcMAC.value, i.SrcIP.value, i.SrcPort.value, i.DstMAC.value, i.DstIP.value,
                      i.DstPort.value, i.Protocol.value, i.Filter.value, i.Active.value)
                 .arg(RuleClassKey(_got.Rules[r].Class), RuleNumbers(_got.Rules[r].Causes),
                      _got.Rules[r].ByMode ? QStringLiteral(" mode") : QString(),
                      RuleClassKey(_want.Rules[r].Class), RuleNumbers(_want.Rules[r].Causes),
                      _want.Rules[r].ByMode ? QStringLiteral(" mode") : QString());
    }
    return s.toStdString();
}

} // namespace

TEST(RuleAnalysis, AgreesWithBruteForceOnRandomLists)
{
    // The fixed seed makes every round reproducible, and the failure message names the round, so a
    // failing list can be found again.
    std::mt19937 g(31);
    for (int round = 0; round < 3000; ++round) {
        const tPFWAN2LAN l = RandomList(g);
        const tRuleAnalysis got = AnalyseRules(l);
        const tRuleAnalysis want = BruteForce(l);
        // ASSERT stops at the first list on which the two analyses disagree, so Describe prints
        // just that one list.
        ASSERT_EQ(got.Rules, want.Rules) << "list " << round << "\n" << Describe(l, got, want);
    }
}

TEST(RuleAnalysis, OneEditReanalysedEqualsAWholeAnalysis)
{
    std::mt19937 g(3131);
    for (int round = 0; round < 300; ++round) {
        tPFWAN2LAN l = RandomList(g);
        // The analyser is kept across five edits, so each Edited call starts from the state the
        // previous call left. Its result must still equal a fresh brute force of the whole list.
        tRuleAnalyser a;
        a.Analyse(l);
        for (int edit = 0; edit < 5; ++edit) {
            const int pos = std::uniform_int_distribution<int>(0, l.RuleCount() - 1)(g);
            // The rule at pos is replaced in the list itself before Edited is told which position
            // changed.
            l.List[pos] = RandomRule(g);
            const tRuleAnalysis got = a.Edited(l, pos);
            const tRuleAnalysis want = BruteForce(l);
            ASSERT_EQ(got.Rules, want.Rules) << "list " << round << " edit " << edit << "\n"
                                             << Describe(l, got, want);
        }
    }
}

TEST(RuleAnalysis, SmallestListOfEachClass)
{
    struct tCase
    {
        const char* Name;
        tPFWAN2LAN List;
        // Rule and Causes use positions counted from 0, while the finding texts count rules from
        // 1.
        int Rule; // position
        tRuleClass Class;
        QList<int> Causes;
        bool ByMode = false;
        bool AlwaysOpen = false;
    };
    // Each list is the smallest that yields its class. The single DROP rule gets ByMode because
    // the default white list with drop declines its packets the same way. The single REJECT rule
    // is no finding, because its action differs from the dropping mode.
    const std::vector<tCase> cases = {
        {"shadowed by a wider rule",
         List({Rule("10.0.0.0/24", "ANY", "ANY", "ANY", "DROP"),
               Rule("10.0.0.5", "ANY", "80", "TCP", "ACCEPT")}),
         1,
         tRuleClass::Shadowed,
         {0}},
        {"shadowed by the union of two rules",
         List({Rule("ANY", "ANY", "1-100", "ANY", "DROP"), Rule("ANY", "ANY", "101-200", "ANY", "REJECT"),
               Rule("ANY", "ANY", "50-150", "TCP", "ACCEPT")}),
         2,
         tRuleClass::Shadowed,
         {0, 1}},
        {"redundant behind a rule with the same action",
         List({Rule("10.0.0.0/24", "ANY", "ANY", "ANY", "ACCEPT"),
               Rule("10.0.0.5", "ANY", "ANY", "ANY", "ACCEPT")}),
         1,
         tRuleClass::Redundant,
         {0}},
        {"redundant: the mode declines the same way",
         List({Rule("10.0.0.5", "ANY", "ANY", "ANY", "DROP")}),
         0,
         tRuleClass::Redundant,
         {},
         true},
        {"redundant: a later rule decides the same",
         List({Rule("10.0.0.5", "ANY", "80", "TCP", "ACCEPT"),
               Rule("10.0.0.0/24", "ANY", "ANY", "TCP", "ACCEPT")}),
         0,
         tRuleClass::Redundant,
         {1}},
        {"redundant: ICMP with a port matches nothing",
         List({Rule("ANY", "ANY", "80", "ICMP", "ACCEPT")}),
         0,
         tRuleClass::Redundant,
         {}},
        {"partly shadowed by an overlapping rule",
         List({Rule("10.0.0.0/24", "ANY", "80", "TCP", "DROP"),
               Rule("ANY", "192.168.0.1", "ANY", "TCP", "ACCEPT")}),
         1,
         tRuleClass::Correlated,
         {0}},
        {"partly shadowed: TCP only takes the TCP part",
         List({Rule("ANY", "192.168.0.1", "ANY", "TCP", "DROP"),
               Rule("ANY", "192.168.0.1", "ANY", "ANY", "ACCEPT")}),
         1,
         tRuleClass::Correlated,
         {0}},
        {"the filter is off",
         List({Rule("10.0.0.5", "ANY", "ANY", "ANY", "DROP")}, "off"),
         0,
         tRuleClass::FilterOff,
         {}},
        {"always open, taking effect",
         List({Rule("ANY", "ANY", "ANY", "TCP", "ACCEPT")}),
         0,
         tRuleClass::None,
         {},
         false,
         true},
        {"REJECT is not what a dropping mode does",
         List({Rule("10.0.0.5", "ANY", "ANY", "ANY", "REJECT")}),
         0,
         tRuleClass::None,
         {}},
        {"an inactive rule shadows nothing",
         List({Rule("10.0.0.0/24", "ANY", "ANY", "ANY", "DROP", "ANY", "ANY", "ANY", "inactive"),
               Rule("10.0.0.5", "ANY", "ANY", "ANY", "ACCEPT")}),
         1,
         tRuleClass::None,
         {}},
        {"a MAC rule does not cover the same rule for any MAC",
         List({Rule("10.0.0.5", "ANY", "ANY", "ANY", "DROP", "ANY", "00-11-22-33-44-55"),
               Rule("10.0.0.5", "ANY", "ANY", "ANY", "ACCEPT")}),
         1,
         tRuleClass::Correlated,
         {0}},
    };
    for (const tCase& c : cases) {
        const tRuleAnalysis a = AnalyseRules(c.List);
        const tRuleFinding& f = a.Rules.at(c.Rule);
        EXPECT_EQ(f.Class, c.Class) << c.Name;
        EXPECT_EQ(f.Causes, c.Causes) << c.Name;
        EXPECT_EQ(f.ByMode, c.ByMode) << c.Name;
        EXPECT_EQ(f.AlwaysOpen, c.AlwaysOpen) << c.Name;
    }
}

TEST(RuleAnalysis, FindingTextsNameTheCausingRules)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    // The QCoreApplication is created before SetLanguage is called and lives to the end of the
    // test.
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(SetLanguage(QStringLiteral("EN")));
    const tRuleAnalysis a = AnalyseRules(
        List({Rule("ANY", "ANY", "1-100", "ANY", "DROP"), Rule("ANY", "ANY", "101-200", "ANY", "REJECT"),
              Rule("ANY", "ANY", "50-150", "TCP", "ACCEPT")}));
    // Causes 0 and 1 appear in the text as "rule 1, 2".
    EXPECT_EQ(FindingTexts(a.Rules[2]),
              QStringList{QStringLiteral("Shadowed by rule 1, 2: it can never take effect.")});
    // Only the third rule is a finding. The first drops TCP ports 50–100 that the third would
    // accept, and the second rejects where the mode would drop, so neither is redundant.
    EXPECT_EQ(a.FindingCount(), 1);
    tRuleFinding open;
    open.AlwaysOpen = true;
    // AlwaysOpen alone makes a finding, while a default-built finding is none.
    EXPECT_TRUE(open.IsFinding());
    EXPECT_FALSE(tRuleFinding().IsFinding());
}

namespace {

tSetSystem Device()
{
    tSetSystem s;
    s.Mode.value = QStringLiteral("gateway");
    s.Network.WAN.IP.value = QStringLiteral("10.10.0.10");
    s.Network.WAN.MASK.value = QStringLiteral("255.255.0.0");
    s.Network.LAN.IntF[0].IP.value = QStringLiteral("192.168.0.1");
    s.Network.LAN.IntF[0].MASK.value = QStringLiteral("255.255.255.0");
    s.Packetfilter.WAN2LAN = List({Rule("ANY", "192.168.0.20", "22", "TCP", "ACCEPT"),
                                   Rule("10.10.0.0/16", "192.168.0.0/24", "ANY", "ANY", "REJECT"),
                                   Rule("ANY", "192.168.0.30", "ANY", "ANY", "ACCEPT")});
    // SetDefault runs before black is set, so only the mode differs from the defaults.
    s.Packetfilter.LAN2WAN.SetDefault();
    s.Packetfilter.LAN2WAN.Mode.value = QStringLiteral("black");
    s.NAT.DNAT.WAN2LAN.AppendRule(kxtest::PortForward(QStringLiteral("2222"), QStringLiteral("192.168.0.20"),
                                                      QStringLiteral("22"), QString()));
    tSimpleNATItem one;
    one.WANIP.value = QStringLiteral("10.10.0.30");
    one.LANIP.value = QStringLiteral("192.168.0.30");
    one.Active.value = QStringLiteral("active");
    s.NAT.SimpleNAT.AppendRule(one);
    return s;
}

tPacketText Packet(const char* _src, const char* _dst, const char* _dport, const char* _proto = "TCP")
{
    tPacketText p;
    p.SrcIP = QLatin1String(_src);
    p.DstIP = QLatin1String(_dst);
    // The source port is fixed at 40000 and the MAC fields stay empty, so only the fields passed
    // in vary between cases.
    p.SrcPort = QStringLiteral("40000");
    p.DstPort = QLatin1String(_dport);
    p.Protocol = QLatin1String(_proto);
    return p;
}

} // namespace

TEST(PacketTrace, TranslatesThenFilters)
{
    const tSetSystem s = Device();
    struct tCase
    {
        const char* Name;
        tTraceDirection Direction;
        tPacketText Packet;
        tTranslation Nat;
        const char* FilteredDst;
        int Rule;
        tRuleAction Action;
    };
    const std::vector<tCase> cases = {
        {"port forwarding, then the rule for the translated port", tTraceDirection::WAN2LAN,
         Packet("10.10.5.5", "10.10.0.10", "2222"), tTranslation::PortForward, "192.168.0.20", 0,
         tRuleAction::Accept},
        {"no translation for another port: the second rule", tTraceDirection::WAN2LAN,
         Packet("10.10.5.5", "192.168.0.20", "80"), tTranslation::None, "192.168.0.20", 1,
         tRuleAction::Reject},
        {"1:1 NAT, then its accept rule", tTraceDirection::WAN2LAN, Packet("8.8.8.8", "10.10.0.30", "443"),
         tTranslation::OneToOne, "192.168.0.30", 2, tRuleAction::Accept},
        {"nothing matches: the white mode drops", tTraceDirection::WAN2LAN,
         Packet("8.8.8.8", "192.168.0.99", "1", "UDP"), tTranslation::None, "192.168.0.99", -1,
         tRuleAction::Drop},
        {"ICMP needs no ports", tTraceDirection::WAN2LAN, Packet("10.10.5.5", "192.168.0.7", "", "ICMP"),
         tTranslation::None, "192.168.0.7", 1, tRuleAction::Reject},
        {"the other direction: the black mode accepts", tTraceDirection::LAN2WAN,
         Packet("192.168.0.20", "10.10.0.1", "80"), tTranslation::None, "10.10.0.1", -1, tRuleAction::Accept},
    };
    // Every case must trace without a fault before its translation, filtered destination, rule and
    // action are compared.
    for (const tCase& c : cases) {
        const tTrace t = TracePacket(s, c.Direction, c.Packet);
        EXPECT_EQ(t.Result, tTraceResult::Ok) << c.Name;
        EXPECT_EQ(t.Nat, c.Nat) << c.Name;
        EXPECT_EQ(t.Filtered.DstIP, QLatin1String(c.FilteredDst)) << c.Name;
        EXPECT_EQ(t.Rule, c.Rule) << c.Name;
        EXPECT_EQ(t.Action, c.Action) << c.Name;
    }
}

// Without a WAN address of its own the device forwards no port: the empty address is no wildcard.
TEST(PacketTrace, NoOwnAddressNoPortForwarding)
{
    tSetSystem s = Device();
    s.Network.WAN.IP.value.clear();
    const tTrace t = TracePacket(s, tTraceDirection::WAN2LAN, Packet("10.10.5.5", "10.10.9.9", "2222"));
    EXPECT_EQ(t.Nat, tTranslation::None);
    EXPECT_EQ(t.Filtered.DstIP, QStringLiteral("10.10.9.9"));
    EXPECT_EQ(t.Rule, -1);
    EXPECT_EQ(t.Action, tRuleAction::Drop);
}

TEST(PacketTrace, NamesTheFieldItCannotRead)
{
    const tSetSystem s = Device();
    // Each packet breaks exactly one field: a three-part address, a network instead of a host, an
    // empty port for TCP (ICMP may leave it empty), or an unknown protocol.
    const std::vector<std::pair<tPacketText, tPacketField>> cases = {
        {Packet("10.10.5", "192.168.0.1", "80"), tPacketField::SrcIP},
        {Packet("10.10.5.5", "192.168.0.0/24", "80"), tPacketField::DstIP},
        {Packet("10.10.5.5", "192.168.0.1", ""), tPacketField::DstPort},
        {Packet("10.10.5.5", "192.168.0.1", "80", "GRE"), tPacketField::Protocol},
    };
    for (const auto& [packet, field] : cases) {
        const tTrace t = TracePacket(s, tTraceDirection::WAN2LAN, packet);
        EXPECT_EQ(t.Result, tTraceResult::BadPacket);
        EXPECT_EQ(t.BadField, field);
    }
    // The MAC is checked separately because Packet leaves the MAC fields unset; a three-pair
    // source MAC is reported as SrcMAC.
    tPacketText mac = Packet("10.10.5.5", "192.168.0.1", "80");
    mac.SrcMAC = QStringLiteral("00-11-22");
    EXPECT_EQ(TracePacket(s, tTraceDirection::WAN2LAN, mac).BadField, tPacketField::SrcMAC);
}
