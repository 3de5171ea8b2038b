#pragma once
// The "List" tab of the learned-connections page: one row per learned entry; only the action is
// editable (a choice of "Ignore", "DROP", "REJECT", "ACCEPT"), and its cell is coloured by it.
//
// What the rule grids' editor offers where it applies to a list whose entries the device learned
// (u_netlistgrid_edit.cpp): rows selected with Shift and Ctrl and by their numbers, the action of
// every selected entry set at once (context menu, Ctrl+1 .. Ctrl+4), each change of actions a named
// step of the list's undo stack (the Edit menu's while the page is shown), the selected entries
// copied as text, the grids' filter box and "go to entry" (TRuleGridBar), and every cell's whole
// text as its tool-tip. Entries are neither added, removed nor ordered here: the device learned
// them, and their order is not one the device applies.

#include "learning/u_netlist_model.h"

#include <QTableWidget>
#include <functional>
#include <vector>

class QMenu;
class QUndoStack;
struct tGridBarTarget;

// The actions of the list: the four actions an entry may have, then the rest.
enum class tNetlistAction
{
    SetIgnore, // Ctrl+1
    SetDrop,   // Ctrl+2
    SetReject, // Ctrl+3
    SetAccept, // Ctrl+4
    Copy,
    SelectAll,
    Undo,
    Redo,
    Count
};

class TNetlistGrid : public QTableWidget
{
    Q_OBJECT
public:
    enum tColumn
    {
        colNr,
        colAction,
        colSrcMAC,
        colSrcIP,
        colSrcPort,
        colDirection,
        colDstMAC,
        colDstIP,
        colDstPort,
        colProtocol,
        colTraffic,
        colFrames,
        colFromRules,
        colComment,
        colCount
    };

    explicit TNetlistGrid(QWidget* _parent = nullptr);
    ~TNetlistGrid() override;

    // Shows _list; the filter set stays.
    void Fill(const QList<tNetlist>& _list);
    // Every row's action and number back into _list; rows beyond it are left out.
    void ReadBack(QList<tNetlist>& _list) const;
    // The column captions in the current language.
    void WriteHeaders();
    // Sets the action of _row (no undo step: what a step and a fill use, and tests).
    void SetAction(int _row, const QString& _action);
    QString Action(int _row) const;
    // Ends a cell edit in progress, taking (_take) or dropping what was chosen.
    void EndEditing(bool _take);

    static QColor ActionColour(const QString& _action);
    static const QStringList& Actions();

    // ---- the editor (u_netlistgrid_edit.cpp) ----
    // The rows of the selected cells that the filter shows, ascending (the current row when no cell
    // is selected).
    std::vector<int> SelectedRows() const;
    void SelectRows(const std::vector<int>& _rows);
    // The action of rows _rows becomes _action, as one undo step (nothing when none changes).
    void SetActions(const std::vector<int>& _rows, const QString& _action);
    // The action _action chosen in the cell of _row (the cell's choice list): set, and one step.
    void ActionChosen(int _row, const QString& _action);
    // The selected entries as text: one line per entry, its fields separated by tabs.
    QString EntriesText(const std::vector<int>& _rows) const;
    void Copy();
    // Shows only the entries with a field containing _text, or for "field:text" the column named
    // field; each keeps its number.
    void SetFilterText(const QString& _text);
    const QString& FilterText() const { return filterText; }
    // Selects entry _number and shows it, clearing a filter that hides it; false when there is none.
    bool GoToEntry(int _number);
    // What the filter bar above the list works on.
    tGridBarTarget BarTarget();

    QUndoStack* UndoStack() const { return undoStack; }
    // What shows the list before a step changes it (the page's "List" tab).
    void SetReveal(std::function<void()> _reveal) { reveal = std::move(_reveal); }
    QAction* ListAction(tNetlistAction _which) const { return actions[size_t(_which)]; }
    // The context menu of the list (new each time; the caller owns it).
    QMenu* ContextMenu(QWidget* _parent);

Q_SIGNALS:
    // The filter is _text now (an entry to be shown cleared it).
    void FilterChanged(const QString& _text);

protected:
    void keyPressEvent(QKeyEvent* _event) override;
    void changeEvent(QEvent* _event) override;
    void contextMenuEvent(QContextMenuEvent* _event) override;
    void mousePressEvent(QMouseEvent* _event) override;
    void mouseReleaseEvent(QMouseEvent* _event) override;

private:
    void Colour(int _row);
    void CreateActions();
    void RetranslateActions();
    void UpdateActions();
    // Hides the rows the filter does not show.
    void ApplyFilter();
    void RunStep(const std::function<void()>& _what);
    void PushActions(const std::vector<int>& _rows, const QString& _action, bool _chosen);

    QUndoStack* undoStack;
    std::function<void()> reveal;
    std::vector<QAction*> actions;
    QString filterText;
    bool numberPressed = false;
};
