// New and duplicated projects: what a copy takes over from its source, the name proposal and the
// name check.
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_duplicate.h"
#include "store/u_projectname.h"
#include "support/kx_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every area differs from the defaults.
const QStringList kSourceText = L({"name \"Plant\"",
                                   "!",
                                   "description \"Line 4\"",
                                   "!",
                                   "configlevel-usb operator",
                                   "!",
                                   "configlevel-lan admin",
                                   "!",
                                   "configlevel-wan viewer",
                                   "!",
                                   "configlevel-bridge admin",
                                   "!",
                                   "extra-sets",
                                   " configured yes",
                                   " serviceaccess yes",
                                   "!",
                                   "syslog",
                                   " active on",
                                   " level 3",
                                   " server 10.0.0.5 515 TCP",
                                   "!",
                                   "netlearn",
                                   " active off",
                                   " level 2",
                                   " listlimit 500",
                                   "!",
                                   "ntp peer ntp.example.org 4 5 active",
                                   "!",
                                   "clock",
                                   " timezone \"Europe/Berlin\"",
                                   "!",
                                   "mode router",
                                   "!",
                                   "auth admin",
                                   " method pw",
                                   " active on",
                                   "!",
                                   "interface ethernet 1",
                                   " ip address 192.168.7.1 255.255.255.0",
                                   "!",
                                   "interface ethernet 0",
                                   " ip address 10.7.7.1 255.255.0.0",
                                   "!",
                                   "ip name-server 1.1.1.1",
                                   "!",
                                   "nat-snat",
                                   " lan active",
                                   " commit",
                                   "!",
                                   "nat-simple",
                                   " rule 0 10.0.0.1 192.168.0.1 \"Web Server\" active",
                                   " commit",
                                   "!",
                                   "nat-net",
                                   " rule 0 10.0.0.0/24-10.0.0.99 \"Cell\" active",
                                   " commit",
                                   "!",
                                   "nat-dnat-wanlan",
                                   " rule 0 any any 8080 tcp 192.168.0.10 80 \"Web UI\" active",
                                   " commit",
                                   "!",
                                   "nat-dnat-lanwan",
                                   " rule 0 192.168.0.7 any 502 udp 10.0.0.9 1502 \"PLC\" inactive",
                                   " commit",
                                   "!",
                                   "filter-wanlan",
                                   " mode black",
                                   " rule 0 any 10.0.0.1 any any 192.168.0.10 502 tcp drop \"Modbus\" active",
                                   " commit",
                                   "!",
                                   "filter-lanwan",
                                   " decline-mode reject",
                                   " commit",
                                   "!",
                                   "ip-route",
                                   " route 0 10.2.0.0 255.255.0.0 1.1.1.1 \"b\" active",
                                   " commit",
                                   "!"});

// Writes one area of _s out as text lines through the area's own WriteToList, so two settings
// systems can be compared area by area as plain string lists.
QStringList AreaText(const tChangeArea& _area, const tSetSystem& _s)
{
    QStringList out;
    _area.WriteToList(_s, out);
    return out;
}

// The source record `from` is read from kSourceText and then given fields the text lines do not
// set here; `to` stands for a new project with default areas and its own name, description and
// admin; `before` keeps `to` as it was before any copy.
class Duplicate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tSetSystem& f = from.Settings.System;
        // The assignments that follow set, directly, fields the tests check that these text lines
        // do not set here: the admin key, version, status flags, local, live and diagnostic
        // values.
        ReadSettingsFromList(kSourceText, f);
        f.Users.values.admin.key.value = S("ssh-rsa SOURCEKEY admin");
        f.Device.Version.value = S("2.1.0");
        f.Device.Status.Differ = true;
        f.Device.Status.Changed = true;
        f.Network.Status.Changed = true;
        f.LocalSettings.ConnectSets.Serialnum.value = S("KX-0042");
        f.LocalSettings.Wizard.Status.Changed = true;
        // The live state of the source: LocalLiveAndOptionWords expects connectmode and changemode
        // in the copy, but not connected or user.
        f.LiveSettings.user = S("operator");
        f.LiveSettings.connected = true;
        f.LiveSettings.connectmode = 3;
        f.LiveSettings.changemode = tChangemodes().Include(conline);
        from.Diag.System.Options.Paketfilter.Value = S("ftp-helper");
        // LocalLiveAndOptionWords expects the copy's System option to be empty as well, whatever
        // SetNewProjectValues gave it.
        from.Diag.System.Options.System.Value = S("");
        // The source's own serial number in Diag; the copy must not take it over.
        from.Diag.System.Serialnum.value = S("KX-0042");

        tSetSystem& t = to.Settings.System;
        // Default areas, so each area differs from kSourceText; the first test asserts that before
        // it compares anything.
        SetDefaultDeviceAreas(t);
        t.Device.Name.value = S("Plant1");
        t.Device.Description.value = S("Copy of Line 4");
        // The copy's own admin key and method: the Users area must come through the copy
        // unchanged.
        t.Users.values.admin.key.value = S("ssh-rsa NEWKEY admin");
        t.Users.values.admin.authmethod.value = S("key");
        t.LiveSettings.user = S("admin");
        to.Diag.System.Options.SetNewProjectValues();
        // Taken after every change to `to`, so it is exactly what the copy held before
        // CopyDuplicatedParts.
        before = t;
    }

    tProjectRecord from;
    tProjectRecord to;
    tSetSystem before;
};

} // namespace

TEST_F(Duplicate, CopiesTheConfigurationAreasButNotTheUsers)
{
    // Each area of the source differs from the copy beforehand, or the comparison proves nothing.
    for (const tChangeArea& area : ChangeAreas())
        ASSERT_NE(AreaText(area, from.Settings.System), AreaText(area, before)) << area.Name.toStdString();

    CopyDuplicatedParts(from, to);

    // Device is taken only in part and is checked on its own in the next test; Users must stay as
    // the copy had it; each other area must equal the source's written text.
    for (const tChangeArea& area : ChangeAreas()) {
        if (area.Name == QLatin1String("Device"))
            continue;
        const tSetSystem& expected = area.Name == QLatin1String("Users") ? before : from.Settings.System;
        EXPECT_EQ(AreaText(area, to.Settings.System), AreaText(area, expected)) << area.Name.toStdString();
    }
    // SetUp sets this flag on the source; the copy is expected to end with it set as well.
    EXPECT_TRUE(to.Settings.System.Network.Status.Changed);
}

// Of the Device area only the LAN, WAN and USB levels come from the source; the bridge level,
// name, description and version stay those of the copy, and both status flags end up set.
TEST_F(Duplicate, DeviceAreaTakesTheLevelsButKeepsNameDescriptionAndBridge)
{
    CopyDuplicatedParts(from, to);
    const tSetDevice& d = to.Settings.System.Device;
    EXPECT_EQ(d.CFGLevelLAN.value, S("admin"));
    EXPECT_EQ(d.CFGLevelWAN.value, S("viewer"));
    EXPECT_EQ(d.CFGLevelUSB.value, S("operator"));
    EXPECT_EQ(d.CFGLevelBridge.value, before.Device.CFGLevelBridge.value);
    EXPECT_EQ(d.Name.value, S("Plant1"));
    EXPECT_EQ(d.Description.value, S("Copy of Line 4"));
    EXPECT_EQ(d.Version.value, before.Device.Version.value);
    EXPECT_TRUE(d.Status.Differ);
    EXPECT_TRUE(d.Status.Changed);
}

// The serial number in the local connection settings, the wizard flag, connectmode and changemode
// come from the source; connected and user stay the copy's; of Diag only the option words come
// over.
TEST_F(Duplicate, LocalLiveAndOptionWords)
{
    CopyDuplicatedParts(from, to);
    const tSetSystem& t = to.Settings.System;
    EXPECT_EQ(t.LocalSettings.ConnectSets.Serialnum.value, S("KX-0042"));
    EXPECT_TRUE(t.LocalSettings.Wizard.Status.Changed);
    EXPECT_EQ(t.LiveSettings.connectmode, 3);
    EXPECT_TRUE(t.LiveSettings.changemode == tChangemodes().Include(conline));
    // The copy has no connection and was opened by its own admin.
    EXPECT_FALSE(t.LiveSettings.connected);
    EXPECT_EQ(t.LiveSettings.user, S("admin"));

    const tDGSystemOptions& o = to.Diag.System.Options;
    EXPECT_EQ(o.Paketfilter.Value, S("ftp-helper"));
    EXPECT_EQ(o.SimpleNAT.Value, from.Diag.System.Options.SimpleNAT.Value);
    EXPECT_EQ(o.System.Value, S(""));
    // Only the option words: the serial number belongs to the source's device.
    EXPECT_TRUE(to.Diag.System.Serialnum.value.isEmpty());
}

// An empty store has no project 0, so the duplicate is refused with -1.
TEST(DuplicateStore, RefusesMissingProjects)
{
    TfrmContainer store;
    EXPECT_EQ(DuplicateIntoContainer(store, 0, S("Nowhere"), QString()), -1);
}

// The proposal is the base name with the lowest number from 1 up whose folder does not exist in
// the given folder.
TEST(ContainerName, Proposal)
{
    QTemporaryDir dir;
    const QString p = dir.path();
    EXPECT_EQ(ProposeContainerName(p, S("zqKORVEX")), S("zqKORVEX1"));
    QDir(p).mkdir(S("zqKORVEX2"));
    // Only zqKORVEX2 exists, so the gap at 1 is proposed.
    EXPECT_EQ(ProposeContainerName(p, S("zqKORVEX")), S("zqKORVEX1"));
    QDir(p).mkdir(S("zqKORVEX1"));
    // zqKORVEX1 and zqKORVEX2 exist, so 3 is the first free number.
    EXPECT_EQ(ProposeContainerName(p, S("zqKORVEX")), S("zqKORVEX3"));
    // Folders of another base name do not count: Plant still gets 1.
    EXPECT_EQ(ProposeContainerName(p, S("Plant")), S("Plant1"));
}

// Each case gives a name and the result expected: names beginning or ending in a blank, path
// separators, "." and "..", and control characters (tab, line break, DEL, the C1 control) are bad
// folder names; characters outside Latin-1 give cnNotLatin1; dots inside a name or "..." are
// accepted.
TEST(ContainerName, Check)
{
    struct tCase
    {
        const char* name;
        tContainerNameCheck expected;
    };
    const tCase cases[] = {
        {"zqKORVEX1", cnOk},
        {"Werk Süd-3 (alt)", cnOk},
        {"a.b", cnOk},
        {"...", cnOk},
        {"", cnEmpty},
        {"Ł-plant", cnNotLatin1},
        {"plant€", cnNotLatin1},
        {"a/b", cnBadFolderName},
        {"a\\b", cnBadFolderName},
        {".", cnBadFolderName},
        {"..", cnBadFolderName},
        {"tab\there", cnBadFolderName},
        {"line\nbreak", cnBadFolderName},
        {"del\x7f", cnBadFolderName},
        {"c1\xc2\x85", cnBadFolderName},
        {" lead", cnBadFolderName},
        {"trail ", cnBadFolderName},
    };
    for (const tCase& c : cases)
        EXPECT_EQ(CheckContainerName(S(c.name)), c.expected) << c.name;
    // A zero character at the start is rejected like any other control character.
    EXPECT_EQ(CheckContainerName(QString(QChar(0)) + S("x")), cnBadFolderName);
    // 255 characters pass and 256 do not, so the length limit lies exactly between them.
    EXPECT_EQ(CheckContainerName(QString(255, QLatin1Char('a'))), cnOk);
    EXPECT_EQ(CheckContainerName(QString(256, QLatin1Char('a'))), cnBadFolderName);
}
