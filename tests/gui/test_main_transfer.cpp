// The main window's upload, download and reboot against kxdevice on the loopback address: the
// confirmation, the login when the project is offline, the messages after, and that the device or
// the project really changed.
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_pw_prompt.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "store/u_container.h"
#include "support/kx_gui_support.h"
#include "support/kx_main_online.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class MainTransfer : public tMainOnlineTest<TfrmMainOnline>
{
protected:
    void Upload()
    {
        AnswerLogin();
        Ctl<QAction>(w.get(), "tbtnUpload")->trigger();
    }
    int DeviceRules()
    {
        tSettings running;
        EXPECT_TRUE(ReadRunning(running));
        return running.System.Packetfilter.WAN2LAN.RuleCount();
    }
};

const QString kUploadQuestion =
    S("Do you really want to Upload the Project Settings into your Device? (This will "
      "overwrite your Device Settings!)");

} // namespace

TEST_F(MainTransfer, UploadOfAChangedRuleReachesTheDeviceAndLeavesAgain)
{
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    TfrmMessage::QueueAnswer(mrYes); // upload?
    TfrmMessage::QueueAnswer(mrNo);  // flash?
    Upload();
    EXPECT_EQ(Messages().value(0), kUploadQuestion) << Shown();
    EXPECT_TRUE(
        Messages().value(1).startsWith(S("Your Project Settings has been successfully uploaded to the RAM.")))
        << Shown();
    EXPECT_EQ(Messages().size(), 2) << Shown();
    EXPECT_EQ(DeviceRules(), s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
    // The connection the upload opened is closed again; the window is given back.
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_TRUE(w->tbMain->isEnabled());

    // Now the device holds the project: nothing to send.
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    Upload();
    EXPECT_EQ(Messages(),
              (QStringList{kUploadQuestion, S("No Upload necessary. Your Project Settings are equal to "
                                              "your Online Device Settings.")}));
}

TEST_F(MainTransfer, RejectedUploadLineIsNamedWithTheDevicesReply)
{
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
    Project().Settings.System.LocalSettings.ConnectSets.Port.value = s_dev->PortText();
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    Project().Settings.System.Device.Description.value = S("Line B");
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    Upload();
    const tSessionReport& report = Session().Report();
    ASSERT_FALSE(report.FailedCommand.isEmpty());
    EXPECT_TRUE(report.DeviceReply.contains(S("line rejected"))) << report.DeviceReply.toStdString();
    ASSERT_EQ(TfrmMessage::Calls().size(), 2) << Shown();
    const TfrmMessage::tCall& failure = TfrmMessage::Calls().at(1);
    EXPECT_EQ(failure.DlgType, mtError);
    EXPECT_TRUE(failure.Message.startsWith(S("The Upload failed while sending the Command: "))) << Shown();
    EXPECT_TRUE(failure.Message.contains(S(">>") + report.FailedCommand)) << Shown();
    EXPECT_TRUE(failure.Message.contains(S(">>") + report.DeviceReply)) << Shown();
    EXPECT_TRUE(failure.Message.contains(S("Please reboot your Device"))) << Shown();
    EXPECT_FALSE(Session().IsConnected());
    ASSERT_TRUE(StartDevice(s_startup));
}

TEST_F(MainTransfer, DownloadTakesTheDevicesSettings)
{
    tSetSystem& s = Project().Settings.System;
    s.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    TfrmMessage::QueueAnswer(mrYes); // download?
    TfrmMessage::QueueAnswer(mrNo);  // save?
    TfrmMessage::QueueAnswer(mrOk);
    AnswerLogin();
    Ctl<QAction>(w.get(), "tbtnDownload")->trigger();
    EXPECT_EQ(
        Messages(),
        (QStringList{S("Do you really want to Download the Device Settings into your Project? (This will "
                       "overwrite your Project Settings!)"),
                     S("Do you want to save the Settings?"),
                     S("Your Device Settings has been successfully downloaded and NOT saved.")}));
    EXPECT_EQ(s.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount());
    // The state before stays as the snapshot a view's Cancel returns to.
    EXPECT_EQ(Project().Settings.Backup.Packetfilter.WAN2LAN.RuleCount(),
              s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
    EXPECT_FALSE(Session().IsConnected());
}

TEST_F(MainTransfer, RebootAsksAboutTheFlashBeforeTheDeviceGoesDown)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    // An edit went to the device and is not in its flash.
    Project().Settings.System.Device.Status.Changed = true;
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes); // reboot?
    TfrmMessage::QueueAnswer(mrYes); // flash?
    TfrmMessage::QueueAnswer(mrOk);
    TfrmMessage::QueueAnswer(mrOk);
    w->mITDevice_RebootClick();
    EXPECT_EQ(
        Messages(),
        (QStringList{S("Do you really want to Reboot your Device?"),
                     S("Your Online Settings have been changed. Do you want to save them onto the FLASH and "
                       "make them valid also after Reboot?"),
                     S("Your Settings are successfully saved onto the FLASH!"),
                     S("The Device is rebooting now! You are getting disconnected now...")}));
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_TRUE(w->tbMain->isEnabled());
}

TEST_F(MainTransfer, RebootOfAnOnlineOnlySessionRestoresTheProjectFromItsFiles)
{
    // The project's files hold one rule more than the device.
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    ASSERT_EQ(store.SaveSettingsToFile(data.Path() + S("/projects"), S("p1"), Project().Settings), 1);
    w->Answer = tDifferChoice::StayOnline;
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    ASSERT_EQ(Project().Settings.System.Packetfilter.WAN2LAN.RuleCount(),
              s_base->Packetfilter.WAN2LAN.RuleCount());
    TfrmMessage::ClearCalls();
    for (int i = 0; i < 4; ++i)
        TfrmMessage::QueueAnswer(i == 0 ? mrYes : mrNo);
    w->mITDevice_RebootClick();
    TfrmMessage::ClearQueue();
    EXPECT_TRUE(Messages().contains(S("The Device is rebooting now! You are getting disconnected now...")))
        << Shown();
    EXPECT_EQ(Messages().last(),
              S("Your Session was only Online. Your Project settings will be restored from file"))
        << Shown();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_EQ(Project().Settings.System.Packetfilter.WAN2LAN.RuleCount(),
              s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
}
