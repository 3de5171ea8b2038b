// kxctl against kxdevice over SSH: usage errors, every command once, a rejected line, a wrong
// password, the device's own password, a changed host key, the project lock, and projects made by
// kxctl opened through the store (and the other way round).
#include "../support/kx_files.h"
#include "../support/kx_full_disk.h"
#include "../support/kx_kxctl.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_keystorage.h"
#include "store/u_projectlock.h"
#include "support/kx_fileserver_tools.h"
#include "support/kx_write_online.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace kxtest;

// End-to-end tests that run the kxctl binary against a kxdevice process over SSH and against the
// project store, and check exit codes (0 done or equal, 1 different, 2 usage, 3 failure, 4
// locked), messages, JSON output and which files stay byte for byte the same. SetUpTestSuite
// builds one folder holding a data folder, a password file and a project whose connection points
// at the loopback device, then starts the shared device. SetUp copies that folder into a fresh
// temporary folder for each test and restarts the device from the project's configuration, so each
// test begins with a device equal to its project. Run, RunIn and On build the kxctl command lines;
// On adds the project name and the password file.
const QString kPassword = QStringLiteral("secret123");
// Every test addresses this project; messages checked below spell it out as Plant.
const QString kProject = QStringLiteral("Plant");

using Result = tKxctlRun;

// Output that is not a JSON object gives an empty object, so lookups give empty values and the
// expectation fails rather than the test crashing.
QJsonObject JsonOf(const QString& _out)
{
    return QJsonDocument::fromJson(_out.toUtf8()).object();
}

// The "error" object of a --json failure.
QJsonObject ErrorOf(const QString& _out)
{
    return JsonOf(_out).value(QStringLiteral("error")).toObject();
}

// Reads Latin-1 lines, accepting LF and CRLF endings and dropping empty lines; a file that cannot
// be opened reads as an empty list, which is also how an absent command log compares below.
QStringList ReadLines(const QString& _file)
{
    QFile f(_file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll())
        .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

// Joins the lines with LF and ends with one, written through WriteFileAtomic; returns its result.
bool WriteLines(const QString& _file, const QStringList& _lines)
{
    return WriteFileAtomic(_file, (_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1());
}

// The device process and the pristine folder are static and shared by all tests of the suite, from
// SetUpTestSuite to TearDownTestSuite; m_dir is new for each test.
class Kxctl : public ::testing::Test
{
protected:
    // One project made by kxctl whose USB address is the loopback address, and a device that starts
    // with the project's configuration (the admin's key included, so the project logs in with it).
    static void SetUpTestSuite()
    {
        // The folder holds "data", the password file "pw" and the configuration "p.cfg"; SetUp
        // copies it whole, so these names are the same in every test's m_dir.
        s_pristine = std::make_unique<QTemporaryDir>();
        s_dev = std::make_unique<DeviceProcess>();
        const QString data = s_pristine->filePath(QStringLiteral("data"));
        const QString pw = s_pristine->filePath(QStringLiteral("pw"));
        ASSERT_TRUE(WriteLines(pw, {kPassword}));
        const QString cfg = s_pristine->filePath(QStringLiteral("p.cfg"));
        // An empty string means success; the project's configuration is written to cfg and kept as
        // s_startup, which later seeds the device's startup configuration.
        ASSERT_EQ(NewLoopbackProject(data, kProject, pw, cfg), QString());
        s_startup = ReadLines(cfg);
        // The device runs before the connection command so its port is known; the connection is
        // stored in the pristine project, so every copy points at this port.
        ASSERT_TRUE(s_dev->Start());
        ASSERT_EQ(
            RunIn(data, {QStringLiteral("connection"), kProject, QStringLiteral("--port"), s_dev->PortText()})
                .Code,
            0);
    }
    static void TearDownTestSuite()
    {
        s_dev.reset();
        s_pristine.reset();
    }

    void SetUp() override
    {
        // The copy comes first so kxctl in this test works on m_dir's data folder and password
        // file; the restart drops whatever an earlier test did to the device.
        ASSERT_TRUE(CopyTree(s_pristine->path(), m_dir.path()));
        ASSERT_TRUE(StartDevice());
    }

    // The device afresh from the project's configuration changed by _edit.
    static bool StartDeviceEdited(const std::function<void(tSetSystem&)>& _edit)
    {
        tSetSystem s;
        ReadSettingsFromList(s_startup, s);
        // _edit changes settings parsed from s_startup and written back as lines, so the device
        // differs from the project only where _edit changed something.
        _edit(s);
        QStringList device;
        WriteSettingsToList(s, device);
        return StartDevice({}, device);
    }

    // The device afresh from the project's configuration; _extra adds faults.
    static bool StartDevice(const QStringList& _extra = {}, const QStringList& _startup = s_startup)
    {
        // The device is stopped and its running.cfg removed, so it starts with no running
        // configuration from before, next to the startup.cfg seeded below.
        s_dev->Kill();
        QFile::remove(s_dev->DataDir() + QStringLiteral("/running.cfg"));
        // A failed seed skips the start; either way the result is false and callers ASSERT on it.
        return s_dev->Seed(QStringLiteral("startup.cfg"), _startup) &&
               s_dev->Start({QStringLiteral("usb")}, _extra);
    }

    static Result RunIn(const QString& _data, const QStringList& _args,
                        const QMap<QString, QString>& _env = {})
    {
        // Static so SetUpTestSuite can use it before any test's m_dir exists; _data is the data
        // folder kxctl works in.
        return RunKxctl(_data, _args, _env);
    }
    Result Run(const QStringList& _args, const QMap<QString, QString>& _env = {}) const
    {
        return RunIn(Data(), _args, _env);
    }
    // A command on the project with the password file.
    Result On(const QString& _cmd, const QStringList& _more = {},
              const QMap<QString, QString>& _env = {}) const
    {
        // For example On("upload", {"--dry-run"}) runs "upload Plant --dry-run --password-file
        // <m_dir>/pw".
        return Run(QStringList{_cmd, kProject} + _more +
                       QStringList{QStringLiteral("--password-file"), PwFile()},
                   _env);
    }
    QString Data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString Projects() const { return Data() + QStringLiteral("/projects"); }
    QString PwFile() const { return m_dir.filePath(QStringLiteral("pw")); }

    // The project edited in two areas through a configuration file (kxctl import-config).
    void EditProject()
    {
        // Only the Staticroutes and Device edits of AreaEdits are applied, so diff afterwards
        // reports those areas as different and the rest, such as NAT.SNAT, as equal.
        const QString cfg = m_dir.filePath(QStringLiteral("edit.cfg"));
        tSetSystem s;
        ReadSettingsFromList(s_startup, s);
        for (const AreaEdit& e : AreaEdits())
            if (QLatin1String(e.Area) == QLatin1String("Staticroutes") ||
                QLatin1String(e.Area) == QLatin1String("Device"))
                e.Edit(s);
        QStringList lines;
        WriteSettingsToList(s, lines);
        ASSERT_TRUE(WriteLines(cfg, lines));
        // The edit goes in through kxctl import-config, so only the project's files change; the
        // device keeps its configuration.
        const Result r = On(QStringLiteral("import-config"), {cfg});
        ASSERT_EQ(r.Code, 0) << Show(r);
    }

    // Shared by the whole suite; s_startup is the project's configuration as lines and the
    // device's startup configuration.
    static std::unique_ptr<QTemporaryDir> s_pristine;
    static std::unique_ptr<DeviceProcess> s_dev;
    static QStringList s_startup;
    // The test's copy of the pristine folder, removed with the fixture.
    QTemporaryDir m_dir;
};

std::unique_ptr<QTemporaryDir> Kxctl::s_pristine;
std::unique_ptr<DeviceProcess> Kxctl::s_dev;
QStringList Kxctl::s_startup;

TEST_F(Kxctl, UsageErrorsExitTwoWithAMessage)
{
    // Args are passed to kxctl as they stand, with no project or password file added; Says must be
    // part of standard error.
    struct Case
    {
        QStringList Args;
        const char* Says;
    };
    const QString P = kProject;
    // Each must exit 2 with nothing on standard output; a password given on the command line
    // counts as a usage error, and list takes no --dry-run.
    const QList<Case> cases = {
        {{}, "No command"},
        {{QStringLiteral("frobnicate")}, "Unknown command: frobnicate"},
        {{QStringLiteral("list"), QStringLiteral("--bogus")}, "Unknown option: --bogus"},
        {{QStringLiteral("show"), P, QStringLiteral("--password"), QStringLiteral("x")},
         "never taken from the command line"},
        {{QStringLiteral("diff"), P, QStringLiteral("--device-password=admin")},
         "never taken from the command line"},
        {{QStringLiteral("show")}, "Wrong number of arguments"},
        {{QStringLiteral("export"), P}, "Wrong number of arguments"},
        {{QStringLiteral("backup"), P, QStringLiteral("--to")}, "needs a value"},
        {{QStringLiteral("connection"), P, QStringLiteral("--port"), QStringLiteral("0")}, "Invalid port 0"},
        {{QStringLiteral("connection"), P, QStringLiteral("--interface"), QStringLiteral("wifi")},
         "Unknown interface"},
        {{QStringLiteral("show"), P, QStringLiteral("--user"), QStringLiteral("bob")}, "Unknown user bob"},
        {{QStringLiteral("list"), QStringLiteral("--dry-run")}, "Unknown option: --dry-run"},
        {{QStringLiteral("firmware"), P}, "Wrong number of arguments"},
        {{QStringLiteral("firmware"), P, QStringLiteral("1-5-0-fwkx.swu"), QStringLiteral("--tftp-port"),
          QStringLiteral("x")},
         "Invalid port x"},
        {{QStringLiteral("firmware"), P, QStringLiteral("1-5-0-fwkx.swu"), QStringLiteral("--save")},
         "Unknown option: --save"},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.Args);
        EXPECT_EQ(r.Code, 2) << c.Args.join(QLatin1Char(' ')).toStdString() << Show(r);
        EXPECT_TRUE(r.Err.contains(QLatin1String(c.Says))) << Show(r);
        EXPECT_TRUE(r.Out.isEmpty()) << Show(r);
    }
    // Every command has its help.
    for (const char* cmd : {"list", "new", "connection", "show", "diff", "upload", "download", "backup",
                            "export", "import", "export-config", "import-config", "firmware"}) {
        // --help exits 0 and prints on standard output, starting with "kxctl " and the command's
        // name.
        const Result r = Run({QLatin1String(cmd), QStringLiteral("--help")});
        EXPECT_EQ(r.Code, 0) << cmd;
        EXPECT_TRUE(r.Out.startsWith(QStringLiteral("kxctl ") + QLatin1String(cmd))) << Show(r);
    }
}

TEST_F(Kxctl, DiffOnAnEqualDevicePrintsOneLineAndExitsZero)
{
    // The device started from the project's own configuration, so diff finds nothing and exits 0.
    Result r = On(QStringLiteral("diff"));
    EXPECT_EQ(r.Code, 0) << Show(r);
    EXPECT_EQ(r.Out, kProject + QStringLiteral(": project and device are equal (16 areas)\n"));
    r = On(QStringLiteral("diff"), {QStringLiteral("--json")});
    EXPECT_EQ(r.Code, 0) << Show(r);
    EXPECT_TRUE(QJsonDocument::fromJson(r.Out.toUtf8()).object().value(QStringLiteral("equal")).toBool());
    // The session wrote what it learned into the connection settings; list shows it.
    r = Run({QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("--password-file"), PwFile()});
    ASSERT_EQ(r.Code, 0) << Show(r);
    // list --json gives an array; its first element is the only project in the copied data folder.
    const QJsonObject p = QJsonDocument::fromJson(r.Out.toUtf8()).array().at(0).toObject();
    EXPECT_EQ(p.value(QStringLiteral("name")).toString(), kProject);
    // Upper-cased before comparing, so the case in which the serial is stored does not matter.
    EXPECT_EQ(p.value(QStringLiteral("serial")).toString().toUpper(), QStringLiteral("KX00000001"));
    EXPECT_EQ(p.value(QStringLiteral("firmware")).toString(), QStringLiteral("1.4.2"));
    EXPECT_TRUE(p.value(QStringLiteral("users")).toArray().contains(QStringLiteral("admin")));
}

TEST_F(Kxctl, DryRunSendsNothingThenUploadWithSaveMakesTheDeviceEqual)
{
    // After EditProject the project differs from the device in Staticroutes and Device, so diff
    // exits 1.
    EditProject();
    const Result before = On(QStringLiteral("diff"));
    ASSERT_EQ(before.Code, 1) << Show(before);
    EXPECT_TRUE(before.Out.contains(QStringLiteral("differs Staticroutes"))) << Show(before);
    EXPECT_TRUE(before.Out.contains(QStringLiteral("+description \"Line A\""))) << Show(before);
    EXPECT_TRUE(before.Out.contains(QStringLiteral("equal   NAT.SNAT"))) << Show(before);

    // --dry-run prints the lines it would send, here one with "plant net", and exits 0; the next
    // diff printing the same text shows the device was not changed.
    const Result dry = On(QStringLiteral("upload"), {QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.Code, 0) << Show(dry);
    EXPECT_TRUE(dry.Out.contains(QStringLiteral("plant net"))) << Show(dry);
    // The running configuration is as before.
    EXPECT_EQ(On(QStringLiteral("diff")).Out, before.Out);

    // The startup file is read before the upload, so the effect of --save on flash shows as a
    // changed file; kxctl reports the flash write on standard error.
    const QStringList startup = ReadLines(s_dev->DataDir() + QStringLiteral("/startup.cfg"));
    const Result up = On(QStringLiteral("upload"), {QStringLiteral("--save")});
    EXPECT_EQ(up.Code, 0) << Show(up);
    EXPECT_TRUE(up.Err.contains(QStringLiteral("flash"))) << Show(up);
    EXPECT_EQ(On(QStringLiteral("diff")).Code, 0);
    EXPECT_NE(ReadLines(s_dev->DataDir() + QStringLiteral("/startup.cfg")), startup);
}

// The rights are the session's: an upload by a user who may not upload is refused before kxctl
// logs in, so the device's command log stays empty and its flash and the project's files are as
// they were.
TEST_F(Kxctl, UploadAsViewerOrResetUserIsRefusedAndSendsNothing)
{
    // The edits give the upload something to send, so the admin's upload at the end puts lines in
    // the command log.
    EditProject();
    {
        // The project gets a viewer, as the access page makes one.
        TfrmContainer store;
        store.SetProjectsPath(Projects());
        store.LoadContainers(Projects(), nullptr);
        // OpenContainer returns 1 when the project opens; the admin's settings password is needed
        // to create the viewer's storage.
        ASSERT_EQ(store.OpenContainer(kProject, kPassword, QStringLiteral("admin")), 1);
        const tProjectRecord& c = *store.FindRecord(kProject);
        // The viewer gets the same password as the admin, so its refusal comes from its rights and
        // not from a failed unlock.
        ASSERT_TRUE(store.CreaterUserStorage(Projects(), kProject, QStringLiteral("viewer"), kPassword,
                                             c.SettingsStorage.Password(),
                                             {QLatin1String(tKeyStorage::AuthPublicKey)}));
    }
    const QString log = m_dir.filePath(QStringLiteral("commands.log"));
    // The device restarts with a command log; any line kxctl sent would land in that file, so it
    // must stay empty for both refused users.
    ASSERT_TRUE(StartDevice({QStringLiteral("--command-log"), log}));
    const auto bytes = [](const QString& _file) {
        QFile f(_file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString settings = Projects() + QStringLiteral("/") + kProject + QStringLiteral("/settings.cfg");
    const QString startup = s_dev->DataDir() + QStringLiteral("/startup.cfg");
    const QByteArray settingsBefore = bytes(settings);
    const QByteArray startupBefore = bytes(startup);
    ASSERT_FALSE(settingsBefore.isEmpty());
    // The reset user's storage has no password (the project was made without one for it).
    for (const char* user : {"viewer", "factoryreset"}) {
        SCOPED_TRACE(user);
        QStringList args = {QStringLiteral("upload"), kProject, QStringLiteral("--user"), QLatin1String(user),
                            QStringLiteral("--save")};
        // Only the viewer gets the password file, since the reset user's storage opens without
        // one.
        if (QLatin1String(user) == QLatin1String("viewer"))
            args << QStringLiteral("--password-file") << PwFile();
        const Result r = Run(args);
        EXPECT_EQ(r.Code, 3) << Show(r); // a failure, not "different"
        EXPECT_TRUE(r.Err.contains(QStringLiteral("The user %1 is not allowed to do this with the project %2")
                                       .arg(QLatin1String(user), kProject)))
            << Show(r);
        EXPECT_EQ(ReadLines(log), QStringList()) << "reached the device";
        EXPECT_EQ(bytes(settings), settingsBefore);
        EXPECT_EQ(bytes(startup), startupBefore);
    }
    // The admin's upload of the same project goes through.
    const Result up = On(QStringLiteral("upload"));
    EXPECT_EQ(up.Code, 0) << Show(up);
    // A non-empty log after the admin's upload shows the log is written at all, so the empty log
    // above means nothing was sent.
    EXPECT_FALSE(ReadLines(log).isEmpty());
}

TEST_F(Kxctl, ARejectedLineFailsWithCommandAndReplyAndKeepsTheProject)
{
    EditProject();
    // The project's text is taken before the failing upload, to show afterwards that the rejection
    // left it unchanged.
    const QString shown = On(QStringLiteral("show")).Out;
    ASSERT_TRUE(StartDevice({QStringLiteral("--reject-line"), QStringLiteral("1")}));
    const Result r = On(QStringLiteral("upload"));
    EXPECT_EQ(r.Code, 3) << Show(r);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("command: "))) << Show(r);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("line rejected"))) << Show(r);
    EXPECT_EQ(On(QStringLiteral("show")).Out, shown);
}

TEST_F(Kxctl, DownloadTakesTheDeviceAndBackupStoresIt)
{
    // Only the device's description changes, so the device differs from the project in that line
    // alone.
    ASSERT_TRUE(StartDeviceEdited(
        [](tSetSystem& _s) { _s.Device.Description.value = QStringLiteral("set on the device"); }));

    const QString folder = m_dir.filePath(QStringLiteral("backups"));
    Result r = On(QStringLiteral("backup"), {QStringLiteral("--to"), folder});
    ASSERT_EQ(r.Code, 0) << Show(r);
    // backup prints the path of the file it wrote, named Plant, then eight digits and six digits,
    // then ".cfg".
    const QString file = r.Out.trimmed();
    EXPECT_TRUE(QFileInfo(file).fileName().contains(
        QRegularExpression(QStringLiteral("^Plant-\\d{8}-\\d{6}\\.cfg$"))))
        << file.toStdString();
    EXPECT_TRUE(ReadLines(file).contains(QStringLiteral("description \"set on the device\""))) << Show(r);
    // backup stores the device's configuration without touching the project, and show --device
    // prints the same lines as the backup file.
    EXPECT_FALSE(On(QStringLiteral("show")).Out.contains(QStringLiteral("set on the device")));
    EXPECT_EQ(On(QStringLiteral("show"), {QStringLiteral("--device")})
                  .Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              ReadLines(file));

    // download takes the device's configuration into the project, so the project then holds the
    // description and diff finds the two equal.
    r = On(QStringLiteral("download"));
    EXPECT_EQ(r.Code, 0) << Show(r);
    EXPECT_TRUE(On(QStringLiteral("show")).Out.contains(QStringLiteral("description \"set on the device\"")));
    EXPECT_EQ(On(QStringLiteral("diff")).Code, 0);
}

// show --json names the device (the project's, or with --device the one last read) as a field of
// its own, which the Ansible facts module reports.
TEST_F(Kxctl, ShowJsonNamesTheDevice)
{
    // Without --device the "device" field must equal kProject; with it, the name changed on the
    // device.
    ASSERT_TRUE(StartDeviceEdited(
        [](tSetSystem& _s) { _s.Device.Name.value = QStringLiteral("renamed on the device"); }));
    // The diff comes first because show --device reports the configuration last read from the
    // device, and this diff reads it.
    ASSERT_EQ(On(QStringLiteral("diff")).Code, 1);

    struct Case
    {
        QStringList Options;
        QString Device;
    };
    const QList<Case> cases = {
        {{}, kProject},
        {{QStringLiteral("--device")}, QStringLiteral("renamed on the device")},
    };
    for (const Case& c : cases) {
        const Result r = On(QStringLiteral("show"), c.Options + QStringList{QStringLiteral("--json")});
        ASSERT_EQ(r.Code, 0) << Show(r);
        EXPECT_EQ(JsonOf(r.Out).value(QStringLiteral("device")).toString(), c.Device) << Show(r);
    }
}

TEST_F(Kxctl, TheDevicesOwnPasswordAndAChangedHostKey)
{
    // Pins the device's host key.
    ASSERT_EQ(On(QStringLiteral("diff")).Code, 0);
    // Another device on the same port: its own host key and factory settings (the key is unknown).
    DeviceProcess other;
    // The shared device is stopped so the other one owns the port; the next test's SetUp restarts
    // it, and the changed connection lives only in this test's copy.
    s_dev->Kill();
    ASSERT_TRUE(other.Start({QStringLiteral("usb")}));
    ASSERT_EQ(Run({QStringLiteral("connection"), kProject, QStringLiteral("--port"), other.PortText()}).Code,
              0);

    Result r = On(QStringLiteral("diff"));
    EXPECT_EQ(r.Code, 3) << Show(r);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("another host key"))) << Show(r);
    // The message shows two SHA256 fingerprints, the pinned one and the one now presented.
    EXPECT_EQ(r.Err.count(QStringLiteral("SHA256:")), 2) << Show(r);

    // Accepting the new key gets past the host key check, but the factory device refuses the
    // project's login, so kxctl points at KXCTL_DEVICE_PASSWORD.
    r = On(QStringLiteral("diff"), {QStringLiteral("--accept-new-host-key")});
    EXPECT_EQ(r.Code, 3) << Show(r);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("KXCTL_DEVICE_PASSWORD"))) << Show(r);

    // A wrong device password from the environment is refused by the device and still exits 3.
    r = On(QStringLiteral("diff"), {}, {{QStringLiteral("KXCTL_DEVICE_PASSWORD"), QStringLiteral("wrong")}});
    EXPECT_EQ(r.Code, 3) << Show(r);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("refused the login"))) << Show(r);

    const QString devpw = m_dir.filePath(QStringLiteral("devpw"));
    // This run passes no --accept-new-host-key, so it relies on the new key being kept from the
    // run above.
    ASSERT_TRUE(WriteLines(devpw, {QStringLiteral("admin")}));
    r = On(QStringLiteral("diff"), {QStringLiteral("--device-password-file"), devpw});
    // Logged in: the factory device differs from the project.
    EXPECT_EQ(r.Code, 1) << Show(r);
    EXPECT_TRUE(r.Out.contains(QStringLiteral("differs Network"))) << Show(r);
}

// A program that ended with unsaved edits to the users left its copies of their storages: kxctl puts
// them back before it opens the project with them, and says so.
TEST_F(Kxctl, StoragesLeftByAnEndedProgramAreBackBeforeOpening)
{
    const QString plant = Projects() + QLatin1Char('/') + kProject;
    const QString held = plant + QStringLiteral("/.held");
    // The copy in .held stands for the one an ended program left; the admin storage is then
    // overwritten with garbage.
    ASSERT_TRUE(CopyTree(plant + QStringLiteral("/admin"), held + QStringLiteral("/admin")));
    // The storage as the unsaved edit left it: nothing in it opens with the saved password.
    for (const QFileInfo& f : QDir(plant + QStringLiteral("/admin")).entryInfoList(QDir::Files))
        ASSERT_TRUE(WriteFileAtomic(f.absoluteFilePath(), Garbage()));

    // show opens the project only if kxctl puts the storage back from .held first; afterwards
    // .held must be gone.
    const Result r = On(QStringLiteral("show"));
    EXPECT_EQ(r.Code, 0) << Show(r);
    EXPECT_TRUE(
        r.Err.contains(QStringLiteral("The user key storages of the project Plant changed by edits that "
                                      "were never saved are back as the project was last saved.")))
        << Show(r);
    EXPECT_FALSE(QFileInfo::exists(held));
}

TEST_F(Kxctl, AWrongProjectPasswordFails)
{
    // show, diff and upload each fail with 3 and name the user and project before any work on the
    // device.
    const QString wrong = m_dir.filePath(QStringLiteral("wrong"));
    ASSERT_TRUE(WriteLines(wrong, {QStringLiteral("not-the-one")}));
    for (const char* cmd : {"show", "diff", "upload"}) {
        const Result r = Run({QLatin1String(cmd), kProject, QStringLiteral("--password-file"), wrong});
        EXPECT_EQ(r.Code, 3) << Show(r);
        EXPECT_TRUE(r.Err.contains(QStringLiteral("Wrong password for the user admin of the project Plant")))
            << Show(r);
    }
    // The password from KXCTL_PASSWORD opens the project with no file.
    const Result env =
        Run({QStringLiteral("show"), kProject}, {{QStringLiteral("KXCTL_PASSWORD"), kPassword}});
    EXPECT_EQ(env.Code, 0) << Show(env);
}

TEST_F(Kxctl, ProjectsMadeByKxctlOpenInTheStoreAndTheOtherWayRound)
{
    // A second new with the same name fails with 3, a password under 8 characters is refused, and
    // with no password at all kxctl names --no-password.
    Result r = Run({QStringLiteral("new"), QStringLiteral("Line2"), QStringLiteral("--description"),
                    QStringLiteral("second line"), QStringLiteral("--password-file"), PwFile()});
    ASSERT_EQ(r.Code, 0) << Show(r);
    EXPECT_EQ(
        Run({QStringLiteral("new"), QStringLiteral("Line2"), QStringLiteral("--password-file"), PwFile()})
            .Code,
        3);
    const QString shortPw = m_dir.filePath(QStringLiteral("short"));
    ASSERT_TRUE(WriteLines(shortPw, {QStringLiteral("short")}));
    r = Run({QStringLiteral("new"), QStringLiteral("Line3"), QStringLiteral("--password-file"), shortPw});
    EXPECT_EQ(r.Code, 3);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("at least 8"))) << Show(r);
    r = Run({QStringLiteral("new"), QStringLiteral("Line3")});
    EXPECT_EQ(r.Code, 3);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("--no-password"))) << Show(r);

    {
        // The block ends the store before kxctl runs again; the store must read the description
        // kxctl wrote, and kxctl must see what the store saved.
        TfrmContainer store;
        store.SetProjectsPath(Projects());
        store.LoadContainers(Projects(), nullptr);
        ASSERT_EQ(store.OpenContainer(QStringLiteral("Line2"), kPassword, QStringLiteral("admin")), 1);
        tProjectRecord& c = *store.FindRecord(QStringLiteral("Line2"));
        EXPECT_EQ(c.Settings.System.Device.Description.value, QStringLiteral("second line"));
        c.Settings.System.Device.Description.value = QStringLiteral("changed in kxmanager");
        ASSERT_EQ(store.SaveProject(store.GetContainerIdxByName(QStringLiteral("Line2"))),
                  TfrmContainer::tSaveProjectResult::Saved);
    }
    r = Run({QStringLiteral("show"), QStringLiteral("Line2"), QStringLiteral("--password-file"), PwFile()});
    EXPECT_TRUE(r.Out.contains(QStringLiteral("description \"changed in kxmanager\""))) << Show(r);

    // A change by kxctl, seen by the store.
    r = Run({QStringLiteral("connection"), QStringLiteral("Line2"), QStringLiteral("--interface"),
             QStringLiteral("lan"), QStringLiteral("--user"), QStringLiteral("operator"),
             QStringLiteral("--port"), QStringLiteral("2022")});
    // connection prints the settings it keeps one per line; the interface given as lan is stored
    // and printed as LAN.
    ASSERT_EQ(r.Code, 0) << Show(r);
    EXPECT_TRUE(r.Out.contains(QStringLiteral("interface LAN\nuser operator\nport 2022\n"))) << Show(r);
    TfrmContainer store;
    store.SetProjectsPath(Projects());
    store.LoadContainers(Projects(), nullptr);
    ASSERT_EQ(store.OpenContainer(QStringLiteral("Line2"), kPassword, QStringLiteral("admin")), 1);
    const tConnSettings& cs =
        store.FindRecord(QStringLiteral("Line2"))->Settings.System.LocalSettings.ConnectSets;
    EXPECT_EQ(cs.IF2Connect.value, QStringLiteral("LAN"));
    EXPECT_EQ(cs.User2Connect.value, QStringLiteral("operator"));
    EXPECT_EQ(cs.Port.value, QStringLiteral("2022"));

    // Without a password a project opens without one.
    ASSERT_EQ(Run({QStringLiteral("new"), QStringLiteral("Open"), QStringLiteral("--no-password")}).Code, 0);
    EXPECT_EQ(Run({QStringLiteral("show"), QStringLiteral("Open")}).Code, 0);
}

TEST_F(Kxctl, ArchivesAndConfigurationFilesRoundTrip)
{
    const QString archive = m_dir.filePath(QStringLiteral("plant.kxp"));
    // export needs no password file; import into another data folder succeeds once, and a second
    // import there fails with 3.
    Result r = Run({QStringLiteral("export"), kProject, archive});
    ASSERT_EQ(r.Code, 0) << Show(r);
    QTemporaryDir other;
    r = RunIn(other.path(), {QStringLiteral("import"), archive});
    ASSERT_EQ(r.Code, 0) << Show(r);
    EXPECT_EQ(RunIn(other.path(), {QStringLiteral("import"), archive}).Code, 3);
    // The imported project opens with the same password and shows the same lines as the original.
    const Result there =
        RunIn(other.path(), {QStringLiteral("show"), kProject, QStringLiteral("--password-file"), PwFile()});
    EXPECT_EQ(there.Code, 0) << Show(there);
    EXPECT_EQ(there.Out, On(QStringLiteral("show")).Out);

    const QString cfg = m_dir.filePath(QStringLiteral("out.cfg"));
    // export-config writes exactly the lines show prints.
    ASSERT_EQ(On(QStringLiteral("export-config"), {cfg}).Code, 0);
    EXPECT_EQ(ReadLines(cfg), On(QStringLiteral("show")).Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    r = On(QStringLiteral("import-config"), {m_dir.filePath(QStringLiteral("missing.cfg"))});
    EXPECT_EQ(r.Code, 3);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("does not exist"))) << Show(r);
}

TEST_F(Kxctl, ASecondWriterIsRefusedWhileTheLockIsHeld)
{
    {
        // The lock belongs to this test process, so the refusal names its pid, and each writing
        // command exits 4.
        tProjectLock lock;
        ASSERT_EQ(lock.Acquire(Projects(), kProject), tProjectLockResult::Locked);
        for (const QStringList& args : {QStringList{QStringLiteral("connection"), kProject,
                                                    QStringLiteral("--port"), QStringLiteral("2200")},
                                        QStringList{QStringLiteral("download"), kProject,
                                                    QStringLiteral("--password-file"), PwFile()}}) {
            const Result r = Run(args);
            EXPECT_EQ(r.Code, 4) << Show(r);
            EXPECT_TRUE(r.Err.contains(QStringLiteral("(process %1 ").arg(::getpid()))) << Show(r);
        }
        // Reading is not writing.
        EXPECT_EQ(On(QStringLiteral("show")).Code, 0);
    }
    // After the lock object leaves its scope the same connection change goes through.
    EXPECT_EQ(
        Run({QStringLiteral("connection"), kProject, QStringLiteral("--port"), QStringLiteral("2200")}).Code,
        0);

    // The store (kxmanager's writes) is refused as well while another holder has the lock file.
    QLockFile other(ProjectLockPath(Projects(), kProject));
    ASSERT_TRUE(other.tryLock(0));
    TfrmContainer store;
    store.LoadContainers(Projects(), nullptr);
    tSettings local;
    ASSERT_EQ(store.LoadLocalSettingsFromFile(Projects(), kProject, local, QStringLiteral("local.cfg")), 1);
    local.System.LocalSettings.ConnectSets.Port.value = QStringLiteral("2300");
    // cSaveLocked while the other holder has the file; 1 once it is unlocked.
    EXPECT_EQ(store.SaveLocalSettingsToFile(Projects(), kProject, local), cSaveLocked);
    other.unlock();
    EXPECT_EQ(store.SaveLocalSettingsToFile(Projects(), kProject, local), 1);
}

// On a full disk (a file-size limit for kxctl) a command that writes fails with its message, the
// files are the same byte for byte, and the project opens afterwards.
TEST_F(Kxctl, AFullDiskFailsTheCommandAndKeepsEveryFile)
{
    // Every description line is replaced, so an import that had got through would show the new
    // text in show.
    const QString cfg = m_dir.filePath(QStringLiteral("in.cfg"));
    ASSERT_EQ(On(QStringLiteral("export-config"), {cfg}).Code, 0);
    QStringList lines = ReadLines(cfg);
    for (QString& l : lines)
        if (l.startsWith(QStringLiteral("description ")))
            l = QStringLiteral("description \"written on a full disk\"");
    ASSERT_TRUE(WriteLines(cfg, lines));
    // An earlier archive and an earlier export-config output exist so the cases that write over
    // them can be compared byte for byte.
    const QString archive = m_dir.filePath(QStringLiteral("earlier.kxp"));
    ASSERT_EQ(Run({QStringLiteral("export"), kProject, archive}).Code, 0);
    const QString out = m_dir.filePath(QStringLiteral("earlier.cfg"));
    ASSERT_TRUE(WriteLines(out, {QStringLiteral("! an earlier export")}));

    const struct
    {
        const char* What;
        QStringList Args;
    } cases[] = {
        {"import-config", {QStringLiteral("import-config"), kProject, cfg}},
        {"export-config over an earlier file", {QStringLiteral("export-config"), kProject, out}},
        {"export over an earlier archive", {QStringLiteral("export"), kProject, archive}},
    };
    // Each case snapshots the project's files and both earlier files, runs kxctl under a file-size
    // limit, then compares.
    for (const auto& c : cases) {
        const QMap<QString, QByteArray> before = FolderFiles(Projects() + QStringLiteral("/") + kProject);
        QByteArray outBefore, archiveBefore;
        ASSERT_TRUE(ReadFileBytes(out, outBefore));
        ASSERT_TRUE(ReadFileBytes(archive, archiveBefore));
        QProcess p;
        // The limit is set on this child process only; the later show through On runs without it.
        LimitFileSize(p);
        StartKxctl(p, Data(), c.Args + QStringList{QStringLiteral("--password-file"), PwFile()});
        // Up to two minutes; NormalExit with a non-zero code means kxctl ended by itself with an
        // error instead of being killed by the limit.
        ASSERT_TRUE(p.waitForFinished(120000)) << c.What;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.What;
        EXPECT_NE(p.exitCode(), 0) << c.What << ": " << p.readAllStandardError().toStdString();
        EXPECT_TRUE(FolderFiles(Projects() + QStringLiteral("/") + kProject) == before) << c.What;
        QByteArray now;
        EXPECT_TRUE(ReadFileBytes(out, now) && now == outBefore) << c.What;
        EXPECT_TRUE(ReadFileBytes(archive, now) && now == archiveBefore) << c.What;
        const Result shown = On(QStringLiteral("show"));
        EXPECT_EQ(shown.Code, 0) << c.What << Show(shown);
        EXPECT_FALSE(shown.Out.contains(QStringLiteral("written on a full disk"))) << c.What;
    }
}

// kxctl changes the project while a program (the store, as kxmanager has it) has it open: that
// program's next save is refused instead of overwriting kxctl's change, until its user decides.
TEST_F(Kxctl, ASaveAfterKxctlChangedTheOpenProjectIsRefused)
{
    // The store opens the project before kxctl changes it, so its copy in memory is older than the
    // files.
    TfrmContainer store;
    store.LoadContainers(Projects(), nullptr);
    ASSERT_EQ(store.OpenContainer(kProject, kPassword, QStringLiteral("admin")), 1);

    EditProject(); // kxctl import-config
    QByteArray byKxctl;
    ASSERT_TRUE(ReadFileBytes(Projects() + QStringLiteral("/") + kProject + QStringLiteral("/settings.cfg"),
                              byKxctl));
    const QString shown = On(QStringLiteral("show")).Out;

    store.Container[0]->Settings.System.Device.Description.value = QStringLiteral("kept in memory");
    // The first save reports ChangedOnDisk and leaves kxctl's settings.cfg as it was; the save
    // with true as second argument then writes the store's copy over it.
    EXPECT_EQ(store.SaveProject(0), TfrmContainer::tSaveProjectResult::ChangedOnDisk);
    QByteArray now;
    ASSERT_TRUE(
        ReadFileBytes(Projects() + QStringLiteral("/") + kProject + QStringLiteral("/settings.cfg"), now));
    EXPECT_EQ(now, byKxctl);
    EXPECT_EQ(On(QStringLiteral("show")).Out, shown);

    EXPECT_EQ(store.SaveProject(0, true), TfrmContainer::tSaveProjectResult::Saved);
    EXPECT_TRUE(On(QStringLiteral("show")).Out.contains(QStringLiteral("description \"kept in memory\"")));
}

TEST_F(Kxctl, FirmwareUpdatesTheDeviceOverHttpAndTftpWhichRebootsIntoTheNewVersion)
{
    struct Case
    {
        const char* Name;
        QStringList Options;
        const char* Image;
        const char* Version;
    };
    // Each image is 200000 bytes of filler whose name carries its version: 1-5-0-fwkx.swu installs
    // 1.5.0, 01-06-00-fwkx.swu installs 1.6.0.
    const QList<Case> cases = {
        {"http", {}, "1-5-0-fwkx.swu", "1.5.0"},
        // Port 69 needs a privilege the tests do not have.
        {"tftp",
         {QStringLiteral("--tftp"), QStringLiteral("--tftp-port"), QStringLiteral("0")},
         "01-06-00-fwkx.swu",
         "1.6.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString image = m_dir.filePath(QLatin1String(c.Image));
        ASSERT_TRUE(WriteFileAtomic(image, QByteArray(200000, 'f')));
        // A newer image in the program's updates folder is not what was named.
        ASSERT_TRUE(QDir().mkpath(Data() + QStringLiteral("/updates")));
        // The image in the updates folder carries a higher version in its name, and the installed
        // version must still be the one named on the command line.
        ASSERT_TRUE(WriteFileAtomic(Data() + QStringLiteral("/updates/9-9-9-fwkx.swu"), QByteArray(10, 'x')));
        const Result r = On(QStringLiteral("firmware"), QStringList{image} + c.Options);
        ASSERT_EQ(r.Code, 0) << Show(r);
        // The device's four steps in their order, then the outcome.
        const QStringList lines = r.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int at = -1;
        for (const char* step : {"[1/4]", "[2/4]", "[3/4]", "[4/4]"}) {
            int found = -1;
            for (int i = at + 1; i < lines.size() && found < 0; ++i)
                if (lines.at(i).contains(QLatin1String(step)))
                    found = i;
            EXPECT_GT(found, at) << step << Show(r);
            at = std::max(at, found);
        }
        EXPECT_TRUE(lines.last().contains(
            QStringLiteral("The firmware %1 was installed").arg(QLatin1String(c.Version))))
            << Show(r);
        // A fresh login reports the new version.
        ASSERT_EQ(On(QStringLiteral("diff")).Code, 0);
        // The diff logs in afresh after the reboot, and connection then prints the version that
        // login stored.
        EXPECT_TRUE(Run({QStringLiteral("connection"), kProject})
                        .Out.contains(QStringLiteral("firmware %1\n").arg(QLatin1String(c.Version))));
    }
}

TEST_F(Kxctl, FirmwareWithoutAUsableImageSendsNothing)
{
    // fw.swu exists but is not named as a firmware image; the other case names a file that does
    // not exist.
    const QString misnamed = m_dir.filePath(QStringLiteral("fw.swu"));
    ASSERT_TRUE(WriteLines(misnamed, {QStringLiteral("image")}));
    struct Case
    {
        QString Image;
        QString Says;
    };
    const QList<Case> cases = {
        {m_dir.filePath(QStringLiteral("1-5-0-fwkx.swu")),
         QStringLiteral("The file %1 does not exist.").arg(m_dir.filePath(QStringLiteral("1-5-0-fwkx.swu")))},
        {misnamed, QStringLiteral("fw.swu is not named as a firmware image")},
    };
    for (const Case& c : cases) {
        const Result r = On(QStringLiteral("firmware"), {c.Image});
        EXPECT_EQ(r.Code, 3) << Show(r);
        EXPECT_TRUE(r.Err.contains(c.Says)) << Show(r);
    }
    // The device never saw a login: its version is still unknown to the project.
    EXPECT_TRUE(Run({QStringLiteral("connection"), kProject}).Out.contains(QStringLiteral("serial \n")));
}

TEST_F(Kxctl, TextsFollowTheLanguage)
{
    // KXCTL_LANG set to DE switches the messages to German.
    Result r = Run({QStringLiteral("show"), QStringLiteral("Nowhere")},
                   {{QStringLiteral("KXCTL_LANG"), QStringLiteral("DE")}});
    EXPECT_EQ(r.Code, 3);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("Es gibt kein Projekt Nowhere"))) << Show(r);
    // The program settings' language, as kxmanager keeps it.
    tPRGSettings prg;
    prg.Language = QStringLiteral("DE");
    // With no KXCTL_LANG, the language comes from the program settings saved in the data folder.
    ASSERT_TRUE(SavePRGSettings(Data() + QStringLiteral("/settings"), prg));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable is removed from the inherited environment so only the program settings choose;
    // the binary is started directly with --data-dir.
    env.remove(QStringLiteral("KXCTL_LANG"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KX_BIN_DIR "/kxctl"),
            {QStringLiteral("--data-dir"), Data(), QStringLiteral("show"), QStringLiteral("Nowhere")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Es gibt kein Projekt")));
}

} // namespace

namespace {

// Every failure exits 3 (busy: 4) and is no "different" (1); --json prints it as an "error" with a
// code, on every command, usage errors included.
TEST_F(Kxctl, ExitCodesAndJsonErrorsAScriptCanTellApart)
{
    // diff --json exits 0 before EditProject and 1 after it, with "equal" false in the JSON.
    Result r = On(QStringLiteral("diff"), {QStringLiteral("--json")});
    EXPECT_EQ(r.Code, 0) << Show(r);
    EditProject();
    r = On(QStringLiteral("diff"), {QStringLiteral("--json")});
    EXPECT_EQ(r.Code, 1) << Show(r);
    EXPECT_FALSE(JsonOf(r.Out).value(QStringLiteral("equal")).toBool()) << Show(r);

    struct Case
    {
        QStringList Args;
        int Code;
        const char* Error; // the --json error code
        QStringList Says;  // in the message
    };
    const QString P = kProject;
    const QString pw = PwFile();
    // Each case runs without and with --json; the exit code must match both times, and with --json
    // the error object holds code, exit and a message with the listed words.
    const QList<Case> cases = {
        {{QStringLiteral("show"), QStringLiteral("Nowhere")}, 3, "no-project", {QStringLiteral("Nowhere")}},
        {{QStringLiteral("frobnicate")}, 2, "usage", {QStringLiteral("frobnicate")}},
        {{QStringLiteral("diff"), P, QStringLiteral("--timeout"), QStringLiteral("0")}, 2, "usage", {}},
        {{QStringLiteral("export-config"), P, m_dir.filePath(QStringLiteral("no/such/dir/x.cfg")),
          QStringLiteral("--password-file"), pw},
         3,
         "file",
         {QStringLiteral("x.cfg")}},
        {{QStringLiteral("import"), m_dir.filePath(QStringLiteral("missing.kxp"))}, 3, "file", {}},
    };
    for (const Case& c : cases) {
        for (const bool json : {false, true}) {
            r = Run(c.Args + (json ? QStringList{QStringLiteral("--json")} : QStringList()));
            EXPECT_EQ(r.Code, c.Code) << Show(r);
            if (!json)
                continue;
            const QJsonObject e = ErrorOf(r.Out);
            EXPECT_EQ(e.value(QStringLiteral("code")).toString(), QLatin1String(c.Error)) << Show(r);
            EXPECT_EQ(e.value(QStringLiteral("exit")).toInt(), c.Code) << Show(r);
            for (const QString& word : c.Says)
                EXPECT_TRUE(e.value(QStringLiteral("message")).toString().contains(word)) << Show(r);
        }
    }

    // The device's port closed: the message names address, port and the socket's error.
    s_dev->Kill();
    // The device was stopped, so its port refuses; the next test's SetUp starts it again.
    r = On(QStringLiteral("diff"), {QStringLiteral("--json")});
    EXPECT_EQ(r.Code, 3) << Show(r);
    QJsonObject e = ErrorOf(r.Out);
    EXPECT_EQ(e.value(QStringLiteral("code")).toString(), QStringLiteral("connect")) << Show(r);
    const QString message = e.value(QStringLiteral("message")).toString();
    EXPECT_TRUE(message.contains(QStringLiteral("127.0.0.1"))) << Show(r);
    EXPECT_TRUE(message.contains(QStringLiteral("port ") + s_dev->PortText())) << Show(r);
    EXPECT_TRUE(message.contains(QStringLiteral("refused"), Qt::CaseInsensitive)) << Show(r);

    // A device that takes the connection and never answers: --timeout bounds the wait.
    const tListeningPort silent;
    // The project is pointed at a port that accepts and never answers; --timeout 1 must end the
    // wait with a "timeout" error that names the port.
    ASSERT_EQ(
        Run({QStringLiteral("connection"), P, QStringLiteral("--port"), QString::number(silent.Port)}).Code,
        0);
    r = On(QStringLiteral("diff"),
           {QStringLiteral("--timeout"), QStringLiteral("1"), QStringLiteral("--json")});
    EXPECT_EQ(r.Code, 3) << Show(r);
    e = ErrorOf(r.Out);
    EXPECT_EQ(e.value(QStringLiteral("code")).toString(), QStringLiteral("timeout")) << Show(r);
    EXPECT_TRUE(e.value(QStringLiteral("message")).toString().contains(QString::number(silent.Port)))
        << Show(r);

    // Another program writes the project: "try again later".
    tProjectLock lock;
    // This lock is held until the test ends, so download exits 4 with the code "locked".
    ASSERT_EQ(lock.Acquire(Projects(), kProject), tProjectLockResult::Locked);
    r = On(QStringLiteral("download"), {QStringLiteral("--json")});
    EXPECT_EQ(r.Code, 4) << Show(r);
    EXPECT_EQ(ErrorOf(r.Out).value(QStringLiteral("code")).toString(), QStringLiteral("locked")) << Show(r);
}

// --json on the commands that print text: one JSON document on standard output.
TEST_F(Kxctl, JsonOnEveryCommand)
{
    // export-config writes here, and its lines are compared at the end with the lines of show
    // --json.
    const QString cfg = m_dir.filePath(QStringLiteral("j.cfg"));
    struct Case
    {
        QStringList Args;
        const char* Key; // a key the document holds
    };
    // Each case must exit 0 and print one parseable JSON document holding the given key and the
    // project name.
    const QList<Case> cases = {
        {{QStringLiteral("show"), kProject, QStringLiteral("--password-file"), PwFile()}, "lines"},
        {{QStringLiteral("connection"), kProject}, "port"},
        {{QStringLiteral("export-config"), kProject, cfg, QStringLiteral("--password-file"), PwFile()},
         "file"},
        {{QStringLiteral("upload"), kProject, QStringLiteral("--dry-run"), QStringLiteral("--password-file"),
          PwFile()},
         "lines"},
        {{QStringLiteral("backup"), kProject, QStringLiteral("--to"), m_dir.filePath(QStringLiteral("b")),
          QStringLiteral("--password-file"), PwFile()},
         "file"},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.Args + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(r.Code, 0) << Show(r);
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.Out.toUtf8(), &err);
        EXPECT_EQ(err.error, QJsonParseError::NoError) << Show(r);
        EXPECT_TRUE(doc.object().contains(QLatin1String(c.Key))) << Show(r);
        EXPECT_EQ(doc.object().value(QStringLiteral("project")).toString(), kProject) << Show(r);
    }
    // The "lines" array of show --json must equal the file export-config wrote, line for line.
    const Result shown = Run({QStringLiteral("show"), kProject, QStringLiteral("--password-file"), PwFile(),
                              QStringLiteral("--json")});
    QStringList lines;
    for (const QJsonValue& v : JsonOf(shown.Out).value(QStringLiteral("lines")).toArray())
        lines << v.toString();
    EXPECT_EQ(lines, ReadLines(cfg));
}

// A configuration that cannot be read is never shown, exported or sent as if it were the factory
// defaults: every command that uses it fails and names it; list marks the project.
TEST_F(Kxctl, ADamagedConfigurationIsAFailureThatNamesIt)
{
    const QString settings = Projects() + QLatin1Char('/') + kProject + QStringLiteral("/settings.cfg");
    ASSERT_TRUE(QFileInfo::exists(settings));
    // With settings.cfg garbage, each command must fail with the code "damaged" and name the file
    // instead of working with factory defaults.
    ASSERT_TRUE(WriteFileAtomic(settings, Garbage()));
    for (const QStringList& args : {QStringList{QStringLiteral("show")},
                                    QStringList{QStringLiteral("export-config"), m_dir.filePath("d.cfg")},
                                    QStringList{QStringLiteral("diff")},
                                    QStringList{QStringLiteral("upload"), QStringLiteral("--dry-run")},
                                    QStringList{QStringLiteral("download")}}) {
        const Result r = On(args.first(), args.mid(1) + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(r.Code, 3) << Show(r);
        const QJsonObject e = ErrorOf(r.Out);
        EXPECT_EQ(e.value(QStringLiteral("code")).toString(), QStringLiteral("damaged")) << Show(r);
        EXPECT_TRUE(e.value(QStringLiteral("message"))
                        .toString()
                        .contains(QStringLiteral("The configuration of the project Plant could not be read")))
            << Show(r);
        EXPECT_TRUE(e.value(QStringLiteral("message")).toString().contains(QStringLiteral("settings.cfg")))
            << Show(r);
        // No mention of a cable, so the failure is not reported as a connection problem.
        EXPECT_FALSE(r.Err.contains(QStringLiteral("cable"))) << Show(r);
    }
    // export-config must not leave an output file when the configuration cannot be read.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("d.cfg")));

    // list --unlock still exits 0 and marks the project with a tab-separated "damaged".
    Result r = Run(
        {QStringLiteral("list"), QStringLiteral("--unlock"), QStringLiteral("--password-file"), PwFile()});
    EXPECT_EQ(r.Code, 0) << Show(r);
    EXPECT_TRUE(r.Out.startsWith(kProject) && r.Out.contains(QStringLiteral("\tdamaged"))) << Show(r);

    // Importing a configuration replaces it.
    const QString cfg = m_dir.filePath(QStringLiteral("good.cfg"));
    // Importing the startup lines writes a readable settings.cfg again, after which show succeeds.
    ASSERT_TRUE(WriteLines(cfg, s_startup));
    r = On(QStringLiteral("import-config"), {cfg});
    EXPECT_EQ(r.Code, 0) << Show(r);
    EXPECT_EQ(On(QStringLiteral("show")).Code, 0);
}

// With no password in a file, the environment or on a terminal, kxctl says where one comes from.
TEST_F(Kxctl, NoPasswordAnywhereNamesTheOptionsThatGiveOne)
{
    // With no password source, the failure must not claim a wrong password but name both
    // --password-file and KXCTL_PASSWORD.
    for (const char* cmd : {"show", "diff"}) {
        const Result r = Run({QLatin1String(cmd), kProject});
        EXPECT_EQ(r.Code, 3) << Show(r);
        EXPECT_FALSE(r.Err.contains(QStringLiteral("Wrong password"))) << Show(r);
        EXPECT_TRUE(r.Err.contains(QStringLiteral("--password-file")) &&
                    r.Err.contains(QStringLiteral("KXCTL_PASSWORD")))
            << Show(r);
    }
}

// list opens no project unless asked; --unlock opens each (as --user) and tells what it found.
TEST_F(Kxctl, ListUnlocksOnlyOnRequest)
{
    // A second project with the same password makes two entries in the list.
    ASSERT_EQ(
        Run({QStringLiteral("new"), QStringLiteral("Line2"), QStringLiteral("--password-file"), PwFile()})
            .Code,
        0);
    const QString wrong = m_dir.filePath(QStringLiteral("wrong"));
    ASSERT_TRUE(WriteLines(wrong, {QStringLiteral("not-the-one")}));
    // Indexes the array of list --json by project name.
    const auto projects = [](const Result& _r) {
        QMap<QString, QJsonObject> byName;
        for (const QJsonValue& v : QJsonDocument::fromJson(_r.Out.toUtf8()).array())
            byName.insert(v.toObject().value(QStringLiteral("name")).toString(), v.toObject());
        return byName;
    };

    Result r =
        Run({QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("--password-file"), PwFile()});
    ASSERT_EQ(r.Code, 0) << Show(r);
    QMap<QString, QJsonObject> list = projects(r);
    ASSERT_EQ(list.size(), 2) << Show(r);
    // Without --unlock no entry has an "unlocked" field and none names a device.
    for (const QJsonObject& o : list) {
        EXPECT_FALSE(o.contains(QStringLiteral("unlocked"))) << Show(r);
        EXPECT_TRUE(o.value(QStringLiteral("device")).toString().isEmpty()) << Show(r);
    }

    r = Run({QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("--unlock"),
             QStringLiteral("--password-file"), PwFile()});
    ASSERT_EQ(r.Code, 0) << Show(r);
    list = projects(r);
    tSetSystem s;
    ReadSettingsFromList(s_startup, s);
    // With --unlock both projects open; Plant's device is the device name in its configuration.
    for (const QJsonObject& o : list) {
        EXPECT_TRUE(o.value(QStringLiteral("unlocked")).toBool()) << Show(r);
        EXPECT_FALSE(o.value(QStringLiteral("damaged")).toBool()) << Show(r);
    }
    EXPECT_EQ(list.value(kProject).value(QStringLiteral("device")).toString(), s.Device.Name.value)
        << Show(r);

    // A password that opens nothing: listed all the same, marked.
    r = Run({QStringLiteral("list"), QStringLiteral("--unlock"), QStringLiteral("--password-file"), wrong});
    // A wrong password still lists both projects, each marked with a tab and "locked".
    EXPECT_EQ(r.Code, 0) << Show(r);
    EXPECT_EQ(r.Out.count(QStringLiteral("\tlocked")), 2) << Show(r);
}

} // namespace
