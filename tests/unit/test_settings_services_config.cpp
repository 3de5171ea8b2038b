// Whole configurations with the syslog, netlearn, time, users and network areas.
#include "settings/u_settings_io.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>
#include <random>

TEST(ServicesConfig, AreasAreWrittenInTheTextOrder)
{
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    const QStringList out = WrittenSystem(s);
    // Each line must appear after the one before it; a missing line gives -1 from indexOf, which
    // also fails the check.
    const char* order[] = {"configlevel-bridge off",
                           "extra-sets",
                           "syslog",
                           "netlearn",
                           "ntp peer pool.ntp.org 2 3 inactive",
                           "clock",
                           "mode bridge",
                           "auth admin",
                           "auth operator",
                           "auth viewer",
                           "auth factoryreset",
                           "interface ethernet 1",
                           "interface ethernet 0",
                           "interface bridge 0",
                           "interface usb 0",
                           "ip name-server 8.8.8.8"};
    qsizetype last = -1;
    for (const char* line : order) {
        const qsizetype at = out.indexOf(S(line));
        EXPECT_GT(at, last) << line;
        last = at;
    }
    EXPECT_FALSE(out.contains(S("ip default-gateway 0.0.0.0")));
}

TEST(ServicesConfig, ReadsInAnyOrderAmongOtherLines)
{
    // Areas in a scrambled order, with mixed letter case and an unknown top-level line; each area
    // is still found by its own header.
    const QStringList text = L({"IP NAME-SERVER 9.9.9.9",
                                "!",
                                "interface usb 0",
                                " ip address 169.254.9.1 255.255.0.0",
                                "!",
                                "auth viewer",
                                " active on",
                                " method pw",
                                "!",
                                "unknown-top-level line",
                                "!",
                                "clock",
                                " timezone \"Asia/Tokyo\"",
                                "!",
                                "NETLEARN",
                                " listlimit 20",
                                "!",
                                "mode gateway",
                                "!",
                                "ntp peer time.example 6 1 active",
                                "!",
                                "syslog",
                                " server 10.1.1.1 514 tcp",
                                "!",
                                "interface ethernet 1",
                                " ip address 10.9.0.1 255.255.0.0",
                                " hw-interface 2",
                                "!",
                                "ip default-gateway 10.10.10.254",
                                "!",
                                "ip name-server 1.1.1.1",
                                "!"});
    tSetSystem s;
    // The flags are preset so the test can see which ones reading clears.
    s.Network.Status.Changed = true;
    s.Users.Status.Changed = true;
    s.Network.Status.Differ = true;
    ReadSettingsFromList(text, s);
    EXPECT_EQ(s.Network.USB.IP.value, S("169.254.9.1"));
    // The first name-server line sets the value, while iCount counts both lines, giving 2.
    EXPECT_EQ(s.Network.Global.DNS.value, S("9.9.9.9"));
    EXPECT_EQ(s.Network.Global.DNS.iCount, 2);
    EXPECT_EQ(s.Network.Global.Gateway.value, S("10.10.10.254"));
    // One hw-interface line gives a count of 1.
    EXPECT_EQ(s.Network.LAN.IntF[0].HWIFCount, 1);
    EXPECT_EQ(s.Users.values.viewer.authmethod.value, S("pw"));
    EXPECT_EQ(s.Users.values.viewer.enabled.value, S("on"));
    EXPECT_EQ(s.Time.Timeset.Zone.value, S("Asia/Tokyo"));
    EXPECT_EQ(s.Time.NTP.server.value, S("time.example"));
    EXPECT_EQ(s.NetCap.values.listlimit.value, S("20"));
    EXPECT_EQ(s.Syslog.values.protocol.value, S("TCP"));
    EXPECT_EQ(s.Mode.value, S("gateway"));
    // Reading clears Changed and keeps Differ.
    EXPECT_FALSE(s.Network.Status.Changed);
    EXPECT_FALSE(s.Users.Status.Changed);
    EXPECT_TRUE(s.Network.Status.Differ);
}

TEST(ServicesConfig, UnclosedBlockKeepsLaterAreasAtDefaults)
{
    // The syslog block is never closed, so it runs to the end: the auth and interface lines inside
    // it are not read as areas, and the admin method and WAN address keep their defaults.
    const tSetSystem s = ReadSystem(L({"syslog", " active on", "auth admin", " method pw",
                                       "interface ethernet 0", " ip address 1.1.1.1 255.0.0.0"}));
    EXPECT_EQ(s.Syslog.values.enable.value, S("on"));
    EXPECT_EQ(s.Users.values.admin.authmethod.value, S("key"));
    EXPECT_EQ(s.Network.WAN.IP.value, S("10.10.10.1"));
}

TEST(ServicesConfig, RoundTrip)
{
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    s.Syslog.values.enable.value = S("on");
    s.Syslog.values.server.value = S("192.0.2.5");
    s.Syslog.values.protocol.value = S("TCP");
    s.NetCap.values.level.value = S("4");
    s.Time.NTP.enable.value = S("active");
    s.Time.Timeset.Zone.value = S("Etc/GMT+3");
    // A key containing spaces and an "@" must survive the round trip whole.
    s.Users.values.admin.key.value = S("ssh-rsa AAAAB3 admin@plant");
    s.Users.values.operator_.enabled.value = S("on");
    s.Users.values.factoryreset.authmethod.value = S("key");
    s.Network.LAN.IntF[0].IP.value = S("172.16.5.1");
    // The third hardware interface is cleared and the count cut to 2, so the round trip covers a
    // shorter list.
    s.Network.LAN.IntF[0].HWIF[2].value.clear();
    s.Network.LAN.IntF[0].HWIFCount = 2;
    s.Network.WAN.MASK.value = S("255.255.0.0");
    s.Network.Bridge.IP.value = S("192.0.2.77");
    s.Network.Global.Gateway.value = S("10.10.10.1");
    s.Network.Global.DNS.value = S("192.0.2.53");

    const QStringList first = WrittenSystem(s);
    const tSetSystem back = ReadSystem(first);
    EXPECT_EQ(WrittenSystem(back), first);
    EXPECT_EQ(back.Users.values.admin.key.value, S("ssh-rsa AAAAB3 admin@plant"));
    EXPECT_EQ(back.Network.Bridge.IP.value, S("192.0.2.77"));
    EXPECT_EQ(back.Time.Timeset.Zone.value, S("Etc/GMT+3"));
}

TEST(ServicesConfig, BadInputNeverCrashes)
{
    const char* pieces[] = {
        "interface", "ethernet",    "bridge",          "usb",    "0",      "1",     "3",        "ip",
        "address",   "name-server", "default-gateway", "auth",   "admin",  "key",   "\"",       "\"\"",
        "syslog",    "server",      "netlearn",        "ntp",    "peer",   "clock", "timezone", "!",
        " ",         "\t",          "hw-interface",    "method", "active", "\x01",  "no"};
    // A fixed seed makes every run build the same 200 texts of 30 lines, each line up to 7 pieces,
    // mixing keywords, quotes, tabs, "!" and a control character.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, int(sizeof(pieces) / sizeof(pieces[0])) - 1);
    std::uniform_int_distribution<int> len(0, 7);
    for (int round = 0; round < 200; ++round) {
        QStringList text;
        for (int l = 0; l < 30; ++l) {
            QString line;
            for (int k = len(rng); k > 0; --k)
                line += S(pieces[pick(rng)]) + (k % 3 ? S(" ") : QString());
            text << line;
        }
        const tSetSystem s = ReadSystem(text);
        QStringList out;
        // A value read from quotes may hold a control character: the text is then refused whole,
        // never written with another character. Whatever is written keeps every value on its line.
        if (WriteSettingsToList(s, out) == tConfigTextResult::Unencodable) {
            EXPECT_TRUE(out.isEmpty());
            continue;
        }
        EXPECT_FALSE(out.isEmpty());
        // Any text that is written must keep every value on a single line.
        for (const QString& line : out)
            EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
    }
}
