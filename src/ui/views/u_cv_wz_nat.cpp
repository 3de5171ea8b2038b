#include "views/u_cv_wz_nat.h"

#include "net/u_iptools.h"
#include "ui_u_cv_wz_nat.h"
#include "views/u_cv_nat_simplenat.h"
#include "widgets/u_natpicture.h"
#include "widgets/u_translate.h"

#include <QButtonGroup>

namespace {
// Where the addresses stand in the artwork (share/icons/wz_simplenat.svg, wz_portforwarding.svg):
// the device's WAN and LAN address, then the three WAN and the three LAN boxes.
const QPointF kDeviceWAN(190, 56);
const QPointF kDeviceLAN(190, 196);
const qreal kBoxY[3] = {58, 126, 194};
constexpr qreal kWANX = 64;
constexpr qreal kLANX = 316;
} // namespace

TfrmWZ_NAT::TfrmWZ_NAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmWZ_Base(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmWZ_NAT>())
{
    setObjectName(QStringLiteral("frmWZ_NAT"));
    SetUpForm(*ui, "frmWZ_NAT.Caption");

    // Label names as the pictures' texts: lblWAN01/lblLAN01 and 1..3 for Simple NAT, lblWAN02/
    // lblLAN02 and 4..6 for port forwarding.
    const struct
    {
        TLabeledPicture* Picture;
        int Set;
        int First;
    } pictures[] = {{ui->imgSimplenat, 1, 1}, {ui->imgPortforwarding, 2, 4}};
    for (const auto& p : pictures) {
        p.Picture->AddLabel(QStringLiteral("lblWAN0%1").arg(p.Set), kDeviceWAN, 10);
        p.Picture->AddLabel(QStringLiteral("lblLAN0%1").arg(p.Set), kDeviceLAN, 10);
        for (int k = 0; k < 3; ++k) {
            p.Picture->AddLabel(QStringLiteral("lblWAN%1").arg(p.First + k), {kWANX, kBoxY[k]}, 11);
            p.Picture->AddLabel(QStringLiteral("lblLAN%1").arg(p.First + k), {kLANX, kBoxY[k]}, 11);
        }
    }

    m_modes = {ui->rbtnSimplenat, ui->rbtnPortforwarding, ui->rbtnNothing};
    m_group = new QButtonGroup(this);
    for (QRadioButton* b : std::as_const(m_modes)) {
        QFont bf = b->font();
        bf.setBold(true);
        b->setFont(bf);
        m_group->addButton(b);
        // Only the button that became checked reports: one report per choice.
        connect(b, &QRadioButton::toggled, this, [this](bool _on) {
            if (_on && !blockchange)
                SettingsChanged();
        });
    }
    RetranslateTexts(this);
}

TfrmWZ_NAT::~TfrmWZ_NAT() = default;

void TfrmWZ_NAT::FillControls()
{
    const int mode = Wizard().NATMode;
    if (mode >= 0 && mode < m_modes.size())
        m_modes.at(mode)->setChecked(true);
    else {
        // Another number checks none; an exclusive group would keep one checked.
        m_group->setExclusive(false);
        for (QRadioButton* b : std::as_const(m_modes))
            b->setChecked(false);
        m_group->setExclusive(true);
    }
    UpdateIPPicture();
}

void TfrmWZ_NAT::ApplyPending()
{
    if (Wizard().Status.Changed) {
        int mode = 0;
        for (int i = 0; i < m_modes.size(); ++i)
            if (m_modes.at(i)->isChecked())
                mode = i;
        Wizard().NATMode = mode;
        //% "Wizard NAT mode changed."
        ReportApplied(qtTrId("frmWZ_NAT.IDS_1"));
    }
    UpdateIPPicture();
}

void TfrmWZ_NAT::UpdateIPPicture()
{
    const tSetNetwork& n = System().Network;
    const QString wan = n.WAN.IP.value;
    const QString lan = n.LAN.IntF[0].IP.value;

    // Simple NAT: the first three mappings, else examples next to the device's addresses.
    TLabeledPicture* simple = ui->imgSimplenat;
    simple->SetText(QStringLiteral("lblWAN01"), wan);
    simple->SetText(QStringLiteral("lblLAN01"), lan);
    QStringList lines;
    int k = 0;
    for (const auto& [w, l] : SimpleNATPictureMappings(System())) {
        ++k;
        simple->SetText(QStringLiteral("lblWAN%1").arg(k), w);
        simple->SetText(QStringLiteral("lblLAN%1").arg(k), l);
        lines << w + QStringLiteral(" -> ") + l;
    }
    ShowMapList(ui->memMapList1, lines);

    // Port forwarding: the first three WAN to LAN rules, else examples of common services.
    TLabeledPicture* forward = ui->imgPortforwarding;
    forward->SetText(QStringLiteral("lblWAN02"), wan);
    forward->SetText(QStringLiteral("lblLAN02"), lan);
    static const char* const ports[3] = {"22", "102", "443"};
    const tDNATWAN2LAN& rules = System().NAT.DNAT.WAN2LAN;
    lines.clear();
    for (int k = 0; k < 3; ++k) {
        QString w = wan + QLatin1Char(':') + QLatin1String(ports[k]);
        QString l = IntToIP(IPToInt(lan) + uint32_t(k + 1)) + QLatin1Char(':') + QLatin1String(ports[k]);
        if (k < rules.RuleCount()) {
            const tDNATItemWAN2LAN& r = rules.List.at(k);
            w = wan + QLatin1Char(':') + r.WANPort.value;
            l = r.LANIP.value + QLatin1Char(':') + r.LANPort.value;
        }
        forward->SetText(QStringLiteral("lblWAN%1").arg(k + 4), w);
        forward->SetText(QStringLiteral("lblLAN%1").arg(k + 4), l);
        lines << w + QStringLiteral(" -> ") + l;
    }
    ShowMapList(ui->memMapList2, lines);
}

QString TfrmWZ_NAT::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from Wizard NAT mode"
    return qtTrId("frmWZ_NAT.IDS_0");
}
