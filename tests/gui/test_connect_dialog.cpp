// The connect dialog over injected adapter lists: which interfaces it offers and preselects, how
// it judges the computer's adapters, what Connect and Cancel store, and the remembered choice.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "i18n/u_language.h"
#include "settings/u_settings.h"
#include "settings/u_settings_io.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable failure output.
inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}
// gtest prints a failing value through a PrintTo overload it can find for that type; with this one
// a QStringList shows as its items joined by comma and space inside brackets, e.g. [USB, LAN].
inline void PrintTo(const QStringList& _l, std::ostream* _os)
{
    *_os << "[" << _l.join(QStringLiteral(", ")).toStdString() << "]";
}

namespace {

// The expected texts are UTF-8 literals, which matters for the German strings such as "Gerät".
QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// The one project the dialogs of these tests know.
const QString kProject = QStringLiteral("p1");

// Every adapter gets the same Adaptername "if", so the cases tell adapters apart only by
// description, address and mask.
tNetworkInterface Adapter(const char* _description, const char* _ip, const char* _mask)
{
    tNetworkInterface a;
    a.Description = S(_description);
    a.Adaptername = S("if");
    a.AddrIP = S(_ip);
    a.SubnetMask = S(_mask);
    return a;
}

// The dialog's status and message texts, kept word for word because the tests compare them for
// exact equality.
const char* const kNoUsbDevice = "no Device connected to your USB Interface";
const char* const kUsbNoAddress =
    "Device is connected to your USB Interface, but no IP Address submitted yet.";
const char* const kNoLocalAdapter =
    "There is no Network Interface with an valid IP-Address on your computer. "
    "Please check your local Networkinterface.";
const char* const kMsgUsbNoAddress = "The USB seems to be connected to the device. But your computer hasn't "
                                     "obtained an IP-Address from the device yet.";
const char* const kMsgNoDevice =
    "There is no Device physically connected to your computer. Please plugin your "
    "cable and turn on the power supply of your Device.";

// What the dialog showed once it was up.
struct tSeen
{
    // Every field is filled in the WhenShown callback before the test's action runs, so the values
    // describe the dialog as it first came up.
    bool Shown = false;
    QStringList Interfaces;
    QString Current;
    QStringList Users;
    QString User;
    // Starts true so that the later EXPECT_FALSE passes only if the dialog really hid the user
    // group.
    bool UsersVisible = true;
    bool SaveChecked = false;
    QString Status;
    QString ConnectIP;
    // -2 is neither the -1 the cases expect for no adapter nor an index, so a check on it fails if
    // the dialog was never seen.
    int SelectAdapter = -2;
    bool TimerActive = false;
    QString Title;
};

// One call of the report callback that SelectConnect receives, recorded in order.
struct tReport
{
    int Idx = -1; // 0: the report named kProject, -1: another project
    tActionChanges Actions;
    QString Text;
};

// One project (index 0) with its settings, and a dialog bound to it.
class ConnectDialogTest : public tGuiTest
{
protected:
    void SetUp() override
    {
        tGuiTest::SetUp();
        tSetSystem& sys = settings.System;
        SetDefaultDeviceAreas(sys);
        sys.LocalSettings.ConnectSets.SetDefault();
        sys.LiveSettings.user = S("admin");
        sys.Network.USB.IP.value = S("192.168.100.1");
        sys.Network.LAN.IntF[0].IP.value = S("192.168.0.1");
        sys.Network.WAN.IP.value = S("192.168.7.1");
        sys.Network.Bridge.IP.value = S("10.1.1.1");
    }

    // Gateway mode with the access levels for LAN and WAN; a level of "off" takes that interface
    // out of the dialog's list, as the preselection cases show.
    void Gateway(const char* _lan, const char* _wan)
    {
        settings.System.Mode.value = S("gateway");
        settings.System.Device.CFGLevelLAN.value = S(_lan);
        settings.System.Device.CFGLevelWAN.value = S(_wan);
    }

    // Bridge mode with LAN and WAN fixed at admin, so only the bridge level decides whether the
    // combined "WAN/LAN" entry is offered.
    void Bridge(const char* _bridge)
    {
        settings.System.Mode.value = S("bridge");
        settings.System.Device.CFGLevelLAN.value = S("admin");
        settings.System.Device.CFGLevelWAN.value = S("admin");
        settings.System.Device.CFGLevelBridge.value = S(_bridge);
    }

    // The settings lookup answers only for kProject and gives null for any other name, which is
    // what makes an unknown project refused. The adapter source hands out a copy of _adapters on
    // every read and always reports success.
    std::unique_ptr<TfrmDLGConnect> MakeDialog(const tNetworkInterfaceList& _adapters)
    {
        auto dlg = std::make_unique<TfrmDLGConnect>(
            [this](const QString& _project) { return _project == kProject ? &settings : nullptr; });
        dlg->SetAdapterSource([_adapters](tNetworkInterfaceList& _list) {
            _list = _adapters;
            return true;
        });
        return dlg;
    }

    // Opens the dialog for kProject; once it is up, notes what it shows and runs _act (Cancel
    // when none is given).
    bool Open(TfrmDLGConnect& _dlg, tSeen& _seen, std::function<void()> _act = {})
    {
        // The callback runs while the dialog is up and records every control before _act, because
        // _act may close the dialog. The result is SelectConnect's: false after Cancel or reject
        // in these tests, true when a choice is taken or a remembered one skips the dialog.
        TfrmDLGConnect* dlg = &_dlg;
        WhenShown(dlg, [dlg, &_seen, _act] {
            _seen.Shown = true;
            auto* cmb = Ctl<QComboBox>(dlg, "cmbConnectInterface");
            for (int i = 0; i < cmb->count(); ++i)
                _seen.Interfaces << cmb->itemText(i);
            _seen.Current = cmb->currentText();
            auto* users = Ctl<QComboBox>(dlg, "cbxUserlevel");
            for (int i = 0; i < users->count(); ++i)
                _seen.Users << users->itemText(i);
            _seen.User = users->currentText();
            _seen.UsersVisible = Ctl<QGroupBox>(dlg, "gbxUserlevel")->isVisible();
            _seen.SaveChecked = Ctl<QCheckBox>(dlg, "cbxSaveThisSettings")->isChecked();
            _seen.Status = Ctl<QLabel>(dlg, "lblIFStatus")->text();
            _seen.ConnectIP = Ctl<QLabel>(dlg, "lblIFStatusConnectIP")->text();
            _seen.SelectAdapter = dlg->vSelectAdapter;
            _seen.TimerActive = dlg->findChild<QTimer*>(S("timerUpdateIF"))->isActive();
            _seen.Title = dlg->windowTitle();
            if (_act)
                _act();
            else
                Ctl<QPushButton>(dlg, "btnCancel")->click();
        });
        return _dlg.SelectConnect(
            kProject, [this](const QString& _project, tActionChanges _actions, const QString& _text) {
                // A report for kProject is stored as index 0 and any other as -1, matching
                // tReport's Idx.
                reports.append({_project == kProject ? 0 : -1, _actions, _text});
            });
    }

    const tConnSettings& Conn() const { return settings.System.LocalSettings.ConnectSets; }

    tSettings settings;
    QList<tReport> reports;
};

TEST_F(ConnectDialogTest, UsbAdapterIsRecognisedByItsMarkersOnly)
{
    struct tCase
    {
        const char* Name;
        tNetworkInterfaceList Adapters;
        int Result;
        QString Status;
        int Selected;
    };
    const tCase cases[] = {
        {"no adapters", {}, 0, S(kNoUsbDevice), -1},
        {"generic remote NDIS",
         {Adapter("Remote NDIS based Internet Sharing Device", "192.168.100.2", "255.255.255.0")},
         0,
         S(kNoUsbDevice),
         -1},
        {"gadget without address",
         {Adapter("zqKORVEX USB Ethernet/RNDIS Gadget", "0.0.0.0", "0.0.0.0")},
         1,
         S(kUsbNoAddress),
         0},
        {"marker in the middle, after another adapter",
         {Adapter("Intel(R) Ethernet I219-LM", "10.0.0.5", "255.0.0.0"),
          Adapter("Generic USB Ethernet/RNDIS Gadget #2", "192.168.100.2", "255.255.255.0")},
         2,
         S("Device is connected to your USB Interface 192.168.100.2"),
         1},
        {"declared adapter",
         {Adapter("USB KORVEX (lo)", "127.0.0.1", "255.0.0.0")},
         2,
         S("Device is connected to your USB Interface 127.0.0.1"),
         0},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto dlg = MakeDialog(c.Adapters);
        tSeen seen;
        // -9 is outside the results 2, 1, 0 and -1, so a judgement that never ran fails the check.
        int judged = -9;
        // The check is called again while the dialog is up, and reject closes it, so Open returns
        // false.
        EXPECT_FALSE(Open(*dlg, seen, [&] {
            judged = dlg->CheckNW_IFonSelDevice(S("USB"));
            dlg->reject();
        }));
        ASSERT_TRUE(seen.Shown);
        EXPECT_EQ(seen.Current, S("USB"));
        EXPECT_EQ(judged, c.Result);
        EXPECT_EQ(seen.Status, c.Status);
        EXPECT_EQ(seen.SelectAdapter, c.Selected);
        EXPECT_EQ(seen.ConnectIP, S("Connect to IP: 192.168.100.1"));
    }
}

TEST_F(ConnectDialogTest, NetworkInterfacesMatchAnAdapterByTheAdaptersMask)
{
    struct tCase
    {
        const char* Name;
        bool BridgeMode;
        const char* Interface;
        tNetworkInterfaceList Adapters;
        int Result;
        QString Status;
        int Selected;
        QString ConnectIP;
    };
    const tCase cases[] = {
        {"LAN in the adapter's /24",
         false,
         "LAN",
         {Adapter("eth0", "192.168.0.20", "255.255.255.0")},
         2,
         QString(),
         0,
         S("Connect to IP: 192.168.0.1")},
        {"WAN through the adapter's /16",
         false,
         "WAN",
         {Adapter("eth0", "192.168.0.20", "255.255.0.0")},
         2,
         QString(),
         0,
         S("Connect to IP: 192.168.7.1")},
        {"WAN outside the adapter's /24",
         false,
         "WAN",
         {Adapter("eth0", "192.168.0.20", "255.255.255.0")},
         -1,
         S(kNoLocalAdapter),
         -1,
         S("Connect to IP: 192.168.7.1")},
        {"the second adapter matches",
         false,
         "LAN",
         {Adapter("wlan0", "10.0.0.5", "255.0.0.0"), Adapter("eth0", "192.168.0.20", "255.255.255.0")},
         2,
         QString(),
         1,
         S("Connect to IP: 192.168.0.1")},
        {"only the USB adapter is in the network",
         false,
         "LAN",
         {Adapter("USB Ethernet/RNDIS Gadget", "192.168.0.20", "255.255.255.0")},
         -1,
         S(kNoLocalAdapter),
         -1,
         S("Connect to IP: 192.168.0.1")},
        // A mask of zeros would put it in every network.
        {"an adapter without address",
         false,
         "LAN",
         {Adapter("eth0", "0.0.0.0", "0.0.0.0")},
         -1,
         S(kNoLocalAdapter),
         -1,
         S("Connect to IP: 192.168.0.1")},
        {"bridge address in bridge mode",
         true,
         "WAN/LAN",
         {Adapter("eth0", "10.1.1.50", "255.255.255.0")},
         2,
         QString(),
         0,
         S("Connect to IP: 10.1.1.1")},
    };
    // The fixture's settings carry over from case to case, so Gateway or Bridge sets the mode and
    // levels again every time, and IF2Connect is overwritten.
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.BridgeMode)
            Bridge("admin");
        else
            Gateway("admin", "admin");
        settings.System.LocalSettings.ConnectSets.IF2Connect.value = S(c.Interface);
        auto dlg = MakeDialog(c.Adapters);
        tSeen seen;
        int judged = -9;
        EXPECT_FALSE(Open(*dlg, seen, [&] {
            judged = dlg->CheckNW_IFonSelDevice(S(c.Interface));
            dlg->reject();
        }));
        ASSERT_TRUE(seen.Shown);
        EXPECT_EQ(seen.Current, S(c.Interface));
        EXPECT_EQ(judged, c.Result);
        EXPECT_EQ(seen.Status, c.Status);
        EXPECT_EQ(seen.SelectAdapter, c.Selected);
        EXPECT_EQ(seen.ConnectIP, c.ConnectIP);
    }
}

// The stored interface is preselected only if it is offered; otherwise the choice falls back to
// USB, which is offered in every case and comes first. In gateway mode the bridge level is set
// too, to show that it changes nothing there.
TEST_F(ConnectDialogTest, OffersTheAllowedInterfacesAndPreselectsTheStoredOneByName)
{
    struct tCase
    {
        const char* Name;
        bool BridgeMode;
        const char* Lan;
        const char* Wan;
        const char* BridgeLevel;
        const char* Stored;
        QStringList Interfaces;
        const char* Current;
    };
    const tCase cases[] = {
        {"gateway, both open", false, "admin", "operator", "off", "WAN", {"USB", "LAN", "WAN"}, "WAN"},
        {"gateway, LAN off, stored WAN", false, "off", "admin", "off", "WAN", {"USB", "WAN"}, "WAN"},
        {"gateway, WAN off", false, "viewer", "off", "admin", "LAN", {"USB", "LAN"}, "LAN"},
        {"gateway, both off", false, "off", "off", "admin", "LAN", {"USB"}, "USB"},
        {"gateway, stored LAN not offered", false, "off", "admin", "off", "LAN", {"USB", "WAN"}, "USB"},
        {"bridge, stored WAN/LAN", true, "admin", "admin", "admin", "WAN/LAN", {"USB", "WAN/LAN"}, "WAN/LAN"},
        {"bridge with bridge access off", true, "admin", "admin", "off", "WAN/LAN", {"USB"}, "USB"},
        {"bridge, stored USB", true, "admin", "admin", "admin", "USB", {"USB", "WAN/LAN"}, "USB"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.BridgeMode) {
            Bridge(c.BridgeLevel);
        } else {
            Gateway(c.Lan, c.Wan);
            // The bridge level also varies in gateway mode; the expected lists show it has no
            // effect there.
            settings.System.Device.CFGLevelBridge.value = S(c.BridgeLevel);
        }
        settings.System.LocalSettings.ConnectSets.IF2Connect.value = S(c.Stored);
        auto dlg = MakeDialog({});
        tSeen seen;
        EXPECT_FALSE(Open(*dlg, seen));
        ASSERT_TRUE(seen.Shown);
        EXPECT_EQ(seen.Interfaces, c.Interfaces);
        EXPECT_EQ(seen.Current, S(c.Current));
    }
}

// Viewer is listed once it is enabled, and factoryreset is listed as well. The live user is
// preselected even though the remembered User2Connect is admin. The uppercase "YES" still checks
// the save box. The refresh timer runs while the dialog is up and is stopped once Cancel has
// closed it.
TEST_F(ConnectDialogTest, ListsEnabledUsersHiddenAndShowsCaptionAndTimer)
{
    settings.System.Users.values.viewer.enabled.value = S("on");
    settings.System.LiveSettings.user = S("viewer");
    settings.System.LocalSettings.ConnectSets.Remember.value = S("YES");
    settings.System.LocalSettings.ConnectSets.User2Connect.value = S("admin");
    auto dlg = MakeDialog({});
    tSeen seen;
    EXPECT_FALSE(Open(*dlg, seen));
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Users, (QStringList{"admin", "viewer", "factoryreset"}));
    EXPECT_EQ(seen.User, S("viewer"));
    EXPECT_FALSE(seen.UsersVisible);
    // Remembered for another user: shown, with the box checked.
    EXPECT_TRUE(seen.SaveChecked);
    EXPECT_TRUE(seen.TimerActive);
    EXPECT_EQ(seen.Title, S("Connect to ..."));
    // Checked after Open returns: closing the dialog must stop the refresh timer.
    EXPECT_FALSE(dlg->findChild<QTimer*>(S("timerUpdateIF"))->isActive());
}

// With remembering on, a matching live user gets true from SelectConnect without the dialog,
// without a report and without starting the timer. Changing only the live user to operator brings
// the dialog back.
TEST_F(ConnectDialogTest, RememberedChoiceSkipsTheDialogOnlyForItsUser)
{
    tConnSettings& conn = settings.System.LocalSettings.ConnectSets;
    conn.Remember.value = S("yes");
    conn.User2Connect.value = S("admin");
    conn.IF2Connect.value = S("USB");

    settings.System.LiveSettings.user = S("admin");
    auto dlg = MakeDialog({});
    tSeen seen;
    EXPECT_TRUE(Open(*dlg, seen));
    EXPECT_FALSE(seen.Shown);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(dlg->findChild<QTimer*>(S("timerUpdateIF"))->isActive());

    settings.System.LiveSettings.user = S("operator");
    auto dlg2 = MakeDialog({});
    tSeen seen2;
    EXPECT_FALSE(Open(*dlg2, seen2));
    EXPECT_TRUE(seen2.Shown);
}

// The settings lookup gives null for "other", so SelectConnect returns false before any dialog is
// shown; the report callback is empty here.
TEST_F(ConnectDialogTest, UnknownProjectIsRefusedWithoutDialog)
{
    auto dlg = MakeDialog({});
    bool shown = false;
    WhenShown(dlg.get(), [&shown] { shown = true; });
    EXPECT_FALSE(dlg->SelectConnect(S("other"), {}));
    EXPECT_FALSE(shown);
}

// OK with no reachable device shows a message and leaves the dialog open. The message's answer is
// queued before Open because the message box is modal inside the click. Cancel then closes the
// dialog. The choice is not stored even though the save box was checked.
TEST_F(ConnectDialogTest, ConnectWithoutReachableDeviceWarnsAndStaysOpen)
{
    struct tCase
    {
        const char* Name;
        const char* Interface;
        tNetworkInterfaceList Adapters;
        QString Message;
    };
    const tCase cases[] = {
        {"USB without address",
         "USB",
         {Adapter("USB Ethernet/RNDIS Gadget", "0.0.0.0", "0.0.0.0")},
         S(kMsgUsbNoAddress)},
        {"no USB device",
         "USB",
         {Adapter("Remote NDIS Compatible Device", "192.168.100.2", "255.255.255.0")},
         S(kMsgNoDevice)},
        {"no adapter in the LAN", "LAN", {Adapter("eth0", "172.16.0.2", "255.255.0.0")}, S(kMsgNoDevice)},
    };
    Gateway("admin", "admin");
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Messages and connect settings are reset for each case, so a message or stored choice
        // from an earlier case cannot satisfy this one.
        TfrmMessage::ClearCalls();
        settings.System.LocalSettings.ConnectSets.SetDefault();
        settings.System.LocalSettings.ConnectSets.IF2Connect.value = S(c.Interface);
        settings.System.LiveSettings.user = S("operator");
        auto dlg = MakeDialog(c.Adapters);
        TfrmDLGConnect* d = dlg.get();
        bool openAfterOK = false;
        tSeen seen;
        TfrmMessage::QueueAnswer(mrOk);
        EXPECT_FALSE(Open(*dlg, seen, [d, &openAfterOK] {
            Ctl<QCheckBox>(d, "cbxSaveThisSettings")->setChecked(true);
            Ctl<QPushButton>(d, "btnOK")->click();
            openAfterOK = d->isVisible();
            Ctl<QPushButton>(d, "btnCancel")->click();
        }));
        EXPECT_TRUE(openAfterOK);
        // Exactly one message, and the expected text for its case.
        EXPECT_EQ(Messages(), QStringList{c.Message});
        // Nothing stored.
        EXPECT_EQ(Conn().IF2Connect.value, S(c.Interface));
        EXPECT_EQ(Conn().User2Connect.value, S("admin"));
        // SetDefault gave admin and "no", so these values show that nothing was written.
        EXPECT_EQ(Conn().Remember.value, S("no"));
        EXPECT_TRUE(reports.isEmpty());
    }
}

TEST_F(ConnectDialogTest, ConnectStoresTheChoiceAndReportsOnlyWhenRemembered)
{
    Gateway("admin", "admin");
    const tNetworkInterfaceList adapters = {Adapter("eth0", "192.168.7.20", "255.255.255.0")};
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        reports.clear();
        settings.System.LocalSettings.ConnectSets.SetDefault();
        settings.System.LiveSettings.user = S("operator");
        auto dlg = MakeDialog(adapters);
        TfrmDLGConnect* d = dlg.get();
        tSeen seen;
        EXPECT_TRUE(Open(*dlg, seen, [d, remember] {
            auto* cmb = Ctl<QComboBox>(d, "cmbConnectInterface");
            cmb->setCurrentIndex(cmb->findText(S("WAN")));
            Ctl<QCheckBox>(d, "cbxSaveThisSettings")->setChecked(remember);
            Ctl<QPushButton>(d, "btnOK")->click();
        }));
        // USB was preselected because SetDefault stores it; the test switched to WAN only after
        // the dialog was seen.
        EXPECT_EQ(seen.Current, S("USB"));
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_EQ(Conn().IF2Connect.value, S("WAN"));
        EXPECT_EQ(Conn().User2Connect.value, S("operator"));
        EXPECT_EQ(Conn().Remember.value, remember ? S("yes") : S("no"));
        EXPECT_FALSE(d->findChild<QTimer*>(S("timerUpdateIF"))->isActive());
        if (remember) {
            ASSERT_EQ(reports.size(), 1);
            EXPECT_EQ(reports[0].Idx, 0);
            EXPECT_EQ(reports[0].Actions, tActionChanges{clocalsaved});
        } else {
            EXPECT_TRUE(reports.isEmpty());
        }
    }
}

// Index 1 is LAN here, and the save box is checked, yet Cancel leaves all three stored values as
// they were and sends no report.
TEST_F(ConnectDialogTest, CancelStoresNothing)
{
    Gateway("admin", "admin");
    tConnSettings& conn = settings.System.LocalSettings.ConnectSets;
    conn.IF2Connect.value = S("USB");
    conn.User2Connect.value = S("admin");
    conn.Remember.value = S("no");
    settings.System.LiveSettings.user = S("operator");
    auto dlg = MakeDialog({Adapter("eth0", "192.168.0.20", "255.255.255.0")});
    TfrmDLGConnect* d = dlg.get();
    tSeen seen;
    EXPECT_FALSE(Open(*dlg, seen, [d] {
        Ctl<QComboBox>(d, "cmbConnectInterface")->setCurrentIndex(1);
        Ctl<QCheckBox>(d, "cbxSaveThisSettings")->setChecked(true);
        Ctl<QPushButton>(d, "btnCancel")->click();
    }));
    EXPECT_EQ(conn.IF2Connect.value, S("USB"));
    EXPECT_EQ(conn.User2Connect.value, S("admin"));
    EXPECT_EQ(conn.Remember.value, S("no"));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(d->findChild<QTimer*>(S("timerUpdateIF"))->isActive());
}

// While open the adapters are read again and the choice judged again; a failed read keeps the
// last list.
TEST_F(ConnectDialogTest, RefreshFollowsTheAdaptersAndKeepsTheListWhenAReadFails)
{
    // The counter sits behind a shared_ptr so that the copied lambda and the test see the same
    // count. Read 1, at opening, is empty. Read 2 brings the gadget. Every read after that fails,
    // so the dialog must keep the one-entry list and its status.
    auto calls = std::make_shared<int>(0);
    auto dlg = MakeDialog({});
    dlg->SetAdapterSource([calls](tNetworkInterfaceList& _list) {
        ++*calls;
        if (*calls == 1) {
            _list.clear();
            return true;
        }
        if (*calls == 2) {
            _list = {Adapter("USB Ethernet/RNDIS Gadget", "192.168.100.2", "255.255.255.0")};
            return true;
        }
        _list.clear();
        return false;
    });
    TfrmDLGConnect* d = dlg.get();
    tSeen seen;
    QString afterPlug;
    int listAfterFailure = -1;
    QString statusAfterFailure;
    EXPECT_FALSE(Open(*dlg, seen, [&, d] {
        auto* status = Ctl<QLabel>(d, "lblIFStatus");
        // WaitFor runs events until the dialog's refresh has read the adapters again; the status
        // is then sampled after the second read and after the first failed one.
        WaitFor([&] { return *calls >= 2; });
        afterPlug = status->text();
        WaitFor([&] { return *calls >= 3; });
        listAfterFailure = int(d->vNetworkInterfaceList.size());
        statusAfterFailure = status->text();
        d->reject();
    }));
    EXPECT_EQ(seen.Status, S(kNoUsbDevice));
    EXPECT_EQ(afterPlug, S("Device is connected to your USB Interface 192.168.100.2"));
    EXPECT_EQ(listAfterFailure, 1);
    EXPECT_EQ(statusAfterFailure, S("Device is connected to your USB Interface 192.168.100.2"));
}

TEST_F(ConnectDialogTest, GermanTexts)
{
    // Settle lets the language change take effect before the dialog is built, so its texts come
    // out in German.
    SetLanguage(S("DE"));
    Settle();
    auto dlg = MakeDialog({});
    tSeen seen;
    EXPECT_FALSE(Open(*dlg, seen));
    EXPECT_EQ(seen.Title, S("Verbinden mit ..."));
    EXPECT_EQ(seen.Status, S("Kein Gerät an Ihrer USB-Schnittstelle angeschlossen"));
    EXPECT_EQ(seen.ConnectIP, S("Verbinden mit IP: 192.168.100.1"));
}

} // namespace
