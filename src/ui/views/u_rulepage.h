#pragma once
// The base of the views that edit rule lists in rule grids (NAT, port forwarding, packet filter,
// static routes). What every such page does with its grids lives here once: a grid added with
// AddRuleGrid edits online by the page's state and reports its edits as the page's (or one area's)
// change; leaving the page cancels a cell edit in every grid; the device's features show or hide
// their columns in every grid. Order, widths and editors come from each list's column table
// (settings/u_ruletables.h) through the grid; a page names columns by what they are, never by
// number or width.

#include "grid/u_rulegridmodel.h"
#include "views/u_viewbase.h"

#include <QList>
#include <QPointer>

class QUndoGroup;
class QUndoStack;
class TRuleGrid;
class TRuleGridBar;
struct tSetSystem;

class TfrmRulePage : public TfrmViewBase
{
    Q_OBJECT
public:
    using TfrmViewBase::TfrmViewBase;

    // Cancels a cell edit in progress in every grid of the page; the page's undo steps leave the
    // main window's Edit menu.
    void LeavePage() override;
    // Fills the page; its undo steps are those of the Edit menu while it is shown. Another project
    // than before starts with no steps.
    void SetVariables() override;

    // The page's steps (every grid of it), undone and redone with Ctrl+Z / Ctrl+Shift+Z.
    QUndoStack* UndoStack() const { return m_undo; }
    // The bar above grid _grid.
    TRuleGridBar* Bar(const TRuleGrid* _grid) const;
    // The steps of the rule page shown: the main window's Edit menu undoes and redoes its active
    // stack.
    static QUndoGroup* UndoGroup();

    // The networks the address columns lie in: the LAN and WAN interfaces of _system.
    static tRuleGridNetworks InterfaceNetworks(const tSetSystem& _system);

protected:
    // _grid becomes one of the page's grids. Its edits report _area changed, or the page's areas
    // when _area is empty.
    void AddRuleGrid(TRuleGrid* _grid, const QString& _area = QString());
    const QList<QPointer<TRuleGrid>>& RuleGrids() const { return m_grids; }
    // The tabs of the page that hold _widget are shown (an undo step shows what it changes).
    void ShowGrid(QWidget* _widget);
    // The networks of every grid.
    void SetGridNetworks(const tRuleGridNetworks& _networks);
    // The columns of _feature in every grid: shown while the device offers it.
    void ShowFeatureColumns(tRuleFeature _feature, bool _offered);

private:
    QList<QPointer<TRuleGrid>> m_grids;
    QList<QPointer<TRuleGridBar>> m_bars;
    QUndoStack* m_undo = nullptr;
    QString m_undoProject;
};
