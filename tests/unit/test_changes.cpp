// The changes-only configuration (what an upload sends) and the per-area lines of an online write:
// which areas a user may write, the lines of each, the device's copy kept in step, and putting it
// back after a write that stopped.
#include "io/u_textfile.h"
#include "project/u_upload.h"
#include "settings/u_changes.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

tSRItem Route(const char* _net, const char* _comment = "plant")
{
    return {{S(_net)}, {S("255.255.0.0")}, {S("192.168.0.254")}, {S(_comment)}, {S("active")}};
}

tSimpleNATItem OneToOne(const char* _wan)
{
    return {{S(_wan)}, {S("192.168.0.1")}, {S("")}, {S("")}, {S("active")}};
}

// A project and a device's copy, both at their defaults, the project's user set.
struct tPair
{
    tSettings Project;
    tSettings Device;

    explicit tPair(const char* _user = "admin")
    {
        SetDefaultDeviceAreas(Project.System);
        SetDefaultDeviceAreas(Device.System);
        Project.System.LiveSettings.user = S(_user);
    }
    QStringList ChangesOnly()
    {
        CompareSettings(Project.System, Device.System);
        QStringList lines;
        WriteChangesOnlyToList(Project, &Device, lines);
        return lines;
    }
};

const QStringList kSyslogBlock = L({"syslog", " active off", " level 0", " server 10.0.0.9 514 UDP", "!"});
const QStringList kRouteBlock =
    L({"ip-route", " route 0 10.5.0.0 255.255.0.0 192.168.0.254 \"plant\" active", " commit", "!"});

TEST(ChangesOnly, WhatEachUserMayWrite)
{
    // A changed syslog server (admin only) and a changed static route (admin and operator).
    const struct
    {
        const char* user;
        QStringList expected;
    } cases[] = {
        {"admin", kSyslogBlock + kRouteBlock},
        {"operator", kRouteBlock},
        {"viewer", {}},
        {"factoryreset", {}},
        {"", {}},
        {"Admin", {}}, // user names are exact
    };
    for (const auto& c : cases) {
        tPair p(c.user);
        p.Project.System.Syslog.values.server.value = S("10.0.0.9");
        p.Project.System.Staticroutes.AppendRule(Route("10.5.0.0"));
        EXPECT_EQ(p.ChangesOnly(), c.expected) << c.user;
    }
}

TEST(ChangesOnly, LinesOfEachArea)
{
    // Most areas go out whole; the network's interfaces whole and its gateway and name server as
    // changes; port forwarding LAN to WAN and the packet filter as changes.
    const struct
    {
        const char* area;
        std::function<void(tSetSystem&)> edit;
        QStringList expected;
    } cases[] = {
        {"Mode", [](tSetSystem& s) { s.Mode.value = S("gateway"); }, L({"mode gateway", "!"})},
        {"ExtraSets", [](tSetSystem& s) { s.ExtraSets.Configured.value = S("yes"); },
         L({"extra-sets", " configured yes", " serviceaccess no", "!"})},
        {"Time", [](tSetSystem& s) { s.Time.Timeset.Zone.value = S("Europe/Berlin"); },
         L({"ntp peer pool.ntp.org 2 3 inactive", "!", "clock", " timezone \"Europe/Berlin\"",
            " default-time \"2017-05-20/15:30:00\"", "!"})},
        {"Network", [](tSetSystem& s) { s.Network.Global.Gateway.value = S("10.10.10.254"); },
         L({"interface ethernet 1", " hw-interface 1 2 3", " ip address 192.168.0.1 255.255.255.0", "!",
            "interface ethernet 0", " ip address 10.10.10.1 255.255.255.0", "!", "interface bridge 0",
            " ip address 0.0.0.0 0.0.0.0", "!", "interface usb 0", " ip address 169.254.0.1 255.255.0.0", "!",
            "ip default-gateway 10.10.10.254", "!"})},
        {"NAT.SNAT", [](tSetSystem& s) { s.NAT.SNAT.LAN2WAN.value = S("active"); },
         L({"nat-snat", " lan inactive", " wan active", " commit", "!"})},
        {"Packetfilter.WAN2LAN", [](tSetSystem& s) { s.Packetfilter.WAN2LAN.Mode.value = S("black"); },
         L({"filter-wanlan", " mode black", "commit", "!"})},
        {"NAT.NetworkNAT",
         [](tSetSystem& s) {
             s.NAT.NetworkNAT.AppendRule({{S("10.1.0.0/24")}, {S("Hall 2")}, {S("active")}});
         },
         L({"nat-net", " rule 0 10.1.0.0/24 \"Hall 2\" active", " commit", "!"})},
    };
    for (const auto& c : cases) {
        tPair p;
        c.edit(p.Project.System);
        EXPECT_EQ(p.ChangesOnly(), c.expected) << c.area;
        EXPECT_TRUE(CompareSettings(p.Project.System, p.Device.System)) << c.area;
    }
    // The users: all four blocks.
    tPair p;
    p.Project.System.Users.values.viewer.enabled.value = S("on");
    const QStringList users = p.ChangesOnly();
    EXPECT_EQ(users.size(), 20);
    EXPECT_EQ(users.filter(QRegularExpression(QStringLiteral("^auth "))),
              L({"auth admin", "auth operator", "auth viewer", "auth factoryreset"}));
}

TEST(ChangesOnly, RulesTheProjectNoLongerHasAreRemoved)
{
    // A rule list written whole rewrites the project's positions; the device's positions beyond
    // them are removed, else a deleted rule would stay in force on the device.
    tPair p;
    for (const char* wan : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
        p.Device.System.NAT.SimpleNAT.AppendRule(OneToOne(wan));
    p.Project.System.NAT.SimpleNAT.AppendRule(OneToOne("10.0.0.2"));
    p.Device.System.Staticroutes.AppendRule(Route("10.5.0.0"));
    p.Device.System.Staticroutes.AppendRule(Route("10.6.0.0"));
    p.Project.System.Staticroutes.AppendRule(Route("10.6.0.0"));
    EXPECT_EQ(p.ChangesOnly(),
              L({"nat-simple", " rule 0 10.0.0.2 192.168.0.1 \"\" active ", " no rule 1", " no rule 2",
                 " commit", "!", "ip-route", " route 0 10.6.0.0 255.255.0.0 192.168.0.254 \"plant\" active",
                 " no route 1", " commit", "!"}));
    EXPECT_EQ(p.Device.System.NAT.SimpleNAT.RuleCount(), 1);
    EXPECT_EQ(p.Device.System.Staticroutes.RuleCount(), 1);

    // No rules left: the full block's own " no rule all" does it.
    tPair q;
    q.Device.System.NAT.SimpleNAT.AppendRule(OneToOne("10.0.0.1"));
    EXPECT_EQ(q.ChangesOnly(), L({"nat-simple", " no rule all", " commit", "!"}));
}

TEST(ChangesOnly, FlagWithNothingToWriteLeavesNoOpenBlock)
{
    // The packet filter is marked, but an online write has brought the device's copy up to date
    // since the comparison: its writer finds nothing. Its keyword must not stay open in front of
    // the static routes' block.
    tPair p("operator");
    p.Project.System.Packetfilter.WAN2LAN.Status.Differ = true;
    p.Project.System.Staticroutes.AppendRule(Route("10.5.0.0"));
    p.Project.System.Staticroutes.Status.Differ = true;
    QStringList lines;
    WriteChangesOnlyToList(p.Project, &p.Device, lines);
    EXPECT_EQ(lines, kRouteBlock);
}

TEST(ChangesOnly, WithoutDeviceCopyTheChangesWritersAddNothing)
{
    tPair p;
    p.Project.System.Mode.value = S("gateway");
    p.Project.System.Packetfilter.LAN2WAN.Mode.value = S("black");
    CompareSettings(p.Project.System, p.Device.System);
    QStringList lines;
    WriteChangesOnlyToList(p.Project, nullptr, lines);
    EXPECT_EQ(lines, L({"mode gateway", "!"}));
}

TEST(Upload, PartialFlagAndResults)
{
    const struct
    {
        const char* user;
        bool syslog;
        bool route;
        bool partial;
        bool lines;
    } cases[] = {
        {"admin", true, true, false, true},    {"operator", true, false, true, false},
        {"operator", true, true, true, true},  {"operator", false, true, false, true},
        {"viewer", false, true, true, false}, // nothing of it may be written
        {"admin", false, false, false, false},
    };
    for (const auto& c : cases) {
        tPair p(c.user);
        if (c.syslog)
            p.Project.System.Syslog.values.server.value = S("10.0.0.9");
        if (c.route)
            p.Project.System.Staticroutes.AppendRule(Route("10.5.0.0"));
        CompareSettings(p.Project.System, p.Device.System);
        tUploadLines up;
        PrepareUpload(p.Project, p.Device, up);
        EXPECT_EQ(up.Partial, c.partial) << c.user << c.syslog << c.route;
        EXPECT_EQ(!up.Lines.isEmpty(), c.lines) << c.user << c.syslog << c.route;
        EXPECT_EQ(up.ResultWithoutLines(), c.partial ? 3 : 1);
        EXPECT_EQ(up.ResultWhenSent(), c.partial ? 2 : 1);
        for (const tChangeArea& a : ChangeAreas())
            EXPECT_FALSE(a.Status(p.Project.System).Differ) << a.Name.toStdString();
    }
}

TEST(Upload, StoppedWriteRestoresTheAreasNotConfirmed)
{
    tPair p;
    p.Project.System.Syslog.values.server.value = S("10.0.0.9");
    p.Project.System.Mode.value = S("gateway");
    p.Project.System.Packetfilter.WAN2LAN.Mode.value = S("black");
    p.Project.System.Staticroutes.AppendRule(Route("10.5.0.0"));
    CompareSettings(p.Project.System, p.Device.System);
    tUploadLines up;
    PrepareUpload(p.Project, p.Device, up);
    ASSERT_EQ(up.Lines, kSyslogBlock +
                            L({"mode gateway", "!", "filter-wanlan", " mode black", "commit", "!"}) +
                            kRouteBlock);
    ASSERT_EQ(up.Ranges.size(), 4);
    EXPECT_EQ(up.Ranges.at(2).First, 7);
    EXPECT_EQ(up.Ranges.at(2).Count, 4);
    // Every written area is in the device's copy already.
    EXPECT_TRUE(CompareSettings(p.Project.System, p.Device.System));

    // The device rejected " mode black" (line 8): syslog and mode are on the device, the packet
    // filter only in part, the routes not at all.
    const tSetSystem deviceAfterBuild = p.Device.System;
    up.RestoreAfterFailure(p.Project.System, p.Device.System, 8);
    EXPECT_EQ(p.Device.System.Syslog.values.server.value, S("10.0.0.9"));
    EXPECT_EQ(p.Device.System.Mode.value, S("gateway"));
    EXPECT_EQ(p.Device.System.Packetfilter.WAN2LAN.Mode.value, S("white"));
    EXPECT_EQ(p.Device.System.Staticroutes.RuleCount(), 0);
    for (const tChangeArea& a : ChangeAreas()) {
        const bool notConfirmed =
            a.Name == QLatin1String("Packetfilter.WAN2LAN") || a.Name == QLatin1String("Staticroutes");
        EXPECT_EQ(a.Status(p.Project.System).Differ, notConfirmed) << a.Name.toStdString();
    }

    // Cancelled after the last line of the mode: the same areas are kept and restored.
    p.Device.System = deviceAfterBuild;
    up.RestoreAfterFailure(p.Project.System, p.Device.System, 7);
    EXPECT_EQ(p.Device.System.Mode.value, S("gateway"));
    EXPECT_EQ(p.Device.System.Packetfilter.WAN2LAN.Mode.value, S("white"));

    // Nothing confirmed: the device's copy is as before the upload, and all four areas differ.
    p.Device.System = deviceAfterBuild;
    up.RestoreAfterFailure(p.Project.System, p.Device.System, 0);
    EXPECT_FALSE(AreaDiffers(p.Device.System.Syslog, up.DeviceBefore.Syslog));
    EXPECT_FALSE(AreaDiffers(p.Device.System.Mode, up.DeviceBefore.Mode));
    EXPECT_FALSE(CompareSettings(p.Project.System, p.Device.System));
}

TEST(AreaLines, SnapshotPutsBackOneArea)
{
    tPair p;
    p.Project.System.Packetfilter.LAN2WAN.Mode.value = S("black");
    const tChangeArea* pf = FindChangeArea(S("Packetfilter.LAN2WAN"));
    ASSERT_NE(pf, nullptr);
    const tAreaSnapshot snap(*pf, p.Device.System);
    QStringList lines;
    BuildAreaLines(*pf, p.Project.System, &p.Device, lines);
    EXPECT_EQ(lines, L({"filter-lanwan", " mode black", "commit", "!"}));
    EXPECT_EQ(p.Device.System.Packetfilter.LAN2WAN.Mode.value, S("black"));
    // Meanwhile another area of the copy changes; putting the filter back leaves it alone.
    p.Device.System.Syslog.values.level.value = S("5");
    snap.Restore(p.Device.System);
    EXPECT_EQ(p.Device.System.Packetfilter.LAN2WAN.Mode.value, S("white"));
    EXPECT_EQ(p.Device.System.Syslog.values.level.value, S("5"));
}

TEST(AreaLines, WithoutDeviceCopyTheAreaIsWrittenWhole)
{
    tPair p;
    p.Project.System.Staticroutes.AppendRule(Route("10.5.0.0"));
    for (const tChangeArea& a : ChangeAreas()) {
        QStringList built;
        BuildAreaLines(a, p.Project.System, nullptr, built);
        QStringList whole;
        a.WriteToList(p.Project.System, whole);
        EXPECT_EQ(built, whole) << a.Name.toStdString();
        EXPECT_FALSE(built.isEmpty()) << a.Name.toStdString();
    }
    EXPECT_EQ(FindChangeArea(S("nothing")), nullptr);
}

TEST(AreaLines, UsersGoOutWholeAndTheCopyFollows)
{
    tPair p;
    p.Project.System.Users.values.operator_.enabled.value = S("on");
    QStringList lines;
    BuildAreaLines(*FindChangeArea(S("Users")), p.Project.System, &p.Device, lines);
    EXPECT_EQ(lines.size(), 20);
    EXPECT_EQ(p.Device.System.Users.values.operator_.enabled.value, S("on"));
}

TEST(AreaLines, NothingChangedGivesLessThanTwoLines)
{
    // A changes write with nothing changed sends nothing; the lists whose keyword always stands
    // leave just that keyword.
    for (const tChangeArea& a : ChangeAreas()) {
        if (a.Name == QLatin1String("Users"))
            continue; // always written whole
        tPair p;
        QStringList lines;
        BuildAreaLines(a, p.Project.System, &p.Device, lines);
        EXPECT_LT(lines.size(), 2) << a.Name.toStdString();
    }
}

TEST(AreaLines, DeletingAllOneToOneRulesWhileConnected)
{
    tPair p;
    p.Device.System.NAT.SimpleNAT.AppendRule(OneToOne("10.0.0.1"));
    QStringList lines;
    BuildAreaLines(*FindChangeArea(S("NAT.SimpleNAT")), p.Project.System, &p.Device, lines);
    EXPECT_EQ(lines, L({"nat-simple", " no rule all", "commit", "!"}));
}

TEST(AreaLines, NetworkNATCommentIsSentThoughItIsNoDifference)
{
    tPair p;
    p.Device.System.NAT.NetworkNAT.AppendRule({{S("10.1.0.0/24")}, {S("hall")}, {S("active")}});
    p.Project.System.NAT.NetworkNAT.AppendRule({{S("10.1.0.0/24")}, {S("Hall 2")}, {S("active")}});
    EXPECT_TRUE(CompareSettings(p.Project.System, p.Device.System));
    QStringList lines;
    BuildAreaLines(*FindChangeArea(S("NAT.NetworkNAT")), p.Project.System, &p.Device, lines);
    EXPECT_EQ(lines, L({"nat-net", " rule 0 10.1.0.0/24 \"Hall 2\" active", "commit", "!"}));
    EXPECT_EQ(p.Device.System.NAT.NetworkNAT.List.at(0).Comment.value, S("Hall 2"));
}

TEST(Store, ChangesOnlyListTakesTheUsersKeyFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("p1/admin")));
    ASSERT_TRUE(
        WriteTextFile(dir.filePath(QStringLiteral("p1/admin/admin.pub")), L({"ssh-rsa KEYFILE admin@pc"})));
    TfrmContainer store;
    tPair p;
    // The project holds an old key; the device's copy has the one of the file.
    p.Project.System.Users.values.admin.key.value = S("ssh-rsa OLD");
    p.Device.System.Users.values.admin.key.value = S("ssh-rsa KEYFILE admin@pc");
    CompareSettings(p.Project.System, p.Device.System);
    ASSERT_TRUE(p.Project.System.Users.Status.Differ);
    QStringList lines;
    EXPECT_EQ(store.SaveSettingsToList(dir.path(), S("p1"), lines, &p.Device, p.Project, true), 1);
    EXPECT_TRUE(lines.contains(S(" key \"ssh-rsa KEYFILE admin@pc\"")));
    EXPECT_FALSE(lines.join(QLatin1Char('|')).contains(QLatin1String("OLD")));

    // The upload's line building takes the key files too, and clears the flags.
    ASSERT_TRUE(WriteFileAtomic(dir.filePath(QStringLiteral("p1/name.cnt")), "p1"));
    ASSERT_TRUE(store.LoadContainers(dir.path(), {}));
    tPair u;
    u.Project.System.Users.values.admin.key.value = S("ssh-rsa OLD");
    CompareSettings(u.Project.System, u.Device.System);
    tUploadLines up;
    EXPECT_EQ(PrepareUpLoadSettings(store, S("nope"), u.Project, u.Device, up), -1);
    EXPECT_EQ(PrepareUpLoadSettings(store, S("p1"), u.Project, u.Device, up), 1);
    EXPECT_TRUE(up.Lines.contains(S(" key \"ssh-rsa KEYFILE admin@pc\"")));
    EXPECT_FALSE(u.Project.System.Users.Status.Differ);

    // The full mode writes everything, whatever the flags say.
    QStringList full;
    EXPECT_EQ(store.SaveSettingsToList(dir.path(), S("p1"), full, &p.Device, p.Project, false), 1);
    QStringList expected;
    WriteSettingsToList(p.Project, expected);
    EXPECT_EQ(full, expected);
}

} // namespace
