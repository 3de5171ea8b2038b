// local.cfg: the connection and wizard blocks, their converters, and the live session state.
#include "io/u_textfile.h"
#include "settings/u_localsettings.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

// The exact text written for the defaults: "!" lines bound the blocks, each header is followed by
// key-value lines indented by one blank, empty values keep a trailing blank, and the default port
// is not written.
const QStringList kDefaultFile =
    L({"!", "connectsets", " if2connect USB", " user2connect admin", " remember no", " serialized no",
       " version ", " serialnum ", "!", "wizardsets", " WizardPage 0", " NATMode 0", " SetupMode 0",
       " OnlineConfigured 0", "!"});

tLocalSettings Scribbled()
{
    // Every area is given a non-default value, so a read that leaves a field untouched is caught
    // by the checks that follow.
    tLocalSettings l;
    l.ConnectSets.IF2Connect.value = S("LAN");
    l.ConnectSets.Serialnum.value = S("old");
    l.ConnectSets.Port.value = S("2222");
    l.Wizard.WizardPage = 9;
    l.Wizard.OnlineConfigured = true;
    l.Wizard.Status.Changed = true;
    l.TempSets.SetMenu = 100;
    return l;
}

TEST(LocalSettings, BangOnlyOrEmptyGivesDefaults)
{
    // A lone "!", no lines at all, and an unknown block: none of these holds a usable block, yet
    // each read still resets both stored blocks.
    for (const QStringList& text : {L({"!"}), QStringList(), L({"!", "garbage", "!"})}) {
        tLocalSettings l = Scribbled();
        ReadLocalSettingsFromList(text, l);
        const tConnSettings& c = l.ConnectSets;
        EXPECT_EQ(c.IF2Connect.value, S("USB"));
        EXPECT_EQ(c.User2Connect.value, S("admin"));
        EXPECT_EQ(c.Remember.value, S("no"));
        EXPECT_EQ(c.Serialized.value, S("no"));
        EXPECT_EQ(c.FirmwareVersion.value, QString());
        EXPECT_EQ(c.Serialnum.value, QString());
        EXPECT_EQ(c.Port.value, S("22"));
        EXPECT_EQ(l.Wizard.WizardPage, 0);
        EXPECT_EQ(l.Wizard.NATMode, 0);
        EXPECT_EQ(l.Wizard.SetupMode, 0);
        EXPECT_FALSE(l.Wizard.OnlineConfigured);
        EXPECT_EQ(l.TempSets.SetMenu, 100); // never stored, never reset by reading
    }
}

TEST(LocalSettings, WriteGivesTheFileAndRoundTrips)
{
    tLocalSettings l;
    l.ConnectSets.SetDefault();
    l.Wizard.SetDefault();
    // The stale line must be gone in the result, so saving replaces the list rather than appending
    // to it.
    QStringList out{S("stale")};
    SaveLocalSettingsToList(l, out);
    EXPECT_EQ(out, kDefaultFile);

    l.ConnectSets.IF2Connect.value = S("WAN/LAN");
    l.ConnectSets.User2Connect.value = S("operator");
    l.ConnectSets.Remember.value = S("yes");
    l.ConnectSets.FirmwareVersion.value = S("2.1.0");
    l.ConnectSets.Serialnum.value = S("kx0042");
    l.ConnectSets.Port.value = S("2222");
    l.Wizard.WizardPage = 4;
    // A negative mode must survive the round trip.
    l.Wizard.NATMode = -2;
    l.Wizard.SetupMode = 1;
    l.Wizard.OnlineConfigured = true;
    SaveLocalSettingsToList(l, out);
    EXPECT_TRUE(out.contains(S(" port 2222")));
    EXPECT_TRUE(out.contains(S(" OnlineConfigured 1")));

    tLocalSettings back;
    // Reading clears this flag (checked below).
    back.Wizard.Status.Changed = true;
    ReadLocalSettingsFromList(out, back);
    QStringList again;
    SaveLocalSettingsToList(back, again);
    // Writing, reading and writing again gives the same lines, including the non-default port
    // line.
    EXPECT_EQ(again, out);
    EXPECT_EQ(back.Wizard.NATMode, -2);
    EXPECT_FALSE(back.Wizard.Status.Changed);
}

TEST(LocalSettings, ConnectionLines)
{
    struct
    {
        const char* line;
        // Lambdas with no captures convert to this function pointer.
        QString (*field)(const tConnSettings&);
        const char* expected;
    } cases[] = {
        {" if2connect wan/lan", [](const tConnSettings& c) { return c.IF2Connect.value; }, "WAN/LAN"},
        {" IF2CONNECT lan", [](const tConnSettings& c) { return c.IF2Connect.value; }, "LAN"},
        {" if2connect", [](const tConnSettings& c) { return c.IF2Connect.value; }, "USB"}, // no value: kept
        {" if2connect \"\"", [](const tConnSettings& c) { return c.IF2Connect.value; }, "USB"},
        {" user2connect Viewer", [](const tConnSettings& c) { return c.User2Connect.value; }, "viewer"},
        {" remember YES", [](const tConnSettings& c) { return c.Remember.value; }, "yes"},
        {" serialized Yes", [](const tConnSettings& c) { return c.Serialized.value; }, "yes"},
        {" version 2.1.0-RC", [](const tConnSettings& c) { return c.FirmwareVersion.value; }, "2.1.0-rc"},
        {" serialnum KX123", [](const tConnSettings& c) { return c.Serialnum.value; }, "kx123"},
        {" port 2222", [](const tConnSettings& c) { return c.Port.value; }, "2222"},
        {" PORT 65535", [](const tConnSettings& c) { return c.Port.value; }, "65535"},
        {" port 0", [](const tConnSettings& c) { return c.Port.value; }, "22"},
        {" port 65536", [](const tConnSettings& c) { return c.Port.value; }, "22"},
        {" port ssh", [](const tConnSettings& c) { return c.Port.value; }, "22"},
        {" port", [](const tConnSettings& c) { return c.Port.value; }, "22"},
    };
    for (const auto& c : cases) {
        tLocalSettings l;
        // Each line is read alone, inside its own block, into fresh settings.
        ReadLocalSettingsFromList({S("!"), S("connectsets"), S(c.line), S("!")}, l);
        EXPECT_EQ(c.field(l.ConnectSets), S(c.expected)) << c.line;
    }
    // The standard port is not written, so older files and readers see nothing new.
    tConnSettings c;
    c.SetDefault();
    QStringList out;
    c.WriteToList(out);
    EXPECT_FALSE(out.join(S("|")).contains(S("port")));
}

TEST(LocalSettings, WizardLines)
{
    struct
    {
        const char* key;
        const char* value;
        int page, nat, setup;
        bool online;
    } cases[] = {
        {"WizardPage", "3", 3, 0, 0, false},
        {"wizardpage", "x", 0, 0, 0, false},
        {"NATMODE", "2", 0, 2, 0, false},
        {"SetupMode", "-1", 0, 0, -1, false},
        {"OnlineConfigured", "1", 0, 0, 0, true},
        {"onlineconfigured", "2", 0, 0, 0, false},
        {"ONLINECONFIGURED", "yes", 0, 0, 0, false},
        {"SetupMode", "99999999999", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        tLocalSettings l;
        // The block is read even without a leading "!".
        ReadLocalSettingsFromList({S("wizardsets"), S(" ") + S(c.key) + S(" ") + S(c.value), S("!")}, l);
        EXPECT_EQ(l.Wizard.WizardPage, c.page) << c.key << " " << c.value;
        EXPECT_EQ(l.Wizard.NATMode, c.nat) << c.key << " " << c.value;
        EXPECT_EQ(l.Wizard.SetupMode, c.setup) << c.key << " " << c.value;
        EXPECT_EQ(l.Wizard.OnlineConfigured, c.online) << c.key << " " << c.value;
    }
}

TEST(LocalSettings, BadFilesNeverCrash)
{
    // An unclosed connection block swallows the wizard block; CR-only line ends split as usual.
    tLocalSettings l;
    // The split is on CR alone. With no "!" closing connectsets, the wizardsets and WizardPage
    // lines are read as connection lines, so the page stays 0 while "lan" becomes "LAN".
    ReadLocalSettingsFromList(SplitLines(S("!\rconnectsets\r if2connect lan\rwizardsets\r WizardPage 5\r")),
                              l);
    EXPECT_EQ(l.ConnectSets.IF2Connect.value, S("LAN"));
    EXPECT_EQ(l.Wizard.WizardPage, 0);

    // One mebibyte of '7' is used for three fields at once.
    const QString big(1024 * 1024, QLatin1Char('7'));
    tLocalSettings m;
    ReadLocalSettingsFromList({S("connectsets"), S(" serialnum \"") + big, S(" port ") + big, S("!"),
                               S("wizardsets"), S(" WizardPage ") + big, S("!")},
                              m);
    // A serial number that opens a quote and never closes it is kept as the digits, without the
    // quote.
    EXPECT_EQ(m.ConnectSets.Serialnum.value, big);
    // Too large for a port, so the default is used; the page below overflows int and stays 0.
    EXPECT_EQ(m.ConnectSets.Port.value, S("22"));
    EXPECT_EQ(m.Wizard.WizardPage, 0);
}

TEST(LocalSettings, Converters)
{
    struct
    {
        const char* in;
        const char* out;
    } idxstr[] = {{"WAN", "WAN"}, {"WAN/LAN", "WAN/LAN"}, {"", ""},   {"LAN", "LAN"},
                  {"usb", "USB"}, {"/", "WAN/LAN"},       {"ETH", ""}};
    for (const auto& c : idxstr)
        EXPECT_EQ(tConnSetIF2Connect::GetFromIndexStr(S(c.in)), S(c.out)) << c.in;

    struct
    {
        const char* in;
        int idx;
    } ifs[] = {{"USB", 0}, {"lan", 1}, {"Wan", 2}, {"wan/lan", 3}, {"eth0", 0}, {"", 0}};
    for (const auto& c : ifs)
        EXPECT_EQ(tConnSetIF2Connect::GetFromString(S(c.in)), c.idx) << c.in;

    struct
    {
        const char* in;
        int idx;
    } users[] = {{"admin", 0}, {"Operator", 1}, {"Viewer", 2}, {"FACTORYRESET", 3}, {"guest", 0}, {"", 0}};
    for (const auto& c : users)
        EXPECT_EQ(tConnSetUser2Connect::GetFromString(S(c.in)), c.idx) << c.in;
    EXPECT_EQ(tConnSetUser2Connect::GetFromIndex(2), S("viewer"));
    EXPECT_EQ(tConnSetUser2Connect::GetFromIndex(4), QString());
    EXPECT_EQ(tConnSetUser2Connect::GetFromIndex(-1), QString());

    EXPECT_EQ(tConnSetRemember::GetFromBool(true), S("yes"));
    EXPECT_EQ(tConnSetSerialized::GetFromBool(false), S("no"));
    EXPECT_TRUE(tConnSetSerialized::GetFromString(S("YES")));
    // Only "yes", ignoring case, reads as true; "on" does not.
    EXPECT_FALSE(tConnSetRemember::GetFromString(S("on")));

    EXPECT_EQ(tConnSetPort::GetFromString(S("2222")), 2222);
    EXPECT_EQ(tConnSetPort::GetFromString(S("")), 22);
    // A negative or empty port gives the standard 22.
    EXPECT_EQ(tConnSetPort::GetFromString(S("-1")), 22);
    EXPECT_EQ(tConnSetPort::GetFromInt(8022), S("8022"));
}

TEST(LiveSettings, StartsDisconnectedWithNoChangeMode)
{
    // Fresh live state: no change mode, mode 0, not connected and no user.
    tLiveSettings live;
    EXPECT_TRUE(live.changemode.IsEmpty());
    EXPECT_EQ(live.connectmode, 0);
    EXPECT_FALSE(live.connected);
    EXPECT_TRUE(live.user.isEmpty());
}

} // namespace
