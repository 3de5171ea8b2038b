// Device › Firmware update against kxdevice on the loopback address: the window's update over HTTP
// and over TFTP shows the device's last step and the full bar, asks before and about the reboot,
// and the main window leaves the rebooted device, which then reports the new version; a busy
// diagnostic page refuses the update before anything is asked. After a login with a newer local
// image that the update server confirms, the update is offered: No stays online with the device
// as it is, Yes opens the firmware window.
#include "../e2e/support/kx_update_server.h"
#include "dialogs/u_dlg_firmware.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_new_version.h"
#include "project/u_projectsession.h"
#include "support/kx_gui_support.h"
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
    w->PrepareFirmwareWindow = [](TFrm_fw_update& _dlg) {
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
    w->DiagnosticBusy = [] {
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
