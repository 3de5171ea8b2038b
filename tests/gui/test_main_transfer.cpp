// The main window's upload, download and reboot against kxdevice on the loopback address: the
// confirmation, the login when the project is offline, the messages after, and that the device or
// the project really changed.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_pw_prompt.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_transfercontroller.h"
#include "store/u_container.h"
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
    // Starts an upload the way the toolbar button does. The login answer is prepared before the
    // trigger, so it is in place if the upload asks for a login while the project is offline; the
    // checks that follow show that the upload's dialogs have all run by the time trigger()
    // returns.
    void Upload()
    {
        AnswerLogin();
        Ctl<QAction>(w.get(), "tbtnUpload")->trigger();
    }
    // Reads the rule count of the WAN-to-LAN filter that the device is running now, not the count
    // in the project. A failed read is recorded with EXPECT_TRUE rather than ASSERT_TRUE because
    // gtest's fatal assertions only compile in functions returning void; the count is then taken
    // from whatever running holds.
    int DeviceRules()
    {
        tSettings running;
        EXPECT_TRUE(ReadRunning(running));
        return running.System.Packetfilter.WAN2LAN.RuleCount();
    }
};

// The upload question is compared in full, so any change to its wording in the window fails both
// uploads of the first test.
const QString kUploadQuestion =
    S("Do you really want to Upload the Project Settings into your Device? (This will "
      "overwrite your Device Settings!)");

} // namespace

// The project gets one rule more than the device. After the upload the device reports the base
// count plus one, for example 4 when the base holds 3.
TEST_F(MainTransfer, UploadOfAChangedRuleReachesTheDeviceAndLeavesAgain)
{
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    // Answers are used in the order the dialogs appear: yes to the upload question, then no to
    // writing the flash.
    TfrmMessage::QueueAnswer(mrYes); // upload?
    TfrmMessage::QueueAnswer(mrNo);  // flash?
    Upload();
    // Shown() is streamed into the failure output, so a mismatch prints every dialog that came up.
    EXPECT_EQ(Messages().value(0), kUploadQuestion) << Shown();
    EXPECT_TRUE(
        Messages().value(1).startsWith(S("Your Project Settings has been successfully uploaded to the RAM.")))
        << Shown();
    // Exactly two dialogs: a third would mean an extra question or an error after the RAM upload.
    EXPECT_EQ(Messages().size(), 2) << Shown();
    // The rule reached the running device even though the flash question was answered no.
    EXPECT_EQ(DeviceRules(), s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
    // The connection the upload opened is closed again; the window is given back.
    EXPECT_FALSE(Session().IsConnected());
    // The toolbar is enabled again, so the upload released the window it had disabled while it
    // ran.
    EXPECT_TRUE(w->tbMain->isEnabled());

    // Now the device holds the project: nothing to send.
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    // mrOk answers the information message that comes after the question.
    TfrmMessage::QueueAnswer(mrOk);
    Upload();
    EXPECT_EQ(Messages(),
              (QStringList{kUploadQuestion, S("No Upload necessary. Your Project Settings are equal to "
                                              "your Online Device Settings.")}));
}

// The device is restarted with the option "--reject-line" "1", so it refuses part of the upload;
// the error message must quote both the failed command and the device's reply.
TEST_F(MainTransfer, RejectedUploadLineIsNamedWithTheDevicesReply)
{
    // After the restart the device may listen on another port, so the project's port is set to the
    // one the new device reports.
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
    Project().Settings.System.LocalSettings.ConnectSets.Port.value = s_dev->PortText();
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    Project().Settings.System.Device.Description.value = S("Line B");
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    Upload();
    const tSessionReport& report = Session().Report();
    // A non-empty FailedCommand is required; otherwise the ">>" check below would pass on the
    // marker alone.
    ASSERT_FALSE(report.FailedCommand.isEmpty());
    EXPECT_TRUE(report.DeviceReply.contains(S("line rejected"))) << report.DeviceReply.toStdString();
    // Exactly two dialogs: the upload question and the error.
    ASSERT_EQ(TfrmMessage::Calls().size(), 2) << Shown();
    const TfrmMessage::tCall& failure = TfrmMessage::Calls().at(1);
    // The failure is shown as an error dialog, not as information.
    EXPECT_EQ(failure.DlgType, mtError);
    EXPECT_TRUE(failure.Message.startsWith(S("The Upload failed while sending the Command: "))) << Shown();
    EXPECT_TRUE(failure.Message.contains(S(">>") + report.FailedCommand)) << Shown();
    EXPECT_TRUE(failure.Message.contains(S(">>") + report.DeviceReply)) << Shown();
    EXPECT_TRUE(failure.Message.contains(S("Please reboot your Device"))) << Shown();
    // The connection is closed even after a failed upload.
    EXPECT_FALSE(Session().IsConnected());
    // The device is started again from its normal start-up state, without the rejecting option, so
    // the tests that follow find an ordinary device.
    ASSERT_TRUE(StartDevice(s_startup));
}

// The project has one rule more than the device; after the download it has the device's count
// again.
TEST_F(MainTransfer, DownloadTakesTheDevicesSettings)
{
    tSetSystem& s = Project().Settings.System;
    s.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    // Three answers in dialog order: yes to the download, no to saving, and OK to the closing
    // information.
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
    // s refers into the project's settings, so this reads the project as the download left it.
    EXPECT_EQ(s.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount());
    // The state before stays as the snapshot a view's Cancel returns to.
    EXPECT_EQ(Project().Settings.Backup.Packetfilter.WAN2LAN.RuleCount(),
              s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
    // Like the upload, the download closes the connection it opened.
    EXPECT_FALSE(Session().IsConnected());
}

// The project is marked as changed while online, so the reboot first asks whether to write the
// flash and then reports that the write succeeded.
TEST_F(MainTransfer, RebootAsksAboutTheFlashBeforeTheDeviceGoesDown)
{
    // GoOnline leaves the session connected, unlike the upload and download, which disconnect when
    // they finish.
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    // An edit went to the device and is not in its flash.
    Project().Settings.System.Device.Status.Changed = true;
    // Clearing the calls keeps any dialogs from going online out of the four messages compared
    // below.
    TfrmMessage::ClearCalls();
    // Four answers for four dialogs: two questions answered yes, then OK to the two information
    // messages.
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
    // The reboot ends the connection and gives the toolbar back.
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_TRUE(w->tbMain->isEnabled());
}

// The project's files hold one rule more than the device. Staying online shows the device's
// settings, and the reboot must bring the file state back into the project.
TEST_F(MainTransfer, RebootOfAnOnlineOnlySessionRestoresTheProjectFromItsFiles)
{
    // The project's files hold one rule more than the device.
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    // SaveSettingsToFile returns 1 on success, as asserted here; the project's files then hold
    // base+1 rules.
    ASSERT_EQ(store.SaveSettingsToFile(data.Path() + S("/projects"), S("p1"), Project().Settings), 1);
    // With StayOnline chosen, the project shows the device's settings, as the assert after
    // GoOnline confirms with the base count.
    w->Answer = tDifferChoice::StayOnline;
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    ASSERT_EQ(Project().Settings.System.Packetfilter.WAN2LAN.RuleCount(),
              s_base->Packetfilter.WAN2LAN.RuleCount());
    TfrmMessage::ClearCalls();
    // The first answer (the reboot question) is yes and every later one is no. Four are queued to
    // cover however many questions follow.
    for (int i = 0; i < 4; ++i)
        TfrmMessage::QueueAnswer(i == 0 ? mrYes : mrNo);
    w->mITDevice_RebootClick();
    // Unused answers are dropped so they cannot answer a dialog later in the test.
    TfrmMessage::ClearQueue();
    EXPECT_TRUE(Messages().contains(S("The Device is rebooting now! You are getting disconnected now...")))
        << Shown();
    // The restore notice must be the last message, after the disconnect notice.
    EXPECT_EQ(Messages().last(),
              S("Your Session was only Online. Your Project settings will be restored from file"))
        << Shown();
    EXPECT_FALSE(Session().IsConnected());
    // The project reads base+1 again: the count that was saved to the files.
    EXPECT_EQ(Project().Settings.System.Packetfilter.WAN2LAN.RuleCount(),
              s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
}

// Discarding every edit while online asks first; the device gets the saved state back without its
// flash being written before, and the flash changes only on yes.
TEST_F(MainTransfer, DiscardAllWhileOnlineNeverFlashesTheDiscardedEdit)
{
    // The project is saved before any edit, so the files hold the base rules that the discard
    // reads back.
    ASSERT_EQ(store.SaveSettingsToFile(data.Path() + S("/projects"), S("p1"), Project().Settings), 1);
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    // An edit made online: the device runs it.
    tSetSystem& s = Project().Settings.System;
    s.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    // The Changed flag marks the area for ApplyArea, which must report Written and leave the
    // device running base+1 rules.
    s.Packetfilter.WAN2LAN.Status.Changed = true;
    ASSERT_EQ(Session().ApplyArea(S("Packetfilter.WAN2LAN")), tApplyResult::Written);
    ASSERT_EQ(DeviceRules(), s_base->Packetfilter.WAN2LAN.RuleCount() + 1);
    const int idx = store.GetContainerIdxByName(S("p1"));
    // The window is told about the change the way a view would report it.
    w->CallBackSettingsChanged(idx, tActionChanges{cUpdatePanelStatus}, QString());
    // The device's flash before the discard; comparing it later shows whether the flash was
    // written.
    const QByteArray startup = DeviceStartup();

    // No keeps everything.
    TfrmMessage::ClearCalls();
    // Answering no leaves the project, and with it the device, at base+1 rules.
    TfrmMessage::QueueAnswer(mrNo);
    Ctl<QAction>(w.get(), "tbtnDeleteDeviceSettings")->trigger();
    EXPECT_EQ(
        Messages(),
        QStringList{S("Do you really want to discard all your changes? Your Project Settings are read "
                      "back from the Project files and uploaded to the Device, which runs them at once. "
                      "The FLASH of the Device is changed only if you say so afterwards.")});
    EXPECT_EQ(s.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount() + 1);

    TfrmMessage::ClearCalls();
    // Yes to discarding, no to writing the flash.
    TfrmMessage::QueueAnswer(mrYes); // discard?
    TfrmMessage::QueueAnswer(mrNo);  // flash?
    Ctl<QAction>(w.get(), "tbtnDeleteDeviceSettings")->trigger();
    TfrmMessage::ClearQueue();
    ASSERT_EQ(Messages().size(), 2) << Shown();
    EXPECT_TRUE(Messages().value(0).startsWith(S("Do you really want to discard all your changes?")))
        << Shown();
    EXPECT_TRUE(
        Messages().value(1).startsWith(S("Your Project Settings has been successfully uploaded to the RAM.")))
        << Shown();
    // An unchanged start-up state means the flash was not written.
    EXPECT_EQ(DeviceStartup(), startup) << "the flash was written";
    // The device runs the saved project again, so it has the base count.
    EXPECT_EQ(DeviceRules(), s_base->Packetfilter.WAN2LAN.RuleCount());
    EXPECT_EQ(s.Packetfilter.WAN2LAN.RuleCount(), s_base->Packetfilter.WAN2LAN.RuleCount());
    // Unlike an upload started offline, the discard keeps the session connected.
    EXPECT_TRUE(Session().IsConnected());
    // The device's flash still starts it without the discarded rule.
    ASSERT_TRUE(StartDevice(DeviceStartup()));
    EXPECT_EQ(DeviceRules(), s_base->Packetfilter.WAN2LAN.RuleCount());
}

// Online only, the settings shown are the device's: Upload is not offered, and when a caller
// reaches it anyway it is refused and told; the project's files and the device stay as they were.
TEST_F(MainTransfer, UploadInAnOnlineOnlySessionIsRefusedAndKeepsTheProjectFiles)
{
    // The files hold one rule more than the device; their bytes are kept so the refusal can be
    // shown to leave them untouched.
    Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
    ASSERT_EQ(store.SaveSettingsToFile(data.Path() + S("/projects"), S("p1"), Project().Settings), 1);
    QFile file(ProjectFolder() + S("/settings.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray files = file.readAll();
    file.close();
    w->Answer = tDifferChoice::StayOnline;
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    // Both the toolbar button and the menu item for Upload are off in an online-only session.
    EXPECT_FALSE(Ctl<QAction>(w.get(), "tbtnUpload")->isEnabled());
    EXPECT_FALSE(Ctl<QAction>(w.get(), "mITDevice_Upload")->isEnabled());

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    // The controller is called directly, as a caller that reaches Upload anyway; it returns
    // OnlineOnly after one information message.
    EXPECT_EQ(w->Transfers()->UploadToDevice(store.GetContainerIdxByName(S("p1"))),
              tUploadResult::OnlineOnly);
    ASSERT_EQ(Messages().size(), 1) << Shown();
    EXPECT_TRUE(Messages().at(0).startsWith(S("Your Session is only Online"))) << Shown();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The files are byte-for-byte what was saved before going online.
    EXPECT_EQ(file.readAll(), files);
    // Neither the device's flash nor its running rules changed.
    EXPECT_EQ(DeviceStartup(), s_startup);
    EXPECT_EQ(DeviceRules(), s_base->Packetfilter.WAN2LAN.RuleCount());
}

// The window offers a viewer no writing command, and one reached anyway is the session's refusal.
TEST_F(MainTransfer, AViewerIsOfferedNoWritingCommandAndIsToldTheRefusal)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    // The user is changed after going online, and the callback makes the window work out again
    // which actions it offers.
    Project().Settings.System.LiveSettings.user = S("viewer");
    w->CallBackSettingsChanged(store.GetContainerIdxByName(S("p1")), tActionChanges{cUpdatePanelStatus},
                               QString());
    // Upload, factory reset and firmware update are off for a viewer; download and reboot stay on.
    for (const char* name : {"tbtnUpload", "mITDevice_FactoryReset", "mITDevice_FirmwareUpdate"})
        EXPECT_FALSE(Ctl<QAction>(w.get(), name)->isEnabled()) << name;
    for (const char* name : {"tbtnDownload", "mITDevice_Reboot"})
        EXPECT_TRUE(Ctl<QAction>(w.get(), name)->isEnabled()) << name;

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    // Writing the flash directly is refused with NotAllowed and one message, and the flash stays
    // unchanged.
    EXPECT_EQ(w->Transfers()->WriteToFlash(store.GetContainerIdxByName(S("p1"))),
              tMaintenanceResult::NotAllowed);
    EXPECT_EQ(Messages(),
              QStringList{S("Your User is not allowed to do this in this Project. Nothing was sent to "
                            "the Device and nothing was saved.")});
    EXPECT_EQ(DeviceStartup(), s_startup);
}
