// The interfaces view in the main window against kxdevice on the loopback address: the apply gate
// while online, one write per interface, discard written back, a refused write, who may edit while
// connected, and the guard when the page is left with invalid addresses, which Save and Upload
// run as well.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_compare.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"
#include "views/u_cv_network.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_viewregistry.h"
#include "widgets/u_zqipedit.h"

#include <QAction>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class NetworkViewOnline : public tGatewayOnlineTest<TfrmMainOnline>
{
protected:
    void SetUp() override
    {
        tMainOnlineTest<TfrmMainOnline>::SetUp();
        ASSERT_EQ(s_base->Mode.value, S("gateway"));
    }
    TfrmNetwork* View() { return w->Views()->Network(); }
    // The interfaces page selected in the tree, as a click does it.
    void ShowInterfaces() { ASSERT_EQ(SelectPage<TfrmNetwork>(S("Interfaces")), View()); }
    TZQIPEdit* Edit(const char* _name) { return Ctl<TZQIPEdit>(View(), _name); }
    QToolButton* Button(const char* _name) { return Ctl<QToolButton>(View(), _name); }
    // The commands the project's connection sends from now on, as its device log shows them.
    void RecordSent()
    {
        tContainer* c = ContainerOf(store, S("p1"));
        c->SSH.DeviceMessage = [this](const QString&, const QString& _text) {
            sent << _text;
        };
    }
    QString DeviceLAN()
    {
        tSettings running;
        EXPECT_TRUE(ReadRunning(running));
        return running.System.Network.LAN.IntF[0].IP.value;
    }
    // A free LAN address outside the device's WAN network.
    const QString kNewLAN = S("192.168.77.1");
    QStringList sent;
};

bool AnyContains(const QStringList& _list, const QString& _part)
{
    for (const QString& s : _list)
        if (s.contains(_part))
            return true;
    return false;
}

} // namespace

TEST_F(NetworkViewOnline, AnOnlineEditWaitsForItsApplyButtonWhichWritesOnlyThatInterface)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    ShowInterfaces();
    EXPECT_TRUE(View()->MainPanel()->isEnabled()); // admin over USB
    const QString oldLAN = Project().Settings.System.Network.LAN.IntF[0].IP.value;
    RecordSent();
    TfrmMessage::ClearCalls();

    Edit("edtLANIP")->SetIPAddress(kNewLAN);
    // The window applied after the report, but nothing was stored or sent.
    EXPECT_FALSE(Button("tbtnApplyLAN")->isHidden());
    EXPECT_TRUE(View()->CheckApplyNeeded());
    EXPECT_EQ(Project().Settings.System.Network.LAN.IntF[0].IP.value, oldLAN);
    EXPECT_TRUE(sent.isEmpty()) << sent.join(S("\n")).toStdString();

    Button("tbtnApplyLAN")->click();
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    EXPECT_EQ(Project().Settings.System.Network.LAN.IntF[0].IP.value, kNewLAN);
    EXPECT_FALSE(View()->CheckApplyNeeded());
    EXPECT_EQ(DeviceLAN(), kNewLAN);
    // Only the LAN interface went out.
    EXPECT_TRUE(AnyContains(sent, S("interface ethernet 1"))) << sent.join(S("\n")).toStdString();
    for (const char* other : {"interface ethernet 0", "interface bridge", "interface usb",
                              "ip default-gateway", "ip name-server"})
        EXPECT_FALSE(AnyContains(sent, S(other))) << other << "\n" << sent.join(S("\n")).toStdString();
    EXPECT_TRUE(AnyContains(LogLines(), S("Network LAN changed from ") + oldLAN))
        << LogLines().join(S("\n")).toStdString();
    // The device's copy follows: nothing differs.
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();

    // Discard while connected takes it back on the device too.
    w->cv_cancel();
    EXPECT_EQ(Project().Settings.System.Network.LAN.IntF[0].IP.value, oldLAN);
    EXPECT_EQ(Edit("edtLANIP")->IPAddress(), oldLAN);
    EXPECT_EQ(DeviceLAN(), oldLAN);
    EXPECT_TRUE(AnyContains(LogLines(), S("Discard Network LAN changes")));
}

TEST_F(NetworkViewOnline, AnInvalidAddressIsNotAppliedAndTheButtonStays)
{
    GoOnline();
    ShowInterfaces();
    const QString wanIP = Project().Settings.System.Network.WAN.IP.value;
    Edit("edtLANIP")->SetIPAddress(wanIP); // the LAN in the WAN network
    TfrmMessage::QueueAnswer(mrOk);
    Button("tbtnApplyLAN")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, int(mtError));
    EXPECT_NE(Project().Settings.System.Network.LAN.IntF[0].IP.value, wanIP);
    EXPECT_FALSE(Button("tbtnApplyLAN")->isHidden());
}

TEST_F(NetworkViewOnline, ARefusedWriteRestoresTheSnapshotShowsCommandAndReplyAndLogsNoChange)
{
    // The first configuration line of the session is refused.
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    ShowInterfaces();
    const QString oldLAN = Project().Settings.System.Network.LAN.IntF[0].IP.value;
    TfrmMessage::ClearCalls();
    Edit("edtLANIP")->SetIPAddress(kNewLAN);
    TfrmMessage::QueueAnswer(mrOk);
    Button("tbtnApplyLAN")->click();

    ASSERT_EQ(Messages().size(), 1) << Shown();
    const QString shown = Messages().first();
    EXPECT_TRUE(
        shown.startsWith(S("The Command could not be executed. We were trying to send: \r\n>>interface "
                           "ethernet 1\r\n\r\nThe Device returned: \r\n>>")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(S("line rejected"))) << shown.toStdString();
    EXPECT_EQ(Project().Settings.System.Network.LAN.IntF[0].IP.value, oldLAN);
    EXPECT_EQ(Edit("edtLANIP")->IPAddress(), oldLAN);
    EXPECT_FALSE(Project().Settings.System.Network.Status.Changed);
    EXPECT_FALSE(View()->CheckApplyNeeded());
    EXPECT_FALSE(AnyContains(LogLines(), S("Network LAN changed"))) << LogLines().join(S("\n")).toStdString();
    EXPECT_EQ(DeviceLAN(), oldLAN);
}

TEST_F(NetworkViewOnline, WhileConnectedOverLANEvenTheAdminOnlyReads)
{
    GoOnline();
    ShowInterfaces();
    EXPECT_TRUE(View()->MainPanel()->isEnabled());
    Project().Settings.System.LocalSettings.ConnectSets.IF2Connect.value = S("LAN");
    w->ShowContainerOnPanel(w->SelectedProjectIndex(), 2, 102);
    EXPECT_FALSE(View()->MainPanel()->isEnabled());
    // Offline the admin edits again, whatever the interface.
    GoOffline();
    w->ShowContainerOnPanel(w->SelectedProjectIndex(), 2, 102);
    EXPECT_TRUE(View()->MainPanel()->isEnabled());
}

TEST_F(NetworkViewOnline, LeavingThePageWithInvalidAddressesIsRefusedOncePerAttempt)
{
    ShowInterfaces();
    // Offline the invalid address is stored: the project has unsaved changes.
    Edit("edtLANIP")->SetIPAddress(S("0.0.0.0"));
    ASSERT_TRUE(Project().Settings.System.Network.Status.Changed);
    // Another page: the learned-connections map.
    QTreeWidgetItem* other = w->Tree()->FindByKey(S("p1Packetfilter"));
    ASSERT_TRUE(other);
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    EXPECT_FALSE(w->Tree()->OnBeforeSelect(other));
    EXPECT_EQ(Messages(),
              QStringList{S("The IP Address for the LAN Interface is invalid. Typically is 192.168.0.1")});
    EXPECT_EQ(w->vSelectedMenu, 102);
    EXPECT_EQ(w->Tree()->currentItem(), w->Tree()->FindByKey(S("p1Interfaces")));
    EXPECT_EQ(w->HostedView(), View());

    // Corrected, the page may be left; the other page's view is hosted and the interfaces view's
    // apply is no longer bound.
    Edit("edtLANIP")->SetIPAddress(S("192.168.1.1"));
    TfrmMessage::ClearCalls();
    EXPECT_TRUE(w->Tree()->OnBeforeSelect(other));
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    EXPECT_EQ(w->vSelectedMenu, 104);
    EXPECT_TRUE(qobject_cast<Tfrm_OpenNetlist*>(w->HostedView()));
    EXPECT_NE(w->HostedView(), View());
}

TEST_F(NetworkViewOnline, SaveAndUploadRunThePagesChecksAsLeavingItDoes)
{
    ShowInterfaces();
    const QByteArray saved = data.ReadFile(S("projects/p1/settings.cfg"));
    // Offline the LAN address is stored at once, here in the WAN interface's network.
    const QString wan = Edit("edtWANIP")->IPAddress();
    const QString lan =
        wan.section(QLatin1Char('.'), 0, 2) + (wan.endsWith(S(".200")) ? S(".201") : S(".200"));
    Edit("edtLANIP")->SetIPAddress(lan);
    Edit("edtLANMask")->SetIPAddress(Edit("edtWANMask")->IPAddress());
    ASSERT_TRUE(Project().Settings.System.Network.Status.Changed);
    QTreeWidgetItem* other = w->Tree()->FindByKey(S("p1Packetfilter"));
    ASSERT_TRUE(other);

    const struct
    {
        const char* Name;
        std::function<void()> Run;
    } attempts[] = {
        {"leave",
         [&] {
             EXPECT_FALSE(w->Tree()->OnBeforeSelect(other));
         }},
        {"save",
         [&] {
             Ctl<QAction>(w.get(), "tbtnSaveDeviceSettings")->trigger();
         }},
        {"upload",
         [&] {
             Ctl<QAction>(w.get(), "tbtnUpload")->trigger();
         }},
    };
    QString refusal;
    for (const auto& a : attempts) {
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        a.Run();
        TfrmMessage::ClearQueue();
        ASSERT_EQ(Messages().size(), 1) << a.Name << ": " << Shown();
        if (refusal.isEmpty())
            refusal = Messages().first();
        // One set of checks: the same refusal wherever the page goes.
        EXPECT_EQ(Messages().first(), refusal) << a.Name;
        EXPECT_TRUE(refusal.contains(S("same Network"))) << refusal.toStdString();
        EXPECT_EQ(data.ReadFile(S("projects/p1/settings.cfg")), saved) << a.Name;
        EXPECT_TRUE(GetSettingsChanged(Project().Settings)) << a.Name;
        EXPECT_EQ(w->HostedView(), View()) << a.Name;
    }

    // Corrected, the page is saved.
    Edit("edtLANIP")->SetIPAddress(kNewLAN);
    Edit("edtLANMask")->SetIPAddress(S("255.255.255.0"));
    TfrmMessage::ClearCalls();
    Ctl<QAction>(w.get(), "tbtnSaveDeviceSettings")->trigger();
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
    EXPECT_TRUE(data.ReadFile(S("projects/p1/settings.cfg")).contains(kNewLAN.toLatin1()));
    EXPECT_FALSE(GetSettingsChanged(Project().Settings));
}
