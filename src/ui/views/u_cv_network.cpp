#include "views/u_cv_network.h"

#include "dialogs/u_dlg_message.h"
#include "net/u_iptools.h"
#include "settings/u_change_areas.h"
#include "settings/u_rulecolumns.h"
#include "settings/u_setnetwork.h"
#include "ui_u_cv_network.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_translate.h"
#include "widgets/u_zqipedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace {
const QString kAllOnes = QStringLiteral("255.255.255.255");
const QString kNetwork = QStringLiteral("Network");
const QString kLAN = QStringLiteral("Network.LAN");
const QString kWAN = QStringLiteral("Network.WAN");
const QString kBridge = QStringLiteral("Network.Bridge");
const QString kUSB = QStringLiteral("Network.USB");
const QString kGlobal = QStringLiteral("Network.Global");

// A mask that selects nothing or a single host is no interface's mask.
bool UnusableMask(const QString& _mask)
{
    return _mask == cNoAddress || _mask == kAllOnes;
}

// An address as the fields show it: four parts, each 0 to 255 (a part typed above 255 stays as typed
// and fails here).
bool IsAddress(const QString& _ip)
{
    return IsIPv4Text(_ip);
}

// Ones from the left, then zeros: 255.0.255.0 is no network's mask.
bool IsNetworkMask(const QString& _mask)
{
    return IsContiguousMask(IPToInt(_mask));
}
} // namespace

TfrmNetwork::TfrmNetwork(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmNetwork>())
{
    setObjectName(QStringLiteral("frmNetwork"));
    SetUpForm(*ui, "frmNetwork.Caption");
    RetranslateTexts(this);

    KeepAddressFieldsWhole(this);
    for (TZQIPEdit* e : {ui->edtLANIP, ui->edtLANMask})
        connect(e, &TZQIPEdit::OnChange, this, &TfrmNetwork::edtLANIPChange);
    for (TZQIPEdit* e : {ui->edtWANIP, ui->edtWANMask, ui->edtGatewayIP, ui->edtDNSIP})
        connect(e, &TZQIPEdit::OnChange, this, [this] {
            if (!m_settingWAN)
                edtWANIPChange();
        });
    for (TZQIPEdit* e : {ui->edtUSBIP, ui->edtUSBMask})
        connect(e, &TZQIPEdit::OnChange, this, &TfrmNetwork::edtUSBIPChange);
    connect(ui->cbxBridgeInterfaceDeactivate, &QCheckBox::toggled, this,
            &TfrmNetwork::cbxBridgeInterfaceDeactivateChange);
    connect(ui->tbtnApplyLAN, &QToolButton::clicked, this, &TfrmNetwork::tbtnApplyLANClick);
    connect(ui->tbtnApplyWAN, &QToolButton::clicked, this, &TfrmNetwork::tbtnApplyWANClick);
    connect(ui->tbtnApplyUSB, &QToolButton::clicked, this, &TfrmNetwork::tbtnApplyUSBClick);
    HideApplyButtons();
}

TfrmNetwork::~TfrmNetwork() = default;

QStringList TfrmNetwork::Areas() const
{
    return {kNetwork};
}

bool TfrmNetwork::BridgeMode() const
{
    return System().Mode.value == QLatin1String("bridge");
}

QString TfrmNetwork::WANPart() const
{
    return BridgeMode() ? kBridge : kWAN;
}

bool TfrmNetwork::MayEdit() const
{
    // A wrong address over the LAN or WAN interface would cut the very connection it travels on.
    if (ProjectUserName() != QLatin1String("admin"))
        return false;
    return !ProjectConnected() || System().LocalSettings.ConnectSets.IF2Connect.value.compare(
                                      QLatin1String("USB"), Qt::CaseInsensitive) == 0;
}

void TfrmNetwork::SetAddress(TZQIPEdit* _edit, const QString& _value)
{
    // Through "0.0.0.0" first, so the fields are drawn again even when the text is the same.
    _edit->SetIPAddress(cNoAddress);
    _edit->SetIPAddress(_value);
}

void TfrmNetwork::HideApplyButtons()
{
    for (QToolButton* b : {ui->tbtnApplyLAN, ui->tbtnApplyWAN, ui->tbtnApplyUSB})
        b->setVisible(false);
}

void TfrmNetwork::FillControls()
{
    const tSetNetwork& n = System().Network;
    HideApplyButtons();
    SetAddress(ui->edtLANIP, n.LAN.IntF[0].IP.value);
    SetAddress(ui->edtLANMask, n.LAN.IntF[0].MASK.value);
    SetAddress(ui->edtUSBIP, n.USB.IP.value);
    SetAddress(ui->edtUSBMask, n.USB.MASK.value);
    SetAddress(ui->edtGatewayIP, n.Global.Gateway.value);
    SetAddress(ui->edtDNSIP, n.Global.DNS.value);
    const bool bridge = BridgeMode();
    SetAddress(ui->edtWANIP, bridge ? n.Bridge.IP.value : n.WAN.IP.value);
    SetAddress(ui->edtWANMask, bridge ? n.Bridge.MASK.value : n.WAN.MASK.value);
    ui->cbxBridgeInterfaceDeactivate->setVisible(bridge);
    {
        const QSignalBlocker quiet(ui->cbxBridgeInterfaceDeactivate);
        ui->cbxBridgeInterfaceDeactivate->setChecked(bridge && n.Bridge.IP.value == cNoAddress);
    }
    ui->gbxLAN->setVisible(!bridge);
    ui->gbxUSB->setVisible(Displaymode != 1);
    Retranslate();
    UpdateLabelsAndControls();
}

void TfrmNetwork::Retranslate()
{
    const bool bridge = Project() && BridgeMode();
    //% "WAN / LAN Interface"
    //~ bridge mode
    ui->gbxWAN->setTitle(bridge ? qtTrId("frmNetwork.IDS_24") :
                                //% "WAN Interface"
                             qtTrId("frmNetwork.IDS_23"));
}

void TfrmNetwork::UpdateLabelsAndControls()
{
    const bool off = ui->cbxBridgeInterfaceDeactivate->isVisibleTo(ui->gbxWAN) &&
                     ui->cbxBridgeInterfaceDeactivate->isChecked();
    for (TZQIPEdit* e : {ui->edtWANIP, ui->edtWANMask, ui->edtGatewayIP, ui->edtDNSIP})
        e->setEnabled(!off);
}

// ---- edits and the apply gate ----------------------------------------------------------------------

void TfrmNetwork::edtLANIPChange()
{
    AddressEdited(ui->tbtnApplyLAN, System().Network.Status);
}

void TfrmNetwork::edtUSBIPChange()
{
    AddressEdited(ui->tbtnApplyUSB, System().Network.Status);
}

void TfrmNetwork::edtWANIPChange()
{
    if (blockchange)
        return;
    tSetNetwork& n = System().Network;
    if (IsOnline()) {
        const bool bridge = BridgeMode();
        const QString& ip = bridge ? n.Bridge.IP.value : n.WAN.IP.value;
        const QString& mask = bridge ? n.Bridge.MASK.value : n.WAN.MASK.value;
        // Typed back to what is stored: nothing waits for a check.
        if (ui->edtWANIP->IPAddress() == ip && ui->edtWANMask->IPAddress() == mask &&
            ui->edtGatewayIP->IPAddress() == n.Global.Gateway.value &&
            ui->edtDNSIP->IPAddress() == n.Global.DNS.value)
            n.Status.ApplyChanges = true;
        else
            ui->tbtnApplyWAN->setVisible(true);
    } else {
        n.Status.ApplyChanges = true;
    }
    SettingsChanged();
}

void TfrmNetwork::cbxBridgeInterfaceDeactivateChange()
{
    if (blockchange)
        return;
    ui->edtWANIP->setEnabled(true);
    ui->edtWANMask->setEnabled(true);
    const bool off = ui->cbxBridgeInterfaceDeactivate->isChecked();
    // Switched on again: the address from before the edits, not the last one typed.
    const tSetNWBridge& snap = Backup().Network.Bridge;
    m_settingWAN = true;
    ui->edtWANIP->SetIPAddress(off ? cNoAddress : snap.IP.value);
    ui->edtWANMask->SetIPAddress(off ? cNoAddress : snap.MASK.value);
    m_settingWAN = false;
    edtWANIPChange();
    UpdateLabelsAndControls();
}

bool TfrmNetwork::CheckApplyNeeded() const
{
    for (const QToolButton* b : {ui->tbtnApplyLAN, ui->tbtnApplyWAN, ui->tbtnApplyUSB})
        if (!b->isHidden())
            return true;
    return false;
}

void TfrmNetwork::tbtnApplyLANClick()
{
    if (!ValidateIPs())
        return;
    System().Network.Status.ApplyChanges = true;
    Apply();
}

void TfrmNetwork::tbtnApplyWANClick()
{
    tbtnApplyLANClick();
}

void TfrmNetwork::tbtnApplyUSBClick()
{
    tbtnApplyLANClick();
}

// ---- the address check -------------------------------------------------------------------------

bool TfrmNetwork::ValidateIPs()
{
    return CheckPage();
}

tPageCheck TfrmNetwork::ValidatePage() const
{
    const QString wanIP = ui->edtWANIP->IPAddress();
    const QString wanMask = ui->edtWANMask->IPAddress();
    const QString gateway = ui->edtGatewayIP->IPAddress();
    const QString lanIP = ui->edtLANIP->IPAddress();
    const QString lanMask = ui->edtLANMask->IPAddress();
    auto fail = [](const QString& _text, QWidget* _field, bool _information = false) {
        return tPageCheck{_field, _text, _information};
    };

    if (!IsAddress(wanIP))
        //% "The WAN Interface IP Address is incomplete."
        return fail(qtTrId("frmNetwork.IDS_0"), ui->edtWANIP);
    if (!IsAddress(wanMask))
        //% "The WAN Interface Subnet Mask  is incomplete."
        return fail(qtTrId("frmNetwork.IDS_1"), ui->edtWANMask);
    QString wanNetwork;
    // Without an address the WAN interface is off: its mask and the gateway do not matter.
    if (wanIP != cNoAddress) {
        if (UnusableMask(wanMask))
            //% "The Subnet Mask for the WAN Interface is invalid. Typically is 255.255.0.0"
            return fail(qtTrId("frmNetwork.IDS_2"), ui->edtWANMask);
        if (!IsNetworkMask(wanMask))
            //% "The Subnet Mask of the WAN Interface is not a subnet mask: its ones must stand together
            // from the left, as in 255.255.0.0 (not 255.0.255.0)."
            return fail(qtTrId("frmNetwork.IDS_25"), ui->edtWANMask);
        wanNetwork = GetNetworkIP(wanIP, wanMask);
        if (!IsAddress(gateway))
            //% "The Default Gateway IP Address is incomplete."
            return fail(qtTrId("frmNetwork.IDS_3"), ui->edtGatewayIP);
        if (gateway != cNoAddress && !IsIPInNetwork(wanIP, wanMask, gateway)) {
            QStringList range;
            GetHostRange(wanIP, wanMask, range);
            return fail(
                //% "The Default Gateway is not in the Range of your IP Settings of the WAN Interface. It
                // should be
                // in the Range of "
                qtTrId("frmNetwork.IDS_4") + range.value(0) + QStringLiteral(" - ") + range.value(1),
                ui->edtGatewayIP, true);
        }
    }
    // The LAN interface exists in gateway mode only.
    if (System().Mode.value != QLatin1String("gateway"))
        return {};
    if (!IsAddress(lanIP))
        //% "The LAN Interface IP Address is incomplete."
        return fail(qtTrId("frmNetwork.IDS_5"), ui->edtLANIP);
    if (!IsAddress(lanMask))
        //% "The LAN Interface Subnet Mask  is incomplete."
        return fail(qtTrId("frmNetwork.IDS_6"), ui->edtLANMask);
    if (lanIP == cNoAddress)
        //% "The IP Address for the LAN Interface is invalid. Typically is 192.168.0.1"
        return fail(qtTrId("frmNetwork.IDS_7"), ui->edtLANIP);
    if (UnusableMask(lanMask))
        //% "The Subnet Mask for the LAN Interface is invalid. Typically is 255.255.255.0"
        return fail(qtTrId("frmNetwork.IDS_8"), ui->edtLANMask);
    if (!IsNetworkMask(lanMask))
        //% "The Subnet Mask of the LAN Interface is not a subnet mask: its ones must stand together
        // from the left, as in 255.255.255.0 (not 255.0.255.0)."
        return fail(qtTrId("frmNetwork.IDS_26"), ui->edtLANMask);
    if (!wanNetwork.isEmpty() && GetNetworkIP(lanIP, lanMask) == wanNetwork)
        //% "The IP Settings of the LAN and WAN Interface are in the same Network. You must set it to
        // different
        // Networks."
        return fail(qtTrId("frmNetwork.IDS_9"), ui->edtLANIP);
    if (IsIPInNetwork(wanIP, wanMask, lanIP))
        //% "The IP Address of your LAN Interface is in the same Network as your WAN Interface. You must set
        // it
        // to a different Network."
        return fail(qtTrId("frmNetwork.IDS_10"), ui->edtLANIP);
    if (IsIPInNetwork(lanIP, lanMask, wanIP))
        //% "The IP Address of your WAN Interface is in the same Network as your LAN Interface. You must set
        // it
        // to a different Network."
        return fail(qtTrId("frmNetwork.IDS_11"), ui->edtWANIP);
    return {};
}

// ---- writing -----------------------------------------------------------------------------------

bool TfrmNetwork::Write2DeviceLAN()
{
    return Write2Device(kLAN);
}

bool TfrmNetwork::Write2DeviceWAN()
{
    return Write2Device(WANPart());
}

bool TfrmNetwork::Write2DeviceUSB()
{
    return Write2Device(kUSB);
}

bool TfrmNetwork::Write2DeviceGlobal()
{
    return Write2Device(kGlobal);
}

bool TfrmNetwork::ApplyPart(const QString& _part, const QStringList& _stored, const QStringList& _shown,
                            const std::function<void()>& _store, const char* _lineId)
{
    if (_stored == _shown)
        return true;
    const QString before = _stored.join(QLatin1Char(','));
    _store();
    bool written = false;
    if (_part == kLAN)
        written = Write2DeviceLAN();
    else if (_part == kUSB)
        written = Write2DeviceUSB();
    else if (_part == kGlobal)
        written = Write2DeviceGlobal();
    else
        written = Write2DeviceWAN();
    if (!written) {
        // The device refused: the record goes back to what the device holds, so the project never
        // holds an address the device does not have, nor loses one it took before.
        RestoreFromDevice(_part);
        return false;
    }
    //% " to "
    Report(tActionChanges{capplyed},
           qtTrId(_lineId) + before + qtTrId("frmNetwork.IDS_17") + _shown.join(QLatin1Char(',')));
    return true;
}

void TfrmNetwork::ApplyPending()
{
    tSetNetwork& n = System().Network;
    if (!n.Status.ApplyChanges)
        return;
    // Cleared before the writes: an edit made while they run sets it again and is written next.
    n.Status.ApplyChanges = false;
    bool refused = false;

    tSetNWIF& lan = n.LAN.IntF[0];
    const QString lanIP = ui->edtLANIP->IPAddress();
    const QString lanMask = ui->edtLANMask->IPAddress();
    //% "Network LAN changed from "
    refused |= !ApplyPart(
        kLAN, {lan.IP.value, lan.MASK.value}, {lanIP, lanMask},
        [&] {
            lan.IP.value = lanIP;
            lan.MASK.value = lanMask;
        },
        QT_TRID_NOOP("frmNetwork.IDS_12"));

    const bool bridge = BridgeMode();
    tSetNWIPAddress& wanIPRec = bridge ? n.Bridge.IP : n.WAN.IP;
    tSetNWIPAddress& wanMaskRec = bridge ? n.Bridge.MASK : n.WAN.MASK;
    const QString wanIP = ui->edtWANIP->IPAddress();
    const QString wanMask = ui->edtWANMask->IPAddress();
    refused |= !ApplyPart(
        WANPart(), {wanIPRec.value, wanMaskRec.value}, {wanIP, wanMask},
        [&] {
            wanIPRec.value = wanIP;
            wanMaskRec.value = wanMask;
        },
        //% "Network WAN / LAN changed from "
        bridge ? QT_TRID_NOOP("frmNetwork.IDS_14") :
               //% "Network WAN changed from "
            QT_TRID_NOOP("frmNetwork.IDS_13"));

    const QString usbIP = ui->edtUSBIP->IPAddress();
    const QString usbMask = ui->edtUSBMask->IPAddress();
    //% "Network USB changed from "
    refused |= !ApplyPart(
        kUSB, {n.USB.IP.value, n.USB.MASK.value}, {usbIP, usbMask},
        [&] {
            n.USB.IP.value = usbIP;
            n.USB.MASK.value = usbMask;
        },
        QT_TRID_NOOP("frmNetwork.IDS_15"));

    const QString gateway = ui->edtGatewayIP->IPAddress();
    const QString dns = ui->edtDNSIP->IPAddress();
    //% "Network Global changed from "
    refused |= !ApplyPart(
        kGlobal, {n.Global.Gateway.value, n.Global.DNS.value}, {gateway, dns},
        [&] {
            n.Global.Gateway.value = gateway;
            n.Global.DNS.value = dns;
        },
        QT_TRID_NOOP("frmNetwork.IDS_16"));

    if (refused) {
        // Nothing left that differs from the snapshot: the area is unchanged again.
        if (!FindChangeArea(kNetwork)->Differs(System(), Backup()))
            n.Status = Backup().Network.Status;
        Refill();
    }
    HideApplyButtons();
}

// ---- discard -----------------------------------------------------------------------------------

bool TfrmNetwork::DiscardPart(const QString& _part, bool _differs, const char* _lineId)
{
    if (!_differs)
        return true;
    RestoreArea(_part);
    bool written = false;
    if (_part == kLAN)
        written = Write2DeviceLAN();
    else if (_part == kUSB)
        written = Write2DeviceUSB();
    else if (_part == kGlobal)
        written = Write2DeviceGlobal();
    else
        written = Write2DeviceWAN();
    if (written)
        Report(tActionChanges{cunchanged}, qtTrId(_lineId));
    return written;
}

void TfrmNetwork::SettingsUnChanged()
{
    const tSetNetwork& n = System().Network;
    const tSetNetwork& s = Backup().Network;
    auto differs = [](const tSetNWIPAddress& _a, const tSetNWIPAddress& _b) {
        return _a.value != _b.value;
    };
    //% "Discard Network LAN changes"
    DiscardPart(
        kLAN, differs(n.LAN.IntF[0].IP, s.LAN.IntF[0].IP) || differs(n.LAN.IntF[0].MASK, s.LAN.IntF[0].MASK),
        QT_TRID_NOOP("frmNetwork.IDS_18"));
    if (BridgeMode())
        //% "Discard Network WAN / LAN changes"
        DiscardPart(kBridge, differs(n.Bridge.IP, s.Bridge.IP) || differs(n.Bridge.MASK, s.Bridge.MASK),
                    QT_TRID_NOOP("frmNetwork.IDS_20"));
    else
        //% "Discard Network WAN changes"
        DiscardPart(kWAN, differs(n.WAN.IP, s.WAN.IP) || differs(n.WAN.MASK, s.WAN.MASK),
                    QT_TRID_NOOP("frmNetwork.IDS_19"));
    //% "Discard Network USB changes"
    DiscardPart(kUSB, differs(n.USB.IP, s.USB.IP) || differs(n.USB.MASK, s.USB.MASK),
                QT_TRID_NOOP("frmNetwork.IDS_21"));
    //% "Discard Network Global changes"
    DiscardPart(kGlobal, differs(n.Global.Gateway, s.Global.Gateway) || differs(n.Global.DNS, s.Global.DNS),
                QT_TRID_NOOP("frmNetwork.IDS_22"));
    System().Network.Status = Backup().Network.Status;
}

QString TfrmNetwork::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    return qtTrId("frmNetwork.IDS_18");
}
