// The column tables of the rule lists: every list reads its rule lines into the fields its table
// names, in the table's letter case, and writes them back so that they read again to the same rule;
// the cell rules an editor uses (validity and the stored form of what was typed); the grid access.
#include "i18n/u_language.h"
#include "settings/u_ruletables.h"
#include "support/kx_text.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct tLineCase
{
    const char* in;                // rule line as the device might send it
    std::vector<const char*> held; // cells in grid order after reading
    const char* out;               // the line written back (position 0)
};

// Reads each line as a block of its own (so a list's feature flags come from that line alone),
// checks the held cells, writes the list, and reads the written line back to a rule that writes the
// same text.
template <typename List, typename Item>
void CheckRoundTrip(const char* _keyword, const tRuleTable<Item>& _table,
                    const std::vector<tLineCase>& _cases)
{
    for (const tLineCase& c : _cases) {
        SCOPED_TRACE(std::string(_keyword) + ":" + c.in);
        List list;
        list.SetDefault();
        int count = 0;
        ASSERT_TRUE(list.ReadFromList(count, {S(_keyword), S(c.in), S(" commit"), S("!")}));
        ASSERT_EQ(list.RuleCount(), 1);
        ASSERT_EQ(static_cast<int>(c.held.size()), _table.ColumnCount());
        for (int k = 0; k < _table.ColumnCount(); ++k)
            EXPECT_EQ(_table.Cell(list.List.at(0), k), S(c.held[k])) << "column " << k;

        QStringList written;
        list.WriteToList(written);
        const QString word = QLatin1Char(' ') + _table.RuleWord() + QLatin1Char(' ');
        const QStringList rules = written.filter(word);
        ASSERT_EQ(rules.size(), 1) << written.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rules.at(0), S(c.out));

        List back;
        back.SetDefault();
        count = 0;
        ASSERT_TRUE(back.ReadFromList(count, written));
        ASSERT_EQ(back.RuleCount(), 1);
        QStringList again;
        back.WriteToList(again);
        EXPECT_EQ(again, written);
    }
}

TEST(RuleColumns, EveryListRoundTripsItsLines)
{
    // Simple NAT: addresses read in lower case, written as held; comment quoted with doubled
    // quotes; the condition is kept as written and, once read, written again.
    CheckRoundTrip<tSimpleNAT>(
        "nat-simple", SimpleNATColumns(),
        {{" rule 5 10.0.0.1 192.168.0.1 \"web \"\"x\"\"\" ACTIVE DI1-High",
          {"10.0.0.1", "192.168.0.1", "web \"x\"", "DI1-High", "active"},
          " rule 0 10.0.0.1 192.168.0.1 \"web \"\"x\"\"\" active DI1-High"},
         {"RULE 1 HOST.A \"\" \"\" Inactive",
          {"host.a", "", "", "", "inactive"},
          " rule 0 host.a \"\" \"\" inactive "},
         {" rule 2 10.0.0.2", {"10.0.0.2", "", "", "", ""}, " rule 0 10.0.0.2 \"\" \"\"  "}});

    CheckRoundTrip<tNetNAT>(
        "nat-net", NetNATColumns(),
        {{" rule 3 10.5.0.0/24 \"net\" Inactive",
          {"10.5.0.0/24", "net", "inactive"},
          " rule 0 10.5.0.0/24 \"net\" inactive"},
         // A tab read from quotes is kept as it is; the check of the whole text refuses it.
         {" rule 0 A-B \"tab\there\"", {"a-b", "tab\there", ""}, " rule 0 a-b \"tab\there\" "}});

    // Port forwarding: addresses, ports and the protocol held in upper case and written in lower
    // case; "ANY" in any spelling; a quoted address keeps its place; the condition as written.
    CheckRoundTrip<tDNATWAN2LAN>(
        "nat-dnat-wanlan", DNATWAN2LANColumns(),
        {{" rule 0 any 1024 8080 Tcp 192.168.0.5 80 \"fwd\" active DI2-Low",
          {"ANY", "1024", "8080", "TCP", "192.168.0.5", "80", "fwd", "DI2-Low", "active"},
          " rule 0 any 1024 8080 tcp 192.168.0.5 80 \"fwd\" active DI2-Low"},
         {" rule 9 \"a b\" \"\" ANY udp stra\xc3\x9f"
          "e \"\" \"\" INACTIVE",
          // "ß" has no capital within Latin-1 and stays as it is.
          {"A B", "", "ANY", "UDP",
           "STRA\xc3\x9f"
           "E",
           "", "", "", "inactive"},
          " rule 0 \"a b\" \"\" any udp stra\xc3\x9f"
          "e \"\" \"\" inactive "}});
    CheckRoundTrip<tDNATLAN2WAN>(
        "nat-dnat-lanwan", DNATLAN2WANColumns(),
        {{" rule 0 192.168.0.7 any 3389 tcp 10.0.0.9 3390 \"rdp\" active",
          {"192.168.0.7", "ANY", "3389", "TCP", "10.0.0.9", "3390", "rdp", "", "active"},
          " rule 0 192.168.0.7 any 3389 tcp 10.0.0.9 3390 \"rdp\" active "},
         {" rule 0 \"x\"\"y\" 1 2 icmp",
          {"X\"Y", "1", "2", "ICMP", "", "", "", "", ""},
          " rule 0 x\"y 1 2 icmp \"\" \"\" \"\"  "}});

    // Packet filter: a MAC source with an empty address keeps every later field in place; option
    // and condition written only once a rule carried them.
    const std::vector<tLineCase> filter = {
        {" rule 0 aa:bb:cc:dd:ee:ff \"\" any ANY 192.168.0.0/24 80-90 Udp accept \"c\" active ftp-helper "
         "none",
         {"AA:BB:CC:DD:EE:FF", "", "ANY", "ANY", "192.168.0.0/24", "80-90", "UDP", "ACCEPT", "c",
          "FTP-HELPER", "none", "active"},
         " rule 0 aa:bb:cc:dd:ee:ff \"\" any any 192.168.0.0/24 80-90 udp accept \"c\" active ftp-helper "
         "none"},
        {" rule 4 ANY 10.1.1.1 ANY ANY 10.2.2.2 443 TCP DROP \"\xc3\xa4 \"\"q\"\"\" Active \"\" DI1-Low",
         {"ANY", "10.1.1.1", "ANY", "ANY", "10.2.2.2", "443", "TCP", "DROP", "\xc3\xa4 \"q\"", "", "DI1-Low",
          "active"},
         " rule 0 any 10.1.1.1 any any 10.2.2.2 443 tcp drop \"\xc3\xa4 \"\"q\"\"\" active \"\" DI1-Low"},
        {" rule 0 ANY",
         {"ANY", "", "", "", "", "", "", "", "", "", "", ""},
         " rule 0 any \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\"   "}};
    CheckRoundTrip<tPFWAN2LAN>("filter-wanlan", PFWAN2LANColumns(), filter);
    CheckRoundTrip<tPFLAN2WAN>("filter-lanwan", PFLAN2WANColumns(), filter);

    CheckRoundTrip<tSR>("ip-route", SRColumns(),
                        {{" ROUTE 1 172.20.0.0 255.255.0.0 10.10.0.1 \"lab\" active",
                          {"172.20.0.0", "255.255.0.0", "10.10.0.1", "lab", "active"},
                          " route 0 172.20.0.0 255.255.0.0 10.10.0.1 \"lab\" active"},
                         {" route 0 \"\" \"\" GW", {"", "", "gw", "", ""}, " route 0 \"\" \"\" gw \"\" "}});
}

TEST(RuleColumns, TokensAsViewsMatchTheLineTokenizer)
{
    // The reader's views must cut a line exactly where the general tokenizer does.
    const char* lines[] = {
        " rule 0 a b c",
        "\trule\t1  \"x y\" z",
        " rule 2 \"open to the end",
        " rule 3 \"a\"b c",
        " rule 4 \"\"\"\" \"\"",
        " rule 5 a\"b \"c\"\"d\"\"\" e",
        " rule 6 \x01x\x1fy ",
        "",
        "   ",
    };
    for (const char* l : lines) {
        const QString line = S(l);
        tLineTokens t;
        t.Scan(line, tLineTokens::kMax);
        const QStringList expected = TokenizeLine(line);
        ASSERT_EQ(t.Size(), expected.size()) << l;
        for (int i = 0; i < t.Size(); ++i)
            EXPECT_EQ(t.Text(i), expected.at(i)) << l << " token " << i;
    }
}

struct tCellCase
{
    const tRuleColumnInfo* column;
    const char* typed;
    bool valid;
    const char* stored; // what the editor stores
};

TEST(RuleColumns, CellValidityAndStoredForm)
{
    const tRuleColumnInfo& port = DNATWAN2LANColumns().Info(1);  // Source Port
    const tRuleColumnInfo& range = PFWAN2LANColumns().Info(2);   // Source Port (ranges)
    const tRuleColumnInfo& ip = SimpleNATColumns().Info(0);      // WAN IP Address, no "ANY"
    const tRuleColumnInfo& ipAny = DNATWAN2LANColumns().Info(0); // Source IP
    const tRuleColumnInfo& net = PFWAN2LANColumns().Info(1);     // Source IP (networks)
    const tRuleColumnInfo& mac = PFWAN2LANColumns().Info(0);     // Source MAC
    const tRuleColumnInfo& proto = DNATWAN2LANColumns().Info(3);
    const tRuleColumnInfo& option = PFWAN2LANColumns().Info(9);
    ASSERT_EQ(port.Check, tCellCheck::Port);
    ASSERT_EQ(range.Check, tCellCheck::PortRange);
    ASSERT_EQ(ip.Check, tCellCheck::IPv4);
    ASSERT_EQ(net.Check, tCellCheck::IPv4Range);
    ASSERT_EQ(mac.Check, tCellCheck::MAC);
    ASSERT_EQ(option.Feature, tRuleFeature::Option);

    const tCellCase cases[] = {
        // ports: 1..65535 or ANY; "0" is stored as ANY, leading zeros go, nothing is clipped
        {&port, "1", true, "1"},
        {&port, "65535", true, "65535"},
        {&port, "080", true, "80"},
        {&port, "0", false, "ANY"},
        {&port, "000", false, "ANY"},
        {&port, "", true, "ANY"},
        {&port, "any", true, "ANY"},
        {&port, "65536", false, "65536"},
        {&port, "70000", false, "70000"},
        {&port, "12a", false, "12a"},
        {&port, "-5", false, "-5"},
        {&port, "80-90", false, "80-90"}, // a single-port column takes no range
        // ranges: both ends in 1..65535 and in order
        {&range, "80-90", true, "80-90"},
        {&range, "80-80", true, "80-80"},
        {&range, "1:65535", true, "1:65535"},
        {&range, "080-0090", true, "80-90"},
        {&range, "90-80", false, "90-80"},
        {&range, "0-80", false, "0-80"},
        {&range, "1-65536", false, "1-65536"},
        {&range, "80-", false, "80-"},
        {&range, "443", true, "443"},
        {&range, "0", false, "ANY"},
        // addresses
        {&ip, "192.168.0.1", true, "192.168.0.1"},
        {&ip, "0.0.0.0", true, "0.0.0.0"},
        {&ip, "256.1.1.1", false, "256.1.1.1"},
        {&ip, "1.2.3", false, "1.2.3"},
        {&ip, "1.2.3.4.5", false, "1.2.3.4.5"},
        {&ip, "1..3.4", false, "1..3.4"},
        {&ip, "1.2.3.4/24", false, "1.2.3.4/24"},
        {&ip, "any", false, "any"}, // 1:1 NAT has no wildcard
        {&ipAny, "aNy", true, "ANY"},
        {&ipAny, "10.0.0.1", true, "10.0.0.1"},
        {&net, "10.0.0.0/24", true, "10.0.0.0/24"},
        {&net, "10.0.0.0/33", false, "10.0.0.0/33"},
        {&net, "10.0.0.0/255.255.255.0", true, "10.0.0.0/255.255.255.0"},
        {&net, "10.0.0.0/255.0.255.0", false, "10.0.0.0/255.0.255.0"},
        {&net, "10.0.0.1-10.0.0.9", true, "10.0.0.1-10.0.0.9"},
        {&net, "10.0.0.9-10.0.0.1", false, "10.0.0.9-10.0.0.1"},
        // MAC addresses: six pairs, one separator throughout
        {&mac, "00-1A-2b-3C-4d-5E", true, "00-1A-2b-3C-4d-5E"},
        {&mac, "00:1a:2b:3c:4d:5e", true, "00:1a:2b:3c:4d:5e"},
        {&mac, "00-1a:2b-3c-4d-5e", false, "00-1a:2b-3c-4d-5e"},
        {&mac, "00-1A-2B-3C-4D", false, "00-1A-2B-3C-4D"},
        {&mac, "00-1G-2B-3C-4D-5E", false, "00-1G-2B-3C-4D-5E"},
        {&mac, "ANY", true, "ANY"},
        // choices in any spelling are stored as listed; their aliases too
        {&proto, "tcp", true, "TCP"},
        {&proto, "sctp", false, "sctp"},
        {&option, "FTP-Helper", true, "FTP-HELPER"},
        {&option, "none", true, "NONE"},
    };
    for (const tCellCase& c : cases) {
        EXPECT_EQ(CellIsValid(*c.column, S(c.typed)), c.valid) << c.typed;
        EXPECT_EQ(NormaliseCell(*c.column, S(c.typed)), S(c.stored)) << c.typed;
    }
}

// Why a cell fails tells the person what to type instead; a passing cell has no fault.
TEST(RuleColumns, CellFaultSaysWhy)
{
    const tRuleColumnInfo& port = DNATWAN2LANColumns().Info(1);
    const tRuleColumnInfo& range = PFWAN2LANColumns().Info(2);
    const tRuleColumnInfo& ip = SimpleNATColumns().Info(0);
    const tRuleColumnInfo& net = PFWAN2LANColumns().Info(1);
    const tRuleColumnInfo& mac = PFWAN2LANColumns().Info(0);
    const tRuleColumnInfo& proto = DNATWAN2LANColumns().Info(3);
    const tRuleColumnInfo& comment = DNATWAN2LANColumns().Info(6);
    const struct
    {
        const tRuleColumnInfo* Column;
        const char* Text;
        tCellFault Fault;
    } cases[] = {
        {&port, "443", tCellFault::None},
        {&port, "", tCellFault::None},
        {&port, "Any", tCellFault::None},
        {&port, "70000", tCellFault::NotPort},
        {&port, "0", tCellFault::NotPort},
        {&port, "80-90", tCellFault::NotPort},
        {&range, "80-90", tCellFault::None},
        {&range, "90-80", tCellFault::PortRangeReversed},
        {&range, "0-5", tCellFault::NotPortRange},
        {&range, "70000", tCellFault::NotPortRange},
        {&range, "80-", tCellFault::NotPortRange},
        {&ip, "1.2.3", tCellFault::NotIPv4},
        {&net, "10.0.0.9-10.0.0.1", tCellFault::NotIPv4Range},
        {&mac, "00-11", tCellFault::NotMAC},
        {&proto, "sctp", tCellFault::NotChoice},
        {&comment, "anything \"at\" all", tCellFault::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellFault(*c.Column, S(c.Text)), c.Fault) << c.Text;
        EXPECT_EQ(CellIsValid(*c.Column, S(c.Text)), c.Fault == tCellFault::None) << c.Text;
    }
}

// Networks are written with their network address under a mask whose ones stand together, and no
// cell holds a character the configuration text cannot hold; the route's network is checked against
// the mask of its own rule.
TEST(RuleColumns, NetworksMasksAndConfigCharacters)
{
    const tRuleColumnInfo& net = PFWAN2LANColumns().Info(1);
    const tRuleColumnInfo& comment = PFWAN2LANColumns().Info(8);
    const tRuleColumnInfo& routeNet = SRColumns().Info(0);
    const tRuleColumnInfo& routeMask = SRColumns().Info(1);
    ASSERT_EQ(routeNet.MaskColumn, 1);
    const struct
    {
        const tRuleColumnInfo* Column;
        const char* Text;
        const char* Mask;
        tCellFault Fault;
    } cases[] = {
        {&net, "192.168.0.0/24", "", tCellFault::None},
        {&net, "192.168.0.0/255.255.255.0", "", tCellFault::None},
        {&net, "192.168.0.1/24", "", tCellFault::HostBitsSet},
        {&net, "192.168.0.1/255.255.255.0", "", tCellFault::HostBitsSet},
        {&net, "192.168.0.1/32", "", tCellFault::None},
        {&net, "0.0.0.0/0", "", tCellFault::None},
        {&net, "192.168.0.1", "", tCellFault::None},
        {&comment, "Pump\u010a!\u010aname Hacked", "", tCellFault::NotConfigText},
        {&comment, "Pumpe \u00c4 \"3\" !#", "", tCellFault::None},
        {&net, "10.0.0.1\u2028", "", tCellFault::NotConfigText},
        {&routeMask, "255.255.0.0", "", tCellFault::None},
        {&routeMask, "0.0.0.0", "", tCellFault::None},
        {&routeMask, "255.0.255.0", "", tCellFault::NotMask},
        {&routeMask, "255.255.0", "", tCellFault::NotMask},
        {&routeNet, "172.20.0.0", "255.255.0.0", tCellFault::None},
        {&routeNet, "172.20.0.5", "255.255.0.0", tCellFault::HostBitsSet},
        {&routeNet, "0.0.0.0", "0.0.0.0", tCellFault::None},
        // A mask that is itself wrong is the mask cell's fault, not the network's.
        {&routeNet, "172.20.0.5", "255.0.255.0", tCellFault::None},
        {&routeNet, "172.20.0.300", "255.255.0.0", tCellFault::NotIPv4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellFault(*c.Column, S(c.Text), S(c.Mask)), c.Fault) << c.Text;
    }
    // Simple NAT rules are identified by their two addresses.
    EXPECT_TRUE(SimpleNATColumns().Info(0).Key && SimpleNATColumns().Info(1).Key);
    EXPECT_FALSE(SimpleNATColumns().Info(2).Key);
}

TEST(RuleColumns, GridEditsTheListThroughItsTable)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(SetLanguage(QStringLiteral("EN")));

    tDNATWAN2LAN list;
    list.SetDefault();
    tRuleGridSource<tDNATWAN2LAN, tDNATItemWAN2LAN> grid(list, DNATWAN2LANColumns());
    ASSERT_EQ(grid.ColumnCount(), 9);
    grid.InsertRule(0);
    grid.InsertRule(0);
    EXPECT_EQ(list.Count, 2);
    grid.SetCell(1, 4, S("192.168.0.9")); // LAN IP
    grid.SetCell(1, 6, S("keep"));        // Comment
    EXPECT_EQ(list.List.at(1).LANIP.value, S("192.168.0.9"));
    EXPECT_EQ(grid.Cell(1, 6), S("keep"));
    grid.RemoveRule(0);
    ASSERT_EQ(list.Count, 1);
    EXPECT_EQ(list.List.at(0).Comment.value, S("keep"));

    // What empty cells show: "ANY", the list default, the comment column's caption.
    const auto& t = DNATWAN2LANColumns();
    const tDNATItemWAN2LAN empty;
    EXPECT_EQ(t.Shown(empty, 0), S("ANY"));
    EXPECT_EQ(t.Shown(empty, 3), S("ANY"));
    EXPECT_EQ(t.Shown(empty, 6), S("Comment"));
    EXPECT_EQ(t.Shown(empty, 7), S("NONE"));
    EXPECT_EQ(PFWAN2LANColumns().Shown(tPFItem(), 7), S("DROP"));

    // Every caption of every table has a text in both languages.
    std::vector<const tRuleColumnInfo*> all;
    auto collect = [&all](const auto& _table) {
        for (int c = 0; c < _table.ColumnCount(); ++c)
            all.push_back(&_table.Info(c));
    };
    collect(SimpleNATColumns());
    collect(NetNATColumns());
    collect(DNATWAN2LANColumns());
    collect(DNATLAN2WANColumns());
    collect(PFWAN2LANColumns());
    collect(PFLAN2WANColumns());
    collect(SRColumns());
    for (const char* lang : {"EN", "DE"}) {
        ASSERT_TRUE(SetLanguage(S(lang)));
        for (const tRuleColumnInfo* c : all) {
            const QString text = ColumnHeader(*c);
            EXPECT_FALSE(text.isEmpty() || text == S(c->HeaderId)) << lang << " " << c->HeaderId;
        }
        for (const char* id : {RuleNumberHeaderId(), RuleButtonsHeaderId()})
            EXPECT_NE(qtTrId(id), S(id)) << lang << " " << id;
    }
    EXPECT_EQ(ColumnHeader(PFWAN2LANColumns().Info(5)), S("Ziel-Port"));
    SetLanguage(QStringLiteral("EN"));
}

} // namespace
