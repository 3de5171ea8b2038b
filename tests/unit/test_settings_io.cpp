// Whole configurations: defaults, reading in table order, full writing, round trips, bad input.
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "support/kx_text.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The whole default configuration, every area in the order of the text.
const QStringList kDefaultText = L({"name \"zqKORVEX\"",
                                    "!",
                                    "description \"Automation Firewall\"",
                                    "!",
                                    "configlevel-usb factoryreset",
                                    "!",
                                    "configlevel-lan off",
                                    "!",
                                    "configlevel-wan off",
                                    "!",
                                    "configlevel-bridge off",
                                    "!",
                                    "extra-sets",
                                    " configured no",
                                    " serviceaccess no",
                                    "!",
                                    "syslog",
                                    " active off",
                                    " level 0",
                                    " server 0.0.0.0 514 UDP",
                                    "!",
                                    "netlearn",
                                    " active on",
                                    " level 0",
                                    " listlimit 100",
                                    "!",
                                    "ntp peer pool.ntp.org 2 3 inactive",
                                    "!",
                                    "clock",
                                    " timezone \"Europe/Paris\"",
                                    " default-time \"2017-05-20/15:30:00\"",
                                    "!",
                                    "mode bridge",
                                    "!",
                                    "auth admin",
                                    " method key",
                                    " active on",
                                    " no key",
                                    "!",
                                    "auth operator",
                                    " method key",
                                    " active off",
                                    " no key",
                                    "!",
                                    "auth viewer",
                                    " method key",
                                    " active off",
                                    " no key",
                                    "!",
                                    "auth factoryreset",
                                    " method pw",
                                    " active on",
                                    " no key",
                                    "!",
                                    "interface ethernet 1",
                                    " hw-interface 1 2 3",
                                    " ip address 192.168.0.1 255.255.255.0",
                                    "!",
                                    "interface ethernet 0",
                                    " ip address 10.10.10.1 255.255.255.0",
                                    "!",
                                    "interface bridge 0",
                                    " ip address 0.0.0.0 0.0.0.0",
                                    "!",
                                    "interface usb 0",
                                    " ip address 169.254.0.1 255.255.0.0",
                                    "!",
                                    "ip name-server 8.8.8.8",
                                    "!",
                                    "nat-snat",
                                    " lan inactive",
                                    " wan inactive",
                                    " commit",
                                    "!",
                                    "nat-simple",
                                    " no rule all",
                                    " commit",
                                    "!",
                                    "nat-net",
                                    " no rule all",
                                    " commit",
                                    "!",
                                    "nat-dnat-wanlan",
                                    " no rule all",
                                    " commit",
                                    "!",
                                    "nat-dnat-lanwan",
                                    " no rule all",
                                    " commit",
                                    "!",
                                    "filter-wanlan",
                                    " mode white",
                                    " decline-mode drop",
                                    " no rule all",
                                    " commit",
                                    "!",
                                    "filter-lanwan",
                                    " mode white",
                                    " decline-mode drop",
                                    " no rule all",
                                    " commit",
                                    "!",
                                    "ip-route",
                                    " no route all",
                                    " commit",
                                    "!"});

// Writes the whole system into a list that already holds a stray line. The equality checks against
// kDefaultText show that WriteSettingsToList replaces the list's content rather than appending to
// it.
QStringList Written(const tSetSystem& _s)
{
    QStringList out{S("left over")};
    WriteSettingsToList(_s, out);
    return out;
}

// A configuration scribbled on with values no default has, to see that reading replaces them.
tSetSystem Scribbled()
{
    // These values are ones no default produces. They show that reading replaces what was held,
    // including a version the text never mentions.
    tSetSystem s;
    s.Device.Name.value = S("old");
    s.Device.Version.value = S("old");
    s.ExtraSets.Configured.value = S("maybe");
    s.Mode.value = S("router");
    return s;
}

TEST(SettingsIO, EmptyOrSeparatorOnlyTextGivesDefaults)
{
    // There are three inputs: no lines, a single "!", and lines that are only "!", " !", blank, a
    // "!" comment or a tab.
    for (const QStringList& text : {QStringList(), L({"!"}), L({"!", " !", "", "! comment", "\t"})}) {
        tSetSystem s = Scribbled();
        // Reading first sets every written area to its default, so nothing Scribbled left survives
        // an input with no items.
        ReadSettingsFromList(text, s);
        EXPECT_EQ(Written(s), kDefaultText);
        // Version comes back empty rather than "old".
        EXPECT_EQ(s.Device.Version.value, QString());
    }
}

TEST(SettingsIO, ReadsEveryAreaAndClearsOnlyChanged)
{
    // The text has a leading "!", a version line, an upper-case keyword, doubled quotes and a
    // mixed-case level. It also has an unknown line that is skipped, followed by syslog,
    // extra-sets and mode blocks.
    const QStringList text =
        L({"!", "version 2.3.1", "!", "NAME \"Plant 4\"", "!", "description \"Pump \"\"B\"\"\"", "!",
           "configlevel-lan Admin", "!", "unknown-keyword 1 2 3", "syslog", " active on", "!", "extra-sets",
           " configured yes", " serviceaccess YES", "!", "mode GATEWAY", "!"});
    tSettings set;
    // Every change area's three status flags are raised first, to see which of them reading
    // lowers.
    for (const tChangeArea& a : ChangeAreas()) {
        // Status returns a reference into set.System, so this assignment sets the flags in place.
        a.Status(set.System) = {true, true, true};
    }
    ReadSettingsFromList(text, set);
    const tSetSystem& s = set.System;
    EXPECT_EQ(s.Device.Name.value, S("Plant 4"));
    EXPECT_EQ(s.Device.Description.value, S("Pump \"B\""));
    EXPECT_EQ(s.Device.Version.value, S("2.3.1"));
    // "Admin" is stored lower-case.
    EXPECT_EQ(s.Device.CFGLevelLAN.value, S("admin"));
    // USB is not in the text and keeps its default.
    EXPECT_EQ(s.Device.CFGLevelUSB.value, S("factoryreset"));
    EXPECT_EQ(s.ExtraSets.Configured.value, S("yes"));
    EXPECT_EQ(s.ExtraSets.Serviceaccess.value, S("yes"));
    EXPECT_EQ(s.Mode.value, S("gateway"));
    // After reading, Changed is false in every area, while Differ and ApplyChanges keep the true
    // value set above.
    for (const tChangeArea& a : ChangeAreas()) {
        const tStatusSettings& st = a.Status(set.System);
        EXPECT_FALSE(st.Changed) << a.Name.toStdString();
        EXPECT_TRUE(st.Differ) << a.Name.toStdString();
        EXPECT_TRUE(st.ApplyChanges) << a.Name.toStdString();
    }
}

TEST(SettingsIO, LocalAndLiveSettingsAreNotTouchedByReading)
{
    tSetSystem s;
    s.LocalSettings.ConnectSets.IF2Connect.value = S("LAN");
    s.LocalSettings.Wizard.WizardPage = 3;
    s.LiveSettings.user = S("operator");
    // The connectsets block is skipped up to its "!", so the mode line after it is still read.
    // Reading leaves LocalSettings and LiveSettings as they were.
    ReadSettingsFromList(L({"connectsets", " if2connect wan", "!", "mode gateway"}), s);
    EXPECT_EQ(s.LocalSettings.ConnectSets.IF2Connect.value, S("LAN"));
    EXPECT_EQ(s.LocalSettings.Wizard.WizardPage, 3);
    EXPECT_EQ(s.LiveSettings.user, S("operator"));
    EXPECT_EQ(s.Mode.value, S("gateway"));
}

TEST(SettingsIO, FullWriteIsTheDefaultTextAndRoundTrips)
{
    tSetSystem s;
    // SetDefaultDeviceAreas gives the same text as reading an empty configuration.
    SetDefaultDeviceAreas(s);
    EXPECT_EQ(Written(s), kDefaultText);

    // The edits are a non-ASCII name, an empty description, a changed level, a version, service
    // access and gateway mode.
    s.Device.Name.value = S("Zürich Nord");
    s.Device.Description.value = S("");
    s.Device.CFGLevelWAN.value = S("viewer");
    s.Device.Version.value = S("7.7");
    s.ExtraSets.Serviceaccess.value = S("yes");
    s.Mode.value = S("gateway");
    const QStringList first = Written(s);
    // The version is never written, even when set.
    EXPECT_FALSE(first.join(S("\n")).contains(S("version")));

    tSetSystem back;
    ReadSettingsFromList(first, back);
    // A second write from the read-back settings reproduces the first exactly.
    EXPECT_EQ(Written(back), first);
    EXPECT_EQ(back.Device.Name.value, S("Zürich Nord"));
    EXPECT_EQ(back.Device.Description.value, S(" ")); // an empty description comes back as a space
    // Version is empty because it was never in the text.
    EXPECT_EQ(back.Device.Version.value, QString());

    // A name with quotes survives, since quotes are doubled on writing.
    s.Device.Name.value = S("say \"hi\"");
    tSetSystem quoted;
    ReadSettingsFromList(Written(s), quoted);
    // Quotes are doubled on writing and undoubled on reading, so the name comes back unchanged.
    EXPECT_EQ(quoted.Device.Name.value, S("say \"hi\""));
}

TEST(SettingsIO, BlockWithoutClosingBangSwallowsTheRest)
{
    tSetSystem s;
    // An extra-sets block without a closing "!" runs to the end of the list. The mode and name
    // lines are taken as inner lines of that block, so both keep their defaults.
    ReadSettingsFromList(L({"extra-sets", " configured yes", "mode gateway", "name \"x\""}), s);
    EXPECT_EQ(s.ExtraSets.Configured.value, S("yes"));
    EXPECT_EQ(s.Mode.value, S("bridge"));
    EXPECT_EQ(s.Device.Name.value, S("zqKORVEX"));

    // " !" does not end a block; "!" does.
    tSetSystem t;
    // The " !" is inside the block and the real "!" ends it. The first mode line is therefore lost
    // inside the block, and only the second one is read as mode.
    ReadSettingsFromList(L({"extra-sets", " !", "mode gateway", "!", "mode gateway"}), t);
    EXPECT_EQ(t.Mode.value, S("gateway"));
    tSetSystem u;
    ReadSettingsFromList(L({"extra-sets", " !", "mode gateway", "!"}), u);
    // With no mode line after the block, mode stays bridge.
    EXPECT_EQ(u.Mode.value, S("bridge"));
}

TEST(SettingsIO, FileTextWithAnyLineEndsReadsAlike)
{
    // Each "#" marks a line end. Each pass replaces them with CRLF, LF and then CR.
    const QString body = S("name \"A\"#!#mode gateway#!#extra-sets# configured yes#!#");
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        QString text = body;
        text.replace(QLatin1Char('#'), S(eol));
        tSetSystem s;
        // SplitLines must split on all three line ends alike for the same three values to be read.
        ReadSettingsFromList(SplitLines(text), s);
        EXPECT_EQ(s.Device.Name.value, S("A")) << eol;
        EXPECT_EQ(s.Mode.value, S("gateway")) << eol;
        EXPECT_EQ(s.ExtraSets.Configured.value, S("yes")) << eol;
    }
}

TEST(SettingsIO, HugeLinesAreReadWithoutTrouble)
{
    // The string is one mebibyte of 'x'.
    const QString big(1024 * 1024, QLatin1Char('x'));
    // The name has no closing quote and takes the rest of its line. The unquoted description takes
    // one word, dropping " tail". The bare huge line is unknown and skipped, and the last line is
    // spaces before a "!".
    const QStringList text{S("name \"") + big, // no closing quote
                           S("description ") + big + S(" tail"), big, S("mode gateway"),
                           QString(1024 * 1024, QLatin1Char(' ')) + S("!")};
    tSetSystem s;
    ReadSettingsFromList(text, s);
    EXPECT_EQ(s.Device.Name.value, big);
    EXPECT_EQ(s.Device.Description.value, big);
    EXPECT_EQ(s.Mode.value, S("gateway"));
}

TEST(SettingsIO, BinaryGarbageNeverCrashes)
{
    // A fixed seed makes every run feed the same bytes, so a failure can be repeated.
    QRandomGenerator rng(20261212);
    for (int round = 0; round < 50; ++round) {
        // Each of the 50 rounds feeds 4096 random bytes.
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char& b : bytes)
            b = static_cast<char>(rng.bounded(256));
        // Mix in keywords so readers get past their first test now and then.
        bytes.replace(100, 12, "\nextra-sets\n");
        // This gives mode an opening quote with nothing after it.
        bytes.replace(2000, 8, "\nmode \"\n");
        tSetSystem s;
        // fromLatin1 maps each byte to one character, so control bytes reach the readers.
        ReadSettingsFromList(SplitLines(QString::fromLatin1(bytes)), s);
        const QStringList out = Written(s);
        // However bad the input, no area is dropped from the written text.
        ASSERT_GE(out.size(), kDefaultText.size());
        // Whatever came in, every written value stays on its own line.
        for (const QString& line : out) {
            // No written character is below 32. Line breaks, tabs and other control characters
            // read from the input never reach the output.
            for (QChar c : line)
                ASSERT_GE(c.unicode(), 32) << round;
        }
    }
}

} // namespace
