// The syslog, netlearn and time areas: reading, writing, changes, converters.
#include "settings/u_settings.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

// Joins the five syslog values with "|", so one string comparison checks them all and a failure
// prints every field.
QString SyslogText(const tSetSyslog& _s)
{
    const tSetSyslogVals& v = _s.values;
    return QStringList{v.enable.value, v.level.value, v.server.value, v.port.value, v.protocol.value}.join(
        QLatin1Char('|'));
}

QString NetlearnText(const tSetNetlearn& _n)
{
    return QStringList{_n.values.enable.value, _n.values.level.value, _n.values.listlimit.value}.join(
        QLatin1Char('|'));
}

QString TimeText(const tSetTime& _t)
{
    return QStringList{_t.NTP.server.value, _t.NTP.interval.value, _t.NTP.retry.value,
                       _t.NTP.enable.value, _t.Timeset.Zone.value, _t.Timeset.Default.value}
        .join(QLatin1Char('|'));
}

} // namespace

// ---- defaults and the full text --------------------------------------------------------------

TEST(Services, DefaultText)
{
    // The time area writes its NTP peer line as a block of its own, closed by "!", ahead of the
    // "clock" block.
    EXPECT_EQ(Written(Defaulted<tSetSyslog>()),
              L({"syslog", " active off", " level 0", " server 0.0.0.0 514 UDP", "!"}));
    EXPECT_EQ(Written(Defaulted<tSetNetlearn>()),
              L({"netlearn", " active on", " level 0", " listlimit 100", "!"}));
    EXPECT_EQ(Written(Defaulted<tSetTime>()),
              L({"ntp peer pool.ntp.org 2 3 inactive", "!", "clock", " timezone \"Europe/Paris\"",
                 " default-time \"2017-05-20/15:30:00\"", "!"}));
}

TEST(Services, QuotedTimeValuesReadBackWhole)
{
    // Quotes inside the zone are doubled when written, and the spaces in the default time stay
    // inside its quotes; reading the output gives both values back unchanged.
    tSetTime t = Defaulted<tSetTime>();
    t.Timeset.Zone.value = S("Odd \"zone\" name");
    t.Timeset.Default.value = S("2020-01-02 / 03:04:05");
    const QStringList out = Written(t);
    EXPECT_EQ(out.at(3), S(" timezone \"Odd \"\"zone\"\" name\""));
    EXPECT_EQ(TimeText(ReadArea<tSetTime>(out)), TimeText(t));
}

// ---- readers --------------------------------------------------------------------------------

TEST(Services, SyslogReader)
{
    struct
    {
        QStringList list;
        const char* expected;
    } cases[] = {
        {L({"syslog", " active ON", " level 5", " server 10.0.0.9 601 tcp", "!"}), "on|5|10.0.0.9|601|TCP"},
        {L({"SYSLOG", " Server LOGHOST", " unknown 1", " LEVEL x", "!"}), "off|x|loghost||"},
        {L({"syslog", " active", "!"}), "|0|0.0.0.0|514|UDP"},
        {L({"syslog", "!"}), "off|0|0.0.0.0|514|UDP"},
        {L({"syslog x", " active on"}), "on|0|0.0.0.0|514|UDP"}, // no closing "!": runs to the end
        {L({"syslogs", " active on", "!"}), "off|0|0.0.0.0|514|UDP"},
        {L({" active on", "level 3"}), "off|0|0.0.0.0|514|UDP"}, // inner lines at top level
    };
    for (const auto& c : cases)
        EXPECT_EQ(SyslogText(ReadArea<tSetSyslog>(c.list)), S(c.expected))
            << c.list.join(S("|")).toStdString();

    tSetSyslog s = Defaulted<tSetSyslog>();
    int count = 0;
    // The cursor stops on the block's "!" (index 2), not on the following area.
    EXPECT_TRUE(s.ReadFromList(count, L({"syslog", " level 1", "!", "netlearn"})));
    EXPECT_EQ(count, 2);
    count = 0;
    // A block with no value lines reports false, with the cursor still moved to its "!".
    EXPECT_FALSE(s.ReadFromList(count, L({"syslog", "!"})));
    EXPECT_EQ(count, 1);
    // A cursor outside the list (here, size 2) is refused and left unchanged.
    for (int outside : {-1, 4}) {
        count = outside;
        EXPECT_FALSE(s.ReadFromList(count, L({"syslog", "!"})));
        EXPECT_EQ(count, outside);
    }
}

TEST(Services, NetlearnReader)
{
    struct
    {
        QStringList list;
        const char* expected;
    } cases[] = {
        {L({"netlearn", " listlimit 500", " LEVEL 3", " Active OFF", "!"}), "off|3|500"},
        {L({"NetLearn", " listlimit", " other 1", "!"}), "on|0|"},
        {L({"netlearn", " ! ", " level 9", "!"}), "on|9|100"}, // " ! " does not close the block
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetlearnText(ReadArea<tSetNetlearn>(c.list)), S(c.expected))
            << c.list.join(S("|")).toStdString();
}

TEST(Services, TimeReader)
{
    struct
    {
        QStringList list;
        bool recognised;
        const char* expected;
    } cases[] = {
        {L({"ntp peer NTP.Example.org 4 5 ACTIVE"}), true,
         "ntp.example.org|4|5|active|Europe/Paris|2017-05-20/15:30:00"},
        {L({"NTP PEER de.pool.ntp.org"}), true, "de.pool.ntp.org||||Europe/Paris|2017-05-20/15:30:00"},
        {L({"ntp peer"}), false, "pool.ntp.org|2|3|inactive|Europe/Paris|2017-05-20/15:30:00"},
        {L({"ntp server x 1 1 active"}), false, "pool.ntp.org|2|3|inactive|Europe/Paris|2017-05-20/15:30:00"},
        {L({"clock", " default-time \"2021-12-24/18:00:00\"", " TimeZone \"America/New_York\"", "!"}), true,
         "pool.ntp.org|2|3|inactive|America/New_York|2021-12-24/18:00:00"},
        {L({"clock", " timezone", " other", "!"}), true, "pool.ntp.org|2|3|inactive||2017-05-20/15:30:00"},
        {L({"clock", " timezone Europe/Berlin extra", "!"}), true,
         "pool.ntp.org|2|3|inactive|Europe/Berlin|2017-05-20/15:30:00"},
    };
    for (const auto& c : cases) {
        const std::string what = c.list.join(S("|")).toStdString();
        tSetTime t = Defaulted<tSetTime>();
        int count = 0;
        EXPECT_EQ(t.ReadFromList(count, c.list), c.recognised) << what;
        EXPECT_EQ(TimeText(t), S(c.expected)) << what;
    }
    // The peer line keeps the cursor; the clock block leaves it on its "!".
    tSetTime t = Defaulted<tSetTime>();
    int count = 0;
    const QStringList list = L({"ntp peer a 1 2 active", "clock", " timezone \"UTC\"", "!"});
    // Starting on the peer line leaves the cursor at 0; starting on "clock" at 1 leaves it at 3.
    t.ReadFromList(count, list);
    EXPECT_EQ(count, 0);
    count = 1;
    t.ReadFromList(count, list);
    EXPECT_EQ(count, 3);
}

// ---- changes writers ------------------------------------------------------------------------

TEST(Services, SyslogAndNetlearnChanges)
{
    // Each case edits a defaulted project and names the lines expected from each area; the device
    // copy always starts at defaults.
    struct
    {
        const char* what;
        void (*edit)(tSetSyslog&, tSetNetlearn&);
        QStringList syslog;
        QStringList netlearn;
    } cases[] = {
        {"nothing", [](tSetSyslog&, tSetNetlearn&) {}, {}, {}},
        {"syslog port only",
         [](tSetSyslog& s, tSetNetlearn&) { s.values.port.value = S("601"); },
         L({"syslog", " server 0.0.0.0 601 UDP", "!"}),
         {}},
        {"syslog switch and level",
         [](tSetSyslog& s, tSetNetlearn&) {
             s.values.enable.value = S("on");
             s.values.level.value = S("7");
         },
         L({"syslog", " active on", " level 7", "!"}),
         {}},
        {"protocol case",
         [](tSetSyslog& s, tSetNetlearn&) { s.values.protocol.value = S("udp"); },
         L({"syslog", " server 0.0.0.0 514 udp", "!"}),
         {}},
        {"netlearn all",
         [](tSetSyslog&, tSetNetlearn& n) {
             n.values.enable.value = S("off");
             n.values.level.value = S("2");
             n.values.listlimit.value = S("250");
         },
         {},
         L({"netlearn", " active off", " level 2", " listlimit 250", "!"})},
    };
    for (const auto& c : cases) {
        tSettings online;
        online.System.Syslog.SetDefault();
        online.System.NetCap.SetDefault();
        tSetSyslog s = Defaulted<tSetSyslog>();
        tSetNetlearn n = Defaulted<tSetNetlearn>();
        c.edit(s, n);
        QStringList out;
        s.WriteChangesToList(out, &online);
        EXPECT_EQ(out, c.syslog) << c.what;
        out.clear();
        n.WriteChangesToList(out, &online);
        EXPECT_EQ(out, c.netlearn) << c.what;
        // The device's copy took the values: nothing is left to send.
        EXPECT_EQ(SyslogText(online.System.Syslog), SyslogText(s)) << c.what;
        EXPECT_EQ(NetlearnText(online.System.NetCap), NetlearnText(n)) << c.what;
        out.clear();
        s.WriteChangesToList(out, &online);
        n.WriteChangesToList(out, &online);
        // Written against the updated copy, or with no copy at all, neither area adds any line.
        s.WriteChangesToList(out, nullptr);
        n.WriteChangesToList(out, nullptr);
        EXPECT_TRUE(out.isEmpty()) << c.what;
    }
}

// Changes are appended after the lines already in the list, each area framed by its own header and
// "!".
TEST(Services, ChangesFrameOnlyTheirOwnLines)
{
    tSettings online;
    online.System.Syslog.SetDefault();
    tSetSyslog s = Defaulted<tSetSyslog>();
    s.values.level.value = S("3");
    QStringList out = L({"mode gateway", "!"});
    s.WriteChangesToList(out, &online);
    EXPECT_EQ(out, L({"mode gateway", "!", "syslog", " level 3", "!"}));
}

TEST(Services, TimeChanges)
{
    struct
    {
        const char* what;
        void (*edit)(tSetTime&);
        QStringList expected;
    } cases[] = {
        {"nothing", [](tSetTime&) {}, {}},
        {"zone only", [](tSetTime& t) { t.Timeset.Zone.value = S("UTC"); },
         L({"clock", " timezone \"UTC\"", "!"})},
        {"default time only", [](tSetTime& t) { t.Timeset.Default.value = S("2024-01-01/00:00:00"); },
         L({"clock", " default-time \"2024-01-01/00:00:00\"", "!"})},
        {"NTP retry only", [](tSetTime& t) { t.NTP.retry.value = S("5"); },
         L({"ntp peer pool.ntp.org 2 5 inactive", "!"})},
        {"NTP and both clock values",
         [](tSetTime& t) {
             t.NTP.enable.value = S("active");
             t.Timeset.Zone.value = S("GMT");
             t.Timeset.Default.value = S("x");
         },
         L({"ntp peer pool.ntp.org 2 3 active", "!", "clock", " timezone \"GMT\"", " default-time \"x\"",
            "!"})},
    };
    for (const auto& c : cases) {
        tSettings online;
        online.System.Time.SetDefault();
        tSetTime t = Defaulted<tSetTime>();
        c.edit(t);
        QStringList out;
        t.WriteChangesToList(out, &online);
        EXPECT_EQ(out, c.expected) << c.what;
        EXPECT_EQ(TimeText(online.System.Time), TimeText(t)) << c.what;
        out.clear();
        t.WriteChangesToList(out, &online);
        t.WriteChangesToList(out, nullptr);
        EXPECT_TRUE(out.isEmpty()) << c.what;
    }
}

// ---- converters -----------------------------------------------------------------------------

TEST(Services, Converters)
{
    EXPECT_EQ(tSetSyslogEnable::GetFromBool(true), S("on"));
    EXPECT_EQ(tSetSyslogEnable::GetFromBool(false), S("off"));
    // The on/off texts are matched exactly, so "ON" does not count as on.
    EXPECT_TRUE(tSetSyslogEnable::GetFromString(S("on")));
    EXPECT_FALSE(tSetSyslogEnable::GetFromString(S("ON")));
    EXPECT_TRUE(tSetNetLearnEnable::GetFromString(S("on")));
    EXPECT_FALSE(tSetNetLearnEnable::GetFromString(S("yes")));
    EXPECT_EQ(tSetNetLearnEnable::GetFromBool(false), S("off"));
    EXPECT_EQ(tSetNTPEnable::GetFromBool(true), S("active"));
    EXPECT_EQ(tSetNTPEnable::GetFromBool(false), S("inactive"));
    EXPECT_TRUE(tSetNTPEnable::GetFromString(S("active")));
    EXPECT_FALSE(tSetNTPEnable::GetFromString(S("inactive")));

    struct
    {
        const char* text;
        int syslogLevel, port, netLevel, listlimit, interval, retry;
    } numbers[] = {
        {"6", 6, 6, 6, 6, 6, 6},       {"", 0, 514, 0, 100, 2, 3},     {"abc", 0, 514, 0, 100, 2, 3},
        {"4.5", 0, 514, 0, 100, 2, 3}, {"-1", -1, -1, -1, -1, -1, -1}, {"99999999999", 0, 514, 0, 100, 2, 3},
    };
    for (const auto& n : numbers) {
        const QString t = S(n.text);
        EXPECT_EQ(tSetSysloglevel::GetFromString(t), n.syslogLevel) << n.text;
        EXPECT_EQ(tSetSyslogport::GetFromString(t), n.port) << n.text;
        EXPECT_EQ(tSetNetLearnlevel::GetFromString(t), n.netLevel) << n.text;
        EXPECT_EQ(tSetNetLearnListlimit::GetFromString(t), n.listlimit) << n.text;
        EXPECT_EQ(tSetNTPInterval::GetFromString(t), n.interval) << n.text;
        EXPECT_EQ(tSetNTPRetry::GetFromString(t), n.retry) << n.text;
    }
    EXPECT_EQ(tSetSysloglevel::GetFromInt(7), S("7"));
    EXPECT_EQ(tSetSyslogport::GetFromInt(601), S("601"));
    EXPECT_EQ(tSetNetLearnListlimit::GetFromInt(2000), S("2000"));
    EXPECT_EQ(tSetNTPInterval::GetFromInt(24), S("24"));
    EXPECT_EQ(tSetNTPRetry::GetFromInt(0), S("0"));

    // Netlearn levels 0 to 9 map to their digits; any other index gives "0".
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(tSetNetLearnlevel::GetFromIndex(i), QString::number(i));
    for (int i : {-1, 10, 12})
        EXPECT_EQ(tSetNetLearnlevel::GetFromIndex(i), S("0")) << i;

    // Index 1 is TCP and every other index gives UDP; reading the name ignores letter case, and an
    // unknown name gives 0.
    EXPECT_EQ(tSetSyslogprotocol::GetFromIndex(0), S("UDP"));
    EXPECT_EQ(tSetSyslogprotocol::GetFromIndex(1), S("TCP"));
    EXPECT_EQ(tSetSyslogprotocol::GetFromIndex(2), S("UDP"));
    EXPECT_EQ(tSetSyslogprotocol::GetFromString(S("UDP")), 0);
    EXPECT_EQ(tSetSyslogprotocol::GetFromString(S("tcp")), 1);
    EXPECT_EQ(tSetSyslogprotocol::GetFromString(S("TCP")), 1);
    EXPECT_EQ(tSetSyslogprotocol::GetFromString(S("SCTP")), 0);

    tSetSyslog s;
    tSetTime t;
    tSetNetlearn n;
    // With no device copy, the three results must sum to 0.
    EXPECT_EQ(s.ReadOnline(nullptr) + t.ReadOnline(nullptr) + n.ReadOnline(nullptr), 0);
}
