#pragma once
// The rule grid of the NAT, port forwarding, packet filter and static route views: a table view
// over TRuleGridModel with TRuleGridDelegate, and the behaviour every rule list shares: add with
// the address check of the new-rule row, delete with a question, the Delete key on an address
// cell, the online rule for the Active box, and one Changed signal that the view connects to its
// SettingsChanged.
//
// A view calls Load() in its FillControls, Apply() in its ReadControls, CancelEditing() from its
// LeavePage, SetNetworks() whenever the interfaces may have changed and SetOnline() once.
//
// The editor around the rules: what the actions do (order, insert, the clipboard as configuration
// lines, delete, every change a step of the page's undo stack) is TRuleGridEditor's
// (u_rulegrid_editor.h); the grid keeps the selection of whole rules, the filter and "go to rule"
// (u_rulegrid_select.cpp), and the actions with their keys, the context menu and the rule-number
// column (u_rulegrid_actions.cpp). Every step reports Changed like an edit, so online it is written
// to the device like one.

#include "grid/u_rulegridmodel.h"

#include <QList>
#include <QPoint>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QUndoStack;
class TRuleGridDelegate;
class TRuleGridEditor;

// The actions of a rule grid (its context menu, its keys and the bar above it).
enum class tRuleGridAction
{
    Add,         // the new-rule row becomes the last rule (the add button)
    InsertAbove, // the new-rule row's rule stands above the selected rule
    InsertBelow, // ... below it (Insert key)
    Delete,      // the selected rules, after one question
    MoveUp,      // Alt+Up
    MoveDown,    // Alt+Down
    Cut,
    Copy,
    Paste,      // below the selected rules
    PasteAbove, // above them
    Duplicate,
    SelectAll,
    Undo,
    Redo,
    Count
};

// What Apply did with the grid's rules.
enum class tRuleGridApply
{
    Stored, // every rule row is in the list now
    Refused // a cell fails its column's rule: the person was told, the list is untouched
};

class TRuleGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TRuleGrid(QWidget* _parent = nullptr);
    ~TRuleGrid() override;

    // Shows the rules of _source with the default widths of its column table.
    void Load(const IRuleGridSource& _source);
    // Cancels an edit in progress and stores every rule row into _source, unless a cell of a rule
    // row fails its column's rule: then nothing is stored, the cell is selected and the person is
    // told which rule, which column and why; the grid keeps the text to be corrected.
    [[nodiscard]] tRuleGridApply Apply(IRuleGridSource& _source);

    void SetNetworks(const tRuleGridNetworks& _networks) { gridModel->SetNetworks(_networks); }
    // Whether the project is edited online at the moment (asked when an edit starts and ends).
    void SetOnline(std::function<bool()> _online) { online = std::move(_online); }
    // The grid columns the Delete key empties; by default every address column (MAC ones too).
    void SetDeleteKeyColumns(const QList<int>& _columns)
    {
        deleteKeyColumns = _columns;
        deleteKeyColumnsSet = true;
    }
    // Width of grid column _column; 0 hides it, any other width is at least the minimum of 50.
    void SetColumnWidth(int _column, int _width);
    // Every rule column whose description _which picks: shown at its column table's width, or
    // hidden. Views choose columns by what they are (MAC, address, port, a device feature), never
    // by number or width.
    void ShowColumns(const std::function<bool(const tRuleColumnInfo&)>& _which, bool _shown);
    // The columns that stand in the line only with _feature: shown while the device offers it.
    void ShowFeature(tRuleFeature _feature, bool _offered);
    // Cancels a cell edit in progress without taking its text.
    void CancelEditing();
    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

    // Add: the new-rule row becomes a rule when its network addresses and every other cell pass,
    // else the error. Reports a change in both cases.
    void AddRule();
    // Asks and on Yes removes rule row _row; reports a change whatever the answer.
    void DeleteRule(int _row);

    TRuleGridModel* GridModel() const { return gridModel; }
    TRuleGridDelegate* GridDelegate() const { return delegate; }
    // What the actions do with the rules, as undo steps.
    TRuleGridEditor* Editor() const { return editor.get(); }
    // Shortcuts to the editor.
    bool PasteText(const QString& _text, int _at);
    QString RulesText(const std::vector<int>& _rules) const;
    void MoveSelected(int _delta);
    QUndoStack* UndoStack() const;

    // ---- selection and find (u_rulegrid_select.cpp) ----
    // The rules of the selected cells, ascending (the current rule when no cell is selected); never
    // the new-rule row.
    std::vector<int> SelectedRules() const;
    // Selects rules _first .. _first + _count - 1 as whole rows, makes the first current and scrolls
    // to it (within an undo step, clearing a filter that hides one of them).
    void SelectRules(int _first, int _count = 1);
    void SelectRules(const std::vector<int>& _rules);
    // The selection is whole rules (the rule-number column, Select all), not single cells.
    bool RowsSelected() const;
    // Shows only the matching rules (TRuleGridModel::SetFilterText); the selection follows.
    void SetFilterText(const QString& _text);
    // Selects rule _number (from 1) and shows it, clearing a filter that hides it; false when there
    // is no such rule.
    bool GoToRule(int _number);

    // ---- actions (u_rulegrid_actions.cpp) ----
    QAction* Action(tRuleGridAction _which) const { return actions[size_t(_which)]; }
    // The context menu of the rules (new each time; the caller owns it).
    QMenu* ContextMenu(QWidget* _parent);
    // A drop of configuration lines at view position _pos: the place before which it goes.
    int DropTarget(const QPoint& _pos) const;

    static constexpr int kMinimumWidth = 50;
    // The clipboard and drag format of rules besides plain text: which grid they came from.
    static const char* const kRulesMime;

Q_SIGNALS:
    // The rules were edited; the view calls its SettingsChanged.
    void Changed();
    // The filter is _text now (a rule to be shown cleared it, say).
    void FilterChanged(const QString& _text);

protected:
    void keyPressEvent(QKeyEvent* _event) override;
    void changeEvent(QEvent* _event) override;
    void contextMenuEvent(QContextMenuEvent* _event) override;
    void mousePressEvent(QMouseEvent* _event) override;
    void mouseMoveEvent(QMouseEvent* _event) override;
    void mouseReleaseEvent(QMouseEvent* _event) override;
    void dragEnterEvent(QDragEnterEvent* _event) override;
    void dragMoveEvent(QDragMoveEvent* _event) override;
    void dropEvent(QDropEvent* _event) override;

private:
    friend class TRuleGridEditor;
    void CreateActions();
    // Runs the action whose key _event is; false when none is.
    bool ActionKey(QKeyEvent* _event);
    void RetranslateActions();
    void UpdateActions();
    void EditStarting(const QModelIndex& _index);
    void EditDone(const QModelIndex& _index);
    void ActiveToggled(int _row);
    void ButtonClicked(int _row);
    int ButtonColumnWidth() const;
    // Selects _cell and tells the person what is wrong with it.
    void ShowInvalid(const tInvalidCell& _cell);
    bool IsOnline() const { return online && online(); }

    TRuleGridModel* gridModel;
    TRuleGridDelegate* delegate;
    std::function<bool()> online;
    QList<int> deleteKeyColumns;
    bool deleteKeyColumnsSet = false;
    // The cell an editor was opened on, its text then and whether its rule was active.
    QPersistentModelIndex editCell;
    QString editCellText;
    bool editRowWasActive = false;
    int editRule = -1;
    QStringList editRowBefore;
    std::unique_ptr<TRuleGridEditor> editor;
    std::vector<QAction*> actions;
    // A press on the rule-number column: where, and the rule (a drag of the selection may follow).
    QPoint numberPress;
    int numberPressRule = -1;
    bool numberPressKept = false;
};
