// Device › Firmware update against kxdevice on the loopback address: the window's update over HTTP
// and over TFTP shows the device's last step and the full bar, asks before and about the reboot,
// and the main window leaves the rebooted device, which then reports the new version; a busy
// diagnostic page refuses the update before anything is asked. After a login with a newer local
// image that the update server confirms, the update is offered: No stays online with the device
// as it is, Yes opens the firmware window.
#include "../support/kx_gui_support.h"
#include "../support/kx_update_server.h"
#include "dialogs/u_dlg_firmware.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_new_version.h"
#include "project/u_projectsession.h"
#include "shell/u_updatescontroller.h"
#include "support/kx_main_online.h"
#include "updates/u_fwversion.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class MainFirmware : public tMainOnlineTest<TfrmMainOnline>
{
protected:
    void PutImage(const QString& _name) { data.WriteFile(S("updates/") + _name, QByteArray(100000, 'i')); }
    // The firmware window, once it is up, updates the device and reboots it, and is closed.
    static void UpdateAndRebootWhenShown()
    {
        WhenModalShown<TFrm_fw_update>([](TFrm_fw_update* _dlg) {
            TfrmMessage::QueueAnswer(mrYes); // update
            TfrmMessage::QueueAnswer(mrYes); // reboot
            Ctl<QPushButton>(_dlg, "btnUpdateDevice")->click();
            Ctl<QPushButton>(_dlg, "btnOK")->click();
        });
    }
    // The version a fresh login reports.
    static QString DeviceVersion()
    {
        tSSHFunc ssh;
        if (Login(ssh, *s_dev) != cConnectOK)
            return QString();
        const QString v = ssh.ConnectedDeviceVersion;
        ssh.DisConnect();
        return v;
    }
    struct tSeen
    {
        QString Status;
        int Progress = -1;
        int Maximum = -1;
    };
    // Runs Device › Firmware update; _steps works the modal window, then it is closed with OK.
    tSeen RunFirmwareWindow()
    {
        tSeen seen;
        WhenModalShown<TFrm_fw_update>([&seen](TFrm_fw_update* _dlg) {
            Ctl<QPushButton>(_dlg, "btnUpdateDevice")->click();
            seen.Status = Ctl<QLabel>(_dlg, "lblStatusupdate")->text();
            seen.Progress = Ctl<QProgressBar>(_dlg, "pgbUpdate")->value();
            seen.Maximum = Ctl<QProgressBar>(_dlg, "pgbUpdate")->maximum();
            Ctl<QPushButton>(_dlg, "btnOK")->click();
        });
        QAction* entry = Ctl<QAction>(w.get(), "mITDevice_FirmwareUpdate");
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        return seen;
    }
};

} // namespace

TEST_F(MainFirmware, UpdatesTheDeviceOverHttpAndTftpAndLeavesItAfterTheReboot)
{
    // Port 69 needs a privilege the tests may not have: TFTP takes a free port here.
    w->Updates()->PrepareFirmwareWindow = [](TFrm_fw_update& _dlg) {
        _dlg.TftpPort = 0;
    };
    struct tCase
    {
        const char* Name;
        int Method;
        const char* Image;
        const char* Version;
    };
    const std::vector<tCase> cases = {
        {"http", -1, "1-5-0-fwkx.swu", "1.5.0"},
        {"tftp", 0, "1-6-0-fwkx.swu", "1.6.0"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmMessage::ClearCalls();
        GoOnline();
        ASSERT_TRUE(Session().IsConnected());
        PutImage(S(c.Image));
        store.PrgSettings.FWUpdateMethod = c.Method;
        TfrmMessage::QueueAnswer(mrYes); // update
        TfrmMessage::QueueAnswer(mrYes); // reboot
        const tSeen seen = RunFirmwareWindow();
        TfrmMessage::ClearQueue();
        EXPECT_EQ(seen.Status, S("Step 4 of 4: Update successful completed!"));
        EXPECT_EQ(seen.Maximum, 120);
        EXPECT_EQ(seen.Progress, 120);
        const QStringList shown = Messages();
        ASSERT_GE(shown.size(), 2) << Shown();
        EXPECT_TRUE(shown.at(0).startsWith(S("Do you really want to update your Device?"))) << Shown();
        EXPECT_TRUE(shown.at(1).startsWith(S("The Firmware is successfully installed."))) << Shown();
        // Rebooted: the main window left the device.
        EXPECT_FALSE(Session().IsConnected());
        EXPECT_EQ(DeviceVersion(), S(c.Version));
    }
}

TEST_F(MainFirmware, ABusyDiagnosticPageRefusesTheUpdate)
{
    GoOnline();
    PutImage(S("1-7-0-fwkx.swu"));
    const QString before = DeviceVersion();
    w->Updates()->DiagnosticBusy = [] {
        return true;
    };
    TfrmMessage::QueueAnswer(mrOk);
    RunFirmwareWindow();
    EXPECT_EQ(Messages(),
              QStringList{S("There is another Process running, like the diagnostic page. Please change "
                            "your menu selection to other than diagnostic and try again to update the "
                            "firmware.")});
    EXPECT_TRUE(Session().IsConnected());
    EXPECT_EQ(DeviceVersion(), before);
}

TEST_F(MainFirmware, ANewerImageIsOfferedAfterGoingOnline)
{
    UpdateServerProcess server;
    ASSERT_TRUE(server.Start());
    store.PrgSettings.FWUpdateMethod = -1;
    // The device keeps the version earlier tests installed: the images are newer than that.
    const QString now = DeviceVersion();
    const tFWVersion start = GetVersionFromName(now);
    const auto version = [&](int _releasesOn) {
        return S("%1.%2.0").arg(start.Main).arg(start.Release + _releasesOn);
    };
    struct tCase
    {
        const char* Name;
        bool Yes;
        QString Device; // the version the device runs before
        QString Offered;
        QString After;
    };
    // Yes first: the window's poll of the round without a window would otherwise stay and could
    // catch the next round's window.
    const std::vector<tCase> cases = {
        {"yes", true, now, version(1), version(1)},
        {"no", false, version(1), version(2), version(1)},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(DeviceVersion(), c.Device);
        // The server confirms the newer version to the device's version on the beta channel.
        ASSERT_TRUE(server.Reply(
            c.Device, UpdateServerProcess::NewerReply(c.Offered, server.Url(S("/files/x")), "abc"), true));
        PutImage(GetVersionFromName(c.Offered).DashText() + S("-fwkx.swu"));
        Tfrm_dlg_new_version::ClearCalls();
        Tfrm_dlg_new_version::QueueAnswer(c.Yes);
        TfrmMessage::ClearCalls();
        // Shared with the poll, which outlives the round when no window comes.
        struct tWindow
        {
            int Shown = 0;
            QString Computer, Device;
        };
        const auto seen = std::make_shared<tWindow>();
        WhenModalShown<TFrm_fw_update>([seen](TFrm_fw_update* _dlg) {
            ++seen->Shown;
            seen->Computer = Ctl<QLabel>(_dlg, "lblVersionComputer")->text();
            seen->Device = Ctl<QLabel>(_dlg, "lblVersionDevice")->text();
            TfrmMessage::QueueAnswer(mrYes); // update
            TfrmMessage::QueueAnswer(mrYes); // reboot
            Ctl<QPushButton>(_dlg, "btnUpdateDevice")->click();
            Ctl<QPushButton>(_dlg, "btnOK")->click();
        });
        GoOnline();
        TfrmMessage::ClearQueue();
        Tfrm_dlg_new_version::ClearQueue();
        ASSERT_EQ(Tfrm_dlg_new_version::Calls().size(), 1);
        const QString offer = Tfrm_dlg_new_version::Calls().first();
        EXPECT_TRUE(offer.contains(S("Your Device has an old Firmware version."))) << offer.toStdString();
        EXPECT_TRUE(offer.contains(S("New Version: ") + c.Offered)) << offer.toStdString();
        EXPECT_TRUE(offer.contains(S("Device Version: ") + c.Device)) << offer.toStdString();
        if (c.Yes) {
            EXPECT_EQ(seen->Shown, 1);
            EXPECT_EQ(seen->Computer, c.Offered);
            EXPECT_EQ(seen->Device, c.Device);
            // The update took the device over and rebooted it: the main window left it.
            EXPECT_FALSE(Session().IsConnected()) << Shown();
        } else {
            EXPECT_EQ(seen->Shown, 0);
            EXPECT_TRUE(Session().IsConnected()) << Shown();
            GoOffline();
        }
        EXPECT_EQ(DeviceVersion(), c.After);
    }
}

namespace {

// A server that confirms a firmware one release newer than the device runs, and that image in the
// updates folder: the offer comes after every login. The newer version, dotted.
QString OfferNewerFirmware(UpdateServerProcess& _server, const QString& _deviceVersion,
                           const std::function<void(const QString&)>& _putImage)
{
    const tFWVersion start = GetVersionFromName(_deviceVersion);
    const QString offered = S("%1.%2.0").arg(start.Main).arg(start.Release + 1);
    EXPECT_TRUE(_server.Reply(
        _deviceVersion, UpdateServerProcess::NewerReply(offered, _server.Url(S("/files/x")), "abc"), true));
    _putImage(GetVersionFromName(offered).DashText() + S("-fwkx.swu"));
    return offered;
}

} // namespace

// Upload and Download of a project that is not connected log in as going online does:
// through the connect dialog, with the offer of a newer firmware; the connection made for them is
// closed again.
TEST_F(MainFirmware, OperationsThatLogInShowTheConnectDialogAndTheFirmwareOffer)
{
    UpdateServerProcess server;
    ASSERT_TRUE(server.Start());
    OfferNewerFirmware(server, DeviceVersion(), [this](const QString& _n) { PutImage(_n); });
    // The project holds a rule more than the device: the upload has something to send.
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    struct tCase
    {
        const char* Name;
        const char* Action;
        QList<int> Answers;
        QString Last; // the last message begins with it
    };
    const std::vector<tCase> cases = {
        {"upload",
         "tbtnUpload",
         {mrYes, mrNo},
         S("Your Project Settings has been successfully uploaded to the RAM.")},
        {"download", "tbtnDownload", {mrYes, mrOk}, S("No Download necessary.")},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(Session().IsConnected());
        TfrmMessage::ClearCalls();
        for (int a : c.Answers)
            TfrmMessage::QueueAnswer(a);
        Tfrm_dlg_new_version::ClearCalls();
        Tfrm_dlg_new_version::QueueAnswer(false); // no update now
        bool dialogShown = false;
        TfrmDLGConnect* connect = w->frmDLGConnect;
        WhenShown(connect, [connect, &dialogShown] {
            dialogShown = true;
            Ctl<QPushButton>(connect, "btnOK")->click();
        });
        AnswerPasswordPrompt();
        Ctl<QAction>(w.get(), c.Action)->trigger();
        TfrmMessage::ClearQueue();
        Tfrm_dlg_new_version::ClearQueue();
        EXPECT_TRUE(dialogShown) << Shown();
        ASSERT_EQ(Tfrm_dlg_new_version::Calls().size(), 1);
        EXPECT_TRUE(
            Tfrm_dlg_new_version::Calls().first().contains(S("Your Device has an old Firmware version.")));
        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_TRUE(Messages().last().startsWith(c.Last)) << Shown();
        EXPECT_FALSE(Session().IsConnected());
    }
}

// The firmware offer comes right after the login, before the device is read or compared: an
// update that takes the device over leaves the project as it was, not holding the device's
// settings of an online-only session that nothing reads back.
TEST_F(MainFirmware, TheFirmwareOfferComesBeforeTheDifferenceQuestion)
{
    UpdateServerProcess server;
    ASSERT_TRUE(server.Start());
    store.PrgSettings.FWUpdateMethod = -1;
    const QString offered =
        OfferNewerFirmware(server, DeviceVersion(), [this](const QString& _n) { PutImage(_n); });
    // The project's files hold a rule the device lacks.
    tSettings& settings = Project().Settings;
    settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    ASSERT_EQ(store.SaveSettingsToFile(data.Path() + S("/projects"), S("p1"), settings), 1);
    QFile file(ProjectFolder() + S("/settings.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    w->Answer = tDifferChoice::StayOnline;
    Tfrm_dlg_new_version::ClearCalls();
    Tfrm_dlg_new_version::QueueAnswer(true);
    UpdateAndRebootWhenShown();
    GoOnline();
    TfrmMessage::ClearQueue();
    Tfrm_dlg_new_version::ClearQueue();
    EXPECT_EQ(Tfrm_dlg_new_version::Calls().size(), 1);
    EXPECT_EQ(w->DifferAsked, 0);
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(DeviceVersion(), offered);
    // The project still holds its own rules, and so do its files.
    EXPECT_EQ(settings.System.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}

// Without an image the update says so at once, not after asking to wait 120 seconds.
TEST_F(MainFirmware, WithoutAnImageTheUpdateSaysSoBeforeItsWarning)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    TfrmMessage::QueueAnswer(mrOk);
    TfrmMessage::QueueAnswer(mrNo);
    RunFirmwareWindow();
    EXPECT_EQ(Messages(),
              QStringList{S("There is no Firmware file on this Computer. Please check for a newer "
                            "Version or load a Firmware file first.")});
    EXPECT_TRUE(Session().IsConnected());
}

// After the reboot into the new firmware the window shows the device offline while the firmware
// window is still open, and leaving asks nothing about the flash of the rebooting device.
TEST_F(MainFirmware, AfterTheFirmwareRebootTheProjectIsOfflineAtOnceWithoutAFlashQuestion)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    const tFWVersion now = GetVersionFromName(DeviceVersion());
    PutImage(S("%1-%2-0-fwkx.swu").arg(now.Main).arg(now.Release + 1));
    // An edit went to the device and is not in its flash.
    Project().Settings.System.Device.Status.Changed = true;
    TfrmMessage::QueueAnswer(mrYes); // update
    TfrmMessage::QueueAnswer(mrYes); // reboot
    TfrmMessage::QueueAnswer(mrNo);  // a flash question, if one came
    bool offlineWhileOpen = false;
    WhenModalShown<TFrm_fw_update>([&](TFrm_fw_update* _dlg) {
        Ctl<QPushButton>(_dlg, "btnUpdateDevice")->click();
        offlineWhileOpen = WaitFor([&] { return !Ctl<QAction>(w.get(), "tbtnConnect")->isChecked(); });
        Ctl<QPushButton>(_dlg, "btnOK")->click();
    });
    Ctl<QAction>(w.get(), "mITDevice_FirmwareUpdate")->trigger();
    TfrmMessage::ClearQueue();
    EXPECT_TRUE(offlineWhileOpen);
    EXPECT_FALSE(Session().IsConnected());
    for (const QString& m : Messages())
        EXPECT_FALSE(m.startsWith(S("Your Online Settings have been changed."))) << Shown();
    Project().Settings.System.Device.Status.Changed = false;
}
