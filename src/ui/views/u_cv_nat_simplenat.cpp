#include "views/u_cv_nat_simplenat.h"

#include "grid/u_rulegrid.h"
#include "net/u_iptools.h"
#include "project/u_container_record.h"
#include "settings/u_ruletables.h"
#include "settings/u_simplenat_filter.h"
#include "store/u_container.h"
#include "ui_u_cv_nat_simplenat.h"
#include "widgets/u_natpicture.h"
#include "widgets/u_translate.h"

#include <QPlainTextEdit>

namespace {
const QString kSimpleNAT = QStringLiteral("NAT.SimpleNAT");
const QString kFilter = QStringLiteral("Packetfilter.WAN2LAN");
} // namespace

TfrmNAT_SimpleNAT::TfrmNAT_SimpleNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmRulePage(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmNAT_SimpleNAT>())
{
    setObjectName(QStringLiteral("frmNAT_SimpleNAT"));
    SetUpForm(*ui, "frmNAT_SimpleNAT.Caption");
    RetranslateTexts(this);
    AddRuleGrid(ui->tgrdRules);
}

TfrmNAT_SimpleNAT::~TfrmNAT_SimpleNAT() = default;

TRuleGrid* TfrmNAT_SimpleNAT::Grid() const
{
    return ui->tgrdRules;
}

TNatPicture* TfrmNAT_SimpleNAT::Picture() const
{
    return ui->imgMapping;
}

QStringList TfrmNAT_SimpleNAT::Areas() const
{
    return {kSimpleNAT};
}

void TfrmNAT_SimpleNAT::FillControls()
{
    tSetSystem& s = System();
    SetGridNetworks(InterfaceNetworks(s));
    ui->tgrdRules->Load(tRuleGridSource<tSimpleNAT, tSimpleNATItem>(s.NAT.SimpleNAT, SimpleNATColumns()));
    DisplayOptionsColumnChange();
    UpdateIPPicture();
}

void TfrmNAT_SimpleNAT::DisplayOptionsColumnChange()
{
    const bool offered =
        Project()->Diag.System.Options.SimpleNAT.Value.contains(QLatin1String("di-condition"));
    ShowFeatureColumns(tRuleFeature::Condition, offered);
    System().NAT.SimpleNAT.Condition = offered;
}

std::array<std::pair<QString, QString>, 3> SimpleNATPictureMappings(const tSetSystem& _system)
{
    const QString wan = _system.Network.WAN.IP.value;
    const QString lan = _system.Network.LAN.IntF[0].IP.value;
    const tSimpleNAT& nat = _system.NAT.SimpleNAT;
    std::array<std::pair<QString, QString>, 3> out;
    for (int k = 0; k < 3; ++k)
        out[size_t(k)] = k < nat.RuleCount()
                             ? std::make_pair(nat.List.at(k).WANIP.value, nat.List.at(k).LANIP.value)
                             : std::make_pair(IntToIP(IPToInt(wan) + uint32_t(k + 1)),
                                              IntToIP(IPToInt(lan) + uint32_t(k + 1)));
    return out;
}

void TfrmNAT_SimpleNAT::UpdateIPPicture()
{
    const tSetNetwork& n = System().Network;
    ui->imgMapping->SetDevice(n.WAN.IP.value, n.LAN.IntF[0].IP.value);
    QStringList lines;
    int k = 0;
    for (const auto& [w, l] : SimpleNATPictureMappings(System())) {
        ui->imgMapping->SetMapping(k++, w, l);
        lines << w + QStringLiteral(" -> ") + l;
    }
    ShowMapList(ui->memMapList, lines);
}

void TfrmNAT_SimpleNAT::ApplyPending()
{
    tSimpleNAT& nat = System().NAT.SimpleNAT;
    if (nat.Status.Changed && nat.Status.ApplyChanges) {
        // Cleared before the write: an edit made while it runs sets it again and is written next.
        nat.Status.ApplyChanges = false;
        tRuleGridSource<tSimpleNAT, tSimpleNATItem> source(nat, SimpleNATColumns());
        // A value its rule refuses is neither stored nor written; it stays in the grid to be
        // corrected, and the correcting edit applies again.
        if (ui->tgrdRules->Apply(source) == tRuleGridApply::Stored)
            WriteMappings();
    }
    UpdateIPPicture();
}

void TfrmNAT_SimpleNAT::WriteMappings()
{
    tSetSystem& s = System();
    tSimpleNAT& nat = s.NAT.SimpleNAT;
    const tPFWAN2LAN filterBefore = s.Packetfilter.WAN2LAN;
    const bool filterChanged = SyncSimpleNATCompanions(nat, s.Packetfilter.WAN2LAN);
    if (!Write2Device(kSimpleNAT)) {
        // Neither the mappings nor their filter rules keep what the device refused; both are what
        // the device holds.
        RestoreFromDevice(kSimpleNAT);
        s.Packetfilter.WAN2LAN = filterBefore;
        Refill();
        return;
    }
    //% "Settings changed in SimpleNAT"
    Report(tActionChanges{capplyed}, qtTrId("frmNAT_SimpleNAT.IDS_0"));
    // The write lets events through: the project may have left the list meanwhile.
    if (!filterChanged || !Project())
        return;
    // The companions carry the mappings' conditions; the filter writes them when the device offers
    // conditions on filter rules, whether or not its view was shown yet.
    if (Project()->Diag.System.Options.Paketfilter.Value.contains(QLatin1String("di-condition")))
        s.Packetfilter.WAN2LAN.PFCondition = true;
    if (Write2Device(kFilter)) {
        //% "Settings changed in Packet Filter: WAN > LAN"
        Report(tActionChanges{capplyed}, qtTrId("frmNAT_SimpleNAT.IDS_1"));
    } else {
        // The mappings stay (the device took them); the filter is what the device holds.
        RestoreFromDevice(kFilter);
    }
    s.Packetfilter.WAN2LAN.Status.ApplyChanges = false;
}

QString TfrmNAT_SimpleNAT::DiscardLine(const QString&) const
{
    //% "Discard settings from Simple-NAT"
    return qtTrId("frmNAT_SimpleNAT.IDS_2");
}

void TfrmNAT_SimpleNAT::SettingsUnChanged()
{
    TfrmViewBase::SettingsUnChanged();
    // The filter rules follow the mappings back, so a discarded mapping leaves no open door.
    tSetSystem& s = System();
    const tPFWAN2LAN filterBefore = s.Packetfilter.WAN2LAN;
    if (SyncSimpleNATCompanions(s.NAT.SimpleNAT, s.Packetfilter.WAN2LAN) && !Write2Device(kFilter))
        s.Packetfilter.WAN2LAN = filterBefore;
}
