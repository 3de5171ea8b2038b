// The network area: LAN, WAN, bridge, USB and global parts; reading, writing, changes, converters.
#include "settings/u_settings.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

TEST(Network, Defaults)
{
    const tSetNetwork n = Defaulted<tSetNetwork>();
    EXPECT_EQ(n.LAN.IFCount, 1);
    EXPECT_EQ(n.LAN.IntF[0].IP.value, S("192.168.0.1"));
    EXPECT_EQ(n.LAN.IntF[0].MASK.value, S("255.255.255.0"));
    // The three names are joined with nothing between them. Together with HWIFCount 3 and the text
    // test below, "123" pins them as "1", "2" and "3".
    EXPECT_EQ(n.LAN.IntF[0].HWIF[0].value + n.LAN.IntF[0].HWIF[1].value + n.LAN.IntF[0].HWIF[2].value,
              S("123"));
    EXPECT_EQ(n.LAN.IntF[0].HWIFCount, 3);
    EXPECT_EQ(n.WAN.IP.value + S("/") + n.WAN.MASK.value, S("10.10.10.1/255.255.255.0"));
    EXPECT_EQ(n.Bridge.IP.value + S("/") + n.Bridge.MASK.value, S("0.0.0.0/0.0.0.0"));
    EXPECT_EQ(n.Bridge.stp.value, S("active"));
    EXPECT_EQ(n.USB.IP.value + S("/") + n.USB.MASK.value, S("169.254.0.1/255.255.0.0"));
    EXPECT_EQ(n.Global.Gateway.value, S("0.0.0.0"));
    EXPECT_EQ(n.Global.DNS.value, S("8.8.8.8"));
    // Neither global item counts any read line after defaulting.
    EXPECT_EQ(n.Global.Gateway.iCount + n.Global.DNS.iCount, 0);

    // Interfaces 2 and 3 are left as they are.
    tSetNetwork m;
    // Interface 2 is set before SetDefault and checked after it. This shows that SetDefault resets
    // only interface 1, so it cannot be used to clear interfaces 2 and 3.
    m.LAN.IntF[1].IP.value = S("10.0.0.1");
    m.SetDefault();
    EXPECT_EQ(m.LAN.IntF[1].IP.value, S("10.0.0.1"));
}

TEST(Network, DefaultText)
{
    EXPECT_EQ(Written(Defaulted<tSetNetwork>()),
              L({"interface ethernet 1", " hw-interface 1 2 3", " ip address 192.168.0.1 255.255.255.0", "!",
                 "interface ethernet 0", " ip address 10.10.10.1 255.255.255.0", "!", "interface bridge 0",
                 " ip address 0.0.0.0 0.0.0.0", "!", "interface usb 0", " ip address 169.254.0.1 255.255.0.0",
                 "!", "ip name-server 8.8.8.8", "!"}));
}

TEST(Network, LANReader)
{
    // Each case reads one list into a defaulted area. recognised is the reader's result and cursor
    // is the index it leaves in count: 3 for a four-line block, pointing at its "!". ip, mask, hw
    // and hwCount are the expected state of interface n.
    struct
    {
        QStringList list;
        bool recognised;
        int cursor;
        int n; // interface 1..3 that changed, 0 for none
        const char* ip;
        const char* mask;
        const char* hw; // the three names joined with "|"
        int hwCount;
    } cases[] = {
        {L({"interface ethernet 1", " ip address 10.1.1.1 255.0.0.0", " hw-interface 3 1", "!"}), true, 3, 1,
         "10.1.1.1", "255.0.0.0", "3|1|", 2},
        {L({"INTERFACE Ethernet 2", " IP ADDRESS 10.2.2.2 255.255.0.0", " unknown line", "!"}), true, 3, 2,
         "10.2.2.2", "255.255.0.0", "||", 0},
        {L({"interface ethernet 3", " hw-interface ETH1 ETH2 ETH3 ETH4", "!"}), true, 2, 3, "", "",
         "eth1|eth2|eth3", 3},
        {L({"interface ethernet 1", " ip address 10.1.1.1", "!"}), true, 2, 1, "10.1.1.1", "", "1|2|3", 3},
        {L({"interface ethernet 1", " hw-interface", "!"}), true, 2, 1, "192.168.0.1", "255.255.255.0", "||",
         0},
        {L({"interface ethernet 1", "!"}), false, 1, 0, "", "", "", 0},
        {L({"interface ethernet 4", " ip address 1.1.1.1 255.0.0.0", "!"}), false, 0, 0, "", "", "", 0},
        {L({"interface ethernet x", " ip address 1.1.1.1 255.0.0.0", "!"}), false, 0, 0, "", "", "", 0},
        {L({"interface ethernet 0", " ip address 1.1.1.1 255.0.0.0", "!"}), false, 0, 0, "", "", "", 0},
        {L({"interface ethernet", " ip address 1.1.1.1 255.0.0.0", "!"}), false, 0, 0, "", "", "", 0},
        {L({"interface usb 1", " ip address 1.1.1.1 255.0.0.0", "!"}), false, 0, 0, "", "", "", 0},
    };
    // Keywords match in any letter case, unknown inner lines are skipped, and names are lowercased
    // and cut to three. Each line sets only its own fields: an ip line without a mask empties the
    // mask but keeps the names, while a bare hw-interface empties names and count but keeps the
    // address. A block with no inner line is not recognised, yet it moves the cursor to its "!".
    // Numbers outside 1 to 3, a missing number or another interface type leave count at 0.
    for (const auto& c : cases) {
        const std::string what = c.list.join(S("|")).toStdString();
        tSetNetwork n = Defaulted<tSetNetwork>();
        const tSetNetwork before = n;
        int count = 0;
        EXPECT_EQ(n.LAN.ReadFromList(count, c.list), c.recognised) << what;
        EXPECT_EQ(count, c.cursor) << what;
        // Interfaces are numbered 1 to 3 in the text but stored at indexes 0 to 2.
        for (int i = 1; i <= 3; ++i) {
            const tSetNWIF& f = n.LAN.IntF[i - 1];
            if (i != c.n) {
                EXPECT_EQ(f.IP.value, before.LAN.IntF[i - 1].IP.value) << what;
                EXPECT_EQ(f.HWIFCount, before.LAN.IntF[i - 1].HWIFCount) << what;
                continue;
            }
            EXPECT_EQ(f.IP.value, S(c.ip)) << what;
            EXPECT_EQ(f.MASK.value, S(c.mask)) << what;
            EXPECT_EQ(f.HWIF[0].value + S("|") + f.HWIF[1].value + S("|") + f.HWIF[2].value, S(c.hw)) << what;
            EXPECT_EQ(f.HWIFCount, c.hwCount) << what;
        }
        // Even "interface ethernet 0" leaves the WAN part as it was when given to the LAN reader.
        EXPECT_EQ(n.WAN.IP.value, before.WAN.IP.value) << what;
    }
}

// Each case is read through the whole area, so a block must be taken by its own part and ignored
// by the others. Keywords match in any case and a hw-interface line inside the bridge is skipped.
// An address is lowercased and a missing mask reads as empty, so "ABC" gives "abc/".
TEST(Network, AddressBlockReaders)
{
    struct
    {
        QStringList list;
        const char* wan;
        const char* bridge;
        const char* usb;
    } cases[] = {
        {L({"interface ethernet 0", " ip address 1.1.1.1 255.0.0.0", "!"}), "1.1.1.1/255.0.0.0",
         "0.0.0.0/0.0.0.0", "169.254.0.1/255.255.0.0"},
        {L({"Interface Bridge 0", " hw-interface 1 2", " Ip Address 2.2.2.2 255.255.0.0", "!"}),
         "10.10.10.1/255.255.255.0", "2.2.2.2/255.255.0.0", "169.254.0.1/255.255.0.0"},
        {L({"interface usb 0", " ip address ABC", "!"}), "10.10.10.1/255.255.255.0", "0.0.0.0/0.0.0.0",
         "abc/"},
        // Wrong numbers: the block is not recognised and its inner line is no keyword of any part.
        {L({"interface usb 1", " ip address 3.3.3.3 255.0.0.0", "!", "interface bridge 00",
            " ip address 4.4.4.4 255.0.0.0", "!"}),
         "10.10.10.1/255.255.255.0", "0.0.0.0/0.0.0.0", "169.254.0.1/255.255.0.0"},
        // Inner lines in any order, an unclosed block running to the end.
        {L({"interface ethernet 0", " unknown", " ip address 5.5.5.5 255.255.255.252"}),
         "5.5.5.5/255.255.255.252", "0.0.0.0/0.0.0.0", "169.254.0.1/255.255.0.0"},
    };
    for (const auto& c : cases) {
        const std::string what = c.list.join(S("|")).toStdString();
        const tSetNetwork n = ReadArea<tSetNetwork>(c.list);
        EXPECT_EQ(n.WAN.IP.value + S("/") + n.WAN.MASK.value, S(c.wan)) << what;
        EXPECT_EQ(n.Bridge.IP.value + S("/") + n.Bridge.MASK.value, S(c.bridge)) << what;
        EXPECT_EQ(n.USB.IP.value + S("/") + n.USB.MASK.value, S(c.usb)) << what;
        // No block here is a global item, so neither global counter moves.
        EXPECT_EQ(n.Global.Gateway.iCount + n.Global.DNS.iCount, 0) << what;
    }
}

// The global reader keeps the first address it meets and counts every line that carries one. Three
// gateway lines give "gw.example", lowercased, with a count of 3. Lines without an address, "ip
// route" and "mode gateway" are not counted and leave the defaults.
TEST(Network, GlobalReaderTakesTheFirstAndCounts)
{
    struct
    {
        QStringList list;
        const char* gateway;
        int gatewayCount;
        const char* dns;
        int dnsCount;
    } cases[] = {
        {L({"mode gateway", "!"}), "0.0.0.0", 0, "8.8.8.8", 0},
        {L({"ip default-gateway 10.0.0.254", "!", "IP NAME-SERVER 1.1.1.1", "!"}), "10.0.0.254", 1, "1.1.1.1",
         1},
        {L({"ip name-server 1.1.1.1", "!", "ip name-server 9.9.9.9", "!"}), "0.0.0.0", 0, "1.1.1.1", 2},
        {L({"ip default-gateway GW.EXAMPLE", "ip default-gateway 10.0.0.1", "ip default-gateway 10.0.0.2"}),
         "gw.example", 3, "8.8.8.8", 0},
        {L({"ip default-gateway", "!", "ip name-server", "!", "ip route 1.2.3.4", "!"}), "0.0.0.0", 0,
         "8.8.8.8", 0},
    };
    for (const auto& c : cases) {
        const std::string what = c.list.join(S("|")).toStdString();
        const tSetNetwork n = ReadArea<tSetNetwork>(c.list);
        EXPECT_EQ(n.Global.Gateway.value, S(c.gateway)) << what;
        EXPECT_EQ(n.Global.Gateway.iCount, c.gatewayCount) << what;
        EXPECT_EQ(n.Global.DNS.value, S(c.dns)) << what;
        EXPECT_EQ(n.Global.DNS.iCount, c.dnsCount) << what;
    }
    // A single-line item keeps the cursor.
    tSetNWGlobal g;
    g.SetDefault();
    // The cursor starts on the name-server line and stays at 1, since the item is one line and the
    // following "!" is not consumed.
    int count = 1;
    EXPECT_TRUE(g.ReadFromList(count, L({"!", "ip name-server 1.1.1.1", "!"})));
    EXPECT_EQ(count, 1);
}

TEST(Network, GlobalWriterSkipsNoAddressAndClearsLists)
{
    struct
    {
        const char* gateway;
        int gatewayCount;
        const char* dns;
        int dnsCount;
        QStringList expected;
    } cases[] = {
        {"0.0.0.0", 0, "8.8.8.8", 0, L({"ip name-server 8.8.8.8", "!"})},
        {"10.0.0.1", 1, "0.0.0.0", 1, L({"ip default-gateway 10.0.0.1", "!"})},
        {"10.0.0.1", 2, "1.1.1.1", 2,
         L({"no ip default-gateway", "ip default-gateway 10.0.0.1", "!", "no ip name-server",
            "ip name-server 1.1.1.1", "!"})},
        {"0.0.0.0", 3, "0.0.0.0", 3, {}},
    };
    for (const auto& c : cases) {
        tSetNWGlobal g;
        g.Gateway = {S(c.gateway), c.gatewayCount};
        g.DNS = {S(c.dns), c.dnsCount};
        QStringList out;
        g.WriteToList(out);
        EXPECT_EQ(out, c.expected) << c.gateway << " " << c.dns;
    }
}

// The read fills interface 2, so the first write shows that the LAN writer walks only the first
// IFCount interfaces.
TEST(Network, LANWriterFollowsIFCount)
{
    tSetNetwork n = ReadArea<tSetNetwork>(
        L({"interface ethernet 2", " hw-interface 4 5", " ip address 10.2.0.1 255.255.0.0", "!",
           "interface ethernet 1", " hw-interface 1 2", "!"}));
    EXPECT_EQ(n.LAN.IntF[1].IP.value, S("10.2.0.1"));
    QStringList out;
    n.LAN.WriteToList(out);
    // Interface 2 was read but IFCount stays 1; two names leave a trailing space.
    EXPECT_EQ(
        out, L({"interface ethernet 1", " hw-interface 1 2 ", " ip address 192.168.0.1 255.255.255.0", "!"}));

    // Each interface gives four lines (header, names, address, "!"), so IFCount 2 gives 8 lines
    // with interface 2's header at index 4.
    n.LAN.IFCount = 2;
    out.clear();
    n.LAN.WriteToList(out);
    EXPECT_EQ(out.size(), 8);
    EXPECT_EQ(out.at(4), S("interface ethernet 2"));
    for (int bad : {0, -1, 99}) { // a count outside 1..3 never reads beyond the three interfaces
        n.LAN.IFCount = bad;
        out.clear();
        n.LAN.WriteToList(out);
        // A count of 99 is held to the three stored interfaces, giving 3 × 4 = 12 lines; 0 and -1
        // give none.
        EXPECT_EQ(out.size(), bad > 3 ? 12 : 0);
    }
}

TEST(Network, ChangesWriter)
{
    struct Case
    {
        const char* what;
        void (*edit)(tSetNetwork& _mine, tSetNetwork& _device);
        // Which part writes: 0 LAN, 1 WAN, 2 Bridge, 3 USB, 4 Global.
        int part;
        QStringList expected;
    } cases[] = {
        {"nothing changed", [](tSetNetwork&, tSetNetwork&) {}, 4, {}},
        {"bridge mask only", [](tSetNetwork& m, tSetNetwork&) { m.Bridge.MASK.value = S("255.255.255.0"); },
         2, L({"interface bridge 0", " ip address 0.0.0.0 255.255.255.0", "!"})},
        {"WAN address", [](tSetNetwork& m, tSetNetwork&) { m.WAN.IP.value = S("10.10.10.2"); }, 1,
         L({"interface ethernet 0", " ip address 10.10.10.2 255.255.255.0", "!"})},
        {"USB unchanged, WAN changed",
         [](tSetNetwork& m, tSetNetwork&) { m.WAN.IP.value = S("1.1.1.1"); },
         3,
         {}},
        {"LAN port name", [](tSetNetwork& m, tSetNetwork&) { m.LAN.IntF[0].HWIF[2].value = S("4"); }, 0,
         L({"interface ethernet 1", " hw-interface 1 2 4", " ip address 192.168.0.1 255.255.255.0", "!"})},
        {"LAN port count only", [](tSetNetwork& m, tSetNetwork&) { m.LAN.IntF[0].HWIFCount = 2; }, 0,
         L({"interface ethernet 1", " hw-interface 1 2 3", " ip address 192.168.0.1 255.255.255.0", "!"})},
        {"LAN interface 2 beyond IFCount",
         [](tSetNetwork& m, tSetNetwork&) { m.LAN.IntF[1].IP.value = S("1.2.3.4"); },
         0,
         {}},
        {"IP compared case-sensitively",
         [](tSetNetwork& m, tSetNetwork& d) {
             m.USB.IP.value = S("a.b");
             d.USB.IP.value = S("A.B");
         },
         3, L({"interface usb 0", " ip address a.b 255.255.0.0", "!"})},
        {"gateway set", [](tSetNetwork& m, tSetNetwork&) { m.Global.Gateway.value = S("10.10.10.254"); }, 4,
         L({"ip default-gateway 10.10.10.254", "!"})},
        {"gateway removed", [](tSetNetwork&, tSetNetwork& d) { d.Global.Gateway.value = S("10.10.10.254"); },
         4, L({"no ip default-gateway", "!"})},
        {"name server changed", [](tSetNetwork& m, tSetNetwork&) { m.Global.DNS.value = S("9.9.9.9"); }, 4,
         L({"no ip name-server", "ip name-server 9.9.9.9", "!"})},
        {"device holds two name servers", [](tSetNetwork&, tSetNetwork& d) { d.Global.DNS.iCount = 2; }, 4,
         L({"no ip name-server", "ip name-server 8.8.8.8", "!"})},
        {"name server removed", [](tSetNetwork& m, tSetNetwork&) { m.Global.DNS.value = S("0.0.0.0"); }, 4,
         L({"no ip name-server", "!"})},
        {"gateway count alone does not count",
         [](tSetNetwork& m, tSetNetwork& d) {
             m.Global.Gateway.iCount = 1;
             d.Global.Gateway.iCount = 5;
         },
         4,
         {}},
    };
    for (const Case& c : cases) {
        tSettings online;
        // Both sides start from defaults, so only the case's edit can differ.
        online.System.Network.SetDefault();
        tSetNetwork mine = Defaulted<tSetNetwork>();
        c.edit(mine, online.System.Network);
        // The writer is chosen by part inside a lambda so the same call can run twice.
        auto write = [&](QStringList& _out) {
            switch (c.part) {
            case 0:
                mine.LAN.WriteChangesToList(_out, &online);
                break;
            case 1:
                mine.WAN.WriteChangesToList(_out, &online);
                break;
            case 2:
                mine.Bridge.WriteChangesToList(_out, &online);
                break;
            case 3:
                mine.USB.WriteChangesToList(_out, &online);
                break;
            default:
                mine.Global.WriteChangesToList(_out, &online);
                break;
            }
        };
        QStringList out;
        write(out);
        EXPECT_EQ(out, c.expected) << c.what;
        // The device's copy now holds what was written: a second write has nothing to send.
        QStringList again;
        write(again);
        EXPECT_TRUE(again.isEmpty()) << c.what;
        // Nothing is written without the device's copy.
        QStringList none;
        mine.LAN.WriteChangesToList(none, nullptr);
        mine.WAN.WriteChangesToList(none, nullptr);
        mine.Bridge.WriteChangesToList(none, nullptr);
        mine.USB.WriteChangesToList(none, nullptr);
        mine.Global.WriteChangesToList(none, nullptr);
        EXPECT_TRUE(none.isEmpty()) << c.what;
    }
}

TEST(Network, ChangesWriterCopiesOnlyWhatItWrote)
{
    tSettings online;
    online.System.Network.SetDefault();
    online.System.Network.Global.Gateway.value = S("10.10.10.254");
    online.System.Network.Global.DNS = {S("1.1.1.1"), 2};
    tSetNetwork mine = Defaulted<tSetNetwork>();
    mine.Global.DNS.iCount = 1;
    mine.WAN.IP.value = S("10.10.10.9");

    // A list shared with an earlier area must not make the unchanged parts claim anything new.
    QStringList out = L({"earlier area"});
    // Bridge and USB are equal on both sides, so they append nothing to the shared list. Neither
    // copies the differing WAN address into the device copy.
    mine.Bridge.WriteChangesToList(out, &online);
    mine.USB.WriteChangesToList(out, &online);
    EXPECT_EQ(out, L({"earlier area"}));
    EXPECT_EQ(online.System.Network.WAN.IP.value, S("10.10.10.1"));

    mine.Global.WriteChangesToList(out, &online);
    EXPECT_EQ(out, L({"earlier area", "no ip default-gateway", "!", "no ip name-server",
                      "ip name-server 8.8.8.8", "!"}));
    EXPECT_EQ(online.System.Network.Global.Gateway.value, S("0.0.0.0"));
    EXPECT_EQ(online.System.Network.Global.DNS.value, S("8.8.8.8"));
    EXPECT_EQ(online.System.Network.Global.DNS.iCount, 1);

    mine.LAN.IntF[0].MASK.value = S("255.255.0.0");
    out.clear();
    // The whole changed interface is copied, so the port count 3 stays beside the new mask.
    mine.LAN.WriteChangesToList(out, &online);
    const tSetNWIF& copy = online.System.Network.LAN.IntF[0];
    EXPECT_EQ(copy.MASK.value, S("255.255.0.0"));
    EXPECT_EQ(copy.HWIFCount, 3);
}

// Names match in any letter case and "wan/lan" picks the bridge address. Any other name, including
// "bridge", gives an empty string.
TEST(Network, GetIPFromIF)
{
    tSetNetwork n = Defaulted<tSetNetwork>();
    n.Bridge.IP.value = S("172.16.0.1");
    const struct
    {
        const char* name;
        const char* ip;
    } cases[] = {{"USB", "169.254.0.1"},
                 {"usb", "169.254.0.1"},
                 {"LAN", "192.168.0.1"},
                 {"Wan", "10.10.10.1"},
                 {"wan/lan", "172.16.0.1"},
                 {"WAN/LAN", "172.16.0.1"},
                 {"WAN LAN", ""},
                 {"", ""},
                 {"bridge", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(n.GetIPFromIF(S(c.name)), S(c.ip)) << c.name;
}

TEST(Network, ConvertersAndComparisons)
{
    // Only the exact lowercase "active" reads back as true.
    EXPECT_EQ(tSetSTPEnabled::GetFromBool(true), S("active"));
    EXPECT_EQ(tSetSTPEnabled::GetFromBool(false), S("inactive"));
    EXPECT_TRUE(tSetSTPEnabled::GetFromString(S("active")));
    EXPECT_FALSE(tSetSTPEnabled::GetFromString(S("Active")));
    EXPECT_FALSE(tSetSTPEnabled::GetFromString(S("inactive")));

    // CompareItems looks only at the address text, so a and b match despite counts 1 and 7.
    const tSetNWIPAddress a{S("1.1.1.1"), 1}, b{S("1.1.1.1"), 7}, c{S("1.1.1.2"), 1};
    EXPECT_TRUE(tSetNWLAN::CompareItems(a, b)); // the count is ignored
    EXPECT_FALSE(tSetNWWAN::CompareItems(a, c));
    EXPECT_TRUE(tSetNWGlobal::CompareItems(a, b));
    EXPECT_TRUE(tSetNWLAN::CompareItems2({S("eth1")}, {S("eth1")}));
    EXPECT_FALSE(tSetNWLAN::CompareItems2({S("eth1")}, {S("ETH1")}));

    tSetNetwork n;
    EXPECT_EQ(n.LAN.ReadOnline(nullptr) + n.WAN.ReadOnline(nullptr) + n.Bridge.ReadOnline(nullptr) +
                  n.USB.ReadOnline(nullptr) + n.Global.ReadOnline(nullptr),
              0);
}

TEST(Network, RoundTrip)
{
    // Every part is changed, then written, read back and written again; the two texts must match.
    tSetNetwork n = Defaulted<tSetNetwork>();
    // Brace order is IP, MASK, the three port names, then HWIFCount: two names with a count of 2.
    n.LAN.IntF[0] = {{S("10.0.1.1"), 0}, {S("255.255.0.0"), 0}, {{S("1")}, {S("3")}, {}}, 2};
    n.WAN.IP.value = S("192.0.2.10");
    n.Bridge.MASK.value = S("255.255.255.0");
    n.USB.IP.value = S("169.254.1.1");
    n.Global.Gateway = {S("192.0.2.1"), 1};
    n.Global.DNS = {S("192.0.2.53"), 1};
    const QStringList first = Written(n);
    const tSetNetwork back = ReadArea<tSetNetwork>(first);
    EXPECT_EQ(Written(back), first);
    // The count comes from the number of names read, so 2 survives the trip.
    EXPECT_EQ(back.LAN.IntF[0].HWIFCount, 2);

    // A list of two name servers collapses to the first: the "no" line is no name server.
    n.Global.DNS.iCount = 2;
    // The "no ip name-server" line written for count 2 carries no address. Reading therefore
    // counts only the following line, and rewriting gives the first text again.
    const tSetNetwork collapsed = ReadArea<tSetNetwork>(Written(n));
    EXPECT_EQ(collapsed.Global.DNS.value, S("192.0.2.53"));
    EXPECT_EQ(collapsed.Global.DNS.iCount, 1);
    EXPECT_EQ(Written(collapsed), first);
}
