/*
 * Keeps the two source NAT switches and the NAT.SNAT area in step. FillControls sets each checkbox
 * from the stored LAN2WAN and WAN2LAN texts. ReadControls writes both back, and ValuesText joins
 * them into one text. A toggle marks the area changed unless blockchange is set. AfterShow, which
 * Retranslate also calls, writes the explanation under the switches from the WAN network address
 * and the first LAN interface's address.
 */
#include "views/u_cv_nat_snat.h"

#include "net/u_iptools.h"
#include "ui_u_cv_nat_snat.h"
#include "widgets/u_translate.h"

#include <QCheckBox>

namespace {
const QString kSNAT = QStringLiteral("NAT.SNAT");
}

TfrmNAT_SNAT::TfrmNAT_SNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmNAT_SNAT>())
{
    setObjectName(QStringLiteral("frmNAT_SNAT"));
    SetUpForm(*ui, "frmNAT_SNAT.Caption");
    RetranslateTexts(this);
    connect(ui->swWANLAN, &QCheckBox::toggled, this, &TfrmNAT_SNAT::swWANLANChange);
    connect(ui->swLANWAN, &QCheckBox::toggled, this, &TfrmNAT_SNAT::swLANWANChange);
}

TfrmNAT_SNAT::~TfrmNAT_SNAT() = default;

QStringList TfrmNAT_SNAT::Areas() const
{
    return {kSNAT};
}

void TfrmNAT_SNAT::FillControls()
{
    const tSNAT& s = System().NAT.SNAT;
    ui->swLANWAN->setChecked(tSNAT::GetFromString(s.LAN2WAN.value));
    ui->swWANLAN->setChecked(tSNAT::GetFromString(s.WAN2LAN.value));
}

// Always succeeds: two switches cannot hold a value that needs checking, so both directions are
// stored together.
bool TfrmNAT_SNAT::ReadControls()
{
    tSNAT& s = System().NAT.SNAT;
    s.LAN2WAN.value = tSNAT::GetFromBool(ui->swLANWAN->isChecked());
    s.WAN2LAN.value = tSNAT::GetFromBool(ui->swWANLAN->isChecked());
    return true;
}

QString TfrmNAT_SNAT::ValuesText() const
{
    // LAN to WAN comes first, then WAN to LAN, joined by a comma; FillControls and ReadControls
    // use the same two fields.
    const tSNAT& s = System().NAT.SNAT;
    return s.LAN2WAN.value + QLatin1Char(',') + s.WAN2LAN.value;
}

QString TfrmNAT_SNAT::DiscardLine(const QString&) const
{
    //% "Discard settings from SNAT"
    return qtTrId("frmNAT_SNAT.IDS_0");
}

void TfrmNAT_SNAT::AfterShow()
{
    // Retranslate calls this as well, so it can run when no project is open; the label then keeps
    // its previous text.
    if (!Project())
        return;
    const tSetNetwork& n = System().Network;
    //% "Every Packet with Sender as "
    ui->lblFiltertext->setText(qtTrId("frmNAT_SNAT.IDS_1") + GetNetworkIP(n.WAN.IP.value, n.WAN.MASK.value) +
                               //% " will be exchanged with "
                               qtTrId("frmNAT_SNAT.IDS_2") + n.LAN.IntF[0].IP.value);
}

void TfrmNAT_SNAT::swLANWANChange()
{
    // Only a toggle made while blockchange is clear counts as an edit.
    if (!blockchange)
        SettingsChanged();
}

void TfrmNAT_SNAT::swWANLANChange()
{
    if (!blockchange)
        SettingsChanged();
}
