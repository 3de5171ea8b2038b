/*
 * Shows the static routes in one rule grid bound to the Staticroutes record through SRColumns, and
 * labels a picture with the addresses around the first route. FillControls hands the interface
 * networks to the grid, loads it and labels the picture; ReadControls stores the grid back and
 * succeeds only when the grid reports Stored. After each apply the picture is labelled again, so
 * it follows the stored first route, not unapplied grid edits.
 */
#include "views/u_cv_staticroutes.h"

#include "grid/u_rulegrid.h"
#include "net/u_iptools.h"
#include "settings/u_ruletables.h"
#include "ui_u_cv_staticroutes.h"
#include "widgets/u_labeledpicture.h"
#include "widgets/u_translate.h"

namespace {
const QString kArea = QStringLiteral("Staticroutes");
const QString kNone = QStringLiteral("-");

// _ip + _offset; "-" for an address that is none.
QString Plus(const QString& _ip, int _offset)
{
    if (!IsValidIP(_ip))
        return kNone;
    return IntToIP(IPToInt(_ip) + uint32_t(_offset));
}
} // namespace

TfrmStaticroutes::TfrmStaticroutes(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmRulePage(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmStaticroutes>())
{
    setObjectName(QStringLiteral("frmStaticroutes"));
    SetUpForm(*ui, "frmStaticroutes.Caption");
    RetranslateTexts(this);

    // Where each address stands in the artwork (share/icons/static_routes.svg).
    TLabeledPicture* pic = ui->imgRoutes;
    // Each label is registered by name at a fixed point; UpdateIPPicture sets texts by these same
    // names, so a renamed label must be renamed there too.
    pic->AddLabel(QStringLiteral("lblLAN1"), {65, 80});
    pic->AddLabel(QStringLiteral("lblLAN2"), {65, 170});
    pic->AddLabel(QStringLiteral("lblWAN"), {215, 70});
    pic->AddLabel(QStringLiteral("lblWAN1"), {315, 46});
    pic->AddLabel(QStringLiteral("lblWAN2"), {420, 46});
    pic->AddLabel(QStringLiteral("lblWAN3"), {525, 46});
    pic->AddLabel(QStringLiteral("lblWAN4"), {620, 148});
    pic->AddLabel(QStringLiteral("lblLAN3"), {730, 80});
    pic->AddLabel(QStringLiteral("lblLAN4"), {730, 170});

    AddRuleGrid(ui->tgrdRules);
    // No cell of a route stands for "any": the Delete key empties nothing here.
    ui->tgrdRules->SetDeleteKeyColumns({});
}

TfrmStaticroutes::~TfrmStaticroutes() = default;

TRuleGrid* TfrmStaticroutes::Grid() const
{
    return ui->tgrdRules;
}

TLabeledPicture* TfrmStaticroutes::Picture() const
{
    return ui->imgRoutes;
}

QStringList TfrmStaticroutes::Areas() const
{
    return {kArea};
}

void TfrmStaticroutes::FillControls()
{
    SetGridNetworks(InterfaceNetworks(System()));
    ui->tgrdRules->Load(tRuleGridSource<tSR, tSRItem>(System().Staticroutes, SRColumns()));
    UpdateIPPicture();
}

bool TfrmStaticroutes::ReadControls()
{
    tRuleGridSource<tSR, tSRItem> source(System().Staticroutes, SRColumns());
    return ui->tgrdRules->Apply(source) == tRuleGridApply::Stored;
}

void TfrmStaticroutes::ApplyPending()
{
    // The base stores and writes first; the picture reads the record, so labelling before it would
    // still show the old first route.
    TfrmViewBase::ApplyPending();
    UpdateIPPicture();
}

QString TfrmStaticroutes::ChangeLine(const QString&, const QString&) const
{
    //% "Settings changed in Static Routes"
    return qtTrId("frmStaticroutes.IDS_0");
}

QString TfrmStaticroutes::DiscardLine(const QString&) const
{
    //% "Discard settings from Static Routes"
    return qtTrId("frmStaticroutes.IDS_1");
}

void TfrmStaticroutes::UpdateIPPicture()
{
    const tSetNetwork& n = System().Network;
    const tSR& sr = System().Staticroutes;
    TLabeledPicture* pic = ui->imgRoutes;
    const QString& wan = n.WAN.IP.value;
    // Only the first LAN interface feeds the picture.
    const QString& lan = n.LAN.IntF[0].IP.value;
    pic->SetText(QStringLiteral("lblWAN"), wan);
    for (int i = 1; i <= 3; ++i)
        pic->SetText(QStringLiteral("lblWAN%1").arg(i), Plus(wan, i));
    pic->SetText(QStringLiteral("lblLAN1"), Plus(lan, 1));
    pic->SetText(QStringLiteral("lblLAN2"), Plus(lan, 2));
    // Without a rule the route labels show "-"; otherwise only the rule at index 0 is drawn, its
    // gateway as stored and its network address plus 1 and plus 2.
    const bool route = sr.RuleCount() > 0;
    pic->SetText(QStringLiteral("lblWAN4"), route ? sr.List.at(0).Gateway.value : kNone);
    pic->SetText(QStringLiteral("lblLAN3"), route ? Plus(sr.List.at(0).NetIP.value, 1) : kNone);
    pic->SetText(QStringLiteral("lblLAN4"), route ? Plus(sr.List.at(0).NetIP.value, 2) : kNone);
}
