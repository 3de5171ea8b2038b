// The NAT areas: source NAT switches, 1:1 NAT, network NAT and port forwarding both ways.
#include "settings/u_settings_io.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

// Builds a 1:1 NAT rule. By default the comment is empty, the rule is "active" and it has no
// condition.
tSimpleNATItem SN(const char* _wan, const char* _lan, const char* _comment = "",
                  const char* _active = "active", const char* _condition = "")
{
    tSimpleNATItem r;
    r.WANIP.value = S(_wan);
    r.LANIP.value = S(_lan);
    r.Comment.value = S(_comment);
    r.Active.value = S(_active);
    r.Condition.value = S(_condition);
    return r;
}

// Builds a port-forwarding rule from any source address and port. The LAN port copies the WAN
// port.
tDNATItemWAN2LAN DW(const char* _wanPort, const char* _lanIP, const char* _protocol = "TCP",
                    const char* _comment = "")
{
    tDNATItemWAN2LAN r;
    r.SrcIP.value = S("ANY");
    r.SrcPort.value = S("ANY");
    r.WANPort.value = S(_wanPort);
    r.LANIP.value = S(_lanIP);
    r.LANPort.value = S(_wanPort);
    r.Protocol.value = S(_protocol);
    r.Comment.value = S(_comment);
    r.Active.value = S("active");
    return r;
}

// Reads _text from its first line with _area's reader; returns the cursor it left.
template <typename Area> int ReadAt0(Area& _area, const QStringList& _text, bool* _result = nullptr)
{
    int count = 0;
    const bool r = _area.ReadFromList(count, _text);
    // The result is optional, so callers that need only the cursor pass nothing.
    if (_result)
        *_result = r;
    return count;
}

// ---- defaults ------------------------------------------------------------------------------

TEST(NAT, DefaultsWriteSwitchesOffAndEmptyLists)
{
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    const tNAT& n = s.NAT;
    // Every NAT area writes its header, its lines, " commit" and "!". Switches default to
    // inactive, and rule lists write " no rule all".
    EXPECT_EQ(Written(n.SNAT), L({"nat-snat", " lan inactive", " wan inactive", " commit", "!"}));
    EXPECT_EQ(Written(n.SimpleNAT), L({"nat-simple", " no rule all", " commit", "!"}));
    EXPECT_EQ(Written(n.NetworkNAT), L({"nat-net", " no rule all", " commit", "!"}));
    EXPECT_EQ(Written(n.DNAT.WAN2LAN), L({"nat-dnat-wanlan", " no rule all", " commit", "!"}));
    EXPECT_EQ(Written(n.DNAT.LAN2WAN), L({"nat-dnat-lanwan", " no rule all", " commit", "!"}));
    // The Condition flags start false.
    EXPECT_FALSE(n.SimpleNAT.Condition);
    EXPECT_FALSE(n.DNAT.WAN2LAN.Condition);
    EXPECT_FALSE(n.DNAT.LAN2WAN.Condition);

    tNAT m = n;
    m.SimpleNAT.AppendRule(SN("1.1.1.1", "2.2.2.2", "", "active", "DI1"));
    m.SimpleNAT.Condition = true;
    // SetDefault clears the rules, resets Count to 0 and lowers Condition.
    m.SimpleNAT.SetDefault();
    EXPECT_EQ(m.SimpleNAT.Count, 0);
    EXPECT_TRUE(m.SimpleNAT.List.isEmpty());
    EXPECT_FALSE(m.SimpleNAT.Condition);
    tSNAT sn;
    // ReadOnline with a null pointer gives 0 for every NAT area, unlike the device and mode areas,
    // which give 1.
    EXPECT_EQ(sn.ReadOnline(nullptr), 0);
    EXPECT_EQ(m.SimpleNAT.ReadOnline(nullptr), 0);
    EXPECT_EQ(m.NetworkNAT.ReadOnline(nullptr), 0);
    EXPECT_EQ(m.DNAT.WAN2LAN.ReadOnline(nullptr), 0);
    EXPECT_EQ(m.DNAT.LAN2WAN.ReadOnline(nullptr), 0);
}

// ---- source NAT ----------------------------------------------------------------------------

TEST(SNAT, ReaderConvertersAndFullWriter)
{
    tSNAT a;
    a.SetDefault();
    bool recognised = false;
    const int cursor =
        ReadAt0(a, L({"NAT-SNAT", " LAN Active", " other x", "wan", "!", "nat-snat"}), &recognised);
    EXPECT_TRUE(recognised);
    EXPECT_EQ(cursor, 4);
    // The "lan" line fills WAN2LAN, and the "wan" line fills LAN2WAN.
    EXPECT_EQ(a.WAN2LAN.value, S("active"));
    EXPECT_EQ(a.LAN2WAN.value, QString()); // a value missing from a block line reads as empty
    // The empty value is written as " wan " with a trailing space.
    EXPECT_EQ(Written(a), L({"nat-snat", " lan active", " wan ", " commit", "!"}));

    tSNAT b;
    b.SetDefault();
    // A different header is refused. The cursor stays at 0 and the values stay at their defaults.
    EXPECT_EQ(ReadAt0(b, L({"nat-simple", " lan active", "!"}), &recognised), 0);
    EXPECT_FALSE(recognised);
    EXPECT_EQ(b.WAN2LAN.value, S("inactive"));

    EXPECT_EQ(tSNAT::GetFromBool(true), S("active"));
    EXPECT_EQ(tSNAT::GetFromBool(false), S("inactive"));
    EXPECT_TRUE(tSNAT::GetFromString(S("active")));
    // GetFromString wants the exact lower-case "active".
    EXPECT_FALSE(tSNAT::GetFromString(S("Active")));
    // CompareItems compares the values, so "active" and "inactive" differ.
    EXPECT_TRUE(tSNAT::CompareItems(a.WAN2LAN, a.WAN2LAN));
    EXPECT_FALSE(tSNAT::CompareItems(a.WAN2LAN, b.WAN2LAN));
}

TEST(SNAT, ChangesWriter)
{
    tSettings onl;
    onl.System.NAT.SNAT.SetDefault();
    tSNAT a;
    a.SetDefault();
    QStringList out;
    // An equal online copy gives nothing, and so does a null pointer.
    a.WriteChangesToList(out, &onl);
    a.WriteChangesToList(out, nullptr);
    EXPECT_TRUE(out.isEmpty());

    a.LAN2WAN.value = S("active");
    a.WriteChangesToList(out, &onl);
    // Only the changed switch is sent. Its line is indented, but "commit" is not, unlike the full
    // writer's " commit".
    EXPECT_EQ(out, L({"nat-snat", " wan active", "commit", "!"}));
    EXPECT_EQ(onl.System.NAT.SNAT.LAN2WAN.value, S("active"));
    // The online copy was updated, so the area no longer differs from it.
    EXPECT_FALSE(a.DiffersFrom(onl.System.NAT.SNAT));

    // Both switches; the block goes after what the list already held.
    a.WAN2LAN.value = S("active");
    a.LAN2WAN.value = S("inactive");
    out = L({"mode gateway", "!"});
    a.WriteChangesToList(out, &onl);
    // Both switches now differ from the online copy, so both lines go out, lan first. The block is
    // appended after the existing lines.
    EXPECT_EQ(out, L({"mode gateway", "!", "nat-snat", " lan active", " wan inactive", "commit", "!"}));
    out.clear();
    a.WriteChangesToList(out, &onl);
    // A repeat call finds nothing left to send.
    EXPECT_TRUE(out.isEmpty());
}

// ---- 1:1 NAT -------------------------------------------------------------------------------

TEST(SimpleNAT, ReaderTakesRulesInOrderWhateverTheirPositions)
{
    // The text has a mixed-case header and a rule numbered 5 with a quoted comment, ACTIVE and a
    // condition. It also has a rule with a non-numeric position and missing fields, an unknown
    // line, a rule numbered 1, " commit", "!" and the next block's header.
    const QStringList text =
        L({"Nat-Simple", " rule 5 10.0.0.1 192.168.0.1 \"Web Server\" ACTIVE DI1&DI2", " RULE x A.B.C.D",
           " unknown 1 2 3", " rule 1 10.0.0.3 10.1.1.3 \"\" inactive", " commit", "!", "nat-net"});
    tSimpleNAT a;
    a.SetDefault();
    a.AppendRule(SN("old", "old")); // reading replaces what was held
    bool recognised = false;
    // The cursor stops on the "!" at index 6.
    EXPECT_EQ(ReadAt0(a, text, &recognised), 6);
    EXPECT_TRUE(recognised);
    // Three rules are kept in text order. The numbers after "rule" play no part, and the rule held
    // before is gone.
    ASSERT_EQ(a.Count, 3);
    ASSERT_EQ(a.List.size(), 3);
    EXPECT_TRUE(tSimpleNAT::CompareItems(a.List.at(0),
                                         SN("10.0.0.1", "192.168.0.1", "Web Server", "active", "DI1&DI2")));
    // "A.B.C.D" is lower-cased, and the missing fields are empty.
    EXPECT_TRUE(tSimpleNAT::CompareItems(a.List.at(1), SN("a.b.c.d", "", "", "", "")));
    EXPECT_TRUE(tSimpleNAT::CompareItems(a.List.at(2), SN("10.0.0.3", "10.1.1.3", "", "inactive", "")));
    // Reading a rule that has a condition raises the area's Condition flag.
    EXPECT_TRUE(a.Condition);
    // Rules are renumbered from 0, and the condition keeps its case. Empty fields still take their
    // places, leaving quotes or trailing spaces as shown.
    EXPECT_EQ(Written(a),
              L({"nat-simple", " rule 0 10.0.0.1 192.168.0.1 \"Web Server\" active DI1&DI2",
                 " rule 1 a.b.c.d \"\" \"\"  ", " rule 2 10.0.0.3 10.1.1.3 \"\" inactive ", " commit", "!"}));

    // An empty block empties the list and reports that nothing followed.
    EXPECT_EQ(ReadAt0(a, L({"nat-simple", "!"}), &recognised), 1);
    EXPECT_FALSE(recognised);
    EXPECT_EQ(a.Count, 0);
    EXPECT_TRUE(a.Condition); // only SetDefault lowers the flag
}

TEST(SimpleNAT, ChangesWriterByPosition)
{
    const tSimpleNATItem r0 = SN("10.0.0.1", "192.168.0.1", "a");
    const tSimpleNATItem r1 = SN("10.0.0.2", "192.168.0.2", "b");
    const tSimpleNATItem r2 = SN("10.0.0.3", "192.168.0.3", "c");
    // r1x differs from r1 only in its Active value.
    const tSimpleNATItem r1x = SN("10.0.0.2", "192.168.0.2", "b", "inactive");
    struct
    {
        const char* name;
        QList<tSimpleNATItem> project;
        QList<tSimpleNATItem> device;
        QStringList expected;
    } cases[] = {
        {"unchanged", {r0, r1}, {r0, r1}, {}},
        {"both empty", {}, {}, {}},
        {"all deleted", {}, {r0, r1}, L({"nat-simple", " no rule all", "commit", "!"})},
        {"rule 1 edited",
         {r0, r1x, r2},
         {r0, r1, r2},
         L({"nat-simple", " rule 1 10.0.0.2 192.168.0.2 \"b\" inactive ", "commit", "!"})},
        {"middle deleted",
         {r0, r2},
         {r0, r1, r2},
         L({"nat-simple", " rule 1 10.0.0.3 192.168.0.3 \"c\" active ", " no rule 2", "commit", "!"})},
        {"first of three deleted",
         {r1, r2},
         {r0, r1, r2},
         L({"nat-simple", " rule 0 10.0.0.2 192.168.0.2 \"b\" active ",
            " rule 1 10.0.0.3 192.168.0.3 \"c\" active ", " no rule 2", "commit", "!"})},
        {"appended",
         {r0, r1},
         {r0},
         L({"nat-simple", " rule 1 10.0.0.2 192.168.0.2 \"b\" active ", "commit", "!"})},
    };
    for (const auto& c : cases) {
        tSettings onl;
        // dev is a reference into onl, so the writer's updates to the device copy show up in it.
        tSimpleNAT& dev = onl.System.NAT.SimpleNAT;
        dev.SetDefault();
        for (const tSimpleNATItem& r : c.device)
            dev.AppendRule(r);
        tSimpleNAT a;
        a.SetDefault();
        for (const tSimpleNATItem& r : c.project)
            a.AppendRule(r);
        QStringList out;
        // Rules are compared position by position. Each position where the project differs gets a
        // "rule N" line with the project's rule, and a position only the device has gets "no rule
        // N". An empty project against a non-empty device sends " no rule all", and no difference
        // sends nothing.
        a.WriteChangesToList(out, &onl);
        EXPECT_EQ(out, c.expected) << c.name;
        // The device's copy now holds what the device will hold; nothing is left to send.
        EXPECT_FALSE(a.DiffersFrom(dev)) << c.name;
        out.clear();
        a.WriteChangesToList(out, &onl);
        EXPECT_TRUE(out.isEmpty()) << c.name;
    }
}

TEST(SimpleNAT, ConditionsGoOnlyToDevicesThatSupportThem)
{
    tSettings onl;
    onl.System.NAT.SimpleNAT.SetDefault();
    // The device copy holds the same rule without a condition.
    onl.System.NAT.SimpleNAT.AppendRule(SN("1.1.1.1", "2.2.2.2"));
    tSimpleNAT a;
    a.SetDefault();
    // The project rule carries "DI1", but the area's Condition flag is still false after
    // SetDefault.
    a.AppendRule(SN("1.1.1.1", "2.2.2.2", "", "active", "DI1"));
    ASSERT_FALSE(a.Condition);
    // While the flag is false, the full writer leaves the condition out and ends with a space.
    EXPECT_EQ(Written(a).at(1), S(" rule 0 1.1.1.1 2.2.2.2 \"\" active "));
    QStringList out;
    a.WriteChangesToList(out, &onl); // sends nothing, yet clears the condition
    EXPECT_TRUE(out.isEmpty());
    // The rule's condition is now empty, so it matches the device.
    EXPECT_EQ(a.List.at(0).Condition.value, QString());

    // With the flag raised, the condition is a real difference and is sent.
    a.Condition = true;
    a.List[0].Condition.value = S("DI1");
    a.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"nat-simple", " rule 0 1.1.1.1 2.2.2.2 \"\" active DI1", "commit", "!"}));
    // The sent condition is copied into the device copy.
    EXPECT_EQ(onl.System.NAT.SimpleNAT.List.at(0).Condition.value, S("DI1"));
}

// ---- network NAT ---------------------------------------------------------------------------

TEST(NetNAT, ReadWriteAndCommentOnlyChange)
{
    tNetNAT a;
    a.SetDefault();
    // The rule numbers 3 and 4 play no part, doubled quotes are undone and ACTIVE is lower-cased.
    // A bare " rule 4" gives a default-constructed item.
    ReadAt0(a, L({"nat-net", " rule 3 10.0.0.0/24-10.0.0.99 \"Cell \"\"A\"\"\" ACTIVE", " rule 4", "!"}));
    ASSERT_EQ(a.Count, 2);
    EXPECT_EQ(a.List.at(0).VIPRange.value, S("10.0.0.0/24-10.0.0.99"));
    EXPECT_EQ(a.List.at(0).Comment.value, S("Cell \"A\""));
    EXPECT_EQ(a.List.at(0).Active.value, S("active"));
    EXPECT_TRUE(tNetNAT::CompareItems(a.List.at(1), tNetNATItem()));
    // Rules are renumbered from 0 and the quotes are doubled again.
    EXPECT_EQ(Written(a), L({"nat-net", " rule 0 10.0.0.0/24-10.0.0.99 \"Cell \"\"A\"\"\" active",
                             " rule 1 \"\" \"\" ", " commit", "!"}));

    tSettings onl;
    // The online copy starts identical to the project.
    onl.System.NAT.NetworkNAT = a;
    a.List[0].Comment.value = S("renamed");
    EXPECT_FALSE(a.DiffersFrom(onl.System.NAT.NetworkNAT)); // the comment alone does not mark the area
    QStringList out;
    a.WriteChangesToList(out, &onl); // ... but the changed rule is still sent
    // Only rule 0 goes out, with its new comment.
    EXPECT_EQ(out, L({"nat-net", " rule 0 10.0.0.0/24-10.0.0.99 \"renamed\" active", "commit", "!"}));
    a.List[0].Active.value = S("inactive");
    // A change of Active does mark the area as different.
    EXPECT_TRUE(a.DiffersFrom(onl.System.NAT.NetworkNAT));
}

// ---- port forwarding -----------------------------------------------------------------------

TEST(DNAT, LetterCaseOnReadingAndWriting)
{
    tNAT n;
    int count = 0;
    // The WAN-to-LAN field order is source IP, source port, WAN port, protocol, LAN IP, LAN port,
    // comment, active and condition.
    const QStringList w2l =
        L({"nat-dnat-wanlan", " rule 0 any any 8080 tcp 192.168.0.10 80 \"Web UI\" ACTIVE Di1", "!"});
    n.DNAT.WAN2LAN.SetDefault();
    n.DNAT.WAN2LAN.ReadFromList(count, w2l);
    ASSERT_EQ(n.DNAT.WAN2LAN.Count, 1);
    const tDNATItemWAN2LAN& r = n.DNAT.WAN2LAN.List.at(0);
    // "any" and "tcp" are stored upper-case and ACTIVE lower-case, while the condition "Di1" keeps
    // its case.
    EXPECT_EQ(r.SrcIP.value, S("ANY"));
    EXPECT_EQ(r.SrcPort.value, S("ANY"));
    EXPECT_EQ(r.WANPort.value, S("8080"));
    EXPECT_EQ(r.Protocol.value, S("TCP"));
    EXPECT_EQ(r.LANIP.value, S("192.168.0.10"));
    EXPECT_EQ(r.LANPort.value, S("80"));
    EXPECT_EQ(r.Comment.value, S("Web UI"));
    EXPECT_EQ(r.Active.value, S("active"));
    EXPECT_EQ(r.Condition.value, S("Di1"));
    // A rule with a condition raises the area's flag.
    EXPECT_TRUE(n.DNAT.WAN2LAN.Condition);
    // The writer lower-cases "any" and "tcp" again.
    EXPECT_EQ(Written(n.DNAT.WAN2LAN).at(1),
              S(" rule 0 any any 8080 tcp 192.168.0.10 80 \"Web UI\" active Di1"));

    // The other direction has its own field order: LANPort before the protocol, WANIP and WANPort after.
    count = 0;
    n.DNAT.LAN2WAN.SetDefault();
    n.DNAT.LAN2WAN.ReadFromList(
        count, L({"NAT-DNAT-LANWAN", " rule 0 192.168.0.7 Any 502 Udp 10.0.0.9 1502 \"PLC\" Inactive", "!"}));
    ASSERT_EQ(n.DNAT.LAN2WAN.Count, 1);
    const tDNATItemLAN2WAN& q = n.DNAT.LAN2WAN.List.at(0);
    EXPECT_EQ(q.SrcIP.value, S("192.168.0.7"));
    // "Any" and "Udp" become upper-case, and "Inactive" becomes lower-case.
    EXPECT_EQ(q.SrcPort.value, S("ANY"));
    EXPECT_EQ(q.LANPort.value, S("502"));
    EXPECT_EQ(q.Protocol.value, S("UDP"));
    EXPECT_EQ(q.WANIP.value, S("10.0.0.9"));
    EXPECT_EQ(q.WANPort.value, S("1502"));
    EXPECT_EQ(q.Active.value, S("inactive"));
    // No rule has a condition, so the flag stays false and the written line ends with a space.
    EXPECT_FALSE(n.DNAT.LAN2WAN.Condition);
    EXPECT_EQ(Written(n.DNAT.LAN2WAN).at(1),
              S(" rule 0 192.168.0.7 any 502 udp 10.0.0.9 1502 \"PLC\" inactive "));
}

TEST(DNAT, ChangesWriterAlwaysWritesItsKeyword)
{
    tSettings onl;
    tDNATWAN2LAN& dev = onl.System.NAT.DNAT.WAN2LAN;
    dev.SetDefault();
    // The device holds three rules, for ports 22, 102 and 443.
    for (const char* port : {"22", "102", "443"})
        dev.AppendRule(DW(port, "192.168.0.2"));
    // The project starts as an exact copy of the device.
    tDNATWAN2LAN a = dev;

    QStringList out;
    a.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"nat-dnat-wanlan"})); // nothing to send: the keyword alone, no commit
    // With a null pointer nothing more is added, not even the keyword.
    a.WriteChangesToList(out, nullptr);
    EXPECT_EQ(out.size(), 1);

    // The last rule is dropped, and Count is set by hand to match the shorter list.
    a.List.removeLast();
    a.Count = 2;
    out.clear();
    a.WriteChangesToList(out, &onl);
    // The surplus position 2 is removed by its number.
    EXPECT_EQ(out, L({"nat-dnat-wanlan", " no rule 2", "commit", "!"}));
    // The device copy now holds two rules as well.
    EXPECT_EQ(dev.Count, 2);

    // Rule 0 gets a new protocol and rule 1 a new comment. Each changed rule is sent in full, with
    // the protocol in lower case.
    a.List[0].Protocol.value = S("UDP");
    a.List[1].Comment.value = S("S7");
    out.clear();
    a.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"nat-dnat-wanlan", " rule 0 any any 22 udp 192.168.0.2 22 \"\" active ",
                      " rule 1 any any 102 tcp 192.168.0.2 102 \"S7\" active ", "commit", "!"}));

    // An empty project is compared against a device holding one rule.
    tDNATLAN2WAN b;
    b.SetDefault();
    onl.System.NAT.DNAT.LAN2WAN.SetDefault();
    tDNATItemLAN2WAN r;
    r.Protocol.value = S("TCP");
    onl.System.NAT.DNAT.LAN2WAN.AppendRule(r);
    out.clear();
    b.WriteChangesToList(out, &onl);
    EXPECT_EQ(out, L({"nat-dnat-lanwan", " no rule all", "commit", "!"}));
    // After " no rule all", the device copy is empty.
    EXPECT_EQ(onl.System.NAT.DNAT.LAN2WAN.Count, 0);
}

TEST(DNAT, ComparisonCoversAllNineFields)
{
    const tDNATItemWAN2LAN base = DW("80", "192.168.0.1");
    // Each edit changes one field of a copy. The comma operator assigns and then yields the copy.
    tDNATItemWAN2LAN (*const edits[])(tDNATItemWAN2LAN) = {
        [](tDNATItemWAN2LAN r) { return r.SrcIP.value = S("1.2.3.4"), r; },
        [](tDNATItemWAN2LAN r) { return r.SrcPort.value = S("1"), r; },
        [](tDNATItemWAN2LAN r) { return r.WANPort.value = S("81"), r; },
        [](tDNATItemWAN2LAN r) { return r.LANIP.value = S("192.168.0.9"), r; },
        [](tDNATItemWAN2LAN r) { return r.LANPort.value = S("81"), r; },
        [](tDNATItemWAN2LAN r) { return r.Protocol.value = S("tcp"), r; }, // case-sensitive
        [](tDNATItemWAN2LAN r) { return r.Comment.value = S("x"), r; },
        [](tDNATItemWAN2LAN r) { return r.Condition.value = S("DI1"), r; },
        [](tDNATItemWAN2LAN r) { return r.Active.value = S("inactive"), r; },
    };
    EXPECT_TRUE(tDNATWAN2LAN::CompareItems(base, base));
    for (auto edit : edits) {
        // Each single-field change makes CompareItems false.
        EXPECT_FALSE(tDNATWAN2LAN::CompareItems(base, edit(base)));
        tDNATWAN2LAN a, b;
        a.AppendRule(base);
        b.AppendRule(edit(base));
        // Here even the comment edit makes DiffersFrom true, unlike the network NAT area.
        EXPECT_TRUE(a.DiffersFrom(b));
    }
}

// ---- whole configuration -------------------------------------------------------------------

TEST(NAT, WholeConfigurationRoundTrip)
{
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    s.NAT.SNAT.WAN2LAN.value = S("active");
    // The rules carry doubled quotes in a comment, doubled spaces and a condition.
    s.NAT.SimpleNAT.AppendRule(SN("10.0.0.1", "192.168.0.1", "Line \"4\"", "active", "DI1"));
    s.NAT.SimpleNAT.AppendRule(SN("10.0.0.2", "192.168.0.2", "with  spaces", "inactive"));
    // Raising the flag makes the full writer include the condition.
    s.NAT.SimpleNAT.Condition = true;
    tNetNATItem nn;
    nn.VIPRange.value = S("10.9.0.0/16");
    nn.Active.value = S("active");
    s.NAT.NetworkNAT.AppendRule(nn);
    s.NAT.DNAT.WAN2LAN.AppendRule(DW("443", "192.168.0.3", "TCP", "https"));
    QStringList first;
    WriteSettingsToList(s, first);
    const QString text = first.join(QLatin1Char('\n'));
    // The source NAT block uses the full format with " commit" and is followed directly by
    // nat-simple.
    EXPECT_TRUE(text.contains(S("nat-snat\n lan active\n wan inactive\n commit\n!\nnat-simple\n")));
    // The empty LAN-to-WAN area is still written, with " no rule all".
    EXPECT_TRUE(text.contains(S("nat-dnat-lanwan\n no rule all\n commit\n!")));

    tSetSystem back;
    ReadSettingsFromList(first, back);
    QStringList second;
    WriteSettingsToList(back, second);
    // Reading the text back and writing it again gives the same lines.
    EXPECT_EQ(second, first);
    EXPECT_FALSE(back.NAT.SimpleNAT.DiffersFrom(s.NAT.SimpleNAT));
    EXPECT_FALSE(back.NAT.DNAT.WAN2LAN.DiffersFrom(s.NAT.DNAT.WAN2LAN));
    // The Condition flag comes back from the condition read on a rule.
    EXPECT_TRUE(back.NAT.SimpleNAT.Condition);
    // No port-forwarding rule had a condition, so its flag stays false.
    EXPECT_FALSE(back.NAT.DNAT.WAN2LAN.Condition);
}

} // namespace
