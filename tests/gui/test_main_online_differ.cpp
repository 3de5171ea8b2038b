// The main window going online to kxdevice with the real difference dialog: every choice with its
// effect on the project, the device's copy, the device itself and the project's files; the
// choices of a viewer; the host-key and refused-login messages; and opening an online project as
// another user.
#include "../support/kx_gui_support.h"
#include "device/u_sshfunc.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_onoffline_differ.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_sshsender.h"
#include "settings/u_writeonline.h"
#include "shell/u_main.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>
#include <ostream>

using namespace kxtest;

namespace {

// Destination address of the one packet-filter rule the tests add to the project; HasRule looks
// for this value in the project, the device's copy, the device and the files.
const char* const kRuleDst = "10.1.2.3";

// Scans the WAN2LAN list up to RuleCount and returns true at the first rule whose DstIP equals
// kRuleDst; an empty list gives false.
bool HasRule(const tSetSystem& _s)
{
    const auto& rules = _s.Packetfilter.WAN2LAN;
    for (int i = 0; i < rules.RuleCount(); ++i)
        if (rules.List.at(i).DstIP.value == QLatin1String(kRuleDst))
            return true;
    return false;
}

// Decodes the bytes as UTF-8 and keeps the text before the first newline, trimmed: "SHA256:x\n"
// gives "SHA256:x", and an empty file gives an empty string. It compares the pinned key in
// hostkey.txt.
QString FirstLine(const QByteArray& _bytes)
{
    return QString::fromUtf8(_bytes).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The choices an admin's difference question must offer, in this order; QList equality compares
// order too.
const QList<tDifferChoice> kAllChoices{tDifferChoice::Upload, tDifferChoice::Download,
                                       tDifferChoice::StayOnline};

// The difference dialog's answer queue and recorded calls are static, so they are cleared before
// and after each test to keep one test's leftovers out of the next.
class MainOnlineDiffer : public tMainOnlineTest<TfrmMainOnDevice>
{
protected:
    void SetUp() override
    {
        TfrmDLGDifferSettings::ClearQueue();
        TfrmDLGDifferSettings::ClearCalls();
        tMainOnlineTest::SetUp();
    }
    void TearDown() override
    {
        TfrmDLGDifferSettings::ClearQueue();
        TfrmDLGDifferSettings::ClearCalls();
        tMainOnlineTest::TearDown();
    }

    // The projects folder, the same path for saving and for loading the settings.
    QString Projects() const { return data.Path() + S("/projects"); }
    // Raw bytes of the project's settings.cfg; a test compares them before and after going online
    // to tell whether the files were written.
    QByteArray SettingsFile() const { return data.ReadFile(S("projects/p1/settings.cfg")); }

    // The project gets a packet-filter rule the device does not have; its files hold it too.
    void ChangeRule()
    {
        tSettings& settings = Project().Settings;
        settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S(kRuleDst)));
        // SaveSettingsToFile gives 1 here, so the files hold the rule before going online. A
        // choice that writes the files replaces them with the device's settings, without the rule.
        ASSERT_EQ(store.SaveSettingsToFile(Projects(), S("p1"), settings), 1);
        ASSERT_TRUE(HasRule(settings.System));
    }
};

// ---- the choices of the difference dialog -----------------------------------------------------------

struct tChoiceCase
{
    const char* Name;
    tDifferChoice Choice;
    bool Click;  // pressed on the shown dialog rather than answered through the queue
    int Flash;   // answer to the flash question; mrNone: none expected
    bool Online; // connected afterwards
    tChangemodes Mode;
    // Expected connectmode after the choice: 1 upload, 2 download, 3 stay online; the Cancel row's
    // 0 is not used, because Cancel expects the value from before.
    int ConnectMode;
    bool ProjectRule;  // the rule in the project's settings afterwards
    bool CopyRule;     // … in the device's copy
    bool DeviceRule;   // … in the device's running configuration
    bool FlashRule;    // … in the device's startup configuration
    bool FileWritten;  // settings.cfg written (then without the rule)
    bool Serialized;   // "yes" in the connection settings and local.cfg
    QStringList Shown; // messages
};

// gtest prints a failing parameter through PrintTo, so the case shows by its Name instead of as
// raw bytes.
void PrintTo(const tChoiceCase& _c, std::ostream* _os)
{
    *_os << _c.Name;
}

const QString kUploadFlashQuestion =
    QStringLiteral("Your Project Settings has been successfully uploaded to the RAM. Do you want to save "
                   "them onto the FLASH and make them valid also after Reboot?");
const QString kFlashDone = QStringLiteral("Your Settings are successfully saved onto the FLASH!");

// Traced rows: UploadAndFlash puts the rule in the project, the copy, the running and the startup
// configuration, with the flash question and its success message; UploadWithoutFlash answers No,
// so the startup configuration stays without it. DownloadClicked drops the rule everywhere and
// writes the files. StayOnline writes nothing and sets the change mode to conline alone. Cancel
// leaves offline with the rule only in the project.
const tChoiceCase kChoiceCases[] = {
    {"UploadAndFlash", tDifferChoice::Upload, false, mrYes, true, tChangemodes{coffline, conline}, 1, true,
     true, true, true, false, true, QStringList{kUploadFlashQuestion, kFlashDone}},
    {"UploadWithoutFlash", tDifferChoice::Upload, false, mrNo, true, tChangemodes{coffline, conline}, 1, true,
     true, true, false, false, true, QStringList{kUploadFlashQuestion}},
    {"DownloadClicked", tDifferChoice::Download, true, mrNone, true, tChangemodes{coffline, conline}, 2,
     false, false, false, false, true, false, QStringList{}},
    {"StayOnline", tDifferChoice::StayOnline, false, mrNone, true, tChangemodes{conline}, 3, false, false,
     false, false, false, false, QStringList{}},
    {"Cancel", tDifferChoice::Cancel, false, mrNone, false, tChangemodes{}, 0, true, false, false, false,
     false, false, QStringList{}},
};

// Combines the fixture with the table above; each row of kChoiceCases runs as its own test.
class MainOnlineDifferChoice : public MainOnlineDiffer, public ::testing::WithParamInterface<tChoiceCase>
{
};

TEST_P(MainOnlineDifferChoice, ChoiceSetsTheCopiesTheDeviceAndTheFiles)
{
    const tChoiceCase& t = GetParam();
    ChangeRule();
    tSettings& settings = Project().Settings;
    // Captured before going online, since Cancel must leave the change and connect modes as they
    // were.
    const tLiveSettings before = settings.System.LiveSettings;
    // Cancel keeps the change mode as it was; the others set their own.
    const tChangemodes mode = t.Choice == tDifferChoice::Cancel ? before.changemode : t.Mode;
    const int connectMode = t.Choice == tDifferChoice::Cancel ? before.connectmode : t.ConnectMode;
    // Read after ChangeRule saved, so a difference later can only come from GoOnline.
    const QByteArray fileBefore = SettingsFile();
    ASSERT_FALSE(fileBefore.isEmpty());

    QStringList areaTips, areaTexts;
    QList<bool> enabled;
    // On the clicked path the real dialog is shown: the callback records each area's tooltip (its
    // key) and text (its display name) and the three transfer buttons' enabled state, then presses
    // the download button.
    if (t.Click) {
        WhenModalShown<TfrmDLGDifferSettings>([&](TfrmDLGDifferSettings* _dlg) {
            auto* list = Ctl<QListWidget>(_dlg, "lstAreas");
            for (int i = 0; i < list->count(); ++i) {
                areaTips << list->item(i)->toolTip();
                areaTexts << list->item(i)->text();
            }
            for (const char* b : {"btnTransferOff2Online", "btnTransferOn2Offline", "btnTransferStayOnline"})
                enabled << Ctl<QPushButton>(_dlg, b)->isEnabled();
            Ctl<QPushButton>(_dlg, "btnTransferOn2Offline")->click();
        });
    } else {
        TfrmDLGDifferSettings::QueueAnswer(t.Choice);
    }
    // The flash answer is queued before the final Ok because the queue answers the messages in the
    // order they are shown: the question first, then its result.
    if (t.Flash != mrNone)
        TfrmMessage::QueueAnswer(t.Flash);
    TfrmMessage::QueueAnswer(mrOk);

    GoOnline();

    // The question: the changed area offered with every choice of the admin.
    if (t.Click) {
        EXPECT_TRUE(areaTips.contains(S("Packetfilter.WAN2LAN"))) << areaTips.join(S(",")).toStdString();
        EXPECT_TRUE(areaTexts.contains(S("Packet filter WAN > LAN"))) << areaTexts.join(S(",")).toStdString();
        EXPECT_EQ(enabled, (QList<bool>{true, true, true}));
    } else {
        // On the queued path the dialog records exactly one call, with the changed areas and the
        // allowed choices it was given.
        ASSERT_EQ(TfrmDLGDifferSettings::Calls().size(), 1);
        const TfrmDLGDifferSettings::tCall& call = TfrmDLGDifferSettings::Calls().first();
        EXPECT_TRUE(call.Areas.contains(S("Packetfilter.WAN2LAN"))) << call.Areas.join(S(",")).toStdString();
        EXPECT_EQ(call.Allowed, kAllChoices);
    }
    EXPECT_EQ(Session().Report().Choice, t.Choice);

    const tSetSystem& s = settings.System;
    EXPECT_EQ(Session().IsConnected(), t.Online);
    EXPECT_EQ(s.LiveSettings.connected, t.Online);
    EXPECT_EQ(s.LiveSettings.changemode, mode);
    EXPECT_EQ(s.LiveSettings.connectmode, connectMode);
    EXPECT_EQ(HasRule(s), t.ProjectRule);
    EXPECT_EQ(HasRule(Project().OnlineSettings.System), t.CopyRule);
    EXPECT_EQ(Messages(), t.Shown) << Shown();
    if (t.Flash != mrNone) {
        ASSERT_FALSE(TfrmMessage::Calls().isEmpty());
        EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtConfirmation);
        EXPECT_EQ(Session().Report().FlashWritten, t.Flash == mrYes);
    }

    // The device itself: its running and its startup configuration.
    tSettings device;
    // ReadRunning reads the device's running configuration and DeviceStartup its startup
    // configuration, the one that survives a reboot; the rule's address as text is enough to find
    // it there.
    ASSERT_TRUE(ReadRunning(device));
    EXPECT_EQ(HasRule(device.System), t.DeviceRule);
    EXPECT_EQ(DeviceStartup().contains(kRuleDst), t.FlashRule);

    // The project's files.
    const QByteArray fileAfter = SettingsFile();
    EXPECT_EQ(fileAfter != fileBefore, t.FileWritten);
    if (t.FileWritten) {
        tSettings onDisk;
        // When the files were written they hold the device's settings, so the rule must be absent
        // on disk.
        ASSERT_EQ(store.LoadSettingsFromFile(Projects(), S("p1"), onDisk, S("settings.cfg")), 1);
        EXPECT_FALSE(HasRule(onDisk.System));
        EXPECT_TRUE(Session().Report().Saved);
    }
    // Serialized is checked both in memory and in local.cfg; only Upload and Download set it to
    // "yes".
    EXPECT_EQ(s.LocalSettings.ConnectSets.Serialized.value, t.Serialized ? S("yes") : S("no"));
    EXPECT_EQ(data.ReadFile(S("projects/p1/local.cfg")).contains("serialized yes"), t.Serialized);
}

// The test names come from the Name field, so each name must be a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Choices, MainOnlineDifferChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const ::testing::TestParamInfo<tChoiceCase>& _info) {
                             return std::string(_info.param.Name);
                         });

} // namespace

// ---- the rights of the difference question -----------------------------------------------------------

TEST_F(MainOnlineDiffer, ViewerIsNotOfferedTheUploadAndCannotForceIt)
{
    // The device's viewer account is off by factory default; here it logs in with its password.
    {
        // A separate session enables the viewer account with password login on the device through
        // WriteOnline, then disconnects before the window logs in.
        tSSHFunc ssh;
        tSSHSender sender{&ssh}; // what the online writes talk to
        ASSERT_EQ(Login(ssh, *s_dev), cConnectOK);
        tSettings device;
        ASSERT_TRUE(ReadDevice(ssh, device));
        tSetSystem wanted = device.System;
        wanted.Users.values.viewer.enabled.value = S("on");
        wanted.Users.values.viewer.authmethod.value = S("pw");
        ASSERT_EQ(WriteOnline(S("Users"), wanted, &sender, &device), cWriteOnlineOK);
        ssh.DisConnect();
    }
    // Opened counts project opens: 2 is the fixture's own open plus this one as viewer.
    w->Projects()->OpenAndExpandContainer(S("p1"), S("viewer"), 1, S("secret12"));
    ASSERT_EQ(w->Opened, 2);
    ASSERT_EQ(Project().Settings.System.LiveSettings.user, S("viewer"));
    // The project takes the same Users values that were just written to the device.
    Project().Settings.System.Users.values.viewer.enabled.value = S("on");
    Project().Settings.System.Users.values.viewer.authmethod.value = S("pw");
    ChangeRule();

    // The real dialog: upload cannot be pressed.
    QList<bool> enabled;
    // A disabled QPushButton ignores click(), so the upload press does nothing and the following
    // Cancel is what closes the dialog.
    WhenModalShown<TfrmDLGDifferSettings>([&](TfrmDLGDifferSettings* _dlg) {
        for (const char* b : {"btnTransferOff2Online", "btnTransferOn2Offline", "btnTransferStayOnline"})
            enabled << Ctl<QPushButton>(_dlg, b)->isEnabled();
        Ctl<QPushButton>(_dlg, "btnTransferOff2Online")->click();
        Ctl<QPushButton>(_dlg, "btnCancel")->click();
    });
    GoOnline(nullptr, S("viewer"));
    EXPECT_EQ(enabled, (QList<bool>{false, true, true}));
    EXPECT_EQ(Session().Report().Choice, tDifferChoice::Cancel);
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_TRUE(Messages().isEmpty()) << Shown();

    // An upload answered anyway is refused and closes the connection; nothing reached the device.
    TfrmDLGDifferSettings::QueueAnswer(tDifferChoice::Upload);
    TfrmMessage::QueueAnswer(mrOk);
    GoOnline(nullptr, S("viewer"));
    ASSERT_EQ(TfrmDLGDifferSettings::Calls().size(), 1);
    EXPECT_EQ(TfrmDLGDifferSettings::Calls().first().Allowed,
              (QList<tDifferChoice>{tDifferChoice::Download, tDifferChoice::StayOnline}));
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_FALSE(Project().Settings.System.LiveSettings.connected);
    EXPECT_EQ(Messages(), QStringList{S("Your User may not take this choice. The connection was closed.")});
    // The rule stays in the project and never reaches the device's running configuration.
    EXPECT_TRUE(HasRule(Project().Settings.System));
    tSettings device;
    ASSERT_TRUE(ReadRunning(device));
    EXPECT_FALSE(HasRule(device.System));
}

// ---- host key and refused login -----------------------------------------------------------------------

TEST_F(MainOnlineDiffer, ChangedHostKeyIsTrustedOnlyWhenTheUserSaysSo)
{
    struct tCase
    {
        const char* Name;
        int Answer;
        bool Online;
    };
    // A made-up fingerprint that the device cannot present, so every login sees a changed key.
    const QString known = S("SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    const tCase cases[] = {{"no", mrNo, false}, {"yes", mrYes, true}};
    for (const tCase& t : cases) {
        SCOPED_TRACE(t.Name);
        // Rewritten on each pass because the "yes" case overwrites the file with the presented
        // key.
        data.WriteFile(S("projects/p1/hostkey.txt"), known.toUtf8() + "\n");
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(t.Answer);
        // The second Ok answers the error shown after a refused key; in the "yes" case it remains
        // unused and is cleared at the end of the pass.
        TfrmMessage::QueueAnswer(mrOk);
        GoOnline();

        const tSessionReport& r = Session().Report();
        const QString presented = r.PresentedHostKey;
        EXPECT_FALSE(presented.isEmpty());
        EXPECT_NE(presented, known);
        EXPECT_EQ(r.KnownHostKey, known);
        EXPECT_EQ(Session().IsConnected(), t.Online);
        ASSERT_FALSE(TfrmMessage::Calls().isEmpty());
        const TfrmMessage::tCall& q = TfrmMessage::Calls().first();
        EXPECT_EQ(q.Message,
                  S("The Device presents another host key than the one known for this Project.\r\n\r\n"
                    "Known key: %1\r\nPresented key: %2\r\n\r\nThis happens when the Device was "
                    "replaced or reset; otherwise someone may be listening in on the connection. "
                    "Do you trust the presented key from now on?")
                      .arg(known, presented));
        EXPECT_EQ(q.DlgType, mtWarning);
        EXPECT_EQ(q.DlgButtons, mbYesNo);
        EXPECT_EQ(q.DefaultButton, mbNo);
        if (t.Online) {
            EXPECT_EQ(TfrmMessage::Calls().size(), 1) << Shown();
            EXPECT_EQ(FirstLine(data.ReadFile(S("projects/p1/hostkey.txt"))), presented);
            // Trusting the key leads to a second login attempt, which succeeds with the newly
            // pinned key; refusing stops after the first.
            EXPECT_EQ(r.ConnectAttempts, 2);
        } else {
            ASSERT_EQ(TfrmMessage::Calls().size(), 2) << Shown();
            EXPECT_EQ(TfrmMessage::Calls().at(1).Message,
                      S("The Device presents another host key than the one known for this Project.\r\n"
                        "Known key: %1\r\nPresented key: %2\r\n\r\nThe connection was not made.")
                          .arg(known, presented));
            EXPECT_EQ(TfrmMessage::Calls().at(1).DlgType, mtError);
            EXPECT_EQ(FirstLine(data.ReadFile(S("projects/p1/hostkey.txt"))), known);
            EXPECT_EQ(r.ConnectAttempts, 1);
        }
        TfrmMessage::ClearQueue();
    }
}

TEST_F(MainOnlineDiffer, HostKeyThatCannotBePinnedStopsTheLogin)
{
    // A folder where the file should be: the key can be neither read nor written.
    ASSERT_TRUE(QDir().mkpath(ProjectFolder() + S("/hostkey.txt")));
    TfrmMessage::QueueAnswer(mrOk);
    GoOnline();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_FALSE(IsProjectConnected(store, S("p1")));
    EXPECT_EQ(Session().Report().ConnectCode, cConnectHostKeyNotPinned);
    EXPECT_EQ(Session().Report().ConnectAttempts, 1);
    EXPECT_EQ(Messages(),
              QStringList{S("The host key of the Device cannot be checked: the Project folder cannot "
                            "hold the file hostkey.txt. For your safety the connection was not "
                            "made. Please check the rights of the Project folder: ") +
                          QDir::toNativeSeparators(ProjectFolder())});
    EXPECT_TRUE(w->tbMain->isEnabled());
}

TEST_F(MainOnlineDiffer, DeclinedLoginTellsTheDevicesReason)
{
    // The USB interface admits the viewer only: the device refuses the admin after the password.
    QByteArray startup = s_startup;
    // The device's startup configuration then admits only the viewer on USB; the assert below
    // makes sure the text was really replaced.
    startup.replace("configlevel-usb factoryreset", "configlevel-usb viewer");
    ASSERT_NE(startup, s_startup);
    // Restarts kxdevice with the edited startup configuration.
    ASSERT_TRUE(StartDevice(startup));
    TfrmMessage::QueueAnswer(mrOk);
    GoOnline();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(Session().Report().ConnectCode, cConnectRefused);
    EXPECT_EQ(Session().Report().ConnectAttempts, 1);
    EXPECT_EQ(Messages(),
              QStringList{S("Connect was declined!\r\nYou are not allowed to login. The Configuration "
                            "Access Level does not include your User level.")});
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtError);
}

// ---- opening an online project as another user ------------------------------------------------------

TEST_F(MainOnlineDiffer, ReopeningAnOnlineProjectAsAnotherUserGoesOfflineFirst)
{
    struct tCase
    {
        const char* Name;
        bool Edited;
        QStringList Shown; // answered No each
    };
    const tCase cases[] = {
        {"nothing changed", false, {}},
        {"changed online",
         true,
         {S("This Project has unsaved changes. Do you want to save them before it is opened as User viewer?"),
          S("Your Online Settings have been changed. Do you want to save them onto the FLASH and make them "
            "valid also after Reboot?")}},
    };
    for (const tCase& t : cases) {
        SCOPED_TRACE(t.Name);
        // The previous pass leaves the project open as viewer, so it is reopened as admin before
        // going online.
        if (Project().Settings.System.LiveSettings.user != QLatin1String("admin"))
            w->Projects()->OpenAndExpandContainer(S("p1"), S("admin"), 1, S("secret12"));
        GoOnline();
        ASSERT_TRUE(Session().IsConnected());
        const int opened = w->Opened;
        Project().Settings.System.Device.Status.Changed = t.Edited;
        TfrmMessage::ClearCalls();
        // One No per expected message: No to saving the changes, then No to the flash question, so
        // FlashWritten stays false.
        for (int i = 0; i < t.Shown.size(); ++i)
            TfrmMessage::QueueAnswer(mrNo);

        w->Projects()->OpenAndExpandContainer(S("p1"), S("viewer"), 1, S("secret12"));
        EXPECT_FALSE(Session().IsConnected());
        EXPECT_FALSE(IsProjectConnected(store, S("p1")));
        // The reopen as viewer goes offline first and then opens the project exactly once more.
        EXPECT_EQ(w->Opened, opened + 1);
        EXPECT_EQ(Project().Settings.System.LiveSettings.user, S("viewer"));
        EXPECT_FALSE(Project().Settings.System.LiveSettings.connected);
        EXPECT_EQ(Messages(), t.Shown) << Shown();
        EXPECT_FALSE(Session().Report().FlashWritten);
        TfrmMessage::ClearQueue();
    }
}
