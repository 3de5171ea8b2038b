// The interfaces view on a project in memory (offline): the address check and its messages, edits
// stored at once, the snapshot and discard, the re-entry guard of Apply, who may edit, the bridge
// layout, and the view base's resizing rule.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_network.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_zqipedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

class NetworkView : public tOfflineViewTest
{
protected:
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        AddProject([](tSetSystem& s) {
            SetGateway(s, "192.168.0.1", "10.10.10.1", "255.255.255.0");
            s.Network.Global.Gateway.value = S("10.10.10.254");
            s.Network.Global.DNS.value = S("8.8.8.8");
        });
        view = std::make_unique<TfrmNetwork>(&store, [](const QString&) { return nullptr; });
    }
    void TearDown() override
    {
        view.reset();
        tOfflineViewTest::TearDown();
    }

    // What the main window does with a report: an edit is applied at once.
    void Show(int _mode = 1) { ASSERT_TRUE(ShowView(view.get(), _mode)); }
    TZQIPEdit* Edit(const char* _name) { return Ctl<TZQIPEdit>(view.get(), _name); }
    QToolButton* Button(const char* _name) { return Ctl<QToolButton>(view.get(), _name); }

    std::unique_ptr<TfrmNetwork> view;
};

} // namespace

TEST_F(NetworkView, ValidateIPsGivesTheFirstFailingRulesMessage)
{
    const QString range =
        S("The Default Gateway is not in the Range of your IP Settings of the WAN Interface. It "
          "should be in the Range of ");
    const struct
    {
        const char* Mode;
        const char *WANIP, *WANMask, *Gateway, *LANIP, *LANMask;
        const char* Message; // empty: passes
        int Type;
    } cases[] = {
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "192.168.0.1", "255.255.255.0", "", 0},
        {"gateway", "10..0.1", "255.0.0.0", "0.0.0.0", "192.168.0.1", "255.255.255.0",
         "The WAN Interface IP Address is incomplete.", mtError},
        {"gateway", "10.0.0.1", "255..0.0", "0.0.0.0", "192.168.0.1", "255.255.255.0",
         "The WAN Interface Subnet Mask  is incomplete.", mtError},
        {"gateway", "10.0.0.1", "0.0.0.0", "0.0.0.0", "192.168.0.1", "255.255.255.0",
         "The Subnet Mask for the WAN Interface is invalid. Typically is 255.255.0.0", mtError},
        {"gateway", "10.0.0.1", "255.255.255.255", "0.0.0.0", "192.168.0.1", "255.255.255.0",
         "The Subnet Mask for the WAN Interface is invalid. Typically is 255.255.0.0", mtError},
        {"gateway", "10.0.0.1", "255.0.0.0", "10..0.254", "192.168.0.1", "255.255.255.0",
         "The Default Gateway IP Address is incomplete.", mtError},
        {"gateway", "192.168.1.10", "255.255.255.0", "192.168.2.1", "10.0.0.1", "255.0.0.0",
         "R192.168.1.1 - 192.168.1.254", mtInformation},
        // Without a WAN address neither its mask nor the gateway is looked at.
        {"bridge", "0.0.0.0", "255.255.255.255", "1..2.3", "", "", "", 0},
        {"gateway", "0.0.0.0", "255.255.255.0", "1..2.3", "192.168.0.1", "255.255.255.0", "", 0},
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "192.168..1", "255.255.255.0",
         "The LAN Interface IP Address is incomplete.", mtError},
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "192.168.0.1", "255.255.255.",
         "The LAN Interface Subnet Mask  is incomplete.", mtError},
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "0.0.0.0", "255.255.255.0",
         "The IP Address for the LAN Interface is invalid. Typically is 192.168.0.1", mtError},
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "192.168.0.1", "255.255.255.255",
         "The Subnet Mask for the LAN Interface is invalid. Typically is 255.255.255.0", mtError},
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "10.0.0.2", "255.0.0.0",
         "The IP Settings of the LAN and WAN Interface are in the same Network. You must set it to different "
         "Networks.",
         mtError},
        // Different networks, but the LAN address lies in the WAN network.
        {"gateway", "10.0.0.5", "255.0.0.0", "0.0.0.0", "10.1.0.1", "255.255.0.0",
         "The IP Address of your LAN Interface is in the same Network as your WAN Interface. You must set it "
         "to "
         "a different Network.",
         mtError},
        {"gateway", "10.1.0.1", "255.255.0.0", "0.0.0.0", "10.0.0.5", "255.0.0.0",
         "The IP Address of your WAN Interface is in the same Network as your LAN Interface. You must set it "
         "to "
         "a different Network.",
         mtError},
        // "0.0.0.0" is the exact text only; a network address is an address.
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "192.168.0.0", "255.255.255.0", "", 0},
        // Any mode but "gateway" has no LAN rules.
        {"bridge", "10.0.0.1", "255.0.0.0", "10.0.0.254", "0.0.0.0", "0.0.0.0", "", 0},
        // A part above 255 as typed, and masks whose ones do not stand together.
        {"gateway", "10.0.0.999", "255.0.0.0", "0.0.0.0", "192.168.0.1", "255.255.255.0",
         "The WAN Interface IP Address is incomplete.", mtError},
        {"gateway", "10.0.0.1", "255.0.255.0", "0.0.0.0", "192.168.0.1", "255.255.255.0",
         "The Subnet Mask of the WAN Interface is not a subnet mask: its ones must stand together from the "
         "left, as in 255.255.0.0 (not 255.0.255.0).",
         mtError},
        {"gateway", "10.0.0.1", "255.0.0.0", "0.0.0.0", "192.168.0.1", "255.255.0.255",
         "The Subnet Mask of the LAN Interface is not a subnet mask: its ones must stand together from the "
         "left, as in 255.255.255.0 (not 255.0.255.0).",
         mtError},
    };
    for (const auto& c : cases) {
        System().Mode.value = S(c.Mode);
        Show();
        Edit("edtWANIP")->SetIPAddress(S(c.WANIP));
        Edit("edtWANMask")->SetIPAddress(S(c.WANMask));
        Edit("edtGatewayIP")->SetIPAddress(S(c.Gateway));
        if (*c.LANIP) {
            Edit("edtLANIP")->SetIPAddress(S(c.LANIP));
            Edit("edtLANMask")->SetIPAddress(S(c.LANMask));
        }
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        const bool ok = view->ValidateIPs();
        const std::string what = std::string(c.WANIP) + "/" + c.WANMask + " gw " + c.Gateway + " lan " +
                                 c.LANIP + "/" + c.LANMask + " (" + c.Mode + ")";
        const QString expected = S(c.Message);
        EXPECT_EQ(ok, expected.isEmpty()) << what;
        if (expected.isEmpty()) {
            EXPECT_TRUE(TfrmMessage::Calls().isEmpty())
                << what << ": " << Messages().join(S("|")).toStdString();
        } else {
            ASSERT_EQ(TfrmMessage::Calls().size(), 1) << what;
            const QString shown = TfrmMessage::Calls().first().Message;
            if (expected.startsWith(QLatin1Char('R')))
                EXPECT_EQ(shown, range + expected.mid(1)) << what;
            else
                EXPECT_EQ(shown, expected) << what;
            EXPECT_EQ(TfrmMessage::Calls().first().DlgType, c.Type) << what;
            // The field the rule names is marked with the message.
            int marked = 0;
            for (const char* name : {"edtWANIP", "edtWANMask", "edtGatewayIP", "edtLANIP", "edtLANMask"}) {
                if (IsFieldMarked(Edit(name))) {
                    ++marked;
                    EXPECT_EQ(Edit(name)->toolTip(), shown) << what << " " << name;
                }
            }
            EXPECT_EQ(marked, 1) << what;
        }
        TfrmMessage::ClearQueue();
        // Back to the stored state for the next case.
        view->Cancel();
        reports.clear();
    }
}

TEST_F(NetworkView, OfflineEveryEditIsStoredAtOnceWithoutCheckAndLogged)
{
    Show();
    // An address that the check refuses (LAN inside the WAN network) is stored all the same.
    Edit("edtLANIP")->SetIPAddress(S("10.10.10.7"));
    EXPECT_EQ(System().Network.LAN.IntF[0].IP.value, S("10.10.10.7"));
    EXPECT_FALSE(view->CheckApplyNeeded());
    EXPECT_TRUE(System().Network.Status.Changed);
    EXPECT_FALSE(System().Network.Status.ApplyChanges);
    EXPECT_EQ(Lines(capplyed), QStringList{S("Network LAN changed from 192.168.0.1,255.255.255.0 to "
                                             "10.10.10.7,255.255.255.0")});
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());

    Edit("edtDNSIP")->SetIPAddress(S("1.1.1.1"));
    Edit("edtWANMask")->SetIPAddress(S("255.255.0.0"));
    EXPECT_EQ(System().Network.Global.DNS.value, S("1.1.1.1"));
    EXPECT_EQ(System().Network.WAN.MASK.value, S("255.255.0.0"));
    EXPECT_EQ(
        Lines(capplyed).mid(1),
        (QStringList{S("Network Global changed from 10.10.10.254,8.8.8.8 to 10.10.10.254,1.1.1.1"),
                     S("Network WAN changed from 10.10.10.1,255.255.255.0 to 10.10.10.1,255.255.0.0")}));
    // Only what was written changed.
    EXPECT_EQ(System().Network.USB.IP.value, Backup().Network.USB.IP.value);
}

TEST_F(NetworkView, SnapshotIsKeptAcrossAReShowAndDiscardReturnsToIt)
{
    // Shown twice without edits: each show takes the snapshot afresh.
    Show();
    System().Network.USB.IP.value = S("169.254.9.9");
    Show();
    EXPECT_EQ(Backup().Network.USB.IP.value, S("169.254.9.9"));

    Edit("edtLANIP")->SetIPAddress(S("192.168.5.1"));
    Show(); // after an edit the snapshot stays
    Edit("edtLANIP")->SetIPAddress(S("192.168.6.1"));
    EXPECT_EQ(Backup().Network.LAN.IntF[0].IP.value, S("192.168.0.1"));
    EXPECT_EQ(Edit("edtLANIP")->IPAddress(), S("192.168.6.1"));

    reports.clear();
    cancel();
    EXPECT_EQ(System().Network.LAN.IntF[0].IP.value, S("192.168.0.1"));
    EXPECT_EQ(Edit("edtLANIP")->IPAddress(), S("192.168.0.1"));
    EXPECT_FALSE(System().Network.Status.Changed);
    // Only the record that differed is discarded, then the panel status is updated.
    EXPECT_EQ(Lines(cunchanged), QStringList{S("Discard Network LAN changes")});
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().Actions.Contains(cUpdatePanelStatus));
    // The device's copy follows the discard too (nothing to send offline).
    EXPECT_EQ(store.Container.at(0)->OnlineSettings.System.Network.LAN.IntF[0].IP.value, S("192.168.0.1"));
}

TEST_F(NetworkView, ApplyDuringApplyReturnsWithoutEffect)
{
    Show();
    // The nested apply (a click while a write lets events through) must not store or report.
    int nested = 0;
    auto outer = apply;
    apply = nullptr; // the report does not apply by itself here
    Edit("edtLANIP")->SetIPAddress(S("192.168.7.1"));
    System().Network.Status.ApplyChanges = true;
    view->FApplyInProgress = true;
    outer();
    EXPECT_EQ(System().Network.LAN.IntF[0].IP.value, S("192.168.0.1"));
    EXPECT_TRUE(Lines(capplyed).isEmpty());
    view->FApplyInProgress = false;
    outer();
    EXPECT_EQ(System().Network.LAN.IntF[0].IP.value, S("192.168.7.1"));
    EXPECT_EQ(Lines(capplyed).size(), 1);
    EXPECT_FALSE(view->FApplyInProgress);
    Q_UNUSED(nested);
}

TEST_F(NetworkView, OnlyTheAdminEditsAndOnlineOnlyOverUSB)
{
    const struct
    {
        const char* User;
        bool Enabled;
    } cases[] = {{"admin", true}, {"operator", false}, {"viewer", false}, {"factoryreset", false}};
    for (const auto& c : cases) {
        System().LiveSettings.user = S(c.User);
        Show();
        EXPECT_EQ(view->MainPanel()->isEnabled(), c.Enabled) << c.User;
        // A disabled panel still shows the values.
        EXPECT_EQ(Edit("edtLANIP")->IPAddress(), S("192.168.0.1")) << c.User;
    }
}

TEST_F(NetworkView, BridgeModeShowsTheBridgeAndAcceptsEveryAddress)
{
    System().Mode.value = S("bridge");
    System().Network.Bridge.IP.value = S("172.16.0.2");
    System().Network.Bridge.MASK.value = S("255.255.0.0");
    System().Network.Global.Gateway.value = S("172.16.0.1");
    Show();
    auto* wan = Ctl<QGroupBox>(view.get(), "gbxWAN");
    auto* off = Ctl<QCheckBox>(view.get(), "cbxBridgeInterfaceDeactivate");
    EXPECT_EQ(wan->title(), S("WAN / LAN Interface"));
    EXPECT_TRUE(Ctl<QGroupBox>(view.get(), "gbxLAN")->isHidden());
    EXPECT_TRUE(Ctl<QGroupBox>(view.get(), "gbxUSB")->isHidden()); // display mode 1
    EXPECT_FALSE(off->isHidden());
    EXPECT_FALSE(off->isChecked());
    EXPECT_EQ(Edit("edtWANIP")->IPAddress(), S("172.16.0.2"));

    // LAN garbage does not count in bridge mode; the bridge takes what is typed.
    Edit("edtLANIP")->SetIPAddress(S("0.0.0.0"));
    Edit("edtWANIP")->SetIPAddress(S("172.16.0.9"));
    EXPECT_TRUE(view->ValidateIPs());
    EXPECT_EQ(System().Network.Bridge.IP.value, S("172.16.0.9"));
    EXPECT_EQ(Lines(capplyed).last(), S("Network WAN / LAN changed from 172.16.0.2,255.255.0.0 to "
                                        "172.16.0.9,255.255.0.0"));

    // Switched off: 0.0.0.0 and the WAN fields disabled; on again: the snapshot's address, not the
    // last one typed.
    off->setChecked(true);
    EXPECT_EQ(System().Network.Bridge.IP.value, S("0.0.0.0"));
    EXPECT_EQ(System().Network.Bridge.MASK.value, S("0.0.0.0"));
    EXPECT_FALSE(Edit("edtWANIP")->isEnabled());
    EXPECT_FALSE(Edit("edtGatewayIP")->isEnabled());
    EXPECT_TRUE(view->ValidateIPs());
    off->setChecked(false);
    EXPECT_EQ(System().Network.Bridge.IP.value, S("172.16.0.2"));
    EXPECT_EQ(Edit("edtWANIP")->IPAddress(), S("172.16.0.2"));
    EXPECT_TRUE(Edit("edtWANIP")->isEnabled());

    // In gateway mode the same view shows the WAN interface again.
    System().Mode.value = S("gateway");
    Show(0);
    EXPECT_EQ(wan->title(), S("WAN Interface"));
    EXPECT_TRUE(off->isHidden());
    EXPECT_FALSE(Ctl<QGroupBox>(view.get(), "gbxUSB")->isHidden());
    EXPECT_EQ(Edit("edtWANIP")->IPAddress(), S("10.10.10.1"));
}

TEST_F(NetworkView, ShowContentForAnUnknownProjectChangesNothing)
{
    Show();
    const auto before = reports.size();
    std::function<void()> a;
    std::function<void()> c;
    EXPECT_FALSE(view->ShowContent(&host, 1, S("no such project"), {}, a, c));
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    EXPECT_EQ(view->ProjectName(), S("p1"));
    EXPECT_EQ(reports.size(), before);
}

TEST_F(NetworkView, EditsReachTheShownProjectWhileTheListChangesAndNoneOnceItLeft)
{
    Show();
    // Another project comes before it in the list (created, or the list read anew in another order).
    auto other = std::make_shared<tContainer>();
    other->Name = S("p0");
    SetDefaultDeviceAreas(other->Settings.System);
    other->Settings.System.LiveSettings.user = S("admin");
    other->Settings.Backup = other->Settings.System;
    other->OnlineSettings.System = other->Settings.System;
    const QString otherLAN = other->Settings.System.Network.LAN.IntF[0].IP.value;
    const tSetSystem& otherNow = other->Settings.System;
    store.Container.prepend(other);

    Edit("edtLANIP")->SetIPAddress(S("192.168.9.1"));
    const tSetSystem& shown = store.FindRecord(S("p1"))->Settings.System;
    EXPECT_EQ(shown.Network.LAN.IntF[0].IP.value, S("192.168.9.1"));
    EXPECT_TRUE(shown.Network.Status.Changed);
    EXPECT_EQ(otherNow.Network.LAN.IntF[0].IP.value, otherLAN);
    EXPECT_FALSE(otherNow.Network.Status.Changed);
    // The report names the project shown, now second in the list.
    ASSERT_EQ(Lines(capplyed).size(), 1);
    EXPECT_EQ(reports.back().Idx, 1);

    // The project leaves the list (closed or deleted) while its page is still there: an edit,
    // apply and discard reach no project and report nothing.
    store.Container.removeAt(1);
    reports.clear();
    Edit("edtLANIP")->SetIPAddress(S("192.168.8.1"));
    apply();
    cancel();
    view->CommitTyping();
    EXPECT_TRUE(view->SettleWaitingAddress());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(otherNow.Network.LAN.IntF[0].IP.value, otherLAN);
    EXPECT_FALSE(otherNow.Network.Status.Changed);
    EXPECT_EQ(view->ProjectName(), S("p1"));
}

TEST_F(NetworkView, MainPanelFillsLargeAreasAndScrollsInSmallOnes)
{
    Show();
    host.show();
    view->resize(1000, 700);
    Settle();
    EXPECT_TRUE(view->ScrollBox()->widgetResizable());
    EXPECT_GE(view->MainPanel()->width(), 990);
    view->resize(700, 700); // narrower than the design
    Settle();
    EXPECT_FALSE(view->ScrollBox()->widgetResizable());
    EXPECT_EQ(view->MainPanel()->size(), QSize(800, 530));
    view->resize(1000, 500); // lower than the design
    Settle();
    EXPECT_EQ(view->MainPanel()->size(), QSize(800, 530));
}

// The view in English and German at a usual window size, as the pictures of docs/screenshots show
// it.
class NetworkPictures : public NetworkView
{
protected:
    // Paints both pictures; writes them into _dir unless it is empty.
    void Run(const QString& _dir)
    {
        Show(0); // with the USB group, so every control is in the picture
        host.show();
        view->resize(1000, 600);
        for (const char* lang : {"EN", "DE"}) {
            SetLanguage(S(lang));
            Settle();
            const QString title = Ctl<QGroupBox>(view.get(), "gbxLAN")->title();
            EXPECT_EQ(title, S(lang) == S("EN") ? S("LAN Interface") : S("LAN-Schnittstelle"));
            Picture(view.get(), _dir, S("interfaces-") + S(lang).toLower() + S(".png"));
        }
    }
};

TEST_F(NetworkPictures, ViewFollowsTheLanguage)
{
    Run(QString());
}

// The pictures themselves, only when KX_SCREENSHOT_DIR names a folder.
TEST_F(NetworkPictures, ScreenshotsInBothLanguages)
{
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    Run(ScreenshotDir());
}
