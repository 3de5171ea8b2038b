// The history store: snapshots kept once per text, listed from the encrypted index alone, read back
// exactly or reported as damaged, pruned by the retention without losing the newest or a kept one.
#include "../support/kx_files.h"
#include "history/u_history.h"
#include "history/u_snapshotdiff.h"
#include "io/u_atomicfile.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "store/u_keystorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Password used to create the two key storages and to reopen every copy of them; the no-key test
// gets its locked storage by opening one with a different password.
const QString kPassword = QStringLiteral("Ab9cVh5qPr7zJkS2cWi4");
// Project name; its settings storage is copied to <temp dir>/plant/settings and the store under
// test works in <temp dir>/plant/history.
const QString kProject = QStringLiteral("plant");

// Builds a configuration text of _rules + 3 lines: a name line carrying _mark, the packetfilter
// header, one rule per index, then end. Rule i gets address 10.0.(i/250).(i%250), e.g. rule 399
// gives 10.0.1.149. A different _mark makes an otherwise equal text differ, so it is not stored as
// the same one.
QStringList Config(int _rules, const QString& _mark = QString())
{
    QStringList l{QStringLiteral("name plant-%1").arg(_mark), QStringLiteral("packetfilter")};
    for (int i = 0; i < _rules; ++i)
        l << QStringLiteral(" rule %1 ACCEPT 10.0.%2.%3 ANY tcp 80").arg(i).arg(i / 250).arg(i % 250);
    l << QStringLiteral("end");
    return l;
}

// Metadata with a fixed serial and firmware so listings can be checked against them; Record fills
// Id, Content and Base into the passed info, which the tests read afterwards.
tSnapshotInfo Info(tSnapshotOperation _op, const QString& _user = QStringLiteral("admin"))
{
    tSnapshotInfo i;
    i.Operation = _op;
    i.User = _user;
    i.Serial = QStringLiteral("KX-0042");
    i.Firmware = QStringLiteral("1.4.2");
    return i;
}

// Whole file contents, used to compare the index before and after a write and to damage files byte
// by byte.
QByteArray Bytes(const QString& _path)
{
    QByteArray b;
    ReadFileBytes(_path, b);
    return b;
}
} // namespace

class HistoryTest : public ::testing::Test
{
public:
    // Creates two key storages, a and b, once for the whole suite, each holding a settings key.
    // Each test copies one instead of generating keys again, and having two lets a case swap in
    // the key file of a project built on the other pair.
    static void SetUpTestSuite()
    {
        keys = new QTemporaryDir;
        for (const char* name : {"a", "b"}) {
            tKeyStorage st(keys->filePath(QString::fromLatin1(name)), kPassword);
            ASSERT_EQ(st.Create(), tKeyStorage::Ok);
            ASSERT_EQ(st.GenerateKey(QStringLiteral("settings")), tKeyStorage::Ok);
        }
    }
    // Deleting the QTemporaryDir removes both storages from disk.
    static void TearDownTestSuite()
    {
        delete keys;
        keys = nullptr;
    }
    // A project folder with a copy of key pair _which as its settings storage.
    std::unique_ptr<tKeyStorage> Storage(const QString& _project, const char* _which = "a")
    {
        const QString folder = dir.filePath(_project + QStringLiteral("/settings"));
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(kxtest::CopyTree(keys->filePath(QString::fromLatin1(_which)), folder));
        auto st = std::make_unique<tKeyStorage>(folder, kPassword);
        // Reload opens the copy with the suite password, so the returned storage is unlocked.
        EXPECT_EQ(st->Reload(), tKeyStorage::Ok);
        return st;
    }
    // dir is a fresh temporary folder per test, so every test starts with an empty history and its
    // own copy of key pair a.
    void SetUp() override { settings = Storage(kProject); }
    // The write step hook is set through a free function, so it is cleared after each test; a test
    // that fails while one is installed would otherwise leave it for later tests.
    void TearDown() override { SetWriteStepHook(nullptr); }
    // A new store per call; reading through a fresh one shows what is on disk, not what an earlier
    // instance kept in memory.
    tHistoryStore Store() { return tHistoryStore(dir.path(), kProject, settings.get()); }
    QString Folder() { return dir.filePath(kProject + QStringLiteral("/history")); }
    // Only the .snap content files; the index and key files in the same folder are not matched.
    QStringList ContentFiles() { return QDir(Folder()).entryList({QStringLiteral("*.snap")}, QDir::Files); }

    static QTemporaryDir* keys;
    QTemporaryDir dir;
    std::unique_ptr<tKeyStorage> settings;
};
QTemporaryDir* HistoryTest::keys = nullptr;

TEST_F(HistoryTest, RecordsAreListedFromTheIndexAloneAndReadBackExactly)
{
    tHistoryStore h = Store();
    QList<tSnapshotInfo> list;
    // Listing a history that has no folder yet succeeds with an empty list.
    EXPECT_EQ(h.List(list), tHistoryList::Listed);
    EXPECT_TRUE(list.isEmpty());

    tSnapshotInfo a = Info(tSnapshotOperation::Online);
    a.Areas = QStringList{QStringLiteral("Packetfilter.WAN2LAN"), QStringLiteral("Time")};
    // Tab, comma and percent sign in the note check that the index keeps them exactly.
    a.Note = QStringLiteral("tab\there, comma, and percent %");
    ASSERT_EQ(h.Record(a, Config(3, QStringLiteral("a"))), tHistoryWrite::Written);
    tSnapshotInfo b = Info(tSnapshotOperation::Upload, QStringLiteral("operator"));
    ASSERT_EQ(h.Record(b, Config(4, QStringLiteral("b"))), tHistoryWrite::Written);
    // Ids are handed out in order starting at 1 and written back into the info passed to Record.
    EXPECT_EQ(a.Id, QStringLiteral("1"));
    EXPECT_EQ(b.Id, QStringLiteral("2"));

    // The snapshots' files are not needed to list them.
    const QString moved = ContentFiles().at(0);
    // One content file is moved aside and a new store still lists both snapshots with all their
    // fields, so listing needs the index alone; the file is put back afterwards.
    ASSERT_TRUE(QDir(Folder()).rename(moved, QStringLiteral("aside")));
    ASSERT_EQ(tHistoryStore(dir.path(), kProject, settings.get()).List(list), tHistoryList::Listed);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).Operation, tSnapshotOperation::Online);
    EXPECT_EQ(list.at(0).Areas, a.Areas);
    EXPECT_EQ(list.at(0).Note, a.Note);
    EXPECT_EQ(list.at(0).Serial, QStringLiteral("KX-0042"));
    EXPECT_EQ(list.at(0).Firmware, QStringLiteral("1.4.2"));
    EXPECT_EQ(list.at(1).User, QStringLiteral("operator"));
    // Times are reported in UTC.
    EXPECT_EQ(list.at(1).Time.timeSpec(), Qt::UTC);
    ASSERT_TRUE(QDir(Folder()).rename(QStringLiteral("aside"), moved));

    // Nothing of the texts or the users stands in the folder in the clear.
    for (const QString& f : QDir(Folder()).entryList(QDir::Files)) {
        // Every file, index and key file included, is scanned: the rule text occurs in both
        // configurations and the user name is only metadata, so neither may appear unencrypted.
        const QByteArray bytes = Bytes(Folder() + QLatin1Char('/') + f);
        EXPECT_FALSE(bytes.contains("rule 1 ACCEPT")) << qPrintable(f);
        EXPECT_FALSE(bytes.contains("operator")) << qPrintable(f);
    }
    QStringList lines;
    tSnapshotInfo info;
    // Passing an info pointer fills the snapshot's metadata along with its lines.
    ASSERT_EQ(Store().Read(QStringLiteral("2"), lines, &info), tSnapshotRead::Read);
    EXPECT_EQ(lines, Config(4, QStringLiteral("b")));
    EXPECT_EQ(info.Operation, tSnapshotOperation::Upload);
    EXPECT_EQ(Store().Read(QStringLiteral("7"), lines), tSnapshotRead::UnknownId);
}

TEST_F(HistoryTest, AnIdenticalConfigurationIsStoredOnceAndAChangedOneAsItsDifference)
{
    tHistoryStore h = Store();
    const QStringList big = Config(400);
    // Five records of the same 403-line text.
    for (int i = 0; i < 5; ++i) {
        tSnapshotInfo s = Info(tSnapshotOperation::Backup);
        ASSERT_EQ(h.Record(s, big), tHistoryWrite::Written);
    }
    // One content file for all five, so an identical text is stored once.
    ASSERT_EQ(ContentFiles().size(), 1);
    const qint64 full = QFileInfo(Folder() + QLatin1Char('/') + ContentFiles().at(0)).size();

    QStringList changed = big;
    // Changes far apart (first, middle and last rules, one removed, one added) are one difference.
    changed[200] = QStringLiteral(" rule 198 DROP 10.9.9.9 ANY udp 53");
    // Two header lines precede the rules, so index 3 holds rule 1 and index 200 rule 198; with the
    // removal and the insertion near the end, the changes span the text.
    changed[3] = QStringLiteral(" rule 1 REJECT 10.9.9.8 ANY udp 53");
    changed.removeAt(390);
    changed.insert(395, QStringLiteral(" rule 999 ACCEPT ANY ANY icmp ANY"));
    tSnapshotInfo c = Info(tSnapshotOperation::Download);
    ASSERT_EQ(h.Record(c, changed), tHistoryWrite::Written);
    // A non-empty Base means c was stored as a difference against another content.
    EXPECT_FALSE(c.Base.isEmpty());
    ASSERT_EQ(ContentFiles().size(), 2);
    qint64 total = 0;
    for (const QString& f : ContentFiles())
        total += QFileInfo(Folder() + QLatin1Char('/') + f).size();
    // total - full is the size of the difference file, expected under a tenth of the full text's
    // file.
    EXPECT_LT(total - full, full / 10);

    // A fresh reader (no cache) builds it from the full text and the difference.
    QStringList lines;
    ASSERT_EQ(Store().Read(c.Id, lines), tSnapshotRead::Read);
    EXPECT_EQ(lines, changed);
    ASSERT_EQ(Store().Read(QStringLiteral("1"), lines), tSnapshotRead::Read);
    EXPECT_EQ(lines, big);
    // An empty configuration is a configuration too.
    tSnapshotInfo e = Info(tSnapshotOperation::FactoryReset);
    // An empty text is recorded and read back as empty, not as missing.
    ASSERT_EQ(h.Record(e, QStringList()), tHistoryWrite::Written);
    ASSERT_EQ(Store().Read(e.Id, lines), tSnapshotRead::Read);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(HistoryTest, ADamagedSnapshotIsReportedAndNeverShownAsAnother)
{
    struct tCase
    {
        const char* Name;
        std::function<void(HistoryTest&, const tSnapshotInfo&, const tSnapshotInfo&)> Damage;
        QString Id; // the snapshot read afterwards ("1" full, "2" stored against "1")
        tSnapshotRead Expected;
    };
    // Maps a content name to its file in the history folder.
    const auto path = [this](const QString& _content) -> QString {
        return Folder() + QLatin1Char('/') + _content + QStringLiteral(".snap");
    };
    // Toggles the lowest bit of byte 100 and writes the file back atomically, leaving its size
    // unchanged.
    const auto flip = [path](const QString& _content) {
        QByteArray b = Bytes(path(_content));
        b[100] = char(b.at(100) ^ 1);
        WriteFileAtomic(path(_content), b);
    };
    const QList<tCase> cases = {
        {"changed byte",
         [path, flip](HistoryTest& t, const tSnapshotInfo& a, const tSnapshotInfo&) { flip(a.Content); },
         QStringLiteral("1"), tSnapshotRead::Damaged},
        {"cut",
         [path, flip](HistoryTest& t, const tSnapshotInfo& a, const tSnapshotInfo&) {
             QFile f(path(a.Content));
             // Drops the last 304 bytes of a's file.
             f.resize(f.size() - 304);
         },
         QStringLiteral("1"), tSnapshotRead::Damaged},
        {"another snapshot's file in its place",
         [path, flip](HistoryTest& t, const tSnapshotInfo& a, const tSnapshotInfo&) {
             // Records a third snapshot and copies its intact file over a's, so reading 1 must
             // report Damaged instead of returning the other text.
             tSnapshotInfo other = Info(tSnapshotOperation::Online);
             t.Store().Record(other, Config(9, QStringLiteral("other")));
             QFile::remove(path(a.Content));
             QFile::copy(path(other.Content), path(a.Content));
         },
         QStringLiteral("1"), tSnapshotRead::Damaged},
        {"the full text below a difference",
         [path, flip](HistoryTest& t, const tSnapshotInfo& a, const tSnapshotInfo&) { flip(a.Content); },
         QStringLiteral("2"), tSnapshotRead::Damaged},
        {"file gone",
         [path, flip](HistoryTest& t, const tSnapshotInfo&, const tSnapshotInfo& b) {
             // b's own file removed: reported as Missing, unlike the damaged cases.
             QFile::remove(path(b.Content));
         },
         QStringLiteral("2"), tSnapshotRead::Missing},
        {"index altered",
         [path, flip](HistoryTest& t, const tSnapshotInfo&, const tSnapshotInfo&) {
             // One bit of the index is flipped; reads, listing and recording must all refuse the
             // index.
             const QString idx = t.Folder() + QStringLiteral("/index.kxh");
             QByteArray b = Bytes(idx);
             b[20] = char(b.at(20) ^ 1);
             WriteFileAtomic(idx, b);
         },
         QStringLiteral("2"), tSnapshotRead::IndexDamaged},
        {"key file of another project",
         [path, flip](HistoryTest& t, const tSnapshotInfo&, const tSnapshotInfo&) {
             // Builds a second project from key pair b and puts its key.cfg in this project's
             // history folder, which must leave this index unreadable.
             auto other = t.Storage(QStringLiteral("other"), "b");
             tHistoryStore o(t.dir.path(), QStringLiteral("other"), other.get());
             tSnapshotInfo s = Info(tSnapshotOperation::Online);
             o.Record(s, Config(1));
             QFile::remove(t.Folder() + QStringLiteral("/key.cfg"));
             QFile::copy(o.Folder() + QStringLiteral("/key.cfg"), t.Folder() + QStringLiteral("/key.cfg"));
         },
         QStringLiteral("2"), tSnapshotRead::IndexDamaged},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from an empty history folder, so a and b get ids 1 and 2 again to match
        // the cases' Id.
        QDir(Folder()).removeRecursively();
        tHistoryStore h = Store();
        tSnapshotInfo a = Info(tSnapshotOperation::Online), b = Info(tSnapshotOperation::Upload);
        const QStringList base = Config(40, QStringLiteral("base"));
        QStringList next = base;
        // One changed line, so b is stored as a difference against a, which the Base check below
        // confirms.
        next[10] = QStringLiteral(" rule 8 REJECT ANY ANY tcp 22");
        ASSERT_EQ(h.Record(a, base), tHistoryWrite::Written);
        ASSERT_EQ(h.Record(b, next), tHistoryWrite::Written);
        ASSERT_EQ(b.Base, a.Content);
        c.Damage(*this, a, b);
        // Prefilled so the check below proves that a failed read clears its output.
        QStringList lines{QStringLiteral("left over")};
        EXPECT_EQ(Store().Read(c.Id, lines), c.Expected);
        EXPECT_TRUE(lines.isEmpty());
        QList<tSnapshotInfo> list;
        // The listing reports damage only when the index itself is damaged; damaged content files
        // do not affect it.
        EXPECT_EQ(Store().List(list),
                  c.Expected == tSnapshotRead::IndexDamaged ? tHistoryList::Damaged : tHistoryList::Listed);
        if (c.Expected == tSnapshotRead::IndexDamaged) {
            // Nothing is added to a history that cannot be read.
            tSnapshotInfo more = Info(tSnapshotOperation::Online);
            EXPECT_EQ(Store().Record(more, base), tHistoryWrite::IndexDamaged);
        }
    }
}

TEST_F(HistoryTest, WithoutTheKeyNothingIsReadOrWritten)
{
    tSnapshotInfo a = Info(tSnapshotOperation::Online);
    ASSERT_EQ(Store().Record(a, Config(2)), tHistoryWrite::Written);
    // Same storage path, wrong password; Reload's result is not checked, since the point is a
    // storage whose key is not available.
    tKeyStorage locked(settings->Path(), QStringLiteral("wrong"));
    locked.Reload();
    tHistoryStore h(dir.path(), kProject, &locked);
    QList<tSnapshotInfo> list;
    EXPECT_EQ(h.List(list), tHistoryList::NoKey);
    QStringList lines;
    EXPECT_EQ(h.Read(a.Id, lines), tSnapshotRead::NoKey);
    tSnapshotInfo b = Info(tSnapshotOperation::Online);
    EXPECT_EQ(h.Record(b, Config(3)), tHistoryWrite::NoKey);
    // A store given no key storage at all also refuses to record.
    EXPECT_EQ(tHistoryStore(dir.path(), kProject, nullptr).Record(b, Config(3)), tHistoryWrite::NoKey);
}

TEST_F(HistoryTest, AFailedWriteLeavesTheHistoryAsItWas)
{
    tSnapshotInfo a = Info(tSnapshotOperation::Online);
    ASSERT_EQ(Store().Record(a, Config(2)), tHistoryWrite::Written);
    const QByteArray before = Bytes(Folder() + QStringLiteral("/index.kxh"));
    // For each step of the index's atomic write the hook returns 28 for that step alone and 0 for
    // every other target and step, letting those go ahead.
    for (const tWriteStep step : {tWriteStep::Write, tWriteStep::Sync, tWriteStep::Rename}) {
        SetWriteStepHook([step](const QString& _target, tWriteStep _step) {
            return _target.endsWith(QStringLiteral("index.kxh")) && _step == step ? 28 /* ENOSPC */ : 0;
        });
        tSnapshotInfo b = Info(tSnapshotOperation::Upload);
        EXPECT_EQ(Store().Record(b, Config(5)), tHistoryWrite::Failed);
        SetWriteStepHook(nullptr);
        // After each failure the index is byte for byte what it was and still lists one snapshot.
        EXPECT_EQ(Bytes(Folder() + QStringLiteral("/index.kxh")), before);
        QList<tSnapshotInfo> list;
        ASSERT_EQ(Store().List(list), tHistoryList::Listed);
        EXPECT_EQ(list.size(), 1);
    }
    // The ids stay unique after the failures.
    tSnapshotInfo c = Info(tSnapshotOperation::Upload);
    ASSERT_EQ(Store().Record(c, Config(5)), tHistoryWrite::Written);
    // c gets id 2, so the three failed attempts used up no id.
    EXPECT_EQ(c.Id, QStringLiteral("2"));
}

TEST_F(HistoryTest, RetentionNeverRemovesTheNewestOrAKeptSnapshot)
{
    struct tCase
    {
        const char* Name;
        tHistoryRetention Retention;
        // Marked with SetKeep before the retention is set.
        QStringList Keep;     // ids marked "keep" before
        QStringList Expected; // ids left
    };
    // Six snapshots, ids 1..6, 10 days apart (6 is 10 days old, 1 is 60).
    const QList<tCase> cases = {
        {"keep all", {0, 0}, {}, {"1", "2", "3", "4", "5", "6"}},
        {"count", {2, 0}, {}, {"5", "6"}},
        {"count with a kept one", {2, 0}, {"2"}, {"2", "6"}},
        {"count 1 keeps the newest", {1, 0}, {}, {"6"}},
        {"age", {0, 35}, {}, {"4", "5", "6"}},
        {"age removes all but the newest", {0, 1}, {"3"}, {"3", "6"}},
        {"count and age", {2, 45}, {"1"}, {"1", "6"}},
    };
    // As the cases show, the retention is a count and an age in days, 0 meaning no limit; when
    // both are set a snapshot must pass both, but kept snapshots and the newest always stay. With
    // count 2 and kept 2, only 2 and 6 remain.
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QDir(Folder()).removeRecursively();
        tHistoryStore h = Store();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 1; i <= 6; ++i) {
            tSnapshotInfo s = Info(tSnapshotOperation::Online);
            // Snapshot i is 10 * (7 - i) days old: id 1 is 60 days, id 4 is 30, so an age of 35
            // keeps 4, 5 and 6.
            s.Time = now.addDays(-10 * (7 - i));
            ASSERT_EQ(h.Record(s, Config(i, QString::number(i))), tHistoryWrite::Written);
        }
        for (const QString& id : c.Keep)
            ASSERT_EQ(h.SetKeep(id, true), tHistoryWrite::Written);
        // Setting the retention prunes at once; the listing below already shows the result.
        ASSERT_EQ(h.SetRetention(c.Retention), tHistoryWrite::Written);
        QList<tSnapshotInfo> list;
        ASSERT_EQ(h.List(list), tHistoryList::Listed);
        QStringList ids;
        for (const tSnapshotInfo& s : list)
            ids << s.Id;
        EXPECT_EQ(ids, c.Expected);
        // Every snapshot left reads back; the files of the removed ones are gone.
        EXPECT_EQ(ContentFiles().size(), list.size());
        for (const tSnapshotInfo& s : list) {
            QStringList lines;
            EXPECT_EQ(Store().Read(s.Id, lines), tSnapshotRead::Read) << qPrintable(s.Id);
        }
        tHistoryRetention r;
        // The retention is stored and reads back equal to what was set.
        ASSERT_EQ(h.Retention(r), tHistoryList::Listed);
        EXPECT_TRUE(r == c.Retention);
    }
    // Marking an id that does not exist is refused.
    EXPECT_EQ(Store().SetKeep(QStringLiteral("99"), true), tHistoryWrite::UnknownId);
}

TEST_F(HistoryTest, PruningKeepsTheFullTextADifferenceNeeds)
{
    tHistoryStore h = Store();
    const QStringList base = Config(100);
    QStringList next = base;
    next[50] = QStringLiteral(" rule 48 DROP ANY ANY any ANY");
    tSnapshotInfo a = Info(tSnapshotOperation::Online), b = Info(tSnapshotOperation::Upload);
    ASSERT_EQ(h.Record(a, base), tHistoryWrite::Written);
    ASSERT_EQ(h.Record(b, next), tHistoryWrite::Written);
    ASSERT_EQ(b.Base, a.Content);
    // A count of 1 removes snapshot 1 from the index, but b is a difference against a's content,
    // so that file must stay for b to read back.
    ASSERT_EQ(h.SetRetention({1, 0}), tHistoryWrite::Written);
    QStringList lines;
    EXPECT_EQ(Store().Read(QStringLiteral("1"), lines), tSnapshotRead::UnknownId);
    ASSERT_EQ(Store().Read(b.Id, lines), tSnapshotRead::Read);
    EXPECT_EQ(lines, next);
}

TEST(SnapshotDiff, AreasAndLinesComeFromTheAreaTable)
{
    tSetSystem project;
    // The default device areas are written as a configuration text.
    SetDefaultDeviceAreas(project);
    QStringList text;
    ASSERT_EQ(WriteSettingsToList(project, text), tConfigTextResult::Ok);
    // A text compared with the project it came from differs in no area, and the project's own
    // lines match that text.
    EXPECT_TRUE(SnapshotDifferingAreas(text, project).isEmpty());
    EXPECT_EQ(ProjectConfigLines(project), text);

    tSetSystem changed = project;
    changed.Syslog.values.server.value = QStringLiteral("10.1.1.1");
    QStringList changedText;
    ASSERT_EQ(WriteSettingsToList(changed, changedText), tConfigTextResult::Ok);
    // Changing only the syslog server makes Syslog the single differing area, whether compared
    // with the project or with its text.
    EXPECT_EQ(SnapshotDifferingAreas(changedText, project), QStringList{QStringLiteral("Syslog")});
    EXPECT_EQ(SnapshotDifferingAreas(changedText, text), QStringList{QStringLiteral("Syslog")});
    // Lines cut from a snapshot text for one area match the lines the changed project gives for
    // that area; an unknown area gives none.
    EXPECT_EQ(SnapshotAreaLines(changedText, QStringLiteral("Syslog")),
              SystemAreaLines(changed, QStringLiteral("Syslog")));
    EXPECT_TRUE(SnapshotAreaLines(changedText, QStringLiteral("NoSuchArea")).isEmpty());
}

TEST(LineHunks, ApplyingThemGivesTheSecondList)
{
    // Empty to empty, all added, all removed, mixed edits, and repeated lines; for each, applying
    // the computed hunks to the first list must give the second.
    const QList<QPair<QStringList, QStringList>> cases = {
        {{}, {}},
        {{}, {"a", "b"}},
        {{"a", "b"}, {}},
        {{"a", "b", "c", "d", "e"}, {"x", "b", "c", "e", "y"}},
        {{"a", "a", "b"}, {"a", "b", "b"}},
    };
    for (const auto& c : cases) {
        QStringList out;
        ASSERT_TRUE(ApplyLineHunks(c.first, LineHunks(c.first, c.second), out));
        EXPECT_EQ(out, c.second) << c.first.join(',').toStdString();
    }
    QStringList out;
    // Hunks that do not fit the input are refused with false rather than applied.
    EXPECT_FALSE(ApplyLineHunks({"a"}, {tLineHunk{1, 1, {}}}, out));
    EXPECT_FALSE(ApplyLineHunks({"a", "b"}, {tLineHunk{1, 0, {"x"}}, tLineHunk{0, 1, {}}}, out));
}

TEST(SideBySideDiff, PairsRemovalsWithAdditions)
{
    const QStringList a{"a", "b", "c", "d"};
    const QStringList b{"a", "B", "c", "d", "e"};
    // Rows: a same, b beside B as one changed row, c and d same, e added with an empty left side,
    // 5 in all.
    const QList<tDiffRow> rows = SideBySideDiff(a, b);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(0).Kind, tDiffRow::tKind::Same);
    EXPECT_EQ(rows.at(1).Kind, tDiffRow::tKind::Changed);
    EXPECT_EQ(rows.at(1).Left, QStringLiteral("b"));
    EXPECT_EQ(rows.at(1).Right, QStringLiteral("B"));
    EXPECT_EQ(rows.at(4).Kind, tDiffRow::tKind::Added);
    EXPECT_TRUE(rows.at(4).Left.isEmpty());
    // A line only in the first list gives a Removed row.
    EXPECT_EQ(SideBySideDiff({"x", "y"}, {"y"}).at(0).Kind, tDiffRow::tKind::Removed);
}
