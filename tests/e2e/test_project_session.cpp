// tProjectSession against kxdevice over SSH: going online with equal and differing copies and each
// choice, the login's retry rules, host keys, download, upload by admin and operator, cancel, the
// busy gate, the planning functions and maintenance.
#include "io/u_textfile.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_upload.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "settings/u_writeonline.h"
#include "store/u_container.h"
#include "support/kx_device_project.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace kxtest;

// Queued answers, and how often each question came.
struct FakeQuestions : IProjectQuestions
{
    // Each AskPassword hands back this text; with GivePassword false the question counts as
    // cancelled, and GoOnline then ends with PasswordCancelled and zero connect attempts.
    QString Password = QStringLiteral("admin");
    bool GivePassword = true;
    // The answer when the project's key login is refused and the device password is offered; the
    // RefusedKey cases trace both answers.
    bool UseDevicePassword = false;
    // False by default, so a host key unlike the stored one ends going online with HostKeyChanged
    // until a test sets it to true.
    bool TrustHostKey = false;
    // Cancel by default: a test whose copies differ has to pick a choice, or going online stops at
    // the question.
    tDifferChoice Choice = tDifferChoice::Cancel;
    // Every flash question is answered no unless a test sets this, so a flash write shows up only
    // where a test asked for one.
    bool SaveToFlash = false;
    bool SaveDownload = true;

    // Counters only grow; tests set them back to zero between phases to count the questions of one
    // call.
    int PasswordAsked = 0;
    int DevicePasswordAsked = 0;
    int HostKeyAsked = 0;
    int ChoiceAsked = 0;
    // Overwritten on each AskDifferChoice, so it holds the choices offered at the last question
    // only.
    QList<tDifferChoice> Allowed;
    // Records every flash question in order; tests compare the whole list, so an extra or repeated
    // question fails them.
    QList<tFlashQuestion> FlashAsked;

    bool AskPassword(const QString&, QString& _password) override
    {
        ++PasswordAsked;
        _password = Password;
        return GivePassword;
    }
    bool AskUseDevicePassword(const QString&) override
    {
        ++DevicePasswordAsked;
        return UseDevicePassword;
    }
    bool AskTrustHostKey(const QString&, const QString&) override
    {
        ++HostKeyAsked;
        return TrustHostKey;
    }
    tDifferChoice AskDifferChoice(const QStringList&, const QList<tDifferChoice>& _allowed) override
    {
        ++ChoiceAsked;
        Allowed = _allowed;
        return Choice;
    }
    bool AskSaveToFlash(tFlashQuestion _why) override
    {
        FlashAsked << _why;
        return SaveToFlash;
    }
    bool AskSaveDownload() override { return SaveDownload; }
};

// The store's progress window; OnUpdate runs at each position, as a pumped timer would.
struct HookSink : IProgressSink
{
    // Null by default, so progress updates do nothing; tests set it to cancel or to start nested
    // operations halfway through a long call.
    std::function<void(int)> OnUpdate;
    void ProgressShown(const QString&, const QString&, int, int) override {}
    // Called with each new position of the store's progress, from inside the running operation, so
    // code in OnUpdate runs while the session is busy.
    void ProgressUpdated(const QString&, int _position) override
    {
        if (OnUpdate)
            OnUpdate(_position);
    }
    void ProgressHidden() override {}
};

// A loopback port that accepts connections and closes them at once, counting them.
class ClosingServer
{
public:
    // The body runs after every member is built, so the listening socket and both atomics are
    // ready before the accept thread starts.
    ClosingServer()
    {
        m_thread = std::thread([this] {
            for (;;) {
                // Blocks until a client connects; each accepted connection is counted and closed
                // at once, so the client loses it during its handshake.
                const int c = ::accept(m_listen.Fd, nullptr, nullptr);
                // The loop ends when accept fails, as it does after the destructor shuts the
                // socket down, or when stop was set.
                if (c < 0 || m_stop)
                    break;
                ++m_accepted;
                ::close(c);
            }
        });
    }
    // Stop is set before the shutdown so that the woken thread leaves its loop instead of waiting
    // again; join then returns.
    ~ClosingServer()
    {
        m_stop = true;
        ::shutdown(m_listen.Fd, SHUT_RDWR);
        m_thread.join();
    }
    int Port() const { return m_listen.Port; }
    // Read from the test's thread while the accept thread counts; the atomic makes the read well
    // defined.
    int Accepted() const { return m_accepted; }

private:
    kxtest::tListeningPort m_listen;
    std::atomic<int> m_accepted{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Adds one line per change area with its Differ, Changed and ApplyChanges flags to the settings
// text, so a comparison also catches a status flag set as a side effect.
QStringList Text(const tSetSystem& _s)
{
    QStringList l;
    WriteSettingsToList(_s, l);
    for (const tChangeArea& a : ChangeAreas()) {
        const tStatusSettings& st = a.ConstStatus(_s);
        l << QStringLiteral("%1 %2 %3 %4").arg(a.Name).arg(st.Differ).arg(st.Changed).arg(st.ApplyChanges);
    }
    return l;
}

class ProjectSession : public ::testing::Test
{
protected:
    // One device process serves the whole suite; s_base holds the settings the device is led to,
    // which tests use as the device's expected state.
    static void SetUpTestSuite()
    {
        s_dev = std::make_unique<DeviceProcess>();
        s_base = std::make_unique<tSettings>();
        ASSERT_TRUE(s_dev->Start());
        // In the startup configuration too, so a restarted device still leads there.
        ASSERT_NO_FATAL_FAILURE(LeadDeviceToLoopback(*s_dev, *s_base, true));
        QFile startup(s_dev->DataDir() + QStringLiteral("/startup.cfg"));
        ASSERT_TRUE(startup.open(QIODevice::ReadOnly));
        // These bytes are both what each test restarts the device from and the expected flash
        // content in tests that must leave the flash untouched.
        s_startup = startup.readAll();
    }
    static void TearDownTestSuite()
    {
        s_base.reset();
        s_dev.reset();
    }

    // Each test gets a new project folder, store, question answers and session; only the device
    // and its startup bytes are shared.
    void SetUp() override
    {
        // Every test starts from the same startup configuration (some write the flash). The device
        // of the test before goes first: it writes running.cfg when a session of it ends.
        ASSERT_TRUE(s_dev->RestartFrom(s_startup));
        ASSERT_TRUE(m_projects.isValid());
        // Without the sink the store's progress would reach no hook, and the cancel and busy tests
        // could not act mid-operation.
        store.SetProgressSink(&sink);
        // Creates project p1 in the scratch folder, aimed at the shared device and holding the
        // base settings; each text the callback receives is kept in log, from which SentLines
        // takes the lines sent.
        c = AddDeviceProject(
            store, m_projects.path(), [this](const QString&, const QString& _text) { log << _text; },
            s_base->System, *s_dev);
        ASSERT_TRUE(c);
        // The session is built after the project exists and finds it through the store by the name
        // p1.
        session = std::make_unique<tProjectSession>(store, QStringLiteral("p1"), &q);
    }

    // What the device runs now, read through a session of its own.
    tSettings DeviceNow()
    {
        // A login of its own, so reading the device leaves the test's session and its connection
        // state as they were.
        LoggedSession s;
        tSettings out;
        EXPECT_EQ(s.Login(*s_dev), cConnectOK);
        EXPECT_TRUE(ReadDevice(s.ssh, out));
        return out;
    }
    // The device afresh, writing every line typed at its top-level prompt into a command log.
    QString StartWithCommandLog()
    {
        // Kills the shared device and starts it again with a command log; tests remove the file
        // before an operation, so whatever the operation types shows up in it.
        const QString file = m_projects.filePath(QStringLiteral("commands.log"));
        s_dev->Kill();
        EXPECT_TRUE(s_dev->Start({QStringLiteral("usb")}, {QStringLiteral("--command-log"), file}));
        return file;
    }
    // A missing file reads as an empty list, the same as a log in which nothing was typed; empty
    // lines are dropped.
    static QStringList Commands(const QString& _log)
    {
        QFile f(_log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // An unreadable file gives an empty array, which any real file's bytes then differ from.
    static QByteArray Bytes(const QString& _file)
    {
        QFile f(_file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray Startup() const { return Bytes(s_dev->DataDir() + QStringLiteral("/startup.cfg")); }
    QByteArray SettingsFile() const { return Bytes(m_projects.filePath(QStringLiteral("p1/settings.cfg"))); }
    QStringList SentLines() const { return kxtest::SentLines(log); }
    // Touches four areas: Device (description Line B), NAT.SNAT, Staticroutes and
    // Packetfilter.WAN2LAN; tests read Line B to tell whether a copy took the project's edit.
    void EditProject()
    {
        tSetSystem& s = c->Settings.System;
        s.Device.Description.value = QStringLiteral("Line B");
        // Toggles the value, so any value but active becomes active and active becomes inactive;
        // the area differs whichever value the project had.
        s.NAT.SNAT.WAN2LAN.value = s.NAT.SNAT.WAN2LAN.value == QLatin1String("active")
                                       ? QStringLiteral("inactive")
                                       : QStringLiteral("active");
        for (const AreaEdit& e : AreaEdits())
            if (QLatin1String(e.Area) == QLatin1String("Staticroutes") ||
                QLatin1String(e.Area) == QLatin1String("Packetfilter.WAN2LAN"))
                e.Edit(s);
    }

    // Shared by all tests of the suite and set in SetUpTestSuite; the members below are rebuilt
    // for each test.
    static std::unique_ptr<DeviceProcess> s_dev;
    static std::unique_ptr<tSettings> s_base;
    static QByteArray s_startup;
    QTemporaryDir m_projects;
    TfrmContainer store;
    HookSink sink;
    FakeQuestions q;
    QStringList log;
    // The project record the store holds; tests change its settings directly and the session works
    // on the same record.
    std::shared_ptr<tContainer> c;
    std::unique_ptr<tProjectSession> session;
};

std::unique_ptr<DeviceProcess> ProjectSession::s_dev;
std::unique_ptr<tSettings> ProjectSession::s_base;
QByteArray ProjectSession::s_startup;

TEST_F(ProjectSession, GoOnlineWithEqualCopiesAsksNothingAndGoesOfflineAgain)
{
    ASSERT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    const tSetSystem& s = c->Settings.System;
    EXPECT_EQ(q.ChoiceAsked, 0);
    // One login with equal copies asks for the password exactly once.
    EXPECT_EQ(q.PasswordAsked, 1);
    EXPECT_TRUE(c->SSH.Connected);
    EXPECT_FALSE(c->SSH.ConnectInProgress);
    // With equal copies the project may be changed both offline and online afterwards.
    EXPECT_EQ(s.LiveSettings.changemode, (tChangemodes{coffline, conline}));
    EXPECT_EQ(s.LiveSettings.connectmode, 0);
    EXPECT_TRUE(s.LiveSettings.connected);
    // Compared upper-cased, so the letter case the device reports does not matter.
    EXPECT_EQ(s.LocalSettings.ConnectSets.Serialnum.value.toUpper(), QStringLiteral("KX00000001"));
    EXPECT_EQ(s.LocalSettings.ConnectSets.FirmwareVersion.value, QStringLiteral("1.4.2"));
    // Going online writes these files into the project's folder.
    for (const char* f : {"online.cfg", "info.cfg", "local.cfg", "hostkey.txt"})
        EXPECT_TRUE(QFile::exists(m_projects.filePath(QStringLiteral("p1/") + QLatin1String(f)))) << f;
    // A second call while connected is reported as AlreadyOnline.
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::AlreadyOnline);

    EXPECT_EQ(session->GoOffline(), tGoOfflineResult::Offline);
    EXPECT_FALSE(c->SSH.Connected);
    EXPECT_FALSE(s.LiveSettings.connected);
    // Nothing was changed online, so going offline asks no flash question.
    EXPECT_TRUE(q.FlashAsked.isEmpty());
}

// One way of answering the differ question and what each copy must hold afterwards; Changemode is
// checked only when Connected is true.
struct ChoiceCase
{
    const char* Name;
    const char* User;
    tDifferChoice Choice;
    tGoOnlineResult Result;
    bool Connected;
    tChangemodes Changemode;
    bool ProjectKeepsEdit; // else the project holds the device's settings
    bool DeviceTakesEdit;
};

class DifferentCopies : public ProjectSession, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(DifferentCopies, EachChoiceTreatsProjectDeviceAndChangemodeAsChosen)
{
    const ChoiceCase& t = GetParam();
    tSetSystem& s = c->Settings.System;
    // The project's user decides which choices are allowed; the viewer case shows an upload chosen
    // by a viewer being refused.
    s.LiveSettings.user = QLatin1String(t.User);
    EditProject();
    // The files hold the edited project: what going offline from an online-only session restores.
    ASSERT_EQ(store.SaveSettingsToFile(m_projects.path(), QStringLiteral("p1"), c->Settings), 1);
    // Kept because a refused or cancelled go-online must leave changemode as it was.
    const tChangemodes before = s.LiveSettings.changemode;
    q.Choice = t.Choice;

    EXPECT_EQ(session->GoOnline(), t.Result);
    // The copies differ after EditProject, so exactly one differ question is asked.
    EXPECT_EQ(q.ChoiceAsked, 1);
    EXPECT_EQ(c->SSH.Connected, t.Connected);
    EXPECT_EQ(s.LiveSettings.connected, t.Connected);
    EXPECT_FALSE(c->SSH.ConnectInProgress);
    EXPECT_EQ(s.LiveSettings.changemode, t.Connected ? t.Changemode : before);
    // The Device area appears in the report because its description was edited.
    EXPECT_TRUE(session->Report().DifferingAreas.contains(QStringLiteral("Device")));
    EXPECT_EQ(s.Device.Description.value == QLatin1String("Line B"), t.ProjectKeepsEdit);
    const tSettings dev = DeviceNow();
    EXPECT_EQ(dev.System.Device.Description.value == QLatin1String("Line B"), t.DeviceTakesEdit);
    if (t.Connected) {
        // Online, both copies agree.
        EXPECT_EQ(Differing(s, c->OnlineSettings.System), "");
        EXPECT_EQ(Differing(dev.System, c->OnlineSettings.System), "");
    }
    // After a chosen upload there is exactly one flash question, of the AfterUpload kind, and the
    // project is marked Serialized yes.
    if (t.Choice == tDifferChoice::Upload && t.Connected) {
        EXPECT_EQ(q.FlashAsked, QList<tFlashQuestion>{tFlashQuestion::AfterUpload});
        EXPECT_EQ(s.LocalSettings.ConnectSets.Serialized.value, QStringLiteral("yes"));
    }
    // Staying online shows the device's settings in the project; going offline restores the edit
    // and user from the files saved before going online.
    if (t.Choice == tDifferChoice::StayOnline) {
        // Online only: leaving reads the project back from its files.
        EXPECT_EQ(session->GoOffline(), tGoOfflineResult::OfflineReloaded);
        EXPECT_EQ(s.Device.Description.value, QStringLiteral("Line B"));
        EXPECT_EQ(s.LiveSettings.user, QLatin1String(t.User));
    }
}

// Upload: project and device both hold the edit. Download and StayOnline: both hold the device's
// settings. Cancel and a viewer's upload: offline, project keeps the edit, device untouched.
const ChoiceCase kChoices[] = {
    {"Upload",
     "admin",
     tDifferChoice::Upload,
     tGoOnlineResult::Online,
     true,
     {coffline, conline},
     true,
     true},
    {"Download",
     "admin",
     tDifferChoice::Download,
     tGoOnlineResult::Online,
     true,
     {coffline, conline},
     false,
     false},
    {"StayOnline",
     "admin",
     tDifferChoice::StayOnline,
     tGoOnlineResult::Online,
     true,
     {conline},
     false,
     false},
    {"Cancel", "admin", tDifferChoice::Cancel, tGoOnlineResult::Cancelled, false, {}, true, false},
    {"ViewerMayNotUpload",
     "viewer",
     tDifferChoice::Upload,
     tGoOnlineResult::ChoiceNotAllowed,
     false,
     {},
     true,
     false},
};

// Each case's Name becomes its test name, so a failure reads as DifferentCopies/...Upload rather
// than an index.
INSTANTIATE_TEST_SUITE_P(, DifferentCopies, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& _i) {
                             return std::string(_i.param.Name);
                         });

TEST_F(ProjectSession, DownloadChoiceSavesTheProject)
{
    EditProject();
    q.Choice = tDifferChoice::Download;
    ASSERT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    // The Download choice saves the project at once, as the report's Saved flag shows.
    EXPECT_TRUE(session->Report().Saved);
    tSettings onDisk;
    onDisk.SettingsStore = c->Settings.SettingsStore;
    ASSERT_EQ(store.LoadSettingsFromFile(m_projects.path(), QStringLiteral("p1"), onDisk,
                                         QStringLiteral("settings.cfg")),
              1);
    // The file reloaded from disk equals the base settings, so what was saved is the device's
    // configuration and not the edited project.
    EXPECT_EQ(Differing(onDisk.System, s_base->System), "");
}

TEST_F(ProjectSession, ProjectOpenedWithDefaultsOffersNoUploadAndIsMendedByADownload)
{
    // As opened when settings.cfg could not be read: the defaults must never reach the device.
    EditProject();
    // Marks the project as opened with defaults.
    c->ConfigDamaged = true;
    EXPECT_FALSE(session->AllowedChoices().contains(tDifferChoice::Upload));
    // A direct upload is refused with its own result, ConfigDamaged.
    EXPECT_EQ(session->Upload(), tUploadResult::ConfigDamaged);
    q.Choice = tDifferChoice::Upload;
    // Picking upload at the differ question is refused too, and the session stays offline.
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::ChoiceNotAllowed);
    EXPECT_FALSE(session->IsConnected());
    EXPECT_EQ(Differing(DeviceNow().System, s_base->System), "") << "nothing reached the device";

    // Taking the device's configuration into the project and saving it replaces the defaults.
    q.Choice = tDifferChoice::Download;
    ASSERT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    EXPECT_TRUE(session->Report().Saved);
    // A saved download replaces the defaults: the mark is cleared and upload is offered again.
    EXPECT_FALSE(c->ConfigDamaged);
    EXPECT_TRUE(session->AllowedChoices().contains(tDifferChoice::Upload));
}

TEST_F(ProjectSession, PasswordLoginRetriesOnlyAConnectionError)
{
    // A refused password: asked once, tried once.
    q.Password = QStringLiteral("wrong");
    // Wrong password: AuthFailed after one question and one attempt, not connected, no login left
    // in progress.
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::AuthFailed);
    EXPECT_EQ(q.PasswordAsked, 1);
    EXPECT_EQ(session->Report().ConnectAttempts, 1);
    EXPECT_FALSE(c->SSH.Connected);
    EXPECT_FALSE(c->SSH.ConnectInProgress);

    // A connection that fails: asked once, tried exactly twice, as the peer counts.
    ClosingServer closing;
    // The project now points at a port that accepts and drops each connection.
    c->Settings.System.LocalSettings.ConnectSets.Port.value = QString::number(closing.Port());
    // Set back so the count below covers this call only.
    q.PasswordAsked = 0;
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::ConnectFailed);
    EXPECT_EQ(q.PasswordAsked, 1);
    // One password serves both tries: the report counts two attempts and the server accepted two
    // connections, so a failed connection is retried once.
    EXPECT_EQ(session->Report().ConnectAttempts, 2);
    EXPECT_EQ(closing.Accepted(), 2);
    EXPECT_FALSE(c->SSH.ConnectInProgress);

    // Nobody listening at all.
    c->Settings.System.LocalSettings.ConnectSets.Port.value = QString::number(FreePort());
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::ConnectFailed);
    EXPECT_FALSE(c->SSH.Connected);

    // Cancelling the password tries nothing.
    q.GivePassword = false;
    // No password given: nothing is tried, the report's attempts are zero.
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::PasswordCancelled);
    EXPECT_EQ(session->Report().ConnectAttempts, 0);
}

// Serialized is the project's mark before going online and SerializedAfter the mark expected
// afterwards.
struct KeyCase
{
    const char* Name;
    const char* Serialized;
    bool UseDevicePassword;
    tGoOnlineResult Result;
    int DevicePasswordAsked;
    int PasswordAsked;
    const char* SerializedAfter;
};

class RefusedKey : public ProjectSession, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(RefusedKey, AsksForTheDevicePasswordOnlyForASerializedProject)
{
    const KeyCase& t = GetParam();
    // The project has no key the device knows.
    c->Settings.System.Users.values.admin.authmethod.value = QStringLiteral("key");
    c->Settings.System.LocalSettings.ConnectSets.Serialized.value = QLatin1String(t.Serialized);
    q.UseDevicePassword = t.UseDevicePassword;
    // The users differ from the device's now (the method); the comparison is not the point here.
    EXPECT_EQ(session->GoOnline(QString(), true), t.Result);
    EXPECT_EQ(q.DevicePasswordAsked, t.DevicePasswordAsked);
    EXPECT_EQ(q.PasswordAsked, t.PasswordAsked);
    EXPECT_EQ(c->Settings.System.LocalSettings.ConnectSets.Serialized.value,
              QLatin1String(t.SerializedAfter));
    EXPECT_FALSE(c->SSH.ConnectInProgress);
}

// Serialized, answer no: AuthFailed, mark stays yes. Serialized, answer yes: one password
// question, online, mark becomes no. Not serialized: no device-password question, straight to the
// password, online.
const KeyCase kKeys[] = {
    {"SerializedNo", "yes", false, tGoOnlineResult::AuthFailed, 1, 0, "yes"},
    {"SerializedYes", "yes", true, tGoOnlineResult::Online, 1, 1, "no"},
    {"NotSerialized", "no", false, tGoOnlineResult::Online, 0, 1, "no"},
};

INSTANTIATE_TEST_SUITE_P(, RefusedKey, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& _i) {
                             return std::string(_i.param.Name);
                         });

TEST_F(ProjectSession, ChangedHostKeyIsItsOwnResultUntilTrusted)
{
    const QString file = m_projects.filePath(QStringLiteral("p1/hostkey.txt"));
    // A fingerprint unlike the device's is stored as the known key.
    ASSERT_TRUE(WriteTextFile(file, {QStringLiteral("SHA256:someotherdevice")}));
    // Untrusted, the changed key is its own result after one question; the report holds both keys
    // and nothing connects.
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::HostKeyChanged);
    EXPECT_EQ(q.HostKeyAsked, 1);
    EXPECT_EQ(session->Report().KnownHostKey, QStringLiteral("SHA256:someotherdevice"));
    EXPECT_FALSE(session->Report().PresentedHostKey.isEmpty());
    EXPECT_FALSE(c->SSH.Connected);

    // Once trusted, going online works and the file keeps the presented key as its first line.
    q.TrustHostKey = true;
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    QStringList kept;
    ASSERT_TRUE(ReadTextFile(file, kept));
    EXPECT_EQ(kept.value(0), session->Report().PresentedHostKey);
}

// Flags are passed to Download as given; KeepsDescription tells whether the project still holds
// Line B afterwards.
struct DownloadCase
{
    const char* Name;
    tDownloadFlags Flags;
    bool SaveAnswer;
    tDownloadResult Result;
    bool KeepsDescription;
};

class Downloads : public ProjectSession, public ::testing::WithParamInterface<DownloadCase>
{
};

TEST_P(Downloads, TakeTheDeviceIntoTheProjectAndKeepTheOldStateAsBackup)
{
    const DownloadCase& t = GetParam();
    EditProject();
    // The answer to whether the downloaded project is saved; the AskedYes and AskedNo cases differ
    // only in it.
    q.SaveDownload = t.SaveAnswer;
    // Not connected: the download logs in and leaves again.
    EXPECT_EQ(session->Download(t.Flags), t.Result);
    EXPECT_FALSE(c->SSH.Connected);
    const tSetSystem& s = c->Settings.System;
    EXPECT_EQ(s.Device.Description.value == QLatin1String("Line B"), t.KeepsDescription);
    // Whatever was chosen, the project's state before the download is kept in Backup, still Line
    // B.
    EXPECT_EQ(c->Settings.Backup.Device.Description.value, QStringLiteral("Line B"));
    EXPECT_EQ(s.LiveSettings.changemode, tChangemodes{coffline});
    // A download that was not saved must leave Staticroutes marked as changed.
    EXPECT_TRUE(s.Staticroutes.Status.Changed || t.Result == tDownloadResult::Saved);
    // Staticroutes now matches the device's settings in every case.
    EXPECT_FALSE(FindChangeArea(QStringLiteral("Staticroutes"))->Differs(s, s_base->System));
    // Nothing left to take.
    EXPECT_EQ(session->Download(t.Flags), tDownloadResult::NoDifference);
}

// SilentOnlineSetup takes Staticroutes but keeps the project's description, and is saved without
// asking.
const DownloadCase kDownloads[] = {
    {"AskedYes", {false, true, false}, true, tDownloadResult::Saved, false},
    {"AskedNo", {false, true, false}, false, tDownloadResult::NotSaved, false},
    {"SilentOnlineSetup", {true, false, true}, false, tDownloadResult::Saved, true},
};

INSTANTIATE_TEST_SUITE_P(, Downloads, ::testing::ValuesIn(kDownloads),
                         [](const ::testing::TestParamInfo<DownloadCase>& _i) {
                             return std::string(_i.param.Name);
                         });

struct UploadCase
{
    const char* Name;
    const char* User;
    tUploadResult Result;
    bool DeviceTakesDescription;
};

class Uploads : public ProjectSession, public ::testing::WithParamInterface<UploadCase>
{
};

TEST_P(Uploads, SendOnlyTheAreasTheUserMayWrite)
{
    const UploadCase& t = GetParam();
    tSetSystem& s = c->Settings.System;
    s.LiveSettings.user = QLatin1String(t.User);
    EditProject();
    // Yes to the flash question, so each upload ends with a flash write the report shows.
    q.SaveToFlash = true;
    ASSERT_EQ(session->GoOnline(QString(), true), tGoOnlineResult::Online);
    // Cleared after logging in, so SentLines covers only the upload.
    log.clear();
    EXPECT_EQ(session->Upload(), t.Result);
    EXPECT_TRUE(session->Report().FlashWritten);

    const tSettings dev = DeviceNow();
    // The session's copy of the device may claim only what was sent; after a partial upload it
    // must not show the description.
    EXPECT_EQ(Differing(dev.System, c->OnlineSettings.System), "") << "the device's copy claims too much";
    // An admin and an operator both reach the device with these three areas.
    for (const char* area : {"NAT.SNAT", "Packetfilter.WAN2LAN", "Staticroutes"})
        EXPECT_FALSE(FindChangeArea(QLatin1String(area))->Differs(s, dev.System)) << area;
    // Only the admin's upload carries the description: for the operator Line B is never sent, the
    // result is Partial and Device still differs.
    EXPECT_EQ(dev.System.Device.Description.value == QLatin1String("Line B"), t.DeviceTakesDescription);
    const QStringList sent = SentLines();
    EXPECT_EQ(sent.filter(QStringLiteral("Line B")).isEmpty(), !t.DeviceTakesDescription)
        << sent.join('|').toStdString();
    EXPECT_EQ(session->DifferingAreas().contains(QStringLiteral("Device")), !t.DeviceTakesDescription);
}

const UploadCase kUploads[] = {
    {"Admin", "admin", tUploadResult::Done, true},
    {"Operator", "operator", tUploadResult::Partial, false},
};

INSTANTIATE_TEST_SUITE_P(, Uploads, ::testing::ValuesIn(kUploads),
                         [](const ::testing::TestParamInfo<UploadCase>& _i) {
                             return std::string(_i.param.Name);
                         });

TEST_F(ProjectSession, CancelledUploadLeavesTheDifferencesVisible)
{
    EditProject();
    ASSERT_EQ(session->GoOnline(QString(), true), tGoOnlineResult::Online);
    // Cancels at position 1 or later of the progress whose top text is the uploading text, so the
    // cancel lands during the upload itself and not an earlier progress phase.
    sink.OnUpdate = [this](int _position) {
        if (_position >= 1 && store.FProgressToptext == qtTrId(kTextUploading))
            store.CancelCreating = true;
    };
    EXPECT_EQ(session->Upload(), tUploadResult::Cancelled);
    // The report tells a stopped upload by its own code.
    EXPECT_EQ(session->Report().UploadCode, cUploadStopped);
    EXPECT_FALSE(session->DifferingAreas().isEmpty());
    const tSettings dev = DeviceNow();
    // After a cancel, the session's copy of the device matches what the device really runs.
    EXPECT_EQ(Differing(dev.System, c->OnlineSettings.System), "");
    // A cancelled upload asks no flash question.
    EXPECT_TRUE(q.FlashAsked.isEmpty());
}

TEST_F(ProjectSession, ASecondOperationDuringAnUploadIsRefused)
{
    EditProject();
    ASSERT_EQ(session->GoOnline(QString(), true), tGoOnlineResult::Online);
    QList<int> refused;
    bool busySeen = false;
    // At each progress update every operation is tried; each entry is 1 when it was refused as
    // Busy.
    sink.OnUpdate = [&](int) {
        busySeen = busySeen || session->IsBusy();
        refused << int(session->Upload() == tUploadResult::Busy)
                << int(session->GoOnline() == tGoOnlineResult::Busy)
                << int(session->ApplyArea(QStringLiteral("Device")) == tApplyResult::Busy)
                << int(session->Download() == tDownloadResult::Busy)
                << int(session->GoOffline() == tGoOfflineResult::Busy)
                << int(session->Reboot() == tMaintenanceResult::Busy);
    };
    const int sentBefore = SentLines().size();
    // The upload completes normally despite the nested calls.
    EXPECT_EQ(session->Upload(), tUploadResult::Done);
    // Cleared before the checks so later progress starts no more nested operations.
    sink.OnUpdate = nullptr;
    EXPECT_TRUE(busySeen);
    ASSERT_FALSE(refused.isEmpty());
    // No zero in the list: every nested operation was refused.
    EXPECT_EQ(refused.count(0), 0);
    EXPECT_FALSE(session->IsBusy());
    EXPECT_TRUE(c->SSH.Connected);
    EXPECT_GT(SentLines().size(), sentBefore);
    // The device equals the project, so the refused calls changed nothing.
    EXPECT_EQ(Differing(DeviceNow().System, c->Settings.System), "");
}

TEST_F(ProjectSession, PlanningLeavesBothCopiesByteIdentical)
{
    ASSERT_EQ(session->GoOnline(QString(), true), tGoOnlineResult::Online);
    // Edits every area, so each one differs from the device.
    for (const AreaEdit& e : AreaEdits())
        e.Edit(c->Settings.System);
    // Snapshots include the status flags, so planning that set any flag would fail the comparison
    // below.
    const QStringList project = Text(c->Settings.System);
    const QStringList device = Text(c->OnlineSettings.System);

    // Every change area differs after the edits above.
    EXPECT_EQ(session->DifferingAreas().size(), int(ChangeAreas().size()));
    for (const tChangeArea& a : ChangeAreas())
        EXPECT_GE(session->PlanAreaLines(a.Name).size(), 2) << a.Name.toStdString();

    // Planning leaves both copies and their flags exactly as they were.
    EXPECT_EQ(Text(c->Settings.System), project);
    EXPECT_EQ(Text(c->OnlineSettings.System), device);
}

TEST_F(ProjectSession, ApplyWriteFlashAndRebootKeepTheChange)
{
    ASSERT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    const QString area = QStringLiteral("Staticroutes");
    for (const AreaEdit& e : AreaEdits())
        if (QLatin1String(e.Area) == area)
            e.Edit(c->Settings.System);
    // The plan is taken before applying, to check each of its lines was really sent.
    const QStringList planned = session->PlanAreaLines(area);
    log.clear();
    EXPECT_EQ(session->ApplyArea(area), tApplyResult::Written);
    for (const QString& l : planned) {
        // Lines of a single space are skipped when looking among the sent lines.
        if (l != QLatin1String(" ")) {
            EXPECT_TRUE(SentLines().contains(l)) << l.toStdString();
        }
    }
    EXPECT_FALSE(session->DifferingAreas().contains(area));
    // Once applied, the area no longer differs and a second apply has nothing to send.
    EXPECT_EQ(session->ApplyArea(area), tApplyResult::NothingToSend);

    EXPECT_EQ(session->WriteFlash(), tMaintenanceResult::Done);
    EXPECT_EQ(session->Reboot(), tMaintenanceResult::Done);
    EXPECT_FALSE(c->SSH.Connected);
    // The reboot dropped the connection, so writing the flash now reports NotConnected.
    EXPECT_EQ(session->WriteFlash(), tMaintenanceResult::NotConnected);
    // The simulator restarts from its startup configuration, which now holds the route.
    ASSERT_TRUE(s_dev->Start());
    EXPECT_FALSE(FindChangeArea(area)->Differs(c->Settings.System, DeviceNow().System));
}

// Asked is the expected number of flash questions; KeptAfterReboot tells whether the route
// survives.
struct RebootCase
{
    const char* Name;
    bool Changed;     // the online settings changed and are not in the flash
    bool SaveToFlash; // the answer to the flash question
    int Asked;
    bool KeptAfterReboot;
};
// Unchanged marks no unsaved online change: no question, no flash write, so the applied route is
// lost though SaveToFlash is true.
const RebootCase kReboots[] = {
    {"ChangedAndSaved", true, true, 1, true},
    {"ChangedNotSaved", true, false, 1, false},
    {"Unchanged", false, true, 0, false},
};
class Reboots : public ProjectSession, public ::testing::WithParamInterface<RebootCase>
{
};

TEST_P(Reboots, AskAboutTheFlashBeforeTheDeviceGoesDown)
{
    const RebootCase& t = GetParam();
    ASSERT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    const QString area = QStringLiteral("Staticroutes");
    for (const AreaEdit& e : AreaEdits())
        if (QLatin1String(e.Area) == area)
            e.Edit(c->Settings.System);
    // The route now runs on the device but is not yet in its flash.
    ASSERT_EQ(session->ApplyArea(area), tApplyResult::Written);
    // Set after the apply; the reboot's flash question follows this flag and not what was applied.
    c->Settings.System.Staticroutes.Status.Changed = t.Changed;
    q.SaveToFlash = t.SaveToFlash;
    EXPECT_EQ(session->Reboot(), tMaintenanceResult::Done);
    ASSERT_EQ(q.FlashAsked.size(), t.Asked);
    if (t.Asked) {
        EXPECT_EQ(q.FlashAsked.first(), tFlashQuestion::OnlineChanged);
    }
    // The flash is written only when there were unsaved changes and the answer was yes.
    EXPECT_EQ(session->Report().FlashWritten, t.Changed && t.SaveToFlash);
    EXPECT_FALSE(c->SSH.Connected);
    // The simulator restarts from its startup configuration: the route is there only when the
    // flash was written before the reboot.
    ASSERT_TRUE(s_dev->Start());
    EXPECT_EQ(!FindChangeArea(area)->Differs(c->Settings.System, DeviceNow().System), t.KeptAfterReboot);
}
INSTANTIATE_TEST_SUITE_P(, Reboots, ::testing::ValuesIn(kReboots),
                         [](const auto& _info) { return std::string(_info.param.Name); });

TEST_F(ProjectSession, FactoryResetLogsInAsTheResetUserAndRestoresTheUser)
{
    // A device of its own, so the reset leaves the shared device as it was.
    DeviceProcess dev;
    ASSERT_TRUE(dev.Start());
    c->Settings.System.LocalSettings.ConnectSets.Port.value = dev.PortText();
    c->Settings.System.Users.values.factoryreset.authmethod.value = QStringLiteral("pw");
    q.Password = QStringLiteral("factoryreset");
    // One password question; afterwards offline, and both the live user and the user to connect
    // are admin again.
    EXPECT_EQ(session->FactoryReset(), tMaintenanceResult::Done);
    EXPECT_EQ(q.PasswordAsked, 1);
    EXPECT_FALSE(c->SSH.Connected);
    EXPECT_EQ(c->Settings.System.LiveSettings.user, QStringLiteral("admin"));
    EXPECT_EQ(c->Settings.System.LocalSettings.ConnectSets.User2Connect.value, QStringLiteral("admin"));

    // A refused reset password restores the user too.
    q.Password = QStringLiteral("wrong");
    // Started again for the second attempt, after the first reset's reboot.
    ASSERT_TRUE(dev.Start());
    EXPECT_EQ(session->FactoryReset(), tMaintenanceResult::LoginFailed);
    // The report tells the refused login; the user is restored to admin anyway.
    EXPECT_EQ(session->Report().Login, tLoginResult::AuthFailed);
    EXPECT_EQ(c->Settings.System.LiveSettings.user, QStringLiteral("admin"));
}

// Every writing operation checks the project's user before anything is sent or saved, connected
// or not: the device's command log stays empty, its flash and the project's files as they were.
TEST_F(ProjectSession, OperationsTheUserMayNotDoSendAndSaveNothing)
{
    using tOp = std::function<bool(tProjectSession&)>;
    // Each operation returns true when it answers NotAllowed.
    const tOp upload = [](tProjectSession& _s) {
        return _s.Upload() == tUploadResult::NotAllowed;
    };
    const tOp download = [](tProjectSession& _s) {
        return _s.Download() == tDownloadResult::NotAllowed;
    };
    const tOp flash = [](tProjectSession& _s) {
        return _s.WriteFlash() == tMaintenanceResult::NotAllowed;
    };
    const tOp reset = [](tProjectSession& _s) {
        return _s.FactoryReset() == tMaintenanceResult::NotAllowed;
    };
    const tOp reboot = [](tProjectSession& _s) {
        return _s.Reboot() == tMaintenanceResult::NotAllowed;
    };
    const tOp firmware = [](tProjectSession& _s) {
        return _s.UpdateFirmware(tFirmwareUpdateRequest()) == tFirmwareUpdateResult::NotAllowed;
    };
    const tOp password = [](tProjectSession& _s) {
        return _s.ChangeDevicePassword(QStringLiteral("old12345"), QStringLiteral("new12345")) ==
               tDevicePasswordResult::NotAllowed;
    };
    const tOp resetPassword = [](tProjectSession& _s) {
        return _s.ResetDevicePassword(QStringLiteral("operator")) == tPasswordResetResult::NotAllowed;
    };
    const tOp discard = [](tProjectSession& _s) {
        return _s.DiscardArea(QStringLiteral("Device")) == tDiscardResult::NotAllowed;
    };
    // For each user the operations that must be refused; the same list runs offline and then
    // online.
    const struct
    {
        const char* User;
        QList<QPair<const char*, tOp>> Ops;
    } cases[] = {
        {"viewer",
         {{"upload", upload},
          {"flash", flash},
          {"factory reset", reset},
          {"firmware", firmware},
          {"reset password", resetPassword},
          {"discard", discard}}},
        {"factoryreset",
         {{"upload", upload},
          {"download", download},
          {"flash", flash},
          {"firmware", firmware},
          {"password", password},
          {"reset password", resetPassword},
          {"discard", discard}}},
        {"operator", {{"factory reset", reset}, {"reset password", resetPassword}}},
        {"nobody", {{"reboot", reboot}, {"download", download}}},
    };
    EditProject();
    // Saved after the edit, so the project's files are compared as bytes after each operation.
    ASSERT_EQ(store.SaveSettingsToFile(m_projects.path(), QStringLiteral("p1"), c->Settings), 1);
    const QByteArray files = SettingsFile();
    // From here the device logs every line typed at its top-level prompt.
    const QString commands = StartWithCommandLog();
    tSetSystem& s = c->Settings.System;
    for (const bool online : {false, true}) {
        for (const auto& t : cases) {
            for (const auto& [name, op] : t.Ops) {
                SCOPED_TRACE(std::string(t.User) + " " + name + (online ? " online" : " offline"));
                // Admin while going online so the login succeeds; the tested user is set only for
                // the refused operation.
                s.LiveSettings.user = QStringLiteral("admin");
                if (online) {
                    ASSERT_EQ(session->GoOnline(QString(), true), tGoOnlineResult::Online);
                }
                // Removed after the login, so any line in the log came from the refused operation.
                QFile::remove(commands);
                s.LiveSettings.user = QLatin1String(t.User);
                q.PasswordAsked = 0;
                q.FlashAsked.clear();
                EXPECT_TRUE(op(*session));
                EXPECT_EQ(Commands(commands), QStringList());
                EXPECT_EQ(q.PasswordAsked, 0);
                EXPECT_TRUE(q.FlashAsked.isEmpty());
                // The operation neither connects nor drops the connection.
                EXPECT_EQ(c->SSH.Connected, online);
                EXPECT_EQ(s.Device.Description.value, QStringLiteral("Line B")) << "the project changed";
                EXPECT_EQ(SettingsFile(), files);
                EXPECT_EQ(Startup(), s_startup);
                // Closed after each operation so the next case starts offline and, online, logs in
                // again.
                session->CloseConnection();
            }
        }
    }
}

// Online only, the project in memory holds the device's settings: an upload would save them as
// the project. It is refused; after going offline the project's own settings upload.
TEST_F(ProjectSession, UploadInAnOnlineOnlySessionSendsAndSavesNothing)
{
    EditProject();
    ASSERT_EQ(store.SaveSettingsToFile(m_projects.path(), QStringLiteral("p1"), c->Settings), 1);
    const QByteArray files = SettingsFile();
    const QString commands = StartWithCommandLog();
    q.Choice = tDifferChoice::StayOnline;
    // StayOnline leaves the project holding the device's settings, with online as its only
    // changemode.
    ASSERT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    ASSERT_EQ(c->Settings.System.LiveSettings.changemode, tChangemodes{conline});
    // Removed after the login, so only the upload's lines could appear.
    QFile::remove(commands);
    // Yes to any flash question, so a refusal cannot come from the answer.
    q.SaveToFlash = true;

    // Refused as OnlineOnly: nothing typed, files and flash as they were, still connected and
    // still online-only.
    EXPECT_EQ(session->Upload(), tUploadResult::OnlineOnly);
    EXPECT_EQ(Commands(commands), QStringList());
    EXPECT_EQ(SettingsFile(), files);
    EXPECT_EQ(Startup(), s_startup);
    EXPECT_TRUE(c->SSH.Connected);
    EXPECT_EQ(c->Settings.System.LiveSettings.changemode, tChangemodes{conline});

    // Going offline reads the edited project back from its files, and then its upload is allowed
    // and reaches the device.
    EXPECT_EQ(session->GoOffline(), tGoOfflineResult::OfflineReloaded);
    ASSERT_EQ(c->Settings.System.Device.Description.value, QStringLiteral("Line B"));
    EXPECT_EQ(session->Upload(), tUploadResult::Done);
    EXPECT_EQ(DeviceNow().System.Device.Description.value, QStringLiteral("Line B"));
}

// Discarding every edit sends the saved state back without writing the flash first: the flash
// keeps what it held unless the person says yes afterwards, and the project's files stay as read.
TEST_F(ProjectSession, RestoringTheSavedStateWritesTheFlashOnlyWhenAsked)
{
    // The unedited project is saved, so its files equal the state the device started from.
    ASSERT_EQ(store.SaveSettingsToFile(m_projects.path(), QStringLiteral("p1"), c->Settings), 1);
    const QByteArray files = SettingsFile();
    const QString commands = StartWithCommandLog();
    ASSERT_EQ(session->GoOnline(), tGoOnlineResult::Online);
    const QString area = QStringLiteral("Staticroutes");
    // Two passes, flash no and then yes; each pass first applies the edit to the device.
    for (const bool flash : {false, true}) {
        SCOPED_TRACE(flash ? "flash yes" : "flash no");
        for (const AreaEdit& e : AreaEdits())
            if (QLatin1String(e.Area) == area)
                e.Edit(c->Settings.System);
        ASSERT_EQ(session->ApplyArea(area), tApplyResult::Written);
        // The device now runs the edit, which differs from the base settings.
        ASSERT_TRUE(FindChangeArea(area)->Differs(DeviceNow().System, s_base->System));
        // The window read the project back from its files.
        FindChangeArea(area)->CopyArea(c->Settings.Backup, c->Settings.System);
        QFile::remove(commands);
        q.FlashAsked.clear();
        q.SaveToFlash = flash;

        // RestoreSaved sends the saved state and asks the AfterUpload flash question once.
        EXPECT_EQ(session->Upload(tUploadMode::RestoreSaved), tUploadResult::Done);
        EXPECT_EQ(q.FlashAsked, QList<tFlashQuestion>{tFlashQuestion::AfterUpload});
        // Counts exact write lines: one when the answer was yes, none when no.
        EXPECT_EQ(Commands(commands).count(QStringLiteral("write")), flash ? 1 : 0)
            << Commands(commands).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Startup(), s_startup) << "the flash holds the saved state, never the discarded edit";
        // The device runs the base settings again for that area.
        EXPECT_FALSE(FindChangeArea(area)->Differs(DeviceNow().System, s_base->System));
        EXPECT_EQ(SettingsFile(), files);
        // No area differs after restoring.
        EXPECT_TRUE(session->DifferingAreas().isEmpty());
    }
}

// A reset the device took, followed by a reboot it did not confirm (the connection drops on the
// second line, "reboot"), is told as the reboot's failure, not as the reset's.
TEST_F(ProjectSession, AFactoryResetWhoseRebootFailsSaysSo)
{
    DeviceProcess dev;
    // The device drops the connection on the second line the session sends.
    ASSERT_TRUE(dev.Start({QStringLiteral("usb")}, {QStringLiteral("--drop-after"), QStringLiteral("2")}));
    c->Settings.System.LocalSettings.ConnectSets.Port.value = dev.PortText();
    c->Settings.System.Users.values.factoryreset.authmethod.value = QStringLiteral("pw");
    q.Password = QStringLiteral("factoryreset");
    // The reset was taken, so RebootFailed; the user is restored to admin even so.
    EXPECT_EQ(session->FactoryReset(), tMaintenanceResult::RebootFailed);
    EXPECT_FALSE(c->SSH.Connected);
    EXPECT_EQ(c->Settings.System.LiveSettings.user, QStringLiteral("admin"));
}

TEST_F(ProjectSession, AVanishedProjectGivesAResult)
{
    // Removes project p1 from the store; the session looks it up there, so every operation now
    // reports NoProject.
    store.Container.clear();
    EXPECT_EQ(session->GoOnline(), tGoOnlineResult::NoProject);
    EXPECT_EQ(session->Upload(), tUploadResult::NoProject);
    EXPECT_EQ(session->Download(), tDownloadResult::NoProject);
    EXPECT_EQ(session->GoOffline(), tGoOfflineResult::NoProject);
    // With no project there are no differing areas.
    EXPECT_TRUE(session->DifferingAreas().isEmpty());
}

} // namespace
