// The diagnostic files of a project folder: the device's replies as the session stores them, the
// option file of a new project, missing files and input that is not what the device prints.
#include "diagnostics/u_diag.h"
#include "io/u_textfile.h"
#include "support/kx_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// KX_TEST_DATA is the folder of stored test projects given at build time; "diag" is the project in
// it whose files the first test reads.
const QString kData = QStringLiteral(KX_TEST_DATA);
const QString kProject = QStringLiteral("diag");

// Reads literals as Latin-1, the encoding the project files are kept in, so expected text matches
// what the loaders return.
QString S(const char* _latin1)
{
    return QString::fromLatin1(_latin1);
}

// A temporary projects folder with one project "p".
struct ProjectDir
{
    // QTemporaryDir deletes the folder and all project files when the struct goes away, so each
    // test starts with an empty project "p".
    QTemporaryDir dir;
    ProjectDir() { QDir(dir.path()).mkdir(QStringLiteral("p")); }
    QString main() const { return dir.path(); }
    QString file(const char* _name) const { return dir.path() + S("/p/") + S(_name); }
    // Opening WriteOnly truncates, so a second call replaces the file. An ASSERT inside this
    // helper only leaves the helper, so the calling test goes on after a failed write.
    void write(const char* _name, const QByteArray& _bytes) const
    {
        QFile f(file(_name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(_bytes);
    }
    // Writes _name with its modification time set to _when.
    void write(const char* _name, const QByteArray& _bytes, const QDateTime& _when) const
    {
        // The time is set after the contents are written and the file reopened, because writing
        // would move the modification time again.
        write(_name, _bytes);
        QFile f(file(_name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(_when, QFileDevice::FileModificationTime));
    }
};

TEST(DiagFiles, OpeningAProjectReadsInfoThenDiagThenMessages)
{
    tDiag d;
    tDiagMessages m;
    // The order matches opening a project: info first, so diag.cfg is read with the serial already
    // known and its identity lines are ignored.
    ASSERT_EQ(LoadInfoFromFile(kData, kProject, d, S("info.cfg")), 1);
    // Kept to show that the info load alone sets a file age.
    const QString infoAge = d.FileAge;
    EXPECT_FALSE(infoAge.isEmpty());
    ASSERT_EQ(LoadDiagFromFile(kData, kProject, d, S("diag.cfg")), 1);
    ASSERT_EQ(LoadMessageFromFile(kData, kProject, m, S("msg.txt")), 1);

    // Identity and options from info.cfg; diag.cfg names another serial and fewer options.
    EXPECT_EQ(d.System.Serialnum.value, S("kx2o4a00173"));
    EXPECT_EQ(d.System.Bootbank.value, S("b"));
    EXPECT_EQ(d.System.Version.value, S("3.2.1"));
    EXPECT_EQ(d.System.Options.Paketfilter.Value, S("ftp-helper di-condition"));
    EXPECT_EQ(d.System.Options.SimpleNAT.Value, S("di-condition"));
    EXPECT_EQ(d.System.Options.DNAT.Value, S("di-condition"));
    EXPECT_EQ(d.System.Options.System.Value, S("multi-access"));
    EXPECT_EQ(d.Clock.Timezone.value, S("CET"));
    EXPECT_EQ(d.Clock.DateTime.value, S("2026-12-12t15:59:42"));
    EXPECT_EQ(d.LoggedIn.admin.IP, S("192.168.10.20"));
    EXPECT_EQ(d.LoggedIn.operator_.datetime, S("2026-12-01T17:40:55"));
    EXPECT_EQ(d.LoggedIn.viewer.datetime, QString());

    // Live values and figures from diag.cfg.
    EXPECT_EQ(d.Syslive.Uptime.datetime, S("734220.41"));
    EXPECT_EQ(d.Syslive.DIn1.value, S("high"));
    EXPECT_EQ(d.MemInfo.Free.scale, S("KB"));
    EXPECT_EQ(d.MemInfo.Cached.num, S("51116"));
    EXPECT_EQ(d.Diskspace.Root.total, S("96.2M"));
    EXPECT_EQ(d.Diskspace.UBI0.free, S("17.3M"));
    EXPECT_EQ(d.Interfaces.Ether0.State.value, S("up"));
    EXPECT_EQ(d.Interfaces.Ether0.MAC.value, S("00:0A:14:6F:3B:C1"));
    EXPECT_EQ(d.Interfaces.Ether0.RX.dropped, S("3"));
    EXPECT_EQ(d.Interfaces.Ether1.State.value, S("down"));
    EXPECT_EQ(d.Interfaces.Ether1.IP.Address, QString());
    EXPECT_EQ(d.Interfaces.Ether2.MAC.value, QString()); // the "ethernet 4" block went nowhere
    EXPECT_EQ(d.Interfaces.Bridge0.IP.Mask, S("255.255.0.0"));
    EXPECT_EQ(d.Interfaces.USB0.TX.packets, S("81920"));

    // Messages are kept line by line as they are.
    ASSERT_EQ(m.Lines.size(), 4);
    EXPECT_EQ(m.Lines.at(1), S("  indented line stays as it is"));
    EXPECT_EQ(m.Lines.at(2), S("!"));
    // The expected ending is built from the UTF-8 source literal, so the test compares characters,
    // not the bytes stored in the file.
    EXPECT_TRUE(m.Lines.at(3).endsWith(QString::fromUtf8("München")));
    EXPECT_FALSE(m.FileAge.isEmpty());
}

TEST(DiagFiles, FileAgeIsTheFileTimeInTheUsersFormat)
{
    ProjectDir p;
    // A local date and time with a nonzero seconds field, so the check below can see whether
    // seconds are shown.
    const QDateTime when(QDate(2025, 3, 4), QTime(5, 6, 7));
    p.write("diag.cfg", "cpuload 1\r\n", when);
    tDiag d;
    ASSERT_EQ(LoadDiagFromFile(p.main(), S("p"), d, S("diag.cfg")), 1);
    EXPECT_EQ(d.FileAge, DiagFileAgeText(when));
    // 07 is the seconds of the time set above.
    EXPECT_TRUE(d.FileAge.contains(S("07"))) << d.FileAge.toStdString(); // seconds are shown
}

// "Last updated" is when the device was last read: a diag.cfg with only the option words, as a
// new project gets it, is read but leaves the time of info.cfg, or no time at all.
TEST(DiagFiles, OptionWordsAloneGiveNoUpdateTime)
{
    ProjectDir p;
    tDiag options;
    // Only the option words are set, as for a new project; the serial stays empty.
    options.System.Options.SetNewProjectValues();
    ASSERT_EQ(SaveDiagToFile(p.main(), S("p"), options), 1);

    tDiag d;
    ASSERT_EQ(LoadDiagFromFile(p.main(), S("p"), d, S("diag.cfg")), 1);
    EXPECT_EQ(d.System.Options.System.Value, S("multi-access"));
    // Neither an age text nor a valid time comes from a file that holds only option words.
    EXPECT_TRUE(d.FileAge.isEmpty()) << d.FileAge.toStdString();
    EXPECT_FALSE(d.FileTime.isValid());

    const QDateTime infoTime(QDate(2025, 3, 4), QTime(5, 6, 7));
    p.write("info.cfg", "serialnumber kx7\r\n", infoTime);
    ASSERT_EQ(LoadInfoFromFile(p.main(), S("p"), d, S("info.cfg")), 1);
    // With a serial known, the option-only diag.cfg is read but keeps the time taken from
    // info.cfg.
    ASSERT_EQ(LoadDiagFromFile(p.main(), S("p"), d, S("diag.cfg")), 1);
    EXPECT_EQ(d.FileTime, infoTime);
    EXPECT_EQ(d.FileAge, DiagFileAgeText(infoTime));

    // The device's own reply does give the time.
    p.write("diag.cfg", "uptime 12.00 0.00\r\n");
    ASSERT_EQ(LoadDiagFromFile(p.main(), S("p"), d, S("diag.cfg")), 1);
    // A diag.cfg with a device reply sets the time from its own modification time.
    EXPECT_EQ(d.FileTime, QFileInfo(p.file("diag.cfg")).lastModified());
}

TEST(DiagFiles, MissingOrUnreadableFileGivesMinusOneAndChangesNothing)
{
    ProjectDir p;
    // A folder named like the file makes reading fail even though the path exists.
    QDir(p.main()).mkpath(S("p/folder.cfg")); // exists, but is no file
    tDiag d;
    // Every record is filled first, so any change made by a failed load shows in the checks below.
    LoadInfoFromList({S("serialnumber kx1"), S("sys-options multi-access")}, d);
    LoadDiagFromList({S("cpuload 0.5"), S("interface usb 0"), S(" state up"), S("!")}, d);
    d.FileAge = S("age");
    tDiagMessages m;
    m.Lines = QStringList{S("kept")};
    m.FileAge = S("age");

    for (const char* name : {"missing.cfg", "folder.cfg"}) {
        EXPECT_EQ(LoadInfoFromFile(p.main(), S("p"), d, S(name)), -1) << name;
        EXPECT_EQ(LoadDiagFromFile(p.main(), S("p"), d, S(name)), -1) << name;
        EXPECT_EQ(LoadMessageFromFile(p.main(), S("p"), m, S(name)), -1) << name;
    }
    // A project folder that does not exist fails the same way as a missing file.
    EXPECT_EQ(LoadDiagFromFile(p.main(), S("no-such-project"), d, S("diag.cfg")), -1);
    EXPECT_EQ(d.System.Serialnum.value, S("kx1"));
    EXPECT_EQ(d.System.Options.System.Value, S("multi-access"));
    EXPECT_EQ(d.Syslive.Cpuload.value, S("0.5"));
    EXPECT_EQ(d.Interfaces.USB0.State.value, S("up"));
    EXPECT_EQ(d.FileAge, S("age"));
    EXPECT_EQ(m.Lines, QStringList{S("kept")});
    EXPECT_EQ(m.FileAge, S("age"));
}

TEST(DiagFiles, MessagesReplaceTheEarlierLines)
{
    ProjectDir p;
    // Mixed CRLF and LF endings, an empty line and a last line without an ending are all expected
    // back as separate lines.
    p.write("msg.txt", "one\r\ntwo\n\nthree");
    tDiagMessages m;
    m.Lines = QStringList{S("old")};
    ASSERT_EQ(LoadMessageFromFile(p.main(), S("p"), m, S("msg.txt")), 1);
    EXPECT_EQ(m.Lines, (QStringList{S("one"), S("two"), S(""), S("three")}));
    // An empty file gives an empty list, not a list with one empty line, and still counts as a
    // successful load.
    p.write("msg.txt", "");
    ASSERT_EQ(LoadMessageFromFile(p.main(), S("p"), m, S("msg.txt")), 1);
    EXPECT_TRUE(m.Lines.isEmpty());
}

// ---- the option file -------------------------------------------------------------------------

TEST(DiagOptionFile, NewProjectWritesTheFourOptionLines)
{
    ProjectDir p;
    tDiag d;
    d.System.Options.SetNewProjectValues();
    // Prefilled so the check shows that SaveDiagToList replaces the list instead of appending to
    // it.
    QStringList list{S("left over")};
    SaveDiagToList(list, d);
    // Each option line is framed by "!" lines, nine lines in all.
    EXPECT_EQ(list, (QStringList{S("!"), S("pf-options ftp-helper di-condition"), S("!"),
                                 S("simnat-options di-condition"), S("!"), S("dnat-options di-condition"),
                                 S("!"), S("sys-options multi-access"), S("!")}));

    ASSERT_EQ(SaveDiagToFile(p.main(), S("p"), d), 1);
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(p.file("diag.cfg"), bytes));
    // The file holds the same lines as the list, joined with CRLF endings.
    EXPECT_EQ(bytes, CRLFBytes(list));
}

struct RoundTripCase
{
    const char* name;
    // The four option values written and expected back unchanged.
    const char *pf, *simnat, *dnat, *sys;
};

class DiagOptionRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(DiagOptionRoundTrip, ReadsBackTheSameWords)
{
    const RoundTripCase& c = GetParam();
    ProjectDir p;
    tDiag out;
    out.System.Options.Paketfilter.Value = S(c.pf);
    out.System.Options.SimpleNAT.Value = S(c.simnat);
    out.System.Options.DNAT.Value = S(c.dnat);
    out.System.Options.System.Value = S(c.sys);
    ASSERT_EQ(SaveDiagToFile(p.main(), S("p"), out), 1);

    tDiag in;
    // Preset so the check below shows that the load empties the interfaces even though the file
    // has no interface lines.
    in.Interfaces.Ether0.State.value = S("up");
    ASSERT_EQ(LoadDiagFromFile(p.main(), S("p"), in, S("diag.cfg")), 1);
    EXPECT_EQ(in.System.Options.Paketfilter.Value, S(c.pf));
    EXPECT_EQ(in.System.Options.SimpleNAT.Value, S(c.simnat));
    EXPECT_EQ(in.System.Options.DNAT.Value, S(c.dnat));
    EXPECT_EQ(in.System.Options.System.Value, S(c.sys));
    // Saving writes only option lines, so no serial appears on reading back.
    EXPECT_EQ(in.System.Serialnum.value, QString());
    EXPECT_EQ(in.Interfaces.Ether0.State.value, QString());
}

// The empty row shows that empty values read back as empty.
INSTANTIATE_TEST_SUITE_P(Cases, DiagOptionRoundTrip,
                         ::testing::Values(RoundTripCase{"new project", "ftp-helper di-condition",
                                                         "di-condition", "di-condition", "multi-access"},
                                           RoundTripCase{"one word each", "ftp-helper", "x", "y", "z"},
                                           RoundTripCase{"empty", "", "", "", ""}));

TEST(DiagOptionFile, AValueCannotAddLinesToTheFile)
{
    ProjectDir p;
    tDiag out;
    // A value with CR and LF inside it, followed by text shaped like other records.
    out.System.Options.System.Value = S("multi-access\r\nserialnumber forged\nclock");
    ASSERT_EQ(SaveDiagToFile(p.main(), S("p"), out), 1);
    QStringList lines;
    ASSERT_TRUE(ReadTextFile(p.file("diag.cfg"), lines));
    // Still nine lines, the same count as a file of four plain option lines, so the breaks inside
    // the value did not start new lines.
    EXPECT_EQ(lines.size(), 9);
    tDiag in;
    ASSERT_EQ(LoadDiagFromFile(p.main(), S("p"), in, S("diag.cfg")), 1);
    // The text after the breaks was not read as a serial line.
    EXPECT_EQ(in.System.Serialnum.value, QString());
    EXPECT_EQ(in.System.Options.System.Value, S("multi-access"));
}

TEST(DiagOptionFile, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    ProjectDir p;
    tDiag d;
    d.System.Options.SetNewProjectValues();
    // Saving into a project folder that does not exist is reported as -1.
    EXPECT_EQ(SaveDiagToFile(p.main(), S("no-such-project"), d), -1);

    // A folder in place of the file: the write cannot replace it.
    QDir(p.main()).mkpath(S("p/diag.cfg"));
    EXPECT_EQ(SaveDiagToFile(p.main(), S("p"), d), -1);
    // The folder in place of diag.cfg is still there after the failed write.
    EXPECT_TRUE(QFileInfo(p.file("diag.cfg")).isDir());
}

// ---- input that is not what the device prints -------------------------------------------------

TEST(DiagGarbage, NeverCrashesAndStillReadsWhatItKnows)
{
    ProjectDir p;
    QByteArray binary;
    // A fixed seed and a fixed formula give the same pseudo-random bytes on every run; each byte
    // is the top 8 bits of the state.
    quint32 seed = 12345;
    for (int i = 0; i < 64 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        binary += char(seed >> 24);
    }
    // A 2 MiB serial token followed by an opening quote and 1 MiB of spaces with no closing quote.
    const QByteArray longLine =
        "serialnumber " + QByteArray(2 * 1024 * 1024, 'a') + " \"" + QByteArray(1024 * 1024, ' ') + "\r\n";
    // Each 'x' becomes "x ", so the mac line carries 256 Ki tokens.
    const QByteArray manyTokens =
        QByteArray("interface ethernet 0\n mac ") + QByteArray(256 * 1024, 'x').replace('x', "x ") + "\n";
    // The bytes include zeros inside lines; passing sizeof minus 1 drops only the literal's
    // closing zero, while building from the pointer alone would stop at the first zero.
    static const char zeros[] = "cpuload \0 1\n\0\0\0!\n";
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"binary", binary},
        {"binary inside a block", "meminfo\n" + binary + "\n MemTotal 7 kB"},
        {"block headers without an end", "clock\nlogged_in_users\nmeminfo\ndiskspace\ninterface usb 0\n"},
        {"very long line", longLine},
        {"many tokens in a body line", manyTokens},
        {"quotes only", "\"\n\"\"\"\n\" \" \"\n"},
        {"zero bytes", QByteArray(zeros, sizeof(zeros) - 1)},
        {"lone bangs", "!\n!\n!!\n ! !\n"},
    };
    // The same bytes go to all three files, and each loader must still report success.
    for (const auto& c : cases) {
        p.write("diag.cfg", c.bytes);
        p.write("info.cfg", c.bytes);
        p.write("msg.txt", c.bytes);
        tDiag d;
        tDiagMessages m;
        EXPECT_EQ(LoadInfoFromFile(p.main(), S("p"), d, S("info.cfg")), 1) << c.name;
        EXPECT_EQ(LoadDiagFromFile(p.main(), S("p"), d, S("diag.cfg")), 1) << c.name;
        EXPECT_EQ(LoadMessageFromFile(p.main(), S("p"), m, S("msg.txt")), 1) << c.name;
    }

    // What the damaged files still carried was read.
    tDiag d;
    p.write("diag.cfg", "meminfo\n" + binary + "\n MemTotal 7 kB");
    ASSERT_EQ(LoadDiagFromFile(p.main(), S("p"), d, S("diag.cfg")), 1);
    // The MemTotal line after the binary bytes inside the block was still read.
    EXPECT_EQ(d.MemInfo.Total.num, S("7"));
    p.write("info.cfg", longLine);
    ASSERT_EQ(LoadInfoFromFile(p.main(), S("p"), d, S("info.cfg")), 1);
    // The serial keeps its full 2 MiB length; the unclosed quote and spaces after it are not part
    // of the value.
    EXPECT_EQ(d.System.Serialnum.value.size(), 2 * 1024 * 1024);
}

} // namespace
