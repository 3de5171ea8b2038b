// The network's parts as areas of their own: each writes only its record's changes, brings only
// that record of the device's copy up to date and copies only its record.
#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"

#include <gtest/gtest.h>

namespace {
// Turns a UTF-8 literal into a QString, so the cases below can name parts and keywords as plain C
// strings.
QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}
} // namespace

TEST(ChangeAreaParts, EachPartWritesAndCopiesOnlyItsRecord)
{
    tSettings device;
    SetDefaultDeviceAreas(device.System);
    // Set before the project is copied from the device, so both sides hold one LAN interface and
    // only the four edits below differ.
    device.System.Network.LAN.IFCount = 1;
    tSetSystem project = device.System;
    // Each of the four edits lands in a different record: LAN interface, WAN, USB and the global
    // settings.
    project.Network.LAN.IntF[0].IP.value = S("192.168.9.1");
    project.Network.WAN.IP.value = S("10.9.9.9");
    project.Network.USB.IP.value = S("169.254.9.9");
    project.Network.Global.DNS.value = S("9.9.9.9");
    const struct
    {
        const char* Part;
        const char* Keyword; // the line that must be written
    } cases[] = {{"Network.LAN", "interface ethernet 1"},
                 {"Network.WAN", "interface ethernet 0"},
                 {"Network.USB", "interface usb 0"},
                 {"Network.Global", "no ip name-server"}};
    for (const auto& c : cases) {
        // Parts are found by FindWriteArea only; FindChangeArea must return null for the same
        // name.
        const tChangeArea* part = FindWriteArea(S(c.Part));
        ASSERT_TRUE(part) << c.Part;
        EXPECT_EQ(FindChangeArea(S(c.Part)), nullptr) << "parts stay out of the area table";
        // A fresh copy per case keeps the device-copy update of one part from leaking into the
        // next case.
        tSettings copy = device;
        QStringList lines;
        // Passing the copy lets the writer bring that copy up to date as it writes.
        part->WriteChangesToList(project, lines, &copy);
        ASSERT_FALSE(lines.isEmpty()) << c.Part;
        EXPECT_EQ(lines.first(), S(c.Keyword)) << c.Part << ": " << lines.join(S(" | ")).toStdString();
        // No other part's keyword may appear, so each part writes only its own record.
        for (const auto& other : cases)
            if (&other != &c) {
                EXPECT_FALSE(lines.contains(S(other.Keyword))) << c.Part << " wrote " << other.Keyword;
            }
        // The device's copy took this record only.
        EXPECT_FALSE(part->Differs(project, copy.System)) << c.Part;
        // Of the four parts, only the one just written now matches the copy, so three still
        // differ.
        int differing = 0;
        for (const auto& other : cases)
            differing += FindWriteArea(S(other.Part))->Differs(project, copy.System) ? 1 : 0;
        EXPECT_EQ(differing, 3) << c.Part;

        tSetSystem target = device.System;
        part->CopyArea(project, target);
        EXPECT_FALSE(part->Differs(project, target));
        // Each network part hands back the one status of the whole network, compared here by
        // address.
        EXPECT_EQ(&part->Status(target), &target.Network.Status);
    }
    EXPECT_EQ(FindWriteArea(S("Network.Nothing")), nullptr);
    // The whole network is still a write area.
    EXPECT_NE(FindWriteArea(S("Network")), nullptr);
}

// The users' parts: one account's whole "auth" block, never another account's, and only that
// account of the device's copy follows.
TEST(ChangeAreaParts, EachUserPartWritesOnlyItsAccountsBlock)
{
    tSettings device;
    SetDefaultDeviceAreas(device.System);
    tSetSystem project = device.System;
    const char* const names[] = {"admin", "operator", "viewer", "factoryreset"};
    for (const char* n : names) {
        tSetUser* u = project.Users.values.Find(S(n));
        ASSERT_TRUE(u) << n;
        // Flips on to off and off to on, so every account differs from the device.
        u->enabled.value = u->enabled.value == S("on") ? S("off") : S("on");
    }
    for (const char* n : names) {
        const tChangeArea* part = FindWriteArea(S("Users.") + S(n));
        ASSERT_TRUE(part) << n;
        tSettings copy = device;
        QStringList lines;
        part->WriteChangesToList(project, lines, &copy);
        QStringList expected;
        // The expected lines are the account's own whole block, as its writer gives it.
        project.Users.values.Find(S(n))->WriteToList(expected);
        EXPECT_EQ(lines, expected) << n;
        EXPECT_FALSE(part->Differs(project, copy.System)) << n;
        for (const char* other : names) {
            if (S(other) != S(n)) {
                EXPECT_EQ(copy.System.Users.values.Find(S(other))->enabled.value,
                          device.System.Users.values.Find(S(other))->enabled.value)
                    << n << " changed " << other << " in the device's copy";
            }
        }
        tSetSystem target = device.System;
        part->CopyArea(project, target);
        EXPECT_FALSE(part->Differs(project, target)) << n;
        // The flipped admin flag matches in the target only when the part copied is admin's own.
        EXPECT_EQ(target.Users.values.admin.enabled.value == project.Users.values.admin.enabled.value,
                  S(n) == S("admin"))
            << n;
        EXPECT_EQ(&part->Status(target), &target.Users.Status);
    }
}
