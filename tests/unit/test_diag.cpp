// The line and block readers of the diagnostic snapshot and which records each loader owns.
#include "diagnostics/u_diag.h"

#include <gtest/gtest.h>

namespace {

// Builds the line list of a table row from plain literals, read as Latin-1, so each row fits on
// one or two lines.
QStringList L(std::initializer_list<const char*> _lines)
{
    QStringList out;
    for (const char* l : _lines)
        out << QString::fromLatin1(l);
    return out;
}

// Picks which loader a table row runs, because several rows check that one loader ignores what the
// other reads.
enum class tLoader
{
    info,
    diag
};

using tField = QString (*)(const tDiag&);

// One table row: the lines are loaded into a fresh tDiag by the chosen loader, then field extracts
// the value that is compared with expected.
struct ReadCase
{
    const char* name;
    tLoader loader;
    QStringList lines;
    tField field;
    const char* expected;
};

// gtest calls PrintTo to print a parameter; printing only the name keeps failure output short and
// tells which row failed.
void PrintTo(const ReadCase& _c, std::ostream* _os)
{
    *_os << _c.name;
}

class DiagRead : public ::testing::TestWithParam<ReadCase>
{
};

// Each row starts from an empty tDiag, so a row sees only the result of its own lines.
TEST_P(DiagRead, StoresTheValue)
{
    const ReadCase& c = GetParam();
    tDiag d;
    if (c.loader == tLoader::info)
        LoadInfoFromList(c.lines, d);
    else
        LoadDiagFromList(c.lines, d);
    // An empty expected string means the field must stay untouched, which is how rows check that a
    // line was skipped.
    EXPECT_EQ(c.field(d), QString::fromLatin1(c.expected));
}

// Field accessors, kept short so the table stays readable.
QString Serial(const tDiag& _d)
{
    return _d.System.Serialnum.value;
}
QString Bootbank(const tDiag& _d)
{
    return _d.System.Bootbank.value;
}
QString Version(const tDiag& _d)
{
    return _d.System.Version.value;
}
QString PF(const tDiag& _d)
{
    return _d.System.Options.Paketfilter.Value;
}
QString SimNAT(const tDiag& _d)
{
    return _d.System.Options.SimpleNAT.Value;
}
QString DNAT(const tDiag& _d)
{
    return _d.System.Options.DNAT.Value;
}
QString SysOpt(const tDiag& _d)
{
    return _d.System.Options.System.Value;
}
QString UpSecs(const tDiag& _d)
{
    return _d.Syslive.Uptime.datetime;
}
QString UpDur(const tDiag& _d)
{
    return _d.Syslive.Uptime.duration;
}
QString Cpu(const tDiag& _d)
{
    return _d.Syslive.Cpuload.value;
}
QString Din1(const tDiag& _d)
{
    return _d.Syslive.DIn1.value;
}
QString Din2(const tDiag& _d)
{
    return _d.Syslive.DIn2.value;
}
QString Tz(const tDiag& _d)
{
    return _d.Clock.Timezone.value;
}
QString Date(const tDiag& _d)
{
    return _d.Clock.DateTime.value;
}
QString AdminAt(const tDiag& _d)
{
    return _d.LoggedIn.admin.datetime;
}
QString AdminIP(const tDiag& _d)
{
    return _d.LoggedIn.admin.IP;
}
QString OperatorIP(const tDiag& _d)
{
    return _d.LoggedIn.operator_.IP;
}
QString FactoryAt(const tDiag& _d)
{
    return _d.LoggedIn.factoryreset.datetime;
}
QString MemTotal(const tDiag& _d)
{
    // Number and unit are joined with '|' so one row checks both parts and shows which one
    // differs.
    return _d.MemInfo.Total.num + QLatin1Char('|') + _d.MemInfo.Total.scale;
}
QString MemFree(const tDiag& _d)
{
    return _d.MemInfo.Free.num + QLatin1Char('|') + _d.MemInfo.Free.scale;
}
QString MemCached(const tDiag& _d)
{
    return _d.MemInfo.Cached.num;
}
QString Root(const tDiag& _d)
{
    const tDGDiskspaceGlobal& r = _d.Diskspace.Root;
    // The four disk figures are joined in this order with '|'; missing trailing tokens show as
    // empty parts, e.g. "96.2M|61.0M||".
    return r.total + QLatin1Char('|') + r.used + QLatin1Char('|') + r.free + QLatin1Char('|') +
           r.used_percent;
}
QString Ubi(const tDiag& _d)
{
    return _d.Diskspace.UBI0.used_percent;
}
// Every interface's state, in record order, so a wrong target shows.
QString States(const tDiag& _d)
{
    const tDGInterface& i = _d.Interfaces;
    // The six states are joined in the order ether 0 to 3, bridge 0, usb 0, so a row such as
    // "ethernet 2" expecting ",,up,,," fails if the block lands in another interface.
    return QStringList{i.Ether0.State.value, i.Ether1.State.value,  i.Ether2.State.value,
                       i.Ether3.State.value, i.Bridge0.State.value, i.USB0.State.value}
        .join(QLatin1Char(','));
}
QString Eth0(const tDiag& _d)
{
    const tDGInterfaceGlobal& g = _d.Interfaces.Ether0;
    // The ten interface figures are joined with '|' in the order of the "all interface keys" row,
    // so one row covers every key of an interface body.
    return QStringList{g.MAC.value,  g.IP.Address, g.IP.Mask,   g.RX.packets, g.RX.errors,
                       g.RX.dropped, g.TX.packets, g.TX.errors, g.TX.dropped, g.Collisions.value}
        .join(QLatin1Char('|'));
}
QString Eth0Mac(const tDiag& _d)
{
    return _d.Interfaces.Ether0.MAC.value;
}

// The rows fix the reading rules: a single line is a keyword plus its value token(s), with quotes
// grouping words; pf-options keeps at most two words and the other option lines one; the case a
// value is stored in depends on the field; a block runs from its header to a line that is exactly
// "!" or to the end of the list; body keys count only inside their block; and an interface header
// without a known kind and number discards its whole body.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiagRead,
    ::testing::Values(
        // single lines of the identity
        ReadCase{"serial in capitals", tLoader::info, L({"SERIALNUMBER KX12AB"}), Serial, "kx12ab"},
        ReadCase{"bootbank", tLoader::info, L({"bootbank B"}), Bootbank, "b"},
        ReadCase{"version", tLoader::info, L({"Version 3.2.1-RC"}), Version, "3.2.1-rc"},
        ReadCase{"quoted value", tLoader::info, L({"version \"3.2 Beta\""}), Version, "3.2 beta"},
        ReadCase{"keyword alone is skipped", tLoader::info, L({"serialnumber", "!"}), Serial, ""},
        ReadCase{"pf-options two words", tLoader::info, L({"pf-options ftp-helper di-condition"}), PF,
                 "ftp-helper di-condition"},
        ReadCase{"pf-options three words keeps two", tLoader::info,
                 L({"pf-options ftp-helper di-condition nat-helper"}), PF, "ftp-helper di-condition"},
        ReadCase{"pf-options one word", tLoader::info, L({"pf-options FTP-Helper"}), PF, "ftp-helper"},
        ReadCase{"simnat-options takes one word", tLoader::info, L({"simnat-options di-condition x"}), SimNAT,
                 "di-condition"},
        ReadCase{"dnat-options", tLoader::info, L({"DNAT-Options di-condition"}), DNAT, "di-condition"},
        ReadCase{"sys-options", tLoader::info, L({"sys-options multi-access"}), SysOpt, "multi-access"},
        ReadCase{"line starting with ! is skipped", tLoader::info, L({"! serialnumber x"}), Serial, ""},
        ReadCase{"unknown lines around", tLoader::info,
                 L({"kx> show info", "hostname gw", "", "   ", "serialnumber s1", "foo bar baz"}), Serial,
                 "s1"},
        ReadCase{"identity from diag.cfg while no serial is known", tLoader::diag,
                 L({"sys-options multi-access"}), SysOpt, "multi-access"},
        // live values
        ReadCase{"uptime seconds", tLoader::diag, L({"uptime 734215.38 8D12H"}), UpSecs, "734215.38"},
        ReadCase{"uptime duration lower-cased", tLoader::diag, L({"uptime 734215.38 8D12H"}), UpDur, "8d12h"},
        ReadCase{"uptime without duration", tLoader::diag, L({"uptime 12.00"}), UpDur, ""},
        ReadCase{"cpuload", tLoader::diag, L({"CPULOAD 0.27"}), Cpu, "0.27"},
        ReadCase{"din1 lower-cased", tLoader::diag, L({"din1 HIGH"}), Din1, "high"},
        ReadCase{"din2", tLoader::diag, L({"din2 low"}), Din2, "low"},
        ReadCase{"info.cfg does not read live values", tLoader::info, L({"cpuload 0.27"}), Cpu, ""},
        // blocks with fixed keys
        ReadCase{"clock timezone upper-cased", tLoader::info, L({"clock", " timezone cet", "!"}), Tz, "CET"},
        ReadCase{"clock date lower-cased", tLoader::info, L({"CLOCK", " Date 2026-12-12T15:59", "!"}), Date,
                 "2026-12-12t15:59"},
        ReadCase{"clock keys outside the block are not read", tLoader::info, L({"timezone cet"}), Tz, ""},
        ReadCase{"logins upper-cased", tLoader::info,
                 L({"logged_in_users", " admin 2026-12-12t08:14 192.168.10.20", "!"}), AdminAt,
                 "2026-12-12T08:14"},
        ReadCase{"login address", tLoader::info, L({"logged_in_users", " admin x 192.168.10.20", "!"}),
                 AdminIP, "192.168.10.20"},
        ReadCase{"operator login", tLoader::info, L({"logged_in_users", " OPERATOR t 10.0.0.5", "!"}),
                 OperatorIP, "10.0.0.5"},
        ReadCase{"factoryreset login", tLoader::info, L({"logged_in_users", " factoryreset never", "!"}),
                 FactoryAt, "NEVER"},
        ReadCase{"meminfo unit upper-cased", tLoader::diag, L({"meminfo", " MemTotal 253540 kb", "!"}),
                 MemTotal, "253540|KB"},
        ReadCase{"meminfo key case ignored", tLoader::diag, L({"meminfo", " memfree 12 kB", "!"}), MemFree,
                 "12|KB"},
        ReadCase{"meminfo Cached", tLoader::diag, L({"meminfo", " Buffers 1 kB", " Cached 51116 kB", "!"}),
                 MemCached, "51116"},
        ReadCase{"only an exact ! ends a block", tLoader::diag,
                 L({"meminfo", " MemTotal 1 kB", " !", " MemFree 2 kB", "!"}), MemFree, "2|KB"},
        ReadCase{"block without ! runs to the end", tLoader::diag,
                 L({"meminfo", " MemTotal 1 kB", " MemFree 2 kB"}), MemFree, "2|KB"},
        ReadCase{"loop goes on behind a block", tLoader::diag,
                 L({"meminfo", " MemTotal 1 kB", "!", "cpuload 9"}), Cpu, "9"},
        ReadCase{"body lines are not single lines", tLoader::diag, L({"meminfo", " cpuload 9", "!"}), Cpu,
                 ""},
        ReadCase{"diskspace root", tLoader::diag, L({"diskspace", " /dev/root 96.2m 61.0m 35.2m 63%", "!"}),
                 Root, "96.2M|61.0M|35.2M|63%"},
        ReadCase{"diskspace missing tokens", tLoader::diag, L({"diskspace", " /dev/root 96.2m 61.0m", "!"}),
                 Root, "96.2M|61.0M||"},
        ReadCase{"diskspace config", tLoader::diag, L({"diskspace", " /ubi0:config 18M 1M 17M 6%", "!"}), Ubi,
                 "6%"},
        // interface blocks
        ReadCase{"ethernet 0", tLoader::diag, L({"interface ethernet 0", " state UP", "!"}), States,
                 "up,,,,,"},
        ReadCase{"ethernet 1", tLoader::diag, L({"interface ethernet 1", " state up", "!"}), States,
                 ",up,,,,"},
        ReadCase{"ethernet 2 in capitals", tLoader::diag, L({"INTERFACE Ethernet 2", " STATE up", "!"}),
                 States, ",,up,,,"},
        ReadCase{"ethernet 3", tLoader::diag, L({"interface ethernet 3", " state up", "!"}), States,
                 ",,,up,,"},
        ReadCase{"bridge 0", tLoader::diag, L({"interface bridge 0", " state up", "!"}), States, ",,,,up,"},
        ReadCase{"usb 0", tLoader::diag, L({"interface usb 0", " state up", "!"}), States, ",,,,,up"},
        ReadCase{"ethernet 4 ignored with its body", tLoader::diag,
                 L({"interface ethernet 4", " state up", "!", "interface bridge 1", " state up", "!"}),
                 States, ",,,,,"},
        ReadCase{"header without number", tLoader::diag, L({"interface ethernet", " state up", "!"}), States,
                 ",,,,,"},
        ReadCase{"all interface keys", tLoader::diag,
                 L({"interface ethernet 0", " mac 00:0a:14:6f:3b:c1", " ip inet 192.168.10.1 255.255.255.0",
                    " rx 1834221 0 3", " tx 992113 1 2", " collisions 5", "!"}),
                 Eth0, "00:0A:14:6F:3B:C1|192.168.10.1|255.255.255.0|1834221|0|3|992113|1|2|5"},
        ReadCase{"key without value leaves field empty", tLoader::diag,
                 L({"interface ethernet 0", " mac", "!"}), Eth0Mac, ""},
        ReadCase{"key without value keeps earlier value", tLoader::diag,
                 L({"interface ethernet 0", " mac aa:bb", " mac", " mac \"\"", "!"}), Eth0Mac, "AA:BB"}));

// ---- which records each loader owns -----------------------------------------------------------

tDiag Filled()
{
    // Fills every record: info supplies serial, options, clock and logins, then diag supplies
    // uptime, memory, disk and the usb state, so later tests can see which records a second load
    // keeps or empties.
    tDiag d;
    LoadInfoFromList(L({"serialnumber kx1", "sys-options multi-access", "clock", " timezone cet", "!",
                        "logged_in_users", " admin t1 1.1.1.1", "!"}),
                     d);
    LoadDiagFromList(L({"uptime 5.00 5s", "meminfo", " MemTotal 1 kB", "!", "diskspace",
                        " /dev/root 1 1 0 100%", "!", "interface usb 0", " state up", "!"}),
                     d);
    return d;
}

TEST(DiagLoaders, DiagDoesNotOverrideIdentityOnceASerialIsKnown)
{
    tDiag d = Filled();
    // The serial, options, clock and login lines here are all ignored because a serial is already
    // known; only cpuload is taken.
    LoadDiagFromList(L({"serialnumber other", "pf-options ftp-helper", "sys-options none", "clock",
                        " timezone utc", "!", "logged_in_users", " admin t2 2.2.2.2", "!", "cpuload 0.5"}),
                     d);
    EXPECT_EQ(d.System.Serialnum.value, QStringLiteral("kx1"));
    EXPECT_EQ(d.System.Options.System.Value, QStringLiteral("multi-access"));
    // Stays empty because Filled never set it and the pf-options line above was ignored.
    EXPECT_EQ(d.System.Options.Paketfilter.Value, QString());
    EXPECT_EQ(d.Clock.Timezone.value, QStringLiteral("CET"));
    EXPECT_EQ(d.LoggedIn.admin.IP, QStringLiteral("1.1.1.1"));
    EXPECT_EQ(d.Syslive.Cpuload.value, QStringLiteral("0.5"));
    // Live values, memory, disk and interfaces are replaced by every diag load.
    EXPECT_EQ(d.Syslive.Uptime.datetime, QString());
    EXPECT_EQ(d.MemInfo.Total.num, QString());
    EXPECT_EQ(d.Diskspace.Root.total, QString());
    EXPECT_EQ(d.Interfaces.USB0.State.value, QString());
}

TEST(DiagLoaders, DiagReadsIdentityWhileNoSerialIsKnown)
{
    // The stale values show that a diag load while no serial is known empties the identity and
    // clock records before reading, even where its lines do not mention them.
    tDiag d;
    d.System.Options.DNAT.Value = QStringLiteral("stale");
    d.Clock.Timezone.value = QStringLiteral("stale");
    // The logins block is read here because no serial is known, unlike in the test above.
    LoadDiagFromList(L({"pf-options ftp-helper di-condition", "logged_in_users", " viewer t3 3.3.3.3", "!"}),
                     d);
    EXPECT_EQ(d.System.Options.Paketfilter.Value, QStringLiteral("ftp-helper di-condition"));
    EXPECT_EQ(d.System.Options.DNAT.Value, QString());
    EXPECT_EQ(d.Clock.Timezone.value, QString());
    EXPECT_EQ(d.LoggedIn.viewer.IP, QStringLiteral("3.3.3.3"));
}

TEST(DiagLoaders, InfoEmptiesDiagFiguresKeepsLiveValuesAndVersion)
{
    tDiag d = Filled();
    d.System.Version.value = QStringLiteral("3.2.1");
    // An info load replaces the serial and empties options, clock, logins and also the memory,
    // disk and interface figures, yet keeps the version, which this list does not name, and the
    // uptime.
    LoadInfoFromList(L({"serialnumber kx2"}), d);
    EXPECT_EQ(d.System.Serialnum.value, QStringLiteral("kx2"));
    EXPECT_EQ(d.System.Version.value, QStringLiteral("3.2.1"));
    EXPECT_EQ(d.System.Options.System.Value, QString());
    EXPECT_EQ(d.Clock.Timezone.value, QString());
    EXPECT_EQ(d.LoggedIn.admin.IP, QString());
    EXPECT_EQ(d.MemInfo.Total.num, QString());
    EXPECT_EQ(d.Diskspace.Root.total, QString());
    EXPECT_EQ(d.Interfaces.USB0.State.value, QString());
    EXPECT_EQ(d.Syslive.Uptime.datetime, QStringLiteral("5.00"));
}

TEST(DiagRecords, ReadersReportWhatTheyTookAndMoveOnlyOverTheirBlock)
{
    // Indices: 0 to 2 a clock block, 3 a single line, 4 a keyword without value, 5 a header for an
    // interface that no record holds.
    const QStringList lines =
        L({"clock", " timezone cet", "!", "cpuload 1", "serialnumber", "interface bridge 1"});
    tDGClock clock;
    tDGSysLive live;
    tDGSystem sys;
    tDGInterface ifs;
    int i = 0;
    // A block reader returns true and leaves the index on the closing "!" (2), not past it; the
    // caller's loop does the final step.
    EXPECT_TRUE(clock.ReadFromList(i, lines));
    EXPECT_EQ(i, 2);
    i = 3;
    // A reader returns false on a line that is not its own, so the loader can try the next reader
    // on the same index.
    EXPECT_FALSE(clock.ReadFromList(i, lines));
    EXPECT_TRUE(live.ReadFromList(i, lines));
    // A single-line record leaves the index where it was.
    EXPECT_EQ(i, 3);
    i = 4;
    // A keyword without a value is not taken.
    EXPECT_FALSE(sys.ReadFromList(i, lines));
    i = 5;
    EXPECT_FALSE(ifs.ReadFromList(i, lines));
    // An interface header without a matching record is refused and leaves the index untouched.
    EXPECT_EQ(i, 5);
    // Indices before the start or past the end are refused, not read.
    for (int outside : {-1, 6, 100})
        EXPECT_FALSE(sys.ReadFromList(outside, lines));
    // Both records accept a null argument here and report 1.
    EXPECT_EQ(sys.ReadOnline(nullptr), 1);
    EXPECT_EQ(ifs.ReadOnline(nullptr), 1);
}

} // namespace
