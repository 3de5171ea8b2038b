// CompareSettings: which fields of each area count as a difference, and the unsaved-edit flags.
#include "../support/kx_settings.h"
#include "settings/u_change_areas.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "support/kx_text.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Defaults and one rule in every list, so that rule fields can be changed.
tSetSystem Base()
{
    // Base adds keys, a counted name server and one rule in each list to the defaults, so every
    // case has a field to edit and the two copies in CheckCase start equal.
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    // admin's key ends in a line feed; the case that sets it without one, like the case that adds
    // CR LF to operator's key, must find no difference.
    s.Users.values.admin.key.value = S("ssh-rsa AAAA admin@pc\n");
    s.Users.values.operator_.key.value = S("ssh-rsa BBBB operator@pc");
    s.Users.values.factoryreset.key.value = S("ssh-rsa CCCC reset@pc");
    // The default name server counts as read once; the cases set the count to 2, which differs,
    // and to 0, which does not.
    s.Network.Global.DNS.iCount = 1;
    s.NAT.SimpleNAT.AppendRule({{S("10.0.0.1")}, {S("192.168.0.1")}, {S("press")}, {S("")}, {S("active")}});
    // In this list a Comment edit must not count, while VIPRange, Active and the rule count do.
    s.NAT.NetworkNAT.AppendRule({{S("10.1.0.0/24")}, {S("hall")}, {S("active")}});
    const tDNATItemWAN2LAN w = kxtest::PortForward(S("8080"), S("192.168.0.5"), S("80"), S("web"));
    s.NAT.DNAT.WAN2LAN.AppendRule(w);
    s.NAT.DNAT.LAN2WAN.AppendRule(kxtest::OutwardForward(S("2222"), S("10.0.0.9"), S("22"), S("ssh")));
    // The same rule goes into both packet filter directions, so edits that change the two at once
    // start from equal rules.
    const tPFItem r = kxtest::TcpRule(S("ANY"), S("192.168.0.10"), S("502"), S("modbus"));
    s.Packetfilter.WAN2LAN.AppendRule(r);
    s.Packetfilter.LAN2WAN.AppendRule(r);
    s.Staticroutes.AppendRule(
        {{S("10.5.0.0")}, {S("255.255.0.0")}, {S("192.168.0.254")}, {S("plant")}, {S("active")}});
    return s;
}

// One comparison case: the area it names, a label, the edit applied to the first copy, and the
// expected outcome.
struct tCompareCase
{
    const char* area; // the area that is to differ (or not)
    // Only a label for failure messages; RuleFieldCases gives every member-pointer edit the label
    // "field", so those failures are told apart by area alone.
    const char* what;
    std::function<void(tSetSystem&)> edit; // applied to the first set
    // Whether CompareSettings must find a difference and mark the named area's Differ flag; when
    // false, no area may be marked at all.
    bool differ;
};

const std::vector<tCompareCase>& Cases()
{
    // Built once as a function-local static and returned by reference. Besides fields that must
    // count, the table holds fields that must not: the firmware version, factoryreset's switch and
    // key, admin's name, the second LAN interface, the IFCount and the Gateway iCount, the
    // bridge's stp, and the packet filter's PFOptions and PFCondition.
    static const std::vector<tCompareCase> cases = {
        // Device: name, description and the four access levels; not the firmware version.
        {"Device", "Name", [](tSetSystem& s) { s.Device.Name.value = S("plant-1"); }, true},
        {"Device", "Name letter case", [](tSetSystem& s) { s.Device.Name.value = S("ZQKORVEX"); }, true},
        {"Device", "Description", [](tSetSystem& s) { s.Device.Description.value = S("x"); }, true},
        {"Device", "CFGLevelUSB", [](tSetSystem& s) { s.Device.CFGLevelUSB.value = S("admin"); }, true},
        {"Device", "CFGLevelLAN", [](tSetSystem& s) { s.Device.CFGLevelLAN.value = S("admin"); }, true},
        {"Device", "CFGLevelWAN", [](tSetSystem& s) { s.Device.CFGLevelWAN.value = S("viewer"); }, true},
        {"Device", "CFGLevelBridge", [](tSetSystem& s) { s.Device.CFGLevelBridge.value = S("operator"); },
         true},
        {"Device", "Version", [](tSetSystem& s) { s.Device.Version.value = S("2.0.1"); }, false},
        {"ExtraSets", "Configured", [](tSetSystem& s) { s.ExtraSets.Configured.value = S("yes"); }, true},
        {"ExtraSets", "Serviceaccess", [](tSetSystem& s) { s.ExtraSets.Serviceaccess.value = S("yes"); },
         true},
        {"Syslog", "enable", [](tSetSystem& s) { s.Syslog.values.enable.value = S("on"); }, true},
        {"Syslog", "level", [](tSetSystem& s) { s.Syslog.values.level.value = S("3"); }, true},
        {"Syslog", "server", [](tSetSystem& s) { s.Syslog.values.server.value = S("10.0.0.9"); }, true},
        {"Syslog", "port", [](tSetSystem& s) { s.Syslog.values.port.value = S("1514"); }, true},
        {"Syslog", "protocol", [](tSetSystem& s) { s.Syslog.values.protocol.value = S("TCP"); }, true},
        {"NetCap", "enable", [](tSetSystem& s) { s.NetCap.values.enable.value = S("off"); }, true},
        {"NetCap", "level", [](tSetSystem& s) { s.NetCap.values.level.value = S("4"); }, true},
        {"NetCap", "listlimit", [](tSetSystem& s) { s.NetCap.values.listlimit.value = S("500"); }, true},
        {"Time", "NTP enable", [](tSetSystem& s) { s.Time.NTP.enable.value = S("active"); }, true},
        {"Time", "NTP server", [](tSetSystem& s) { s.Time.NTP.server.value = S("ntp.local"); }, true},
        {"Time", "NTP interval", [](tSetSystem& s) { s.Time.NTP.interval.value = S("4"); }, true},
        {"Time", "NTP retry", [](tSetSystem& s) { s.Time.NTP.retry.value = S("5"); }, true},
        {"Time", "Zone", [](tSetSystem& s) { s.Time.Timeset.Zone.value = S("Europe/Berlin"); }, true},
        {"Time", "Default", [](tSetSystem& s) { s.Time.Timeset.Default.value = S("2020-01-01/00:00:00"); },
         true},
        {"Mode", "value", [](tSetSystem& s) { s.Mode.value = S("gateway"); }, true},
        // Users: method and switch of admin, operator, viewer; factoryreset's method; the keys of
        // the accounts that log in by key.
        {"Users", "admin authmethod", [](tSetSystem& s) { s.Users.values.admin.authmethod.value = S("pw"); },
         true},
        {"Users", "admin enabled", [](tSetSystem& s) { s.Users.values.admin.enabled.value = S("off"); },
         true},
        {"Users", "operator enabled", [](tSetSystem& s) { s.Users.values.operator_.enabled.value = S("on"); },
         true},
        {"Users", "viewer authmethod",
         [](tSetSystem& s) { s.Users.values.viewer.authmethod.value = S("pw"); }, true},
        {"Users", "viewer enabled", [](tSetSystem& s) { s.Users.values.viewer.enabled.value = S("on"); },
         true},
        {"Users", "factoryreset authmethod",
         [](tSetSystem& s) { s.Users.values.factoryreset.authmethod.value = S("key"); }, true},
        {"Users", "factoryreset enabled",
         [](tSetSystem& s) { s.Users.values.factoryreset.enabled.value = S("off"); }, false},
        {"Users", "factoryreset key",
         [](tSetSystem& s) { s.Users.values.factoryreset.key.value = S("ssh-rsa DDDD"); }, false},
        {"Users", "admin name", [](tSetSystem& s) { s.Users.values.admin.name.value = S("root"); }, false},
        {"Users", "key of a key user",
         [](tSetSystem& s) { s.Users.values.admin.key.value = S("ssh-rsa XXXX"); }, true},
        {"Users", "key only without its line feed",
         [](tSetSystem& s) { s.Users.values.admin.key.value = S("ssh-rsa AAAA admin@pc"); }, false},
        {"Users", "key ending in CR LF",
         [](tSetSystem& s) { s.Users.values.operator_.key.value = S("ssh-rsa BBBB operator@pc\r\n"); },
         false},
        {"Users", "key of a password user",
         [](tSetSystem& s) {
             // Both fields change, so the area can differ through the method alone.
             s.Users.values.viewer.authmethod.value = S("pw");
             s.Users.values.viewer.key.value = S("ssh-rsa YYYY");
         },
         true /* the method differs */},
        // Network: the written LAN interfaces, WAN, bridge, USB, gateway, name server.
        {"Network", "LAN IP", [](tSetSystem& s) { s.Network.LAN.IntF[0].IP.value = S("192.168.1.1"); }, true},
        {"Network", "LAN MASK", [](tSetSystem& s) { s.Network.LAN.IntF[0].MASK.value = S("255.255.0.0"); },
         true},
        {"Network", "LAN port 1", [](tSetSystem& s) { s.Network.LAN.IntF[0].HWIF[0].value = S("4"); }, true},
        {"Network", "LAN port 3", [](tSetSystem& s) { s.Network.LAN.IntF[0].HWIF[2].value = S(""); }, true},
        {"Network", "HWIFCount", [](tSetSystem& s) { s.Network.LAN.IntF[0].HWIFCount = 2; }, true},
        {"Network", "LAN interface 2 (not written)",
         [](tSetSystem& s) { s.Network.LAN.IntF[1].IP.value = S("192.168.2.1"); }, false},
        {"Network", "IFCount", [](tSetSystem& s) { s.Network.LAN.IFCount = 2; }, false},
        {"Network", "WAN IP", [](tSetSystem& s) { s.Network.WAN.IP.value = S("10.10.10.2"); }, true},
        {"Network", "WAN MASK", [](tSetSystem& s) { s.Network.WAN.MASK.value = S("255.0.0.0"); }, true},
        {"Network", "Bridge IP", [](tSetSystem& s) { s.Network.Bridge.IP.value = S("1.2.3.4"); }, true},
        {"Network", "Bridge MASK", [](tSetSystem& s) { s.Network.Bridge.MASK.value = S("255.0.0.0"); }, true},
        {"Network", "Bridge stp", [](tSetSystem& s) { s.Network.Bridge.stp.value = S("inactive"); }, false},
        {"Network", "USB IP", [](tSetSystem& s) { s.Network.USB.IP.value = S("169.254.0.2"); }, true},
        {"Network", "USB MASK", [](tSetSystem& s) { s.Network.USB.MASK.value = S("255.255.255.0"); }, true},
        {"Network", "Gateway", [](tSetSystem& s) { s.Network.Global.Gateway.value = S("10.10.10.254"); },
         true},
        {"Network", "Gateway iCount", [](tSetSystem& s) { s.Network.Global.Gateway.iCount = 3; }, false},
        {"Network", "DNS", [](tSetSystem& s) { s.Network.Global.DNS.value = S("1.1.1.1"); }, true},
        {"Network", "DNS counted twice", [](tSetSystem& s) { s.Network.Global.DNS.iCount = 2; }, true},
        {"Network", "DNS never read", [](tSetSystem& s) { s.Network.Global.DNS.iCount = 0; }, false},
        // NAT.
        {"NAT.SNAT", "WAN2LAN", [](tSetSystem& s) { s.NAT.SNAT.WAN2LAN.value = S("active"); }, true},
        {"NAT.SNAT", "LAN2WAN", [](tSetSystem& s) { s.NAT.SNAT.LAN2WAN.value = S("active"); }, true},
        {"NAT.SimpleNAT", "count", [](tSetSystem& s) { s.NAT.SimpleNAT.ClearRules(); }, true},
        {"NAT.SimpleNAT", "WANIP", [](tSetSystem& s) { s.NAT.SimpleNAT.List[0].WANIP.value = S("10.0.0.2"); },
         true},
        {"NAT.SimpleNAT", "LANIP", [](tSetSystem& s) { s.NAT.SimpleNAT.List[0].LANIP.value = S("1.1.1.1"); },
         true},
        {"NAT.SimpleNAT", "Comment",
         [](tSetSystem& s) { s.NAT.SimpleNAT.List[0].Comment.value = S("Press"); }, true},
        {"NAT.SimpleNAT", "Condition",
         [](tSetSystem& s) { s.NAT.SimpleNAT.List[0].Condition.value = S("di1"); }, true},
        {"NAT.SimpleNAT", "Active",
         [](tSetSystem& s) { s.NAT.SimpleNAT.List[0].Active.value = S("inactive"); }, true},
        {"NAT.NetworkNAT", "count",
         [](tSetSystem& s) {
             // A second rule is appended, so only the count differs; the first rule is untouched.
             s.NAT.NetworkNAT.AppendRule({{S("10.2.0.0/24")}, {S("")}, {S("active")}});
         },
         true},
        {"NAT.NetworkNAT", "VIPRange",
         [](tSetSystem& s) { s.NAT.NetworkNAT.List[0].VIPRange.value = S("x"); }, true},
        {"NAT.NetworkNAT", "Active",
         [](tSetSystem& s) { s.NAT.NetworkNAT.List[0].Active.value = S("inactive"); }, true},
        {"NAT.NetworkNAT", "Comment",
         [](tSetSystem& s) { s.NAT.NetworkNAT.List[0].Comment.value = S("other"); }, false},
        {"NAT.DNAT.WAN2LAN", "count", [](tSetSystem& s) { s.NAT.DNAT.WAN2LAN.ClearRules(); }, true},
        {"NAT.DNAT.LAN2WAN", "count", [](tSetSystem& s) { s.NAT.DNAT.LAN2WAN.ClearRules(); }, true},
        {"Packetfilter.WAN2LAN", "count", [](tSetSystem& s) { s.Packetfilter.WAN2LAN.ClearRules(); }, true},
        {"Packetfilter.WAN2LAN", "Mode",
         [](tSetSystem& s) { s.Packetfilter.WAN2LAN.Mode.value = S("black"); }, true},
        {"Packetfilter.WAN2LAN", "DeclineMode",
         [](tSetSystem& s) { s.Packetfilter.WAN2LAN.DeclineMode.value = S("reject"); }, true},
        {"Packetfilter.WAN2LAN", "PFOptions", [](tSetSystem& s) { s.Packetfilter.WAN2LAN.PFOptions = true; },
         false},
        {"Packetfilter.WAN2LAN", "PFCondition",
         [](tSetSystem& s) { s.Packetfilter.WAN2LAN.PFCondition = true; }, false},
        {"Packetfilter.LAN2WAN", "Mode", [](tSetSystem& s) { s.Packetfilter.LAN2WAN.Mode.value = S("off"); },
         true},
        {"Staticroutes", "count", [](tSetSystem& s) { s.Staticroutes.ClearRules(); }, true},
    };
    return cases;
}

// Every field of the rule lists whose rules are compared in full: (area, field name, edit).
std::vector<tCompareCase> RuleFieldCases()
{
    // Built anew on each call and returned by value; every case here expects a difference, and
    // each edit touches one field of a list's first rule.
    std::vector<tCompareCase> out;
    auto add = [&](const char* _area, const char* _field, std::function<void(tSetSystem&)> _edit) {
        // The add helper fixes differ to true, so no case from this table can expect equal sets.
        out.push_back({_area, _field, std::move(_edit), true});
    };
    using W = tDNATItemWAN2LAN;
    // Appending "x" changes a text field whatever it held, so the field list needs no values from
    // Base.
    for (auto f : {&W::SrcIP, &W::SrcPort, &W::WANPort, &W::LANIP, &W::LANPort, &W::Protocol, &W::Comment,
                   &W::Condition})
        add("NAT.DNAT.WAN2LAN", "field",
            [f](tSetSystem& s) { (s.NAT.DNAT.WAN2LAN.List[0].*f).value += S("x"); });
    // Active is set to "inactive" instead of having "x" appended.
    add("NAT.DNAT.WAN2LAN", "Active",
        [](tSetSystem& s) { s.NAT.DNAT.WAN2LAN.List[0].Active.value = S("inactive"); });
    using L = tDNATItemLAN2WAN;
    for (auto f : {&L::SrcIP, &L::SrcPort, &L::WANIP, &L::WANPort, &L::LANPort, &L::Protocol, &L::Comment,
                   &L::Condition})
        add("NAT.DNAT.LAN2WAN", "field",
            [f](tSetSystem& s) { (s.NAT.DNAT.LAN2WAN.List[0].*f).value += S("x"); });
    add("NAT.DNAT.LAN2WAN", "Active",
        [](tSetSystem& s) { s.NAT.DNAT.LAN2WAN.List[0].Active.value = S("inactive"); });
    // pfText takes a member pointer and returns an edit for that field in the first rule of both
    // directions. The "Packetfilter" case names both areas, and CheckCase then expects both to be
    // marked.
    auto pfText = [](auto _field) {
        return [_field](tSetSystem& s) {
            (s.Packetfilter.WAN2LAN.List[0].*_field).value += S("x");
            (s.Packetfilter.LAN2WAN.List[0].*_field).value += S("x");
        };
    };
    using P = tPFItem;
    add("Packetfilter", "SrcMAC", pfText(&P::SrcMAC));
    add("Packetfilter", "SrcIP", pfText(&P::SrcIP));
    add("Packetfilter", "SrcPort", pfText(&P::SrcPort));
    add("Packetfilter", "DstMAC", pfText(&P::DstMAC));
    add("Packetfilter", "DstIP", pfText(&P::DstIP));
    add("Packetfilter", "DstPort", pfText(&P::DstPort));
    add("Packetfilter", "Filter", pfText(&P::Filter));
    add("Packetfilter", "Protocol", pfText(&P::Protocol));
    add("Packetfilter", "Comment", pfText(&P::Comment));
    add("Packetfilter", "Option", pfText(&P::Option));
    add("Packetfilter", "Condition", pfText(&P::Condition));
    add("Packetfilter", "Active", pfText(&P::Active));
    using R = tSRItem;
    // NetIP, NetMask and Gateway get "x" appended; Comment and Active are set to fixed values
    // below.
    for (auto f : {&R::NetIP, &R::NetMask, &R::Gateway})
        add("Staticroutes", "field", [f](tSetSystem& s) { (s.Staticroutes.List[0].*f).value += S("x"); });
    add("Staticroutes", "Comment", [](tSetSystem& s) { s.Staticroutes.List[0].Comment.value = S("Plant"); });
    add("Staticroutes", "Active", [](tSetSystem& s) { s.Staticroutes.List[0].Active.value = S("inactive"); });
    return out;
}

// Applies the edit to one of two fresh Base copies and compares them, then checks every area's
// Differ flag on the edited copy: it must be set for the areas the case names when a difference is
// expected, and clear everywhere else.
void CheckCase(const tCompareCase& _c)
{
    const QString area = S(_c.area);
    // a stays writable because CompareSettings marks flags on its first argument; b can be const.
    tSetSystem a = Base();
    const tSetSystem b = Base();
    _c.edit(a);
    const bool equal = CompareSettings(a, b);
    EXPECT_EQ(equal, !_c.differ) << _c.area << " " << _c.what;
    for (const tChangeArea& entry : ChangeAreas()) {
        // "Packetfilter" stands for both directions.
        const bool named = entry.Name == area || entry.Name.startsWith(area + QLatin1Char('.'));
        // A case with differ false expects no area marked, its own included.
        EXPECT_EQ(entry.Status(a).Differ, named && _c.differ)
            << _c.area << " " << _c.what << ": " << entry.Name.toStdString();
    }
}

TEST(CompareSettings, IdenticalConfigurationsAreEqual)
{
    tSetSystem a = Base();
    for (const tChangeArea& entry : ChangeAreas())
        entry.Status(a).Differ = true; // stale flags are cleared
    // a was built by a separate call to Base, and the two copies must still compare equal.
    EXPECT_TRUE(CompareSettings(a, Base()));
    for (const tChangeArea& entry : ChangeAreas())
        EXPECT_FALSE(entry.Status(a).Differ) << entry.Name.toStdString();
    // The area count is fixed at sixteen, so adding or removing an area fails here until the cases
    // follow.
    EXPECT_EQ(ChangeAreas().size(), 16u);
}

TEST(CompareSettings, FieldsComparedAndNotCompared)
{
    for (const tCompareCase& c : Cases())
        CheckCase(c);
}

TEST(CompareSettings, EveryRuleField)
{
    for (const tCompareCase& c : RuleFieldCases())
        CheckCase(c);
}

TEST(CompareSettings, OnlyTheFirstSetIsMarked)
{
    tSetSystem a = Base();
    tSetSystem b = Base();
    b.Mode.value = S("gateway");
    EXPECT_FALSE(CompareSettings(a, b));
    // b holds the changed mode, yet the flag is set on a and b's flag stays false.
    EXPECT_TRUE(a.Mode.Status.Differ);
    EXPECT_FALSE(b.Mode.Status.Differ);
}

TEST(CompareSettings, KeyOfTheFirstSetsMethodDecides)
{
    // The first set logs in by password: the keys are not looked at, although the second set's
    // account uses a key (the method differs, so the area differs anyway; the key alone does not).
    tSetSystem a = Base();
    tSetSystem b = Base();
    a.Users.values.admin.authmethod.value = S("pw");
    b.Users.values.admin.authmethod.value = S("pw");
    b.Users.values.admin.key.value = S("ssh-rsa other");
    // With both sets on pw, the differing key leaves them equal.
    EXPECT_TRUE(CompareSettings(a, b));
}

TEST(CompareSettings, TwoNameServersOnTheDevice)
{
    const QStringList project = {"ip name-server 8.8.8.8", "!"};
    const QStringList device = {"ip name-server 8.8.8.8", "!", "ip name-server 9.9.9.9", "!"};
    tSetSystem p;
    tSetSystem d;
    ReadSettingsFromList(project, p);
    ReadSettingsFromList(device, d);
    // The device read two name-server lines and the project one, so the Network area of the first
    // set, the project, is marked.
    EXPECT_FALSE(CompareSettings(p, d));
    EXPECT_TRUE(p.Network.Status.Differ);
    // A project that holds the default name server without having read a line of it is not
    // different from a device that has that one server.
    tSetSystem fresh;
    SetDefaultDeviceAreas(fresh);
    tSetSystem one;
    ReadSettingsFromList(project, one);
    EXPECT_TRUE(CompareSettings(fresh, one));
}

TEST(ChangedFlags, GetSettingsChangedSeesEveryArea)
{
    tSettings s;
    // A default tSettings has no Changed flag set and reports no unsaved edit.
    EXPECT_FALSE(GetSettingsChanged(s));
    for (const tChangeArea& entry : ChangeAreas()) {
        // A fresh tSettings for each area, so each check sees one flag set and nothing left from
        // the area before.
        tSettings t;
        entry.Status(t.System).Changed = true;
        EXPECT_TRUE(GetSettingsChanged(t)) << entry.Name.toStdString();
        // Differ and ApplyChanges are no unsaved edits.
        tSettings u;
        entry.Status(u.System).Differ = true;
        entry.Status(u.System).ApplyChanges = true;
        EXPECT_FALSE(GetSettingsChanged(u)) << entry.Name.toStdString();
    }
    // The wizard's flag belongs to the local settings only.
    s.System.LocalSettings.Wizard.Status.Changed = true;
    EXPECT_FALSE(GetSettingsChanged(s));
    EXPECT_TRUE(GetLocalSettingsChanged(s));
}

TEST(ChangedFlags, DownloadMarksTheAreasItChanged)
{
    // The download: Backup keeps the old state, System takes the device's, and the comparison of
    // the two marks what the download changed as unsaved (and only that).
    tSettings s;
    s.System = Base();
    s.Backup = s.System;
    s.System.Syslog.values.server.value = S("10.0.0.9");
    // Mode's Changed flag is set beforehand although Mode does not differ; the loop below expects
    // it cleared, so the call sets Changed from the comparison for every area rather than only
    // adding flags.
    s.System.Mode.Status.Changed = true;
    EXPECT_FALSE(CompareSettings(s.System, s.Backup));
    // The call returns true because an area differs.
    EXPECT_TRUE(SetSettingsChangedWhenDiffer(s));
    for (const tChangeArea& entry : ChangeAreas())
        EXPECT_EQ(entry.Status(s.System).Changed, entry.Name == QLatin1String("Syslog"))
            << entry.Name.toStdString();

    // Once Backup takes the new state nothing differs, and the call reports false.
    s.Backup = s.System;
    EXPECT_TRUE(CompareSettings(s.System, s.Backup));
    EXPECT_FALSE(SetSettingsChangedWhenDiffer(s));
}

} // namespace
