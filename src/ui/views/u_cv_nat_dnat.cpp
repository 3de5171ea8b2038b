#include "views/u_cv_nat_dnat.h"

#include "grid/u_rulegrid.h"
#include "net/u_iptools.h"
#include "project/u_container_record.h"
#include "settings/u_ruletables.h"
#include "store/u_container.h"
#include "ui_u_cv_nat_dnat.h"
#include "widgets/u_natpicture.h"
#include "widgets/u_translate.h"

#include <QPlainTextEdit>

namespace {
const QString kWANLAN = QStringLiteral("NAT.DNAT.WAN2LAN");
const QString kLANWAN = QStringLiteral("NAT.DNAT.LAN2WAN");

using tWANLANSource = tRuleGridSource<tDNATWAN2LAN, tDNATItemWAN2LAN>;
using tLANWANSource = tRuleGridSource<tDNATLAN2WAN, tDNATItemLAN2WAN>;
} // namespace

TfrmNAT_DNAT::TfrmNAT_DNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmRulePage(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmNAT_DNAT>())
{
    setObjectName(QStringLiteral("frmNAT_DNAT"));
    SetUpForm(*ui, "frmNAT_DNAT.Caption");
    RetranslateTexts(this);
    AddRuleGrid(ui->tgrdRulesWANLAN, kWANLAN);
    AddRuleGrid(ui->tgrdRulesLANWAN, kLANWAN);
    // The Delete key empties the addresses and the ports; they show "ANY" again.
    for (TRuleGrid* g : RuleGrids())
        g->SetDeleteKeyColumns({1, 2, 3, 6});
}

TfrmNAT_DNAT::~TfrmNAT_DNAT() = default;

TRuleGrid* TfrmNAT_DNAT::GridWANLAN() const
{
    return ui->tgrdRulesWANLAN;
}

TRuleGrid* TfrmNAT_DNAT::GridLANWAN() const
{
    return ui->tgrdRulesLANWAN;
}

TNatPicture* TfrmNAT_DNAT::Picture() const
{
    return ui->imgMapping;
}

QStringList TfrmNAT_DNAT::Areas() const
{
    return {kWANLAN, kLANWAN};
}

void TfrmNAT_DNAT::FillControls()
{
    tSetSystem& s = System();
    const tSetNetwork& n = s.Network;
    tRuleGridNetworks nets = InterfaceNetworks(s);
    if (s.Mode.value == QLatin1String("bridge")) {
        // One network on both sides: the editors open there, the check stays by interface.
        nets.StartWANIP = nets.StartLANIP = n.Bridge.IP.value;
        nets.StartWANMask = nets.StartLANMask = n.Bridge.MASK.value;
    }
    SetGridNetworks(nets);
    ui->tgrdRulesWANLAN->Load(tWANLANSource(s.NAT.DNAT.WAN2LAN, DNATWAN2LANColumns()));
    ui->tgrdRulesLANWAN->Load(tLANWANSource(s.NAT.DNAT.LAN2WAN, DNATLAN2WANColumns()));
    DisplayConditionColumnChange();
    UpdateIPPicture();
}

void TfrmNAT_DNAT::AfterShow()
{
    // The grids, not the whole panel, follow who may edit: the picture stays readable.
    MainPanel()->setEnabled(true);
    for (TRuleGrid* g : {ui->tgrdRulesWANLAN, ui->tgrdRulesLANWAN})
        g->setEnabled(MayEdit());
    FApplyInProgress = false;
}

void TfrmNAT_DNAT::DisplayConditionColumnChange()
{
    const bool offered = Project()->Diag.System.Options.DNAT.Value.contains(QLatin1String("di-condition"));
    ShowFeatureColumns(tRuleFeature::Condition, offered);
    System().NAT.DNAT.WAN2LAN.Condition = offered;
    System().NAT.DNAT.LAN2WAN.Condition = offered;
}

void TfrmNAT_DNAT::SettingsChanged_WANLAN()
{
    AreaChanged(kWANLAN);
}

void TfrmNAT_DNAT::SettingsChanged_LANWAN()
{
    AreaChanged(kLANWAN);
}

bool TfrmNAT_DNAT::Write2Device_WANLAN()
{
    return Write2Device(kWANLAN);
}

bool TfrmNAT_DNAT::Write2Device_LANWAN()
{
    return Write2Device(kLANWAN);
}

bool TfrmNAT_DNAT::ApplyDirection(const QString& _area)
{
    tStatusSettings& status = AreaStatus(_area);
    if (!status.Changed || !status.ApplyChanges)
        return true;
    // Cleared before the write: an edit made while it runs sets it again and is written next.
    status.ApplyChanges = false;
    tNAT& nat = System().NAT;
    tRuleGridApply read = tRuleGridApply::Stored;
    if (_area == kWANLAN) {
        tWANLANSource source(nat.DNAT.WAN2LAN, DNATWAN2LANColumns());
        read = ui->tgrdRulesWANLAN->Apply(source);
    } else {
        tLANWANSource source(nat.DNAT.LAN2WAN, DNATLAN2WANColumns());
        read = ui->tgrdRulesLANWAN->Apply(source);
    }
    // A value its rule refuses is neither stored nor written; it stays in the grid to be corrected,
    // and the correcting edit applies again.
    if (read == tRuleGridApply::Refused)
        return true;
    const bool written = _area == kWANLAN ? Write2Device_WANLAN() : Write2Device_LANWAN();
    if (written)
        Report(tActionChanges{capplyed}, _area == kWANLAN ?
                                                          //% "Settings changed in DNAT: WAN > LAN"
                                             qtTrId("frmNAT_DNAT.IDS_0")
                                                          :
                                                          //% "Settings changed in DNAT: LAN > WAN"
                                             qtTrId("frmNAT_DNAT.IDS_1"));
    else
        RestoreFromDevice(_area);
    return written;
}

void TfrmNAT_DNAT::ApplyPending()
{
    const bool wanlan = ApplyDirection(kWANLAN);
    const bool lanwan = ApplyDirection(kLANWAN);
    // What the device refused is back at its snapshot; the grids show it again.
    if (!wanlan || !lanwan)
        Refill();
    UpdateIPPicture();
}

QString TfrmNAT_DNAT::DiscardLine(const QString& _area) const
{
    if (_area == kLANWAN)
        //% "Discard settings from DNAT: LAN > WAN"
        return qtTrId("frmNAT_DNAT.IDS_3");
    //% "Discard settings from DNAT: WAN > LAN"
    return qtTrId("frmNAT_DNAT.IDS_2");
}

void TfrmNAT_DNAT::UpdateIPPicture()
{
    const tSetNetwork& n = System().Network;
    const QString wan = n.WAN.IP.value;
    const QString lan = n.LAN.IntF[0].IP.value;
    ui->imgMapping->SetDevice(wan, lan);
    static const char* const ports[3] = {":22", ":102", ":443"};
    const tDNATWAN2LAN& rules = System().NAT.DNAT.WAN2LAN;
    QStringList lines;
    for (int k = 0; k < 3; ++k) {
        QString w = wan + QLatin1String(ports[k]);
        QString l = IntToIP(IPToInt(lan) + uint32_t(k + 1)) + QLatin1String(ports[k]);
        if (k < rules.RuleCount()) {
            const tDNATItemWAN2LAN& r = rules.List.at(k);
            w = wan + QLatin1Char(':') + r.WANPort.value;
            l = r.LANIP.value + QLatin1Char(':') + r.LANPort.value;
        }
        ui->imgMapping->SetMapping(k, w, l);
        lines << w + QStringLiteral(" -> ") + l;
    }
    ShowMapList(ui->memMapList, lines);
}
