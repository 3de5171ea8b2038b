// The packet filter, both directions: converters, reading, full and changes writing.
#include "../support/kx_settings.h"
#include "settings/u_settings_io.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

tPFItem Rule(const char* _srcIP, const char* _dstPort, const char* _filter = "ACCEPT",
             const char* _comment = "")
{
    return kxtest::TcpRule(S(_srcIP), S("192.168.0.10"), S(_dstPort), S(_comment), S(_filter));
}

// Each row gives a converter pair, its texts in index order and its fallbacks for an index outside
// the table or an unknown text. The fallbacks differ per type: the filter falls back to "DROP" and
// 1, the protocol to "ANY" and -1.
TEST(PF, Converters)
{
    const struct
    {
        QString (*fromIndex)(int);
        int (*fromString)(const QString&);
        std::vector<const char*> table;
        const char* otherIndexText;
        int otherTextIndex;
    } cases[] = {
        {tPFFilter::GetFromIndex, tPFFilter::GetFromString, {"ACCEPT", "DROP", "REJECT"}, "DROP", 1},
        {tPFProtocol::GetFromIndex, tPFProtocol::GetFromString, {"ICMP", "UDP", "TCP"}, "ANY", -1},
        {tPFMode::GetFromIndex, tPFMode::GetFromString, {"white", "black", "off"}, "white", 0},
        {tPFDeclineMode::GetFromIndex, tPFDeclineMode::GetFromString, {"drop", "reject"}, "drop", 0},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < int(c.table.size()); ++i) {
            EXPECT_EQ(c.fromIndex(i), S(c.table[i]));
            EXPECT_EQ(c.fromString(S(c.table[i])), i);
        }
        for (int i : {-1, int(c.table.size()), 99})
            EXPECT_EQ(c.fromIndex(i), S(c.otherIndexText)) << c.table[0] << i;
        for (const char* text : {"", "x", "ANY"})
            EXPECT_EQ(c.fromString(S(text)), c.otherTextIndex) << c.table[0] << text;
        // Comparisons are exact: the other letter case is an unknown text.
        const QString flipped = S(c.table[0]).isUpper() ? S(c.table[0]).toLower() : S(c.table[0]).toUpper();
        EXPECT_EQ(c.fromString(flipped), c.otherTextIndex) << c.table[0];
    }
    EXPECT_EQ(tPFFilter::GetFromString(S("accept")), 1); // the index of "DROP"

    // As with the STP text, only the exact lowercase "active" reads as true.
    EXPECT_EQ(tPFActive::GetFromBool(true), S("active"));
    EXPECT_FALSE(tPFActive::GetFromString(S("ACTIVE")));

    // IsMAC and IsIP return their input when it has the right form and an empty string otherwise;
    // "ANY" is not taken as an IP.
    const char* mac = "00:1b:1b:aa:bb:cc";
    const char* ip = "192.168.0.1";
    EXPECT_EQ(tPFSrcMAC::IsMAC(S(mac)), S(mac));
    EXPECT_EQ(tPFDstMAC::IsMAC(S(ip)), QString());
    EXPECT_EQ(tPFSrcIP::IsIP(S(ip)), S(ip));
    EXPECT_EQ(tPFDstIP::IsIP(S(mac)), QString());
    EXPECT_EQ(tPFSrcIP::IsIP(S("ANY")), QString());
}

// Both directions default to mode white and decline-mode drop with no rules, so "no rule all"
// stands where rule lines would be. Both feature flags start false.
TEST(PF, DefaultsAndFullWriter)
{
    tPF pf;
    pf.WAN2LAN.SetDefault();
    pf.LAN2WAN.SetDefault();
    EXPECT_EQ(Written(pf.WAN2LAN),
              L({"filter-wanlan", " mode white", " decline-mode drop", " no rule all", " commit", "!"}));
    EXPECT_EQ(Written(pf.LAN2WAN),
              L({"filter-lanwan", " mode white", " decline-mode drop", " no rule all", " commit", "!"}));
    EXPECT_FALSE(pf.WAN2LAN.PFOptions);
    EXPECT_FALSE(pf.WAN2LAN.PFCondition);
    EXPECT_EQ(pf.WAN2LAN.ReadOnline(nullptr), 0);

    pf.LAN2WAN.Mode.value = S("black");
    // A rule line holds the list index, then source MAC, IP and port, destination MAC, IP and
    // port, protocol, filter, quoted comment, active state, option and condition. Texts are
    // lowercased except the comment and the condition.
    pf.LAN2WAN.AppendRule(Rule("10.0.0.1", "502", "DROP", "Modbus"));
    pf.LAN2WAN.List[0].Option.value = S("FTP-HELPER");
    pf.LAN2WAN.List[0].Condition.value = S("DI1");
    // Neither options nor conditions are supported: neither is written.
    EXPECT_EQ(Written(pf.LAN2WAN).at(3),
              S(" rule 0 any 10.0.0.1 any any 192.168.0.10 502 tcp drop \"Modbus\" active  "));
    // With both flags set the option is written lowercased and the condition as it is. With the
    // flags clear both slots stay empty, leaving two trailing spaces.
    pf.LAN2WAN.PFOptions = true;
    pf.LAN2WAN.PFCondition = true;
    EXPECT_EQ(Written(pf.LAN2WAN),
              L({"filter-lanwan", " mode black", " decline-mode drop",
                 " rule 0 any 10.0.0.1 any any 192.168.0.10 502 tcp drop \"Modbus\" active ftp-helper DI1",
                 " commit", "!"}));
}

// The keyword matches in any case, and mode lines are read even after the rules. Rule fields are
// upper-cased apart from the comment and condition, while the active state is lowercased. Reading
// stops at "!", leaving count 6, so "filter-wanlan" is not consumed. The rule number in the text
// is ignored: both rules say 9, yet they are stored in order and written back from 0.
TEST(PF, ReaderTakesModesAnywhereAndSetsTheFeatureFlags)
{
    const QStringList text = L(
        {"Filter-LanWan",
         " rule 9 00:1b:1b:aa:bb:cc any Any any 10.0.0.0/8 80 tcp accept \"Web\" ACTIVE Ftp-Helper Di2",
         " rule 9 any 192.168.0.5", " MODE Black", " decline-mode REJECT", " commit", "!", "filter-wanlan"});
    tPFLAN2WAN a;
    a.SetDefault();
    int count = 0;
    EXPECT_TRUE(a.ReadFromList(count, text));
    EXPECT_EQ(count, 6);
    EXPECT_EQ(a.Mode.value, S("black"));
    EXPECT_EQ(a.DeclineMode.value, S("reject"));
    ASSERT_EQ(a.Count, 2);
    const tPFItem& r = a.List.at(0);
    const QString fields[] = {r.SrcMAC.value,  r.SrcIP.value,   r.SrcPort.value,  r.DstMAC.value,
                              r.DstIP.value,   r.DstPort.value, r.Protocol.value, r.Filter.value,
                              r.Comment.value, r.Active.value,  r.Option.value,   r.Condition.value};
    const char* expected[] = {
        "00:1B:1B:AA:BB:CC", "ANY", "ANY", "ANY", "10.0.0.0/8", "80", "TCP", "ACCEPT", "Web", "active",
        "FTP-HELPER",        "Di2"};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(fields[k], S(expected[k])) << k;
    EXPECT_EQ(a.List.at(1).SrcIP.value, S("192.168.0.5"));
    EXPECT_EQ(a.List.at(1).Filter.value, QString()); // missing tokens read as empty
    // Both flags are set because the first rule carries an option and a condition.
    EXPECT_TRUE(a.PFOptions);
    EXPECT_TRUE(a.PFCondition);
    EXPECT_EQ(
        Written(a).at(3),
        S(" rule 0 00:1b:1b:aa:bb:cc any any any 10.0.0.0/8 80 tcp accept \"Web\" active ftp-helper Di2"));

    // The other direction's keyword is not this one's; an empty option leaves only the condition flag.
    tPFWAN2LAN b;
    b.SetDefault();
    count = 0;
    // Returns false since the list opens with the other direction's keyword.
    EXPECT_FALSE(b.ReadFromList(count, text));
    count = 0;
    // The eight placeholder tokens fill the fields up to the filter. The quoted empty option reads
    // as empty, so only PFCondition is set.
    b.ReadFromList(count, L({"filter-wanlan", " rule 0 a b c d e f g h \"\" active \"\" DI1", "!"}));
    EXPECT_FALSE(b.PFOptions);
    EXPECT_TRUE(b.PFCondition);
    EXPECT_EQ(b.List.at(0).Condition.value, S("DI1"));
}

// The device copy holds r0, r1 and r2 under the default modes, and the writer always starts with
// the block keyword. When anything differs it adds changed mode lines and " no rule 2" for a
// dropped last rule, or " no rule all" when none remain. A changed rule gets a full line at its
// index. The block then ends with "commit", without a leading space, and "!".
TEST(PF, ChangesWriter)
{
    const tPFItem r0 = Rule("10.0.0.1", "80");
    const tPFItem r1 = Rule("10.0.0.2", "443");
    const tPFItem r2 = Rule("10.0.0.3", "22", "REJECT");
    struct
    {
        const char* name;
        const char* mode;
        const char* declineMode;
        QList<tPFItem> project;
        QStringList expected;
    } cases[] = {
        {"unchanged", "white", "drop", {r0, r1, r2}, L({"filter-lanwan"})},
        {"decline mode",
         "white",
         "reject",
         {r0, r1, r2},
         L({"filter-lanwan", " decline-mode reject", "commit", "!"})},
        {"mode and last rule removed",
         "off",
         "drop",
         {r0, r1},
         L({"filter-lanwan", " mode off", " no rule 2", "commit", "!"})},
        {"all removed", "white", "drop", {}, L({"filter-lanwan", " no rule all", "commit", "!"})},
        {"rule 2 changed",
         "white",
         "drop",
         {r0, r1, r0},
         L({"filter-lanwan", " rule 2 any 10.0.0.1 any any 192.168.0.10 80 tcp accept \"\" active  ",
            "commit", "!"})},
    };
    for (const auto& c : cases) {
        tSettings onl;
        tPFLAN2WAN& dev = onl.System.Packetfilter.LAN2WAN;
        dev.SetDefault();
        for (const tPFItem& r : {r0, r1, r2})
            dev.AppendRule(r);
        tPFLAN2WAN a;
        a.SetDefault();
        a.Mode.value = S(c.mode);
        a.DeclineMode.value = S(c.declineMode);
        for (const tPFItem& r : c.project)
            a.AppendRule(r);
        // DiffersFrom is taken before writing, since the write brings the device copy up to date.
        const bool differ = a.DiffersFrom(dev);
        QStringList out;
        a.WriteChangesToList(out, &onl);
        EXPECT_EQ(out, c.expected) << c.name;
        // A difference shows as exactly more than the keyword line.
        EXPECT_EQ(differ, out.size() > 1) << c.name;
        EXPECT_FALSE(a.DiffersFrom(dev)) << c.name; // the device's copy was brought up to date
    }
}

// The device has both flags false. Before comparing, the writer empties each rule's option and
// condition whose flag is clear on the project, so they cause no line and are gone from the
// project copy afterwards.
TEST(PF, UnsupportedOptionsAndConditionsAreClearedBeforeComparing)
{
    tSettings onl;
    onl.System.Packetfilter.WAN2LAN.SetDefault();
    onl.System.Packetfilter.WAN2LAN.AppendRule(Rule("10.0.0.1", "21"));
    tPFWAN2LAN a = onl.System.Packetfilter.WAN2LAN;
    a.List[0].Option.value = S("FTP-HELPER");
    a.List[0].Condition.value = S("DI1");
    QStringList out;
    a.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"filter-wanlan"}));
    EXPECT_EQ(a.List.at(0).Option.value, QString());
    EXPECT_EQ(a.List.at(0).Condition.value, QString());

    // A device with conditions but without options: the condition keeps its own place on the line.
    a.PFCondition = true;
    a.List[0].Option.value = S("FTP-HELPER");
    a.List[0].Condition.value = S("DI1");
    out.clear();
    a.WriteChangesToList(out, &onl);
    // Keyword, rule line, "commit" and "!".
    ASSERT_EQ(out.size(), 4);
    // With PFOptions still false the option is cleared and written as "", which keeps the
    // condition in its place.
    EXPECT_EQ(out.at(1), S(" rule 0 any 10.0.0.1 any any 192.168.0.10 21 tcp accept \"\" active \"\" DI1"));
    tPFWAN2LAN back;
    back.SetDefault();
    int count = 0;
    // Reading back gives an empty option and condition DI1, and leaves PFOptions false.
    back.ReadFromList(count, L({"filter-wanlan", out.at(1).toUtf8().constData(), "!"}));
    EXPECT_EQ(back.List.at(0).Option.value, QString());
    EXPECT_EQ(back.List.at(0).Condition.value, S("DI1"));
    EXPECT_FALSE(back.PFOptions);
}

TEST(PF, EmptyAddressFieldsRoundTrip)
{
    // A view fills the MAC or the IP from one input (IsMAC/IsIP), leaving the other empty.
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    tPFItem r = Rule("", "80");
    // A MAC text yields itself from IsMAC and an empty string from IsIP, and the destination MAC
    // is then cleared too.
    r.SrcMAC.value = tPFSrcMAC::IsMAC(S("00:11:22:33:44:55"));
    r.SrcIP.value = tPFSrcIP::IsIP(S("00:11:22:33:44:55"));
    r.DstMAC.value.clear();
    s.Packetfilter.WAN2LAN.AppendRule(r);
    s.Packetfilter.WAN2LAN.DeclineMode.value = S("reject");
    QStringList first;
    // The full write and read keep the empty address fields empty, and a second write matches the
    // first.
    WriteSettingsToList(s, first);
    tSetSystem back;
    ReadSettingsFromList(first, back);
    ASSERT_EQ(back.Packetfilter.WAN2LAN.Count, 1);
    const tPFItem& b = back.Packetfilter.WAN2LAN.List.at(0);
    EXPECT_EQ(b.SrcMAC.value, S("00:11:22:33:44:55"));
    EXPECT_EQ(b.SrcIP.value, QString());
    EXPECT_EQ(b.DstMAC.value, QString());
    EXPECT_EQ(b.DstIP.value, S("192.168.0.10"));
    EXPECT_EQ(back.Packetfilter.WAN2LAN.DeclineMode.value, S("reject"));
    QStringList second;
    WriteSettingsToList(back, second);
    EXPECT_EQ(second, first);
}

} // namespace
