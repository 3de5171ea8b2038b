#include "views/u_rulepage.h"

#include "grid/u_rulegrid.h"
#include "settings/u_settings.h"

void TfrmRulePage::AddRuleGrid(TRuleGrid* _grid, const QString& _area)
{
    m_grids << _grid;
    _grid->SetOnline([this] { return IsOnline(); });
    connect(_grid, &TRuleGrid::Changed, this, [this, _area] {
        if (_area.isEmpty())
            SettingsChanged();
        else
            AreaChanged(_area);
    });
}

void TfrmRulePage::LeavePage()
{
    for (TRuleGrid* g : m_grids)
        if (g)
            g->CancelEditing();
}

tRuleGridNetworks TfrmRulePage::InterfaceNetworks(const tSetSystem& _system)
{
    const tSetNetwork& n = _system.Network;
    tRuleGridNetworks nets;
    nets.WANIP = n.WAN.IP.value;
    nets.WANMask = n.WAN.MASK.value;
    nets.LANIP = n.LAN.IntF[0].IP.value;
    nets.LANMask = n.LAN.IntF[0].MASK.value;
    return nets;
}

void TfrmRulePage::SetGridNetworks(const tRuleGridNetworks& _networks)
{
    for (TRuleGrid* g : m_grids)
        if (g)
            g->SetNetworks(_networks);
}

void TfrmRulePage::ShowFeatureColumns(tRuleFeature _feature, bool _offered)
{
    for (TRuleGrid* g : m_grids)
        if (g)
            g->ShowFeature(_feature, _offered);
}
