// The program's update check and the firmware window's download against the local HTTPS update
// server (tests/e2e/support/update_server.py): Help › Check for Updates shows the stable answer and
// then the beta answer, the start-up check runs once, a newer program is offered for install only
// after its download finished and matched the checksum, and a firmware download with a wrong
// checksum is discarded with a message while the older image stays; an image loaded from a file asks
// before it replaces one of the same name.
#include "../support/kx_device_process.h"
#include "../support/kx_gui_support.h"
#include "../support/kx_update_server.h"
#include "dialogs/u_dlg_download.h"
#include "dialogs/u_dlg_firmware.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_new_version.h"
#include "shell/u_main.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_updatescontroller.h"
#include "store/u_container.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

// Turns a UTF-8 literal into a QString, so expected texts can be written inline.
QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// Closes every download window once its download has ended, and notes what had been asked by then.
class DownloadCloser
{
public:
    // Polls every 5 ms; the timer only fires while an event loop runs, which the blocking update
    // calls provide while their download windows are open.
    DownloadCloser()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TFrm_Download*>(w); d && d->isVisible() && d->HasEnded()) {
                    ++Closed;
                    // Taken before the click, so a test can check that no message was asked while
                    // the download ran.
                    MessagesWhenEnded = Messages();
                    // The speed label holds the final status, such as the finished text or a
                    // checksum complaint.
                    ShownText = Ctl<QLabel>(d, "lblSpeed")->text();
                    Ctl<QPushButton>(d, "btnCancel")->click();
                }
        });
        m_poll.start();
    }
    int Closed = 0;
    QStringList MessagesWhenEnded;
    QString ShownText;

private:
    // Owned by the closer, so polling stops when the closer goes out of scope at the end of each
    // loop pass.
    QTimer m_poll;
};

class Updates : public tGuiTest
{
protected:
    // One server process serves every test in the suite; each test sets its replies with Reply and
    // Offer.
    static void SetUpTestSuite()
    {
        s_server = new UpdateServerProcess;
        ASSERT_TRUE(s_server->Start());
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
        // Leaves update checks made after this suite pointed at a local port where no server is
        // expected to answer.
        qputenv("KX_UPDATE_URL", "https://127.0.0.1:1");
    }
    void SetUp() override
    {
        tGuiTest::SetUp();
        // Queued answers and recorded calls from an earlier test would otherwise be consumed or
        // counted here.
        Tfrm_dlg_new_version::ClearQueue();
        Tfrm_dlg_new_version::ClearCalls();
        // With a project in the list no new-project dialog comes up at start.
        data.AddProject(S("p1"));
        w = std::make_unique<TfrmMain>(&store, data.Args());
        w->FormShow();
        // Records the installer path instead of starting it; returning false keeps the main window
        // open for the test's checks.
        w->Updates()->OpenInstaller = [this](const QString& _file) {
            Opened << _file;
            return false; // the window stays for the test
        };
        // Cleared after FormShow, so anything shown at start-up does not count in the tests'
        // Messages().
        TfrmMessage::ClearCalls();
    }
    void TearDown() override
    {
        // The window is destroyed before the base teardown, while the data folder and store it
        // uses still exist.
        w.reset();
        Tfrm_dlg_new_version::ClearQueue();
        tGuiTest::TearDown();
    }
    QString UpdatesFolder() const { return w->Folders.Updates; }

    inline static UpdateServerProcess* s_server = nullptr;
    tTempDataFolder data;
    TfrmContainer store;
    std::unique_ptr<TfrmMain> w;
    QStringList Opened;
};

} // namespace

TEST_F(Updates, CheckForUpdatesShowsTheStableAnswerThenTheBetaAnswer)
{
    // Stable: nothing newer (the server's default); beta: 1.3.0.
    ASSERT_TRUE(s_server->Reply(
        S("1.2.7"), UpdateServerProcess::NewerReply(S("1.3.0"), s_server->Url(S("/files/x")), "abc"), true));
    // Declining the beta offer means nothing is downloaded, so OpenInstaller is never called.
    Tfrm_dlg_new_version::QueueAnswer(false);
    // Answers the stable channel's "latest version" message, which comes before the beta offer.
    TfrmMessage::QueueAnswer(mrOk);
    QAction* check = Ctl<QAction>(w.get(), "mITHelp_CheckUpdates");
    ASSERT_TRUE(check->isEnabled());
    check->trigger();
    EXPECT_EQ(Messages(), QStringList{S("You already have the latest version.")});
    ASSERT_EQ(Tfrm_dlg_new_version::Calls().size(), 1);
    const QString offer = Tfrm_dlg_new_version::Calls().first();
    EXPECT_TRUE(offer.startsWith(S("***** BETA VERSION AVAILABLE *****"))) << offer.toStdString();
    EXPECT_TRUE(offer.contains(S("There is a newer Version (1.3.0) available."))) << offer.toStdString();
    EXPECT_TRUE(
        offer.contains(S("<A href=\"https://example.test/changelog\">See Changelog (follow this link)</A>")));
    EXPECT_TRUE(Opened.isEmpty());
}

// A server that answers without a status is shown even by the quiet check at start; one that
// cannot be reached is not, and Check for Updates tells it once, not again for the beta channel.
TEST_F(Updates, AReplyWithoutStatusIsShownByTheQuietCheckAndNoServerIsToldOnce)
{
    const QString noResponse = S("There was no response from the Updateserver. Please check your Internet "
                                 "connectivity or local Firewall!");
    // A reply that parses but has no status field is reported as no response, even by the quiet
    // timer-driven check.
    ASSERT_TRUE(s_server->Reply(S("1.2.7"), R"({"msg":"no status here"})"));
    TfrmMessage::QueueAnswer(mrOk);
    w->Online()->TimerStatusTimer();
    EXPECT_EQ(Messages(), QStringList{noResponse});
    // Restores a plain status reply before the unreachable-server part.
    ASSERT_TRUE(s_server->Reply(S("1.2.7"), R"({"status":"0"})"));

    const QByteArray url = qgetenv("KX_UPDATE_URL");
    // FreePort gives a local port with nothing listening, so both checks fail to connect.
    qputenv("KX_UPDATE_URL", S("https://127.0.0.1:%1").arg(kxtest::FreePort()).toUtf8());
    for (bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu" : "start");
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        // Two OKs are queued so a second, repeated message would not block; it would show up as an
        // extra entry in Messages() and fail the check.
        TfrmMessage::QueueAnswer(mrOk);
        if (menu)
            Ctl<QAction>(w.get(), "mITHelp_CheckUpdates")->trigger();
        else
            EXPECT_FALSE(w->Updates()->CheckForSWUpdates(false, true));
        EXPECT_EQ(Messages(), menu ? QStringList{noResponse} : QStringList()) << Shown();
        // Drops the unused answer so it cannot answer a message in the next pass.
        TfrmMessage::ClearQueue();
    }
    // Puts back the suite server's address for later tests.
    qputenv("KX_UPDATE_URL", url);
}

TEST_F(Updates, TheStartupCheckRunsOnceOnTheFirstTickAndSilently)
{
    ASSERT_TRUE(s_server->Reply(
        S("1.2.7"), UpdateServerProcess::NewerReply(S("1.3.0"), s_server->Url(S("/files/x")), "abc")));
    // AutoUpdate is on by default.
    ASSERT_TRUE(w->Updates()->CheckSWUpdate);
    Tfrm_dlg_new_version::QueueAnswer(false);
    // Two ticks, but only one offer is expected: CheckSWUpdate turns false after the first check,
    // so the second tick does not check again.
    w->Online()->TimerStatusTimer();
    w->Online()->TimerStatusTimer();
    EXPECT_EQ(Tfrm_dlg_new_version::Calls().size(), 1);
    EXPECT_FALSE(w->Updates()->CheckSWUpdate);
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
    // Puts the stable answer back to a plain status reply for the tests that follow.
    ASSERT_TRUE(s_server->Reply(S("1.2.7"), R"({"status":"0"})"));
}

TEST_F(Updates, ANewerProgramIsOfferedForInstallOnlyAfterAVerifiedDownload)
{
    const QByteArray installer = "#!/bin/sh\necho kxmanager 1.3.0\n";
    ASSERT_TRUE(s_server->Offer(S("kxmanager-1.3.0.AppImage"), installer));
    struct tCase
    {
        const char* Name;
        QByteArray Checksum;
        bool Installable;
    };
    // Both cases serve the same bytes; only the advertised checksum differs, so the download
    // succeeds and only verification decides.
    const std::vector<tCase> cases = {
        {"matching checksum", UpdateServerProcess::Sha256(installer), true},
        {"wrong checksum", UpdateServerProcess::Sha256("something else"), false},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmMessage::ClearCalls();
        Opened.clear();
        ASSERT_TRUE(s_server->Reply(
            S("1.2.7"), UpdateServerProcess::NewerReply(
                            S("1.3.0"), s_server->Url(S("/files/kxmanager-1.3.0.AppImage")), c.Checksum)));
        Tfrm_dlg_new_version::QueueAnswer(true);
        // The install question is answered yes; in the wrong-checksum case it is expected never to
        // be asked, and the leftover answer is dropped below.
        TfrmMessage::QueueAnswer(mrYes); // install now
        DownloadCloser closer;
        // Returns true in both cases, so the result does not tell whether the download was
        // verified.
        EXPECT_TRUE(w->Updates()->CheckForSWUpdates(false, false));
        TfrmMessage::ClearQueue();
        EXPECT_EQ(closer.Closed, 1);
        // Nothing was asked while the download ran.
        EXPECT_TRUE(closer.MessagesWhenEnded.isEmpty());
        // The installer keeps the name the server gives it.
        const QString file = UpdatesFolder() + S("/kxmanager-1.3.0.AppImage");
        if (c.Installable) {
            EXPECT_EQ(closer.ShownText, S("Download Finished!"));
            ASSERT_EQ(Messages().size(), 1);
            EXPECT_TRUE(Messages().first().startsWith(S("The Program is downloaded.")))
                << Messages().first().toStdString();
            EXPECT_EQ(Opened, QStringList{file});
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), installer);
            // Removed so the next case cannot find a leftover installer.
            QFile::remove(file);
        } else {
            EXPECT_TRUE(closer.ShownText.contains(S("checksum"))) << closer.ShownText.toStdString();
            ASSERT_EQ(Messages().size(), 1);
            EXPECT_TRUE(Messages().first().contains(S("checksum"))) << Messages().first().toStdString();
            EXPECT_TRUE(Opened.isEmpty());
            // A download that failed verification must not remain under its final name.
            EXPECT_FALSE(QFile::exists(file));
        }
    }
    ASSERT_TRUE(s_server->Reply(S("1.2.7"), R"({"status":"0"})"));
}

TEST_F(Updates, AFirmwareDownloadWithAWrongChecksumIsDiscardedAndTheOlderImageStays)
{
    // 200000 bytes, large enough that the download runs over more than one read.
    const QByteArray image(200000, 'n');
    ASSERT_TRUE(s_server->Offer(S("1-5-0-fwkx.swu"), image));
    // The older image is written once; the wrong-checksum case runs first, so it is still there,
    // and the matching case then replaces it.
    data.WriteFile(S("updates/1-4-2-fwkx.swu"), "older image");
    struct tCase
    {
        const char* Name;
        QByteArray Checksum;
        const char* Newest;
    };
    const std::vector<tCase> cases = {
        {"wrong checksum", UpdateServerProcess::Sha256("not the image"), "1.4.2"},
        {"matching checksum", UpdateServerProcess::Sha256(image), "1.5.0"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmMessage::ClearCalls();
        // Firmware versions travel in dash form, while the label below shows them with dots.
        ASSERT_TRUE(s_server->Reply(
            S("1-4-2"), UpdateServerProcess::NewerReply(S("1-5-0"), s_server->Url(S("/files/1-5-0-fwkx.swu")),
                                                        c.Checksum)));
        // A fresh dialog for each case, given the main window's updates folder and server settings
        // before its labels are filled.
        TFrm_fw_update dlg(&store, w.get());
        dlg.UpdatesFolder = UpdatesFolder();
        dlg.ServerConfig = w->Updates()->UpdateServerSettings();
        dlg.UpdateLabels();
        Tfrm_dlg_new_version::QueueAnswer(true);
        TfrmMessage::QueueAnswer(mrOk);
        DownloadCloser closer;
        dlg.btnCheckNewerVersionClick();
        TfrmMessage::ClearQueue();
        EXPECT_EQ(closer.Closed, 1);
        // The label shows the newest image found in the updates folder after the download.
        EXPECT_EQ(Ctl<QLabel>(&dlg, "lblVersionComputer")->text(), QLatin1String(c.Newest));
        const bool newer = QFile::exists(UpdatesFolder() + S("/1-5-0-fwkx.swu"));
        const bool older = QFile::exists(UpdatesFolder() + S("/1-4-2-fwkx.swu"));
        if (QLatin1String(c.Newest) == QLatin1String("1.4.2")) {
            ASSERT_EQ(Messages().size(), 1);
            EXPECT_TRUE(Messages().first().contains(S("checksum"))) << Messages().first().toStdString();
            EXPECT_TRUE(Messages().first().contains(S("were kept"))) << Messages().first().toStdString();
            EXPECT_TRUE(older);
            EXPECT_FALSE(newer);
        } else {
            EXPECT_TRUE(Messages().isEmpty()) << Shown();
            EXPECT_FALSE(older);
            EXPECT_TRUE(newer);
        }
    }
}

TEST_F(Updates, LoadingAnImageFromAFileAsksBeforeReplacingOneOfTheSameName)
{
    const QString source = data.Path() + S("/elsewhere/1-6-0-fwkx.swu");
    data.WriteFile(S("elsewhere/1-6-0-fwkx.swu"), "new image");
    struct tCase
    {
        const char* Name;
        // Answer -1 means no overwrite question is expected, so no answer is queued for it.
        bool Existing; // the updates folder holds an image of that name already
        int Answer;    // to the overwrite question
        QByteArray After;
        QStringList Shown;
    };
    const QString question = S("The Firmware file already exists. Do you want to overwrite it?");
    const QString copied = S("The Firmwarefile was successfully copied.");
    const std::vector<tCase> cases = {
        {"new name", false, -1, "new image", {copied}},
        {"same name, overwrite", true, mrYes, "new image", {question, copied}},
        {"same name, keep", true, mrNo, "old image", {question}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from an updates folder holding only the older image and, when Existing,
        // the old 1-6-0 image.
        QDir(UpdatesFolder()).removeRecursively();
        data.WriteFile(S("updates/1-4-2-fwkx.swu"), "older image");
        if (c.Existing)
            data.WriteFile(S("updates/1-6-0-fwkx.swu"), "old image");
        TfrmMessage::ClearCalls();
        TFrm_fw_update dlg(&store, w.get());
        dlg.UpdatesFolder = UpdatesFolder();
        // Supplies the source path without any file dialog.
        dlg.ChooseImageFile = [&] {
            return source;
        };
        dlg.UpdateLabels();
        QLabel* computer = Ctl<QLabel>(&dlg, "lblVersionComputer");
        // Before loading, the label reflects the newest name already in the folder.
        EXPECT_EQ(computer->text(), c.Existing ? S("1.6.0") : S("1.4.2"));
        if (c.Answer >= 0)
            TfrmMessage::QueueAnswer(c.Answer);
        // Answers the "copied" message; in the keep case it goes unused and is dropped by
        // ClearQueue.
        TfrmMessage::QueueAnswer(mrOk);
        Ctl<QPushButton>(&dlg, "btnLoadFile")->click();
        TfrmMessage::ClearQueue();
        EXPECT_EQ(Messages(), c.Shown);
        EXPECT_EQ(data.ReadFile(S("updates/1-6-0-fwkx.swu")), c.After);
        EXPECT_EQ(data.ReadFile(S("updates/1-4-2-fwkx.swu")), QByteArray("older image"));
        // The label shows 1.6.0 after the click even when the old content was kept, since an image
        // of that name is present.
        EXPECT_EQ(computer->text(), S("1.6.0"));
        // No copy is left half-way.
        EXPECT_EQ(QDir(UpdatesFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}
