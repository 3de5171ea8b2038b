// The shared rule-list mechanism: rule lines that read back field for field, the framing of the
// changes writer, and lists of ten thousand rules through every list area.
#include "settings/u_settings_io.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleLine, KeepsEveryFieldAtItsPlaceWhenReadBack)
{
    struct
    {
        const char* f0;
        const char* f1;
        const char* comment;
        const char* f3;
        const char* f4;
        const char* line;
    } cases[] = {
        {"a", "b", "c", "d", "e", " rule 7 a b \"c\" d e"},
        {"a", "b", "", "d", "", " rule 7 a b \"\" d "},         // empty last field: trailing space
        {"a", "b", "c", "", "", " rule 7 a b \"c\"  "},         // empty fields at the end stay empty
        {"", "b", "c", "d", "e", " rule 7 \"\" b \"c\" d e"},   // an empty field before others
        {"a", "", "c", "", "e", " rule 7 a \"\" \"c\" \"\" e"}, // ... anywhere
        {"a b", "\"q", "say \"x\"", "d", "e f", " rule 7 \"a b\" \"\"\"q\" \"say \"\"x\"\"\" d \"e f\""},
        // Control characters are kept (never made spaces); the check of the text refuses them.
        {"a\tb", "b\nc", "x\ry", "d", "e", " rule 7 \"a\tb\" \"b\nc\" \"x\ry\" d e"},
        {"a\"b", "b", "c", "d", "e", " rule 7 a\"b b \"c\" d e"}, // a quote inside a bare token is plain
    };
    for (const auto& c : cases) {
        const QString line = RuleLine(QLatin1String("rule"), 7,
                                      {{S(c.f0)}, {S(c.f1)}, {S(c.comment), true}, {S(c.f3)}, {S(c.f4)}});
        EXPECT_EQ(line, S(c.line)) << c.line;
        const QStringList t = TokenizeLine(line);
        const QStringList expected = {S(c.f0), S(c.f1), S(c.comment), S(c.f3), S(c.f4)};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(RuleToken(t, k), expected.at(k)) << c.line << " field " << k;
        EXPECT_EQ(CheckConfigText({line}) == tConfigTextResult::Ok, !S(c.line).contains(QLatin1Char('\t')))
            << c.line;
    }
}

TEST(RuleLine, ActiveSwitchConverters)
{
    EXPECT_EQ(tActiveValue::GetFromBool(true), S("active"));
    EXPECT_EQ(tActiveValue::GetFromBool(false), S("inactive"));
    for (const char* text : {"inactive", "Active", "ACTIVE", "", "on", " active"})
        EXPECT_FALSE(tActiveValue::GetFromString(S(text))) << text;
    EXPECT_TRUE(tActiveValue::GetFromString(S("active")));
}

TEST(RuleList, CountIsNeverTrustedBeyondTheList)
{
    // A count that runs ahead of the list (a caller's slip) must not read past the rules.
    tSR sr;
    sr.SetDefault();
    tSRItem r;
    r.NetIP.value = S("10.0.0.0");
    sr.AppendRule(r);
    sr.Count = 5;
    QStringList out;
    sr.WriteToList(out);
    EXPECT_EQ(out.size(), 4);
    tSettings onl;
    onl.System.Staticroutes.SetDefault();
    onl.System.Staticroutes.Count = 3; // device copy claims rules it does not hold
    out.clear();
    sr.WriteChangesToList(out, &onl);
    EXPECT_EQ(out.at(0), S("ip-route"));
    EXPECT_EQ(out.size(), 4); // keyword, route 0, " commit", "!"
    EXPECT_EQ(onl.System.Staticroutes.RuleCount(), 1);
}

TEST(RuleList, ChangesFrameClosesOnlyWhatItOpened)
{
    // A list that writes its keyword on demand adds nothing when nothing changed, also into a
    // list that already holds lines of another area.
    tSettings onl;
    onl.System.NAT.SimpleNAT.SetDefault();
    tSimpleNAT nat;
    nat.SetDefault();
    QStringList out = L({"mode gateway", "!"});
    nat.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"mode gateway", "!"}));

    // A list whose keyword always stands closes as soon as the output holds more than one line.
    onl.System.NAT.DNAT.LAN2WAN.SetDefault();
    tDNATLAN2WAN dnat;
    dnat.SetDefault();
    out.clear();
    dnat.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"nat-dnat-lanwan"}));
    out = L({"nat-dnat-wanlan", "commit", "!"});
    dnat.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"nat-dnat-wanlan", "commit", "!", "nat-dnat-lanwan", "commit", "!"}));
}

// Ten thousand rules in every list area: whole write, read back, write again, and changes writes
// that rewrite or remove every rule. Built so that every step is linear (appends only, one pass).
TEST(RuleList, TenThousandRulesInEveryList)
{
    constexpr int kRules = 10000;
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    for (int i = 0; i < kRules; ++i) {
        const QString n = QString::number(i);
        tSimpleNATItem sn;
        sn.WANIP.value = S("10.1.0.") + n;
        sn.LANIP.value = S("192.168.0.") + n;
        sn.Comment.value = S("rule ") + n;
        sn.Active.value = S("active");
        s.NAT.SimpleNAT.AppendRule(sn);
        tNetNATItem nn;
        nn.VIPRange.value = S("10.2.0.0/24");
        nn.Active.value = S("inactive");
        s.NAT.NetworkNAT.AppendRule(nn);
        tDNATItemWAN2LAN dw;
        dw.SrcIP.value = S("ANY");
        dw.SrcPort.value = S("ANY");
        dw.WANPort.value = n;
        dw.Protocol.value = S("TCP");
        dw.LANIP.value = S("192.168.0.5");
        dw.LANPort.value = n;
        dw.Active.value = S("active");
        s.NAT.DNAT.WAN2LAN.AppendRule(dw);
        tDNATItemLAN2WAN dl;
        dl.SrcIP.value = S("192.168.0.") + n;
        dl.Protocol.value = S("UDP");
        dl.Active.value = S("active");
        s.NAT.DNAT.LAN2WAN.AppendRule(dl);
        tPFItem pf;
        pf.SrcMAC.value = S("ANY");
        pf.SrcIP.value = S("10.0.0.") + n;
        pf.Filter.value = S("ACCEPT");
        pf.Protocol.value = S("TCP");
        pf.Active.value = S("active");
        s.Packetfilter.WAN2LAN.AppendRule(pf);
        s.Packetfilter.LAN2WAN.AppendRule(pf);
        tSRItem sr;
        sr.NetIP.value = S("10.3.0.0");
        sr.NetMask.value = S("255.255.0.0");
        sr.Gateway.value = S("192.168.0.") + n;
        sr.Active.value = S("active");
        s.Staticroutes.AppendRule(sr);
    }
    QStringList first;
    WriteSettingsToList(s, first);
    tSetSystem back;
    ReadSettingsFromList(first, back);
    for (int count : {back.NAT.SimpleNAT.Count, back.NAT.NetworkNAT.Count, back.NAT.DNAT.WAN2LAN.Count,
                      back.NAT.DNAT.LAN2WAN.Count, back.Packetfilter.WAN2LAN.Count,
                      back.Packetfilter.LAN2WAN.Count, back.Staticroutes.Count})
        EXPECT_EQ(count, kRules);
    QStringList second;
    WriteSettingsToList(back, second);
    EXPECT_EQ(second, first);

    // Against an empty device every rule is new; then removing all but one removes every position.
    tSettings onl;
    SetDefaultDeviceAreas(onl.System);
    QStringList out;
    back.Packetfilter.WAN2LAN.WriteChangesToList(out, &onl);
    EXPECT_EQ(out.size(), kRules + 3); // keyword, rules, "commit", "!"
    back.Packetfilter.WAN2LAN.List.resize(1);
    back.Packetfilter.WAN2LAN.Count = 1;
    out.clear();
    back.Packetfilter.WAN2LAN.WriteChangesToList(out, &onl);
    EXPECT_EQ(out.size(), kRules - 1 + 3);
    EXPECT_EQ(out.at(1), S(" no rule 1"));
    EXPECT_EQ(out.at(out.size() - 3), S(" no rule 9999"));
    EXPECT_EQ(onl.System.Packetfilter.WAN2LAN.Count, 1);
}

} // namespace
