// The device history end to end: kxctl against kxdevice over SSH. Every operation that reads or
// changes the device leaves a snapshot naming it and the user; a restore followed by an upload puts
// the device back at the old configuration byte for byte; a damaged snapshot is reported, not shown;
// the project archive carries the history (or not, when asked).
#include "../support/kx_files.h"
#include "../support/kx_kxctl.h"
#include "io/u_textfile.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_settings_io.h"
#include "support/kx_device_project.h"
#include "support/kx_write_online.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace kxtest;

// Written to the password file in SetUp and given to tProjectSession::Open as the admin's
// password, so kxctl and the in-process session log in with the same text.
const QString kPassword = QStringLiteral("secret123");
// Every On call puts this name right after the command, and HistoryFolder and the archive test
// find the project's folder under Data()/projects by it.
const QString kProject = QStringLiteral("Plant");

// The lines of a text file (empty when it cannot be read).
QStringList ReadLines(const QString& _file)
{
    QStringList lines;
    ReadTextFile(_file, lines);
    return lines;
}

// A kxctl output that does not parse as a JSON object yields an empty QJsonObject, so later
// value() lookups give undefined values and the EXPECTs fail instead of crashing.
QJsonObject JsonOf(const tKxctlRun& _r)
{
    return QJsonDocument::fromJson(_r.Out.toUtf8()).object();
}

// Each test gets its own temporary folder, a running device and a fresh project, so snapshot
// counts and ids start from zero in every test.
class HistoryKxctl : public ::testing::Test
{
protected:
    // A project made by kxctl whose USB address is the loopback address, and a device that starts
    // with the project's configuration.
    void SetUp() override
    {
        // The password file has to exist before NewLoopbackProject, which is handed its path.
        ASSERT_TRUE(WriteTextFile(PwFile(), {kPassword}));
        const QString cfg = m_dir.filePath(QStringLiteral("p.cfg"));
        ASSERT_EQ(NewLoopbackProject(Data(), kProject, PwFile(), cfg), QString());
        // The project's own lines are seeded as the device's startup configuration before Start,
        // so device and project begin equal and only the tests' edits make them differ.
        m_startup = ReadLines(cfg);
        ASSERT_TRUE(m_dev.Seed(QStringLiteral("startup.cfg"), m_startup));
        ASSERT_TRUE(m_dev.Start());
        // The device listens on a port that changes from run to run; the connection command stores
        // it in the project so that later commands reach this device.
        ASSERT_EQ(
            Run({QStringLiteral("connection"), kProject, QStringLiteral("--port"), m_dev.PortText()}).Code,
            0);
    }

    // All runs share one data folder, so projects, connection and history persist from one kxctl
    // call to the next.
    tKxctlRun Run(const QStringList& _args) const { return RunKxctl(Data(), _args); }
    // Builds "cmd project more --password-file pw"; e.g. On("history", {"--json"}) runs "history
    // Plant --json --password-file <dir>/pw".
    tKxctlRun On(const QString& _cmd, const QStringList& _more = {}) const
    {
        return Run(QStringList{_cmd, kProject} + _more +
                   QStringList{QStringLiteral("--password-file"), PwFile()});
    }
    QString Data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString PwFile() const { return m_dir.filePath(QStringLiteral("pw")); }
    QString HistoryFolder() const
    {
        // The folder whose .snap files the tests count and damage directly.
        return Data() + QStringLiteral("/projects/") + kProject + QStringLiteral("/history");
    }

    // The snapshots as history --json lists them, newest first.
    QJsonArray Snapshots() const
    {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void; a failed run still yields an empty array.
        const tKxctlRun r = On(QStringLiteral("history"), {QStringLiteral("--json")});
        EXPECT_EQ(r.Code, 0) << Show(r);
        return JsonOf(r).value(QStringLiteral("snapshots")).toArray();
    }
    QStringList SnapshotLines(const QString& _id) const
    {
        // The lines come from the "lines" array of the JSON output, one string per configuration
        // line.
        const tKxctlRun r = On(QStringLiteral("history-show"), {_id, QStringLiteral("--json")});
        EXPECT_EQ(r.Code, 0) << Show(r);
        QStringList lines;
        for (const QJsonValue& v : JsonOf(r).value(QStringLiteral("lines")).toArray())
            lines << v.toString();
        return lines;
    }
    // The project edited in two areas through a configuration file.
    void EditProject(const char* _area)
    {
        // Each call starts again from p.cfg, the project as it was created, so edits do not pile
        // up from one call to the next.
        const QString cfg = m_dir.filePath(QStringLiteral("edit.cfg"));
        tSetSystem s;
        ReadSettingsFromList(ReadLines(m_dir.filePath(QStringLiteral("p.cfg"))), s);
        // Every edit whose area matches is applied; an unknown area name leaves s unchanged, and
        // the import then brings nothing new.
        for (const AreaEdit& e : AreaEdits())
            if (QLatin1String(e.Area) == QLatin1String(_area))
                e.Edit(s);
        QStringList lines;
        WriteSettingsToList(s, lines);
        ASSERT_TRUE(WriteTextFile(cfg, lines));
        // The import changes only the project; the device sees the edit only after an upload.
        const tKxctlRun r = On(QStringLiteral("import-config"), {cfg});
        ASSERT_EQ(r.Code, 0) << Show(r);
    }

    QTemporaryDir m_dir;
    DeviceProcess m_dev;
    QStringList m_startup;
};

TEST_F(HistoryKxctl, EveryOperationLeavesASnapshotNamingItAndTheUser)
{
    struct tStep
    {
        const char* Command;
        QStringList More;
        const char* Operation;
    };
    const QString to = m_dir.filePath(QStringLiteral("backups"));
    const QList<tStep> steps = {
        {"diff", {}, "online"}, // diff goes online to read the device
        {"backup", {QStringLiteral("--to"), to}, "backup"},
        {"upload", {}, "upload"},
        {"download", {}, "download"},
    };
    for (const tStep& s : steps) {
        SCOPED_TRACE(s.Command);
        // The edit comes first so that the project differs from the device when upload sends it.
        if (QLatin1String(s.Command) == QLatin1String("upload"))
            EditProject("Staticroutes");
        const int before = int(Snapshots().size());
        const tKxctlRun r = On(QString::fromLatin1(s.Command), s.More);
        // Exit codes 0 and 1 both count as a finished run here; only the snapshot bookkeeping is
        // checked.
        ASSERT_TRUE(r.Code == 0 || r.Code == 1) << Show(r);
        const QJsonArray list = Snapshots();
        // Each command must add exactly one snapshot, and the history listings made in between add
        // none.
        ASSERT_EQ(list.size(), before + 1);
        const QJsonObject newest = list.at(0).toObject();
        EXPECT_EQ(newest.value(QStringLiteral("operation")).toString(), QLatin1String(s.Operation));
        EXPECT_EQ(newest.value(QStringLiteral("user")).toString(), QStringLiteral("admin"));
        // The serial is upper-cased before comparing, so the stored case does not matter.
        EXPECT_EQ(newest.value(QStringLiteral("serial")).toString().toUpper(), QStringLiteral("KX00000001"));
        EXPECT_EQ(newest.value(QStringLiteral("firmware")).toString(), QStringLiteral("1.4.2"));
        EXPECT_EQ(newest.value(QStringLiteral("file")).toString(), QStringLiteral("present"));
        // The time must parse as ISO 8601 with milliseconds; an unparsable string gives a null
        // QDateTime.
        EXPECT_FALSE(QDateTime::fromString(newest.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs)
                         .isNull());
        // Listing the history again must show the same newest id, showing that a listing adds no
        // snapshot of its own.
        if (QLatin1String(s.Command) == QLatin1String("backup")) {
            EXPECT_EQ(JsonOf(On(QStringLiteral("history"), {QStringLiteral("--json")}))
                          .value(QStringLiteral("snapshots"))
                          .toArray()
                          .at(0)
                          .toObject()
                          .value(QStringLiteral("id")),
                      newest.value(QStringLiteral("id")));
        }
    }
    // The upload's snapshot holds the device's state after it: the edited static routes, equal to
    // the project; the one before (the backup) differed in them.
    const QJsonArray list = Snapshots();
    // Newest first: index 0 is download, 1 upload, 2 backup, 3 the diff's online snapshot, so
    // list.at(2) below is the backup.
    const QJsonObject upload = list.at(1).toObject();
    EXPECT_TRUE(upload.value(QStringLiteral("areas")).toArray().isEmpty())
        << qPrintable(QJsonDocument(upload).toJson());
    const tKxctlRun d =
        On(QStringLiteral("history-diff"), {list.at(2).toObject().value(QStringLiteral("id")).toString(),
                                            upload.value(QStringLiteral("id")).toString()});
    // history-diff exits with 1 when the two snapshots differ and with 0 when they match, as the
    // restore test shows.
    EXPECT_EQ(d.Code, 1) << Show(d);
    EXPECT_TRUE(d.Out.contains(QStringLiteral("differs Staticroutes"))) << Show(d);
    // Unchanged configurations are stored once.
    EXPECT_EQ(QDir(HistoryFolder()).entryList({QStringLiteral("*.snap")}).size(), 2);
}

TEST_F(HistoryKxctl, RestoreThenUploadPutsTheDeviceBackByteForByte)
{
    // The backup gives the snapshot that is restored later: the device's configuration before any
    // edit.
    ASSERT_EQ(On(QStringLiteral("backup"), {QStringLiteral("--to"), m_dir.path()}).Code, 0);
    const QString old = Snapshots().at(0).toObject().value(QStringLiteral("id")).toString();
    const QStringList oldLines = SnapshotLines(old);
    ASSERT_FALSE(oldLines.isEmpty());

    EditProject("Staticroutes");
    ASSERT_EQ(On(QStringLiteral("upload")).Code, 0);
    // With --project the snapshot is compared with the project; exit 1 confirms that the edit made
    // them differ.
    ASSERT_EQ(On(QStringLiteral("history-diff"), {old, QStringLiteral("--project")}).Code, 1);

    tKxctlRun r = On(QStringLiteral("restore"), {old, QStringLiteral("--json")});
    ASSERT_EQ(r.Code, 0) << Show(r);
    EXPECT_EQ(JsonOf(r).value(QStringLiteral("result")).toString(), QStringLiteral("restored"));
    // Only the edited area differed, so it is the only one the restore reports taking back.
    EXPECT_EQ(JsonOf(r).value(QStringLiteral("areas")).toArray(), QJsonArray{QStringLiteral("Staticroutes")});
    const QJsonObject restore = Snapshots().at(0).toObject();
    EXPECT_EQ(restore.value(QStringLiteral("operation")).toString(), QStringLiteral("restore"));
    // The restore's snapshot records the id it restored from in its note.
    EXPECT_EQ(restore.value(QStringLiteral("note")).toString(), old);
    // Nothing reached the device yet: the restore is the project's.
    r = On(QStringLiteral("history-diff"), {old, QStringLiteral("--project")});
    EXPECT_EQ(r.Code, 0) << Show(r);

    // This upload sends the restored project to the device.
    ASSERT_EQ(On(QStringLiteral("upload")).Code, 0);
    // The device's running configuration, read afresh, is the old snapshot's text exactly.
    ASSERT_EQ(On(QStringLiteral("backup"), {QStringLiteral("--to"), m_dir.path()}).Code, 0);
    const QJsonObject now = Snapshots().at(0).toObject();
    EXPECT_EQ(now.value(QStringLiteral("operation")).toString(), QStringLiteral("backup"));
    EXPECT_EQ(SnapshotLines(now.value(QStringLiteral("id")).toString()), oldLines);
    // The content value also names the .snap file (see the damaged-snapshot test), so equal values
    // mean the new backup reuses the first snapshot's stored file.
    EXPECT_EQ(now.value(QStringLiteral("content")),
              Snapshots().at(Snapshots().size() - 1).toObject().value(QStringLiteral("content")));
}

TEST_F(HistoryKxctl, ADamagedSnapshotIsReportedAndTheRestoreRefused)
{
    ASSERT_EQ(On(QStringLiteral("backup"), {QStringLiteral("--to"), m_dir.path()}).Code, 0);
    EditProject("Staticroutes");
    ASSERT_EQ(On(QStringLiteral("upload")).Code, 0);
    const QJsonArray list = Snapshots();
    // The oldest entry is the first backup; the upload's snapshot holds the edited routes and so
    // lies in a different file.
    const QJsonObject first = list.at(list.size() - 1).toObject();
    // The stored file is named by the snapshot's content value plus ".snap"; snapshots with the
    // same content share it.
    const QString file = HistoryFolder() + QLatin1Char('/') +
                         first.value(QStringLiteral("content")).toString() + QStringLiteral(".snap");
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    // Toggling bit 0x20 changes one byte at offset 10 and keeps the file's length.
    bytes[10] = char(bytes.at(10) ^ 0x20);
    ASSERT_TRUE(WriteFileAtomic(file, bytes));
    const QString id = first.value(QStringLiteral("id")).toString();
    for (const QStringList& args :
         {QStringList{QStringLiteral("history-show"), id},
          QStringList{QStringLiteral("history-diff"), id, QStringLiteral("--project")},
          QStringList{QStringLiteral("restore"), id}}) {
        // The command is the first element, the snapshot id follows, and --json is added so that
        // the error's code can be read.
        const tKxctlRun r = On(args.at(0), args.mid(1) + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(r.Code, 3) << Show(r);
        EXPECT_EQ(
            JsonOf(r).value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toString(),
            QStringLiteral("damaged"))
            << Show(r);
        // None of the damaged configuration text may appear in the output, only the error.
        EXPECT_FALSE(r.Out.contains(QStringLiteral("route"))) << Show(r);
    }
    // The listing still works, and the newest snapshot reads.
    EXPECT_EQ(Snapshots().size(), list.size());
    // The newest snapshot has its own file, so the damage does not reach it.
    EXPECT_FALSE(SnapshotLines(list.at(0).toObject().value(QStringLiteral("id")).toString()).isEmpty());
}

TEST_F(HistoryKxctl, TheProjectArchiveCarriesTheHistoryUnlessLeftOut)
{
    ASSERT_EQ(On(QStringLiteral("backup"), {QStringLiteral("--to"), m_dir.path()}).Code, 0);
    const QJsonArray list = Snapshots();
    // A fresh fixture plus one backup gives exactly one snapshot.
    ASSERT_EQ(list.size(), 1);
    const QStringList lines = SnapshotLines(list.at(0).toObject().value(QStringLiteral("id")).toString());
    struct tCase
    {
        const char* Name;
        QStringList Options;
        int Snapshots;
    };
    // With no options the archive takes the history along; --no-history must leave the imported
    // project with none.
    for (const tCase& c : {tCase{"with", {}, 1}, tCase{"without", {QStringLiteral("--no-history")}, 0}}) {
        SCOPED_TRACE(c.Name);
        const QString archive = m_dir.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".kxp"));
        // Export and import go through Run, without a password file.
        tKxctlRun r = Run(QStringList{QStringLiteral("export"), kProject, archive} + c.Options);
        ASSERT_EQ(r.Code, 0) << Show(r);
        // Removing the project folder drops its history too, so whatever comes back after the
        // import came from the archive.
        QDir(Data() + QStringLiteral("/projects/") + kProject).removeRecursively();
        r = Run({QStringLiteral("import"), archive});
        ASSERT_EQ(r.Code, 0) << Show(r);
        const QJsonArray imported = Snapshots();
        ASSERT_EQ(imported.size(), c.Snapshots);
        if (c.Snapshots > 0) {
            EXPECT_EQ(SnapshotLines(imported.at(0).toObject().value(QStringLiteral("id")).toString()), lines);
        }
    }
}

TEST_F(HistoryKxctl, AFirmwareUpdateAndAFactoryResetLeaveTheirSnapshots)
{
    // The firmware update: what the device holds once the image is installed, with its version.
    const QString image = m_dir.filePath(QStringLiteral("1-5-0-fwkx.swu"));
    // The image's name carries the version; the snapshot's note must then read 1.5.0.
    ASSERT_TRUE(WriteFileAtomic(image, QByteArray(200000, 'f')));
    tKxctlRun r = On(QStringLiteral("firmware"), {image});
    ASSERT_EQ(r.Code, 0) << Show(r);
    QJsonArray list = Snapshots();
    ASSERT_GE(list.size(), 2); // the login's go online, then the update
    const QJsonObject firmware = list.at(0).toObject();
    EXPECT_EQ(firmware.value(QStringLiteral("operation")).toString(), QStringLiteral("firmware"));
    EXPECT_EQ(firmware.value(QStringLiteral("note")).toString(), QStringLiteral("1.5.0"));
    EXPECT_EQ(firmware.value(QStringLiteral("user")).toString(), QStringLiteral("admin"));
    // The firmware snapshot's lines equal those of the snapshot before it, so the installed image
    // left the configuration as it was read.
    EXPECT_EQ(SnapshotLines(firmware.value(QStringLiteral("id")).toString()),
              SnapshotLines(list.at(1).toObject().value(QStringLiteral("id")).toString()));

    // The factory reset (no kxctl command): the session, as the window calls it. The reset account
    // cannot read the configuration; the one last read is what the reset erased.
    ASSERT_EQ(On(QStringLiteral("diff")).Code, 0);
    // The snapshot from this diff holds the last configuration read, which the reset's snapshot
    // must share.
    const QJsonObject read = Snapshots().at(0).toObject();
    // A store loaded from kxctl's data folder sees the same project, connection and history.
    InstallProjectRecords();
    TfrmContainer store;
    store.SetProjectsPath(Data() + QStringLiteral("/projects"));
    store.LoadContainers(store.ProjectsPath(), nullptr);
    // The session's password question always gets the same fixed answer.
    struct tResetQuestions : tAdminQuestions
    {
        bool AskPassword(const QString&, QString& _password) override
        {
            _password = QStringLiteral("factoryreset");
            return true;
        }
    } q;
    tProjectSession session(store, kProject, &q);
    ASSERT_EQ(session.Open(QStringLiteral("admin"), kPassword), tOpenResult::Opened);
    // Sets the factoryreset user's auth method in the project held in memory, before the reset
    // uses it.
    FindContainer(store, kProject)->Settings.System.Users.values.factoryreset.authmethod.value =
        QStringLiteral("pw");
    ASSERT_EQ(session.FactoryReset(), tMaintenanceResult::Done);
    EXPECT_FALSE(session.Report().SnapshotId.isEmpty());
    list = Snapshots();
    const QJsonObject reset = list.at(0).toObject();
    EXPECT_EQ(reset.value(QStringLiteral("operation")).toString(), QStringLiteral("factory-reset"));
    EXPECT_EQ(reset.value(QStringLiteral("id")).toString(), session.Report().SnapshotId);
    EXPECT_EQ(reset.value(QStringLiteral("user")).toString(), QStringLiteral("admin"));
    // Equal content values mean the reset stored the configuration last read rather than reading
    // it afresh.
    EXPECT_EQ(reset.value(QStringLiteral("content")), read.value(QStringLiteral("content")));
}

// Restore by the project user's rights: an operator takes the areas he may write (Partial), a
// viewer none; the admin the rest; then nothing is left; every restore is recorded.
TEST_F(HistoryKxctl, RestoreTakesWhatTheUserMayWrite)
{
    ASSERT_EQ(On(QStringLiteral("backup"), {QStringLiteral("--to"), m_dir.path()}).Code, 0);
    const QString id = Snapshots().at(0).toObject().value(QStringLiteral("id")).toString();
    // The session works on the project as kxctl left it, with the backup's snapshot in its
    // history.
    InstallProjectRecords();
    TfrmContainer store;
    store.SetProjectsPath(Data() + QStringLiteral("/projects"));
    store.LoadContainers(store.ProjectsPath(), nullptr);
    tAdminQuestions q;
    tProjectSession session(store, kProject, &q);
    ASSERT_EQ(session.Open(QStringLiteral("admin"), kPassword), tOpenResult::Opened);
    // A reference into the store, so the session's restores are visible through sys.
    tSetSystem& sys = FindContainer(store, kProject)->Settings.System;
    // The baseline: the project before the two edits, equal in these areas to the backup's
    // snapshot.
    const tSetSystem before = sys;
    for (const AreaEdit& e : AreaEdits())
        if (QLatin1String(e.Area) == QLatin1String("Syslog") ||
            QLatin1String(e.Area) == QLatin1String("Staticroutes"))
            e.Edit(sys);
    // Traced: the viewer may take nothing; the operator takes Staticroutes (Partial); the operator
    // again gets NotAllowed, since only Syslog is left; "99" names no snapshot; the admin then
    // takes Syslog; a last try finds nothing to restore.
    const struct
    {
        const char* User;
        const char* Id;
        tRestoreResult Result;
        QStringList Restored;
        bool SyslogBack, RoutesBack;
    } steps[] = {
        {"viewer", nullptr, tRestoreResult::NotAllowed, {}, false, false},
        {"operator", nullptr, tRestoreResult::Partial, {QStringLiteral("Staticroutes")}, false, true},
        {"operator", nullptr, tRestoreResult::NotAllowed, {}, false, true},
        {"admin", "99", tRestoreResult::UnknownSnapshot, {}, false, true},
        {"admin", nullptr, tRestoreResult::Restored, {QStringLiteral("Syslog")}, true, true},
        {"admin", nullptr, tRestoreResult::NothingToRestore, {}, true, true},
    };
    // Only Restored and Partial add a snapshot, so the expected count grows only on those steps.
    int recorded = int(Snapshots().size());
    for (const auto& st : steps) {
        SCOPED_TRACE(st.User);
        // The restore uses the user set here in the live settings for its rights.
        sys.LiveSettings.user = QString::fromLatin1(st.User);
        // A null Id means the backup's snapshot.
        EXPECT_EQ(session.Restore(st.Id ? QString::fromLatin1(st.Id) : id), st.Result);
        EXPECT_EQ(session.Report().RestoredAreas, st.Restored);
        // Differs returning false means the area is back at the baseline.
        EXPECT_EQ(!FindChangeArea(QStringLiteral("Syslog"))->Differs(sys, before), st.SyslogBack);
        EXPECT_EQ(!FindChangeArea(QStringLiteral("Staticroutes"))->Differs(sys, before), st.RoutesBack);
        const bool restored = st.Result == tRestoreResult::Restored || st.Result == tRestoreResult::Partial;
        recorded += restored ? 1 : 0;
        const QJsonArray list = Snapshots();
        ASSERT_EQ(list.size(), recorded);
        if (restored) {
            EXPECT_EQ(list.at(0).toObject().value(QStringLiteral("operation")).toString(),
                      QStringLiteral("restore"));
            EXPECT_EQ(list.at(0).toObject().value(QStringLiteral("user")).toString(), QLatin1String(st.User));
        }
    }
}

TEST_F(HistoryKxctl, KeepAndRetentionThroughKxctl)
{
    // Three backups give ids 1, 2 and 3.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(On(QStringLiteral("backup"), {QStringLiteral("--to"), m_dir.path()}).Code, 0);
    // Keeping snapshot 1 and a limit of 1 leaves the newest (3) together with the kept one (1).
    tKxctlRun r = On(QStringLiteral("history"),
                     {QStringLiteral("--keep"), QStringLiteral("1"), QStringLiteral("--max-count"),
                      QStringLiteral("1"), QStringLiteral("--json")});
    ASSERT_EQ(r.Code, 0) << Show(r);
    const QJsonObject o = JsonOf(r);
    EXPECT_EQ(o.value(QStringLiteral("retention")).toObject().value(QStringLiteral("max_count")).toInt(), 1);
    QStringList ids;
    for (const QJsonValue& v : o.value(QStringLiteral("snapshots")).toArray())
        ids << v.toObject().value(QStringLiteral("id")).toString();
    // The newest and the kept one stay.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    // The limit holds for the next snapshot too.
    ASSERT_EQ(On(QStringLiteral("backup"), {QStringLiteral("--to"), m_dir.path()}).Code, 0);
    // The fourth backup makes 4 the newest; the limit drops 3 while 1 stays kept, so two remain.
    EXPECT_EQ(Snapshots().size(), 2);

    struct tCase
    {
        QStringList Args;
        int Code;
        const char* Says;
    };
    // Exit 2 marks a malformed call, 3 an unknown snapshot; each message is looked for on standard
    // error.
    const QList<tCase> cases = {
        {{QStringLiteral("--max-count"), QStringLiteral("-1")}, 2, "Invalid value -1 for --max-count"},
        {{QStringLiteral("--keep"), QStringLiteral("99")}, 3, "has no snapshot 99"},
        {{QStringLiteral("x")}, 2, "Wrong number of arguments"},
    };
    for (const tCase& c : cases) {
        r = On(QStringLiteral("history"), c.Args);
        EXPECT_EQ(r.Code, c.Code) << Show(r);
        EXPECT_TRUE(r.Err.contains(QLatin1String(c.Says))) << Show(r);
    }
    // history-diff with a single id and without --project is rejected with exit 2.
    r = On(QStringLiteral("history-diff"), {QStringLiteral("1")});
    EXPECT_EQ(r.Code, 2) << Show(r);
    // --help needs no project: it exits 0, and each usage text starts with "kxctl" and the
    // command's name.
    for (const char* cmd : {"history", "history-show", "history-diff", "restore"}) {
        r = Run({QLatin1String(cmd), QStringLiteral("--help")});
        EXPECT_EQ(r.Code, 0) << cmd;
        EXPECT_TRUE(r.Out.startsWith(QStringLiteral("kxctl ") + QLatin1String(cmd))) << Show(r);
    }
}

} // namespace
