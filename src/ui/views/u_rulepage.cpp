/*
 * Gathers a rule page's grids and gives each one the page's single undo stack, a bar placed above
 * it, the page's online state and a link from its edits to the page's change report. The grids and
 * their bars sit in two lists filled together, so a grid's bar is at the same index. The page's
 * stack joins one undo group shared across the application, and the page makes it the group's
 * active stack while the page is shown.
 */
#include "views/u_rulepage.h"

#include "grid/u_rulegrid.h"
#include "grid/u_rulegrid_editor.h"
#include "grid/u_rulegridbar.h"
#include "settings/u_settings.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUndoStack>

namespace {
// The box layout below _layout that holds _widget; null when none does.
QBoxLayout* BoxHolding(QLayout* _layout, QWidget* _widget)
{
    if (!_layout)
        return nullptr;
    // A layout that holds the widget directly wins over any layout nested inside it.
    if (auto* box = qobject_cast<QBoxLayout*>(_layout); box && box->indexOf(_widget) >= 0)
        return box;
    // For widget and spacer items layout() is null, so the recursive call ends at the null check.
    for (int i = 0; i < _layout->count(); ++i)
        if (QBoxLayout* inner = BoxHolding(_layout->itemAt(i)->layout(), _widget))
            return inner;
    return nullptr;
}
} // namespace

QUndoGroup* TfrmRulePage::UndoGroup()
{
    // Being a QPointer, the group is made again if it was deleted; the application owns it.
    static QPointer<QUndoGroup> group;
    if (!group)
        group = new QUndoGroup(QCoreApplication::instance());
    return group;
}

void TfrmRulePage::AddRuleGrid(TRuleGrid* _grid, const QString& _area)
{
    m_grids << _grid;
    // Created with the first grid; every later grid shares this stack.
    if (!m_undo) {
        m_undo = new QUndoStack(this);
        UndoGroup()->addStack(m_undo);
    }
    _grid->Editor()->SetUndoStack(m_undo);
    // An undo or redo shows the grid it changes: the tab holding it on this page.
    _grid->Editor()->SetReveal([this, grid = QPointer<TRuleGrid>(_grid)] {
        if (grid)
            ShowGrid(grid);
    });
    // The bar stands right above the grid, in the layout that holds it.
    auto* bar = new TRuleGridBar(_grid);
    m_bars << bar;
    // Inserting at the grid's index moves the grid down one place, so the bar sits directly above
    // it.
    if (QBoxLayout* box =
            BoxHolding(_grid->parentWidget() ? _grid->parentWidget()->layout() : nullptr, _grid))
        box->insertWidget(box->indexOf(_grid), bar);
    else
        bar->setParent(_grid->parentWidget());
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
    // Only this page's own stack is unset, so another page's active stack stays.
    if (m_undo && UndoGroup()->activeStack() == m_undo)
        UndoGroup()->setActiveStack(nullptr);
}

void TfrmRulePage::SetVariables()
{
    // The steps belong to the project they were made in.
    if (m_undo && ProjectName() != m_undoProject) {
        m_undo->clear();
        m_undoProject = ProjectName();
    }
    TfrmViewBase::SetVariables();
    // A fill for another page leaves the Edit menu on the steps of the page shown.
    if (m_undo && !FilledOnly())
        UndoGroup()->setActiveStack(m_undo);
}

void TfrmRulePage::ShowGrid(QWidget* _widget)
{
    // Each tab widget on the way up selects the tab holding the grid, so nested tabs all turn to
    // it.
    for (QWidget* w = _widget; w && w != this; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs)
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(_widget)) {
                tabs->setCurrentIndex(i);
                break;
            }
    }
}

TRuleGridBar* TfrmRulePage::Bar(const TRuleGrid* _grid) const
{
    const int i = m_grids.indexOf(const_cast<TRuleGrid*>(_grid));
    // The bar's index matches the grid's because AddRuleGrid appends both together.
    return i >= 0 && i < m_bars.size() ? m_bars.at(i).data() : nullptr;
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
