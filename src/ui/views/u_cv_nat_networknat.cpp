#include "views/u_cv_nat_networknat.h"

#include "dialogs/u_dlg_message.h"
#include "net/u_iptools.h"
#include "settings/u_rulecolumns.h"
#include "settings/u_setnetwork.h"
#include "ui_u_cv_nat_networknat.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_natpicture.h"
#include "widgets/u_translate.h"
#include "widgets/u_zqipedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
const QString kNetworkNAT = QStringLiteral("NAT.NetworkNAT");

void SetAddress(TZQIPEdit* _edit, const QString& _value)
{
    // Through "0.0.0.0" first, so the fields are drawn again even when the text is the same.
    _edit->SetIPAddress(cNoAddress);
    _edit->SetIPAddress(_value);
}
} // namespace

TfrmNAT_NetworkNAT::TfrmNAT_NetworkNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmNAT_NetworkNAT>())
{
    setObjectName(QStringLiteral("frmNAT_NetworkNAT"));
    SetUpForm(*ui, "frmNAT_NetworkNAT.Caption");
    RetranslateTexts(this);
    KeepAddressFieldsWhole(this);
    connect(ui->edtVIP, &TZQIPEdit::OnChange, this, &TfrmNAT_NetworkNAT::edtVIPChange);
    connect(ui->cbxActive, &QCheckBox::toggled, this, &TfrmNAT_NetworkNAT::cbxActiveChange);
    connect(ui->tbtnApplyNAT, &QToolButton::clicked, this, &TfrmNAT_NetworkNAT::tbtnApplyNATClick);
    ui->tbtnApplyNAT->setVisible(false);
}

TfrmNAT_NetworkNAT::~TfrmNAT_NetworkNAT() = default;

TNatPicture* TfrmNAT_NetworkNAT::Picture() const
{
    return ui->imgMapping;
}

QStringList TfrmNAT_NetworkNAT::Areas() const
{
    return {kNetworkNAT};
}

void TfrmNAT_NetworkNAT::FillControls()
{
    ui->tbtnApplyNAT->setVisible(false);
    const tSetNetwork& n = System().Network;
    SetAddress(ui->edtWANIP, n.WAN.IP.value);
    SetAddress(ui->edtWANMask, n.WAN.MASK.value);
    SetAddress(ui->edtLANIP, n.LAN.IntF[0].IP.value);
    SetAddress(ui->edtLANMask, n.LAN.IntF[0].MASK.value);
    SetAddress(ui->edtNATMask, n.LAN.IntF[0].MASK.value);
    const tNetNAT& nat = System().NAT.NetworkNAT;
    if (nat.RuleCount() <= 0) {
        SetAddress(ui->edtVIP, cNoAddress);
        ui->cbxActive->setChecked(false);
    } else {
        SetAddress(ui->edtVIP, nat.List.at(0).VIPRange.value);
        ui->cbxActive->setChecked(tActiveValue::GetFromString(nat.List.at(0).Active.value));
    }
    UpdateIPPicture();
}

void TfrmNAT_NetworkNAT::edtVIPChange()
{
    AddressEdited(ui->tbtnApplyNAT, System().NAT.NetworkNAT.Status);
}

void TfrmNAT_NetworkNAT::cbxActiveChange()
{
    if (blockchange)
        return;
    // The switch alone needs no check; but while an address waits for its Apply button, storing
    // now would take that address unchecked, so the switch waits with it.
    if (ui->tbtnApplyNAT->isHidden())
        System().NAT.NetworkNAT.Status.ApplyChanges = true;
    SettingsChanged();
}

void TfrmNAT_NetworkNAT::tbtnApplyNATClick()
{
    if (!ValidateIPs())
        return;
    System().NAT.NetworkNAT.Status.ApplyChanges = true;
    Apply();
}

bool TfrmNAT_NetworkNAT::ValidateIPs()
{
    return CheckPage();
}

tPageCheck TfrmNAT_NetworkNAT::ValidatePage() const
{
    const QString vip = ui->edtVIP->IPAddress();
    // Four parts of 0 to 255: a part typed above 255 stays as typed and is refused here.
    if (!IsIPv4Text(vip))
        //% "The virtual IP Network Address is incomplete."
        return {ui->edtVIP, qtTrId("frmNAT_NetworkNAT.IDS_0")};
    // An inactive entry may keep the empty address.
    if (vip == cNoAddress && ui->cbxActive->isChecked())
        //% "The virtual IP Network Address 0.0.0.0 is not a valid Address."
        return {ui->edtVIP, qtTrId("frmNAT_NetworkNAT.IDS_1")};
    // The virtual network has the LAN's mask and is written with its network address.
    const QString& lanMask = System().Network.LAN.IntF[0].MASK.value;
    if (IsContiguousMask(IPToInt(lanMask)) && HasHostBits(IPToInt(vip), IPToInt(lanMask)))
        //% "The virtual IP Network %1 is a host address, not a network: with the LAN's subnet mask %2
        // it is written %3."
        return {ui->edtVIP, qtTrId("frmNAT_NetworkNAT.IDS_8").arg(vip, lanMask, GetNetworkIP(vip, lanMask))};
    return {};
}

void TfrmNAT_NetworkNAT::ApplyPending()
{
    tNetNAT& nat = System().NAT.NetworkNAT;
    if (!nat.Status.ApplyChanges)
        return;
    if (nat.Status.Changed) {
        // Cleared before the write: an edit made while it runs sets it again and is written next.
        nat.Status.ApplyChanges = false;
        tNetNATItem item;
        item.VIPRange.value = ui->edtVIP->IPAddress();
        item.Comment.value = QStringLiteral("Network NAT");
        item.Active.value = tActiveValue::GetFromBool(ui->cbxActive->isChecked());
        // Exactly one virtual network; any further entries are dropped.
        nat.List = {item};
        nat.Count = 1;
        ui->tbtnApplyNAT->setVisible(false);
        if (Write2Device(kNetworkNAT)) {
            //% "Settings changed in NetworkNAT"
            Report(tActionChanges{capplyed}, qtTrId("frmNAT_NetworkNAT.IDS_2"));
        } else {
            RestoreFromDevice(kNetworkNAT);
            Refill();
        }
    }
    UpdateIPPicture();
}

QString TfrmNAT_NetworkNAT::DiscardLine(const QString&) const
{
    //% "Discard settings from Network-NAT"
    return qtTrId("frmNAT_NetworkNAT.IDS_3");
}

void TfrmNAT_NetworkNAT::UpdateIPPicture()
{
    const tSetNetwork& n = System().Network;
    const QString wanIP = n.WAN.IP.value;
    const QString lanIP = n.LAN.IntF[0].IP.value;
    const QString lanMask = n.LAN.IntF[0].MASK.value;
    const uint32_t wanNet = IPToInt(GetNetworkIP(wanIP, n.WAN.MASK.value));
    const uint32_t host = IPToInt(GetHostIP(lanIP, lanMask));

    QString v;
    const tNetNAT& nat = System().NAT.NetworkNAT;
    if (nat.RuleCount() > 0 && tActiveValue::GetFromString(nat.List.at(nat.RuleCount() - 1).Active.value)) {
        const QString vipNet = GetNetworkIP(nat.List.at(nat.RuleCount() - 1).VIPRange.value, lanMask);
        v = IntToIP(IPToInt(vipNet) + host);
    }
    //% "V-IP: "
    const QString vShort = qtTrId("frmNAT_NetworkNAT.IDS_4");
    //% "R-IP: "
    const QString rShort = qtTrId("frmNAT_NetworkNAT.IDS_5");
    ui->imgMapping->SetDevice(wanIP, v.isEmpty() ? lanIP
                                                 : vShort + v + kCrLf + QStringLiteral(" (") + rShort +
                                                       lanIP + QLatin1Char(')'));
    QStringList lines;
    for (uint32_t k = 1; k <= 3; ++k) {
        const QString w = IntToIP(wanNet + host + k);
        const QString r = IntToIP(IPToInt(lanIP) + k);
        const QString vk = v.isEmpty() ? QStringLiteral("?") : IntToIP(IPToInt(v) + k);
        //% "Virtual-IP: "
        ui->imgMapping->SetMapping(int(k - 1), w,
                                   qtTrId("frmNAT_NetworkNAT.IDS_6") + vk + kCrLf +
                                       //% "Real-IP: "
                                       qtTrId("frmNAT_NetworkNAT.IDS_7") + r);
        lines << w + QStringLiteral(" -> ") + vShort + vk + QStringLiteral(" (") + rShort + r +
                     QLatin1Char(')');
    }
    ShowMapList(ui->memMapList, lines);
}
