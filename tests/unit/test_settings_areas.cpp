// The device identity, extra-sets and operation-mode areas: reading, writing, changes, converters.
#include "settings/u_settings.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

// ---- tSetDevice ----------------------------------------------------------------------------

TEST(Device, ReaderTakesSingleLineItemsAndKeepsTheCursor)
{
    // Each case puts one line between two "!" lines and gives four things: whether the reader
    // should recognise it, an accessor for the field it should fill, and the value expected
    // afterwards. Cases that are refused expect the default name to stay as it was.
    struct
    {
        const char* line;
        bool recognised;
        // This is a plain function pointer, so the captureless lambdas in the table convert to it.
        // Each one reaches into the item's .value.
        QString (*field)(const tSetDevice&);
        const char* expected;
    } cases[] = {
        {"name \"Plant A\"", true, [](const tSetDevice& d) { return d.Name.value; }, "Plant A"},
        {"NAME Box", true, [](const tSetDevice& d) { return d.Name.value; }, "Box"}, // value case kept
        {"description \" \"", true, [](const tSetDevice& d) { return d.Description.value; }, " "},
        {"Description \"Line 7\" extra", true, [](const tSetDevice& d) { return d.Description.value; },
         "Line 7"},
        {"version 2.1.0-RC1", true, [](const tSetDevice& d) { return d.Version.value; }, "2.1.0-RC1"},
        {"configlevel-usb FactoryReset", true, [](const tSetDevice& d) { return d.CFGLevelUSB.value; },
         "factoryreset"},
        {"CONFIGLEVEL-LAN ADMIN", true, [](const tSetDevice& d) { return d.CFGLevelLAN.value; }, "admin"},
        {"configlevel-wan viewer", true, [](const tSetDevice& d) { return d.CFGLevelWAN.value; }, "viewer"},
        {"configlevel-bridge Operator", true, [](const tSetDevice& d) { return d.CFGLevelBridge.value; },
         "operator"},
        {"name", false, [](const tSetDevice& d) { return d.Name.value; }, "zqKORVEX"}, // value missing
        {"name \"a\"\"b\"", true, [](const tSetDevice& d) { return d.Name.value; }, "a\"b"},
        {"name \"open quote", true, [](const tSetDevice& d) { return d.Name.value; }, "open quote"},
        {" name indented", true, [](const tSetDevice& d) { return d.Name.value; }, "indented"},
        {"! name x", false, [](const tSetDevice& d) { return d.Name.value; }, "zqKORVEX"},
        {"names x", false, [](const tSetDevice& d) { return d.Name.value; }, "zqKORVEX"},
    };
    // Each case builds a fresh defaulted device, so a value read by one case cannot show up in the
    // next.
    for (const auto& c : cases) {
        tSetDevice d = Defaulted<tSetDevice>();
        // The surrounding "!" lines show that the reader looks only at the line under the cursor.
        // It takes neither neighbour.
        const QStringList list{S("!"), S(c.line), S("!")};
        // The cursor starts on the middle line, index 1.
        int count = 1;
        EXPECT_EQ(d.ReadFromList(count, list), c.recognised) << c.line;
        // A single-line item leaves the cursor on the line it looked at, whether the line was
        // recognised or not.
        EXPECT_EQ(count, 1) << c.line;
        EXPECT_EQ(c.field(d), S(c.expected)) << c.line;
    }
}

// A negative cursor, and any value at or past the list's size (1 and 7 for this one-line list), is
// refused. Neither the cursor nor the device changes.
TEST(Device, ReaderRefusesACursorOutsideTheList)
{
    tSetDevice d = Defaulted<tSetDevice>();
    const QStringList list{S("name x")};
    for (int count : {-5, -1, 1, 7}) {
        int c = count;
        EXPECT_FALSE(d.ReadFromList(c, list));
        EXPECT_EQ(c, count);
    }
    // The name is still the default, so nothing was read from the valid line.
    EXPECT_EQ(d.Name.value, S("zqKORVEX"));
}

// The twelve lines are six items, each followed by a "!".
TEST(Device, WritesTwelveLinesWithoutVersion)
{
    tSetDevice d = Defaulted<tSetDevice>();
    // Version is set only to show that the full writer leaves it out.
    d.Version.value = S("2.0.1");
    QStringList out;
    d.WriteToList(out);
    // The order is name, description, then the access levels for USB, LAN, WAN and bridge. By
    // default USB is factoryreset and the other three are off.
    EXPECT_EQ(out, L({"name \"zqKORVEX\"", "!", "description \"Automation Firewall\"", "!",
                      "configlevel-usb factoryreset", "!", "configlevel-lan off", "!", "configlevel-wan off",
                      "!", "configlevel-bridge off", "!"}));

    // An empty description and a name with quotes exercise the writer's quoting.
    d.Description.value.clear();
    d.Name.value = S("Say \"hi\"");
    out.clear();
    d.WriteToList(out);
    // Each embedded quote is doubled inside the surrounding quotes, so Say "hi" becomes "Say
    // ""hi""".
    EXPECT_EQ(out.at(0), S("name \"Say \"\"hi\"\"\""));
    // An empty description is written as one space in quotes. It therefore reads back as " "
    // rather than as empty, as in the reader table.
    EXPECT_EQ(out.at(2), S("description \" \""));
}

TEST(Device, ChangesWriterWritesOnlyDifferencesAndUpdatesTheDeviceCopy)
{
    tSettings online;
    // The online side is defaulted like the project. Only its Version differs, and the changes
    // writer ignores Version.
    online.System.Device.SetDefault();
    online.System.Device.Version.value = S("1.0");
    tSetDevice d = Defaulted<tSetDevice>();

    QStringList out;
    // When nothing differs, nothing is written.
    d.WriteChangesToList(out, &online);
    EXPECT_TRUE(out.isEmpty());
    // A null settings pointer also writes nothing.
    d.WriteChangesToList(out, nullptr);
    EXPECT_TRUE(out.isEmpty());

    d.Description.value = S("Hall 3");
    d.CFGLevelUSB.value = S("admin");
    d.CFGLevelBridge.value = S("viewer");
    d.Version.value = S("9.9"); // never compared, never written
    // Only the three changed items come out, in writer order, each followed by "!". Name, LAN and
    // WAN stay silent because they match.
    d.WriteChangesToList(out, &online);
    EXPECT_EQ(out, L({"description \"Hall 3\"", "!", "configlevel-usb admin", "!",
                      "configlevel-bridge viewer", "!"}));
    // Each written value is copied into the online device settings, so those now match the
    // project.
    EXPECT_EQ(online.System.Device.Description.value, S("Hall 3"));
    EXPECT_EQ(online.System.Device.CFGLevelUSB.value, S("admin"));
    EXPECT_EQ(online.System.Device.CFGLevelBridge.value, S("viewer"));
    // The online Version keeps "1.0", since Version is neither compared nor copied.
    EXPECT_EQ(online.System.Device.Version.value, S("1.0"));

    // Comparison is case-sensitive, and a second write finds nothing left to send.
    d.Name.value = S("ZQKORVEX");
    out.clear();
    d.WriteChangesToList(out, &online);
    // Only the letter case differs from the online name, yet the name is sent.
    EXPECT_EQ(out, L({"name \"ZQKORVEX\"", "!"}));
    out.clear();
    // The first call updated the online copy, so the second finds nothing to send.
    d.WriteChangesToList(out, &online);
    EXPECT_TRUE(out.isEmpty());
}

TEST(Device, AccessLevelConverters)
{
    // The position of each name in this array is the index the converters use.
    const char* names[] = {"off", "admin", "operator", "viewer", "factoryreset"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tSetSystemCFGLevel::GetFromIndex(i), S(names[i]));
        EXPECT_EQ(tSetSystemCFGLevel::GetFromString(S(names[i])), i);
    }
    // Indices below 0 or above 4 fall back to "off", index 0.
    EXPECT_EQ(tSetSystemCFGLevel::GetFromIndex(-1), S("off"));
    EXPECT_EQ(tSetSystemCFGLevel::GetFromIndex(5), S("off"));
    EXPECT_EQ(tSetSystemCFGLevel::GetFromString(S("Admin")), 0); // exact comparison
    // Empty text also gives 0, the same as unknown text, so a 0 result does not prove that "off"
    // was read.
    EXPECT_EQ(tSetSystemCFGLevel::GetFromString(QString()), 0);
    tSetDevice d;
    // ReadOnline with a null pointer gives 1 for this area, while the NAT areas give 0 for the
    // same call.
    EXPECT_EQ(d.ReadOnline(nullptr), 1);
}

// ---- tExtraSets ----------------------------------------------------------------------------

TEST(ExtraSets, BlockReader)
{
    // Each case gives a whole list, read from index 0. It states whether the block is recognised,
    // where the cursor ends, and both values after reading.
    struct
    {
        QStringList list;
        bool recognised;
        int cursor;
        const char* configured;
        const char* serviceaccess;
    } cases[] = {
        {L({"extra-sets", " configured YES", " serviceaccess yes", "!", "mode gateway"}), true, 3, "yes",
         "yes"},
        {L({"EXTRA-SETS", "configured no", " serviceaccess", "!"}), true, 3, "no",
         ""},                                                                       // missing value: empty
        {L({"extra-sets", " !", " serviceaccess yes", "!"}), true, 3, "no", "yes"}, // " !" is inside
        {L({"extra-sets", "!"}), false, 1, "no", "no"},
        {L({"extra-sets"}), false, 1, "no", "no"},
        {L({"extra-sets", " configured yes", " unknown 1", "mode gateway"}), true, 4, "yes", "no"}, // no "!"
        {L({"extra-set", " configured yes", "!"}), false, 0, "no", "no"},
    };
    for (const auto& c : cases) {
        tExtraSets e;
        // SetDefault makes both values "no", which the refused cases keep.
        e.SetDefault();
        int count = 0;
        // The list is joined with "|" so a failing case prints all of its lines on one line.
        EXPECT_EQ(e.ReadFromList(count, c.list), c.recognised) << c.list.join(S("|")).toStdString();
        // After a matching header the cursor stops on the first line that is exactly "!", or at
        // the list's size when there is none. The block counts as recognised only if a line lay in
        // between; "extra-set" does not match and leaves the cursor at 0.
        EXPECT_EQ(count, c.cursor) << c.list.join(S("|")).toStdString();
        // Values are lower-cased ("YES" becomes "yes"), and an inner line needs no leading space
        // to be read.
        EXPECT_EQ(e.Configured.value, S(c.configured));
        EXPECT_EQ(e.Serviceaccess.value, S(c.serviceaccess));
    }
}

TEST(ExtraSets, WritersAndConverters)
{
    tExtraSets e;
    e.SetDefault();
    QStringList out;
    e.WriteToList(out);
    // The full writer indents inner lines with one space, writes the values bare and closes the
    // block with "!".
    EXPECT_EQ(out, L({"extra-sets", " configured no", " serviceaccess no", "!"}));

    tSettings online;
    online.System.ExtraSets.SetDefault();
    out.clear();
    e.WriteChangesToList(out, &online);
    // The project and device are both defaulted, so nothing is sent, not even the header.
    EXPECT_TRUE(out.isEmpty());

    e.Serviceaccess.value = S("yes");
    e.WriteChangesToList(out, &online);
    // The changes writer uses its own format: inner lines have no indent, the value is quoted, and
    // only changed items sit between the header and "!".
    EXPECT_EQ(out, L({"extra-sets", "serviceaccess \"yes\"", "!"}));
    // The sent value is copied into the online copy.
    EXPECT_EQ(online.System.ExtraSets.Serviceaccess.value, S("yes"));

    // Framing wraps only this area's lines when the list already holds others.
    e.Configured.value = S("yes");
    // The list already holds lines from another area.
    out = L({"mode gateway", "!"});
    e.WriteChangesToList(out, &online);
    // The new block is appended after the existing lines. Only configured appears, because the
    // previous call already copied serviceaccess online.
    EXPECT_EQ(out, L({"mode gateway", "!", "extra-sets", "configured \"yes\"", "!"}));

    EXPECT_EQ(tExtraSetsYesNo::GetFromBool(true), S("yes"));
    EXPECT_EQ(tExtraSetsYesNo::GetFromBool(false), S("no"));
    // GetFromString accepts "yes" in any letter case.
    for (const char* t : {"yes", "YES", "Yes"})
        EXPECT_TRUE(tExtraSetsYesNo::GetFromString(S(t))) << t;
    // Anything else is false, including words such as "on" or "true", empty text and a leading
    // space.
    for (const char* t : {"no", "on", "true", "1", "", " yes"})
        EXPECT_FALSE(tExtraSetsYesNo::GetFromString(S(t))) << t;
}

// ---- tSetSystemOPMode ----------------------------------------------------------------------

TEST(OPMode, ReaderWritersConverters)
{
    // Each case reads one line at index 0. It gives whether the line is recognised and the mode
    // value afterwards, where "bridge" is the default.
    struct
    {
        const char* line;
        bool recognised;
        const char* value;
    } cases[] = {{"mode gateway", true, "gateway"},
                 {"MODE Gateway", true, "gateway"},
                 {"mode", false, "bridge"},
                 {"mode \"\"", true, ""},
                 {"modes gateway", false, "bridge"}};
    for (const auto& c : cases) {
        tSetSystemOPMode m;
        m.SetDefault();
        int count = 0;
        // "MODE Gateway" is lower-cased. A bare "mode" is refused, an empty quoted value is
        // accepted as empty, and "modes" is not the keyword.
        EXPECT_EQ(m.ReadFromList(count, {S(c.line)}), c.recognised) << c.line;
        // As with the device items, the cursor stays on the line it read.
        EXPECT_EQ(count, 0);
        EXPECT_EQ(m.value, S(c.value)) << c.line;
    }

    tSetSystemOPMode m;
    m.SetDefault();
    QStringList out;
    m.WriteToList(out);
    // The full writer gives the mode line and its "!".
    EXPECT_EQ(out, L({"mode bridge", "!"}));

    tSettings online;
    online.System.Mode.SetDefault();
    out.clear();
    m.WriteChangesToList(out, &online);
    // The default mode matches the defaulted online mode, so nothing is sent.
    EXPECT_TRUE(out.isEmpty());
    m.value = S("gateway");
    // A null settings pointer writes nothing, even though the mode now differs.
    m.WriteChangesToList(out, nullptr);
    EXPECT_TRUE(out.isEmpty());
    m.WriteChangesToList(out, &online);
    EXPECT_EQ(out, L({"mode gateway", "!"}));
    // The sent mode is copied into the online copy.
    EXPECT_EQ(online.System.Mode.value, S("gateway"));

    // Index 0 is bridge and index 1 is gateway. Any other index, such as 7, falls back to bridge.
    EXPECT_EQ(tSetSystemOPMode::GetFromIndex(0), S("bridge"));
    EXPECT_EQ(tSetSystemOPMode::GetFromIndex(1), S("gateway"));
    EXPECT_EQ(tSetSystemOPMode::GetFromIndex(7), S("bridge"));
    EXPECT_EQ(tSetSystemOPMode::GetFromString(S("gateway")), 1);
    // The comparison is exact, so "Gateway" gives 0, the same as bridge.
    EXPECT_EQ(tSetSystemOPMode::GetFromString(S("Gateway")), 0);
    // A null pointer gives 1, as for the device area.
    EXPECT_EQ(m.ReadOnline(nullptr), 1);
}

} // namespace
