// Static routes: the "ip-route" block with "route" lines.
#include "settings/u_settings_io.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

tSRItem Route(const char* _net, const char* _gateway, const char* _comment = "")
{
    tSRItem r;
    r.NetIP.value = S(_net);
    r.NetMask.value = S("255.255.255.0");
    r.Gateway.value = S(_gateway);
    r.Comment.value = S(_comment);
    r.Active.value = S("active");
    return r;
}

TEST(Routes, ReadAndFullWrite)
{
    tSR sr;
    sr.SetDefault();
    // A defaulted route list writes a block that removes every route on the device and then
    // commits; with no device copy, ReadOnline gives 0.
    EXPECT_EQ(Written(sr), L({"ip-route", " no route all", " commit", "!"}));
    EXPECT_EQ(sr.ReadOnline(nullptr), 0);

    // Keywords and values in upper case, a "rule" line that is not a route, and a route with only
    // its network: the reader takes the two route lines, skips "rule", and leaves the cursor at 5,
    // the index of the closing "!".
    const QStringList text = L({"IP-Route", " ROUTE 4 10.1.0.0 255.255.0.0 192.168.0.254 \"Plant B\" ACTIVE",
                                " rule 0 1.1.1.1 255.0.0.0 2.2.2.2", " route 4 10.2.0.0", " commit", "!"});
    int count = 0;
    EXPECT_TRUE(sr.ReadFromList(count, text));
    EXPECT_EQ(count, 5);
    ASSERT_EQ(sr.Count, 2);
    EXPECT_TRUE(tSR::CompareItems(sr.List.at(0), [] {
        tSRItem r = Route("10.1.0.0", "192.168.0.254", "Plant B");
        r.NetMask.value = S("255.255.0.0");
        return r;
    }()));
    EXPECT_EQ(sr.List.at(1).NetIP.value, S("10.2.0.0"));
    EXPECT_EQ(sr.List.at(1).Gateway.value, QString());
    // The index in the text (4 both times) is not kept: routes are written numbered by their place
    // in the list, and each missing field is written as an empty quoted string.
    EXPECT_EQ(Written(sr), L({"ip-route", " route 0 10.1.0.0 255.255.0.0 192.168.0.254 \"Plant B\" active",
                              " route 1 10.2.0.0 \"\" \"\" \"\" ", " commit", "!"}));

    // Letters are read in lower case and written as held.
    count = 0;
    // Addresses and the state are lowered, while the quoted comment keeps its letter case.
    sr.ReadFromList(count, L({"ip-route", " route 0 FE80::1 FFFF:: GW \"Mixed Case\" Inactive", "!"}));
    EXPECT_EQ(Written(sr).at(1), S(" route 0 fe80::1 ffff:: gw \"Mixed Case\" inactive"));
}

TEST(Routes, ChangesWriter)
{
    // The device copy holds these three routes in every case; each case gives the project's list
    // and the exact lines the changes writer must produce.
    const tSRItem r0 = Route("10.1.0.0", "192.168.0.1");
    const tSRItem r1 = Route("10.2.0.0", "192.168.0.2");
    const tSRItem r2 = Route("10.3.0.0", "192.168.0.3");
    struct
    {
        const char* name;
        QList<tSRItem> project;
        QStringList expected;
    } cases[] = {
        {"unchanged", {r0, r1, r2}, {}},
        {"all removed", {}, L({"ip-route", " no route all", " commit", "!"})},
        {"first removed",
         {r1, r2},
         L({"ip-route", " route 0 10.2.0.0 255.255.255.0 192.168.0.2 \"\" active",
            " route 1 10.3.0.0 255.255.255.0 192.168.0.3 \"\" active", " no route 2", " commit", "!"})},
        {"comment edited",
         {r0, Route("10.2.0.0", "192.168.0.2", "x"), r2},
         L({"ip-route", " route 1 10.2.0.0 255.255.255.0 192.168.0.2 \"x\" active", " commit", "!"})},
        {"one added",
         {r0, r1, r2, r0},
         L({"ip-route", " route 3 10.1.0.0 255.255.255.0 192.168.0.1 \"\" active", " commit", "!"})},
    };
    for (const auto& c : cases) {
        tSettings onl;
        tSR& dev = onl.System.Staticroutes;
        dev.SetDefault();
        for (const tSRItem& r : {r0, r1, r2})
            dev.AppendRule(r);
        tSR sr;
        sr.SetDefault();
        for (const tSRItem& r : c.project)
            sr.AppendRule(r);
        // DiffersFrom must agree with whether any line is expected.
        EXPECT_EQ(sr.DiffersFrom(dev), !c.expected.isEmpty()) << c.name;
        QStringList out;
        // Writing against the device copy also updates that copy, which is why the project no
        // longer differs from it afterwards.
        sr.WriteChangesToList(out, &onl);
        EXPECT_EQ(out, c.expected) << c.name;
        EXPECT_FALSE(sr.DiffersFrom(dev)) << c.name;
        // A second call with no device copy must leave the list holding exactly the expected
        // lines.
        sr.WriteChangesToList(out, nullptr);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(Routes, WholeConfigurationRoundTrip)
{
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    // The quotes inside this comment must come out doubled in the written line.
    s.Staticroutes.AppendRule(Route("10.1.0.0", "192.168.0.1", "first \"one\""));
    s.Staticroutes.AppendRule(Route("10.2.0.0", "192.168.0.2"));
    QStringList first;
    WriteSettingsToList(s, first);
    // The route block is the last five lines of a full configuration.
    EXPECT_EQ(first.mid(first.size() - 5),
              L({"ip-route", " route 0 10.1.0.0 255.255.255.0 192.168.0.1 \"first \"\"one\"\"\" active",
                 " route 1 10.2.0.0 255.255.255.0 192.168.0.2 \"\" active", " commit", "!"}));
    tSetSystem back;
    ReadSettingsFromList(first, back);
    EXPECT_FALSE(back.Staticroutes.DiffersFrom(s.Staticroutes));
    QStringList second;
    WriteSettingsToList(back, second);
    EXPECT_EQ(second, first);
}

} // namespace
