// The editor around the rules of a rule grid: selection, order, clipboard, delete, filter, undo
// steps, actions and the context menu (the grid's cell mechanics are in u_rulegrid.cpp).
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "widgets/u_icons.h"
#include "widgets/u_translate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

// The MIME type string that identifies rule data; it is defined here once for the whole class.
const char* const TRuleGrid::kRulesMime = "application/x-kxmanager-rules";

// One step of a grid on its page's undo stack. The grid may be gone before the stack (the page
// owns the stack): then the step does nothing.
class TRuleGridStep : public QUndoCommand
{
public:
    // When _done is true, the change is already in the model when the step is pushed.
    // QUndoStack::push calls redo at once, so skip turns that first redo into a no-op.
    TRuleGridStep(TRuleGrid* _grid, const QString& _text, std::function<void()> _redo,
                  std::function<void()> _undo, bool _done)
        : QUndoCommand(_text), grid(_grid), doIt(std::move(_redo)), undoIt(std::move(_undo)), skip(_done)
    {}
    void redo() override
    {
        // std::exchange returns the old flag and clears it. Only the redo made by push is skipped;
        // every later redo, after an undo, runs doIt.
        if (std::exchange(skip, false))
            return;
        Run(doIt);
    }
    void undo() override { Run(undoIt); }

private:
    void Run(const std::function<void()>& _what)
    {
        // grid is a QPointer, so it is null once the grid is destroyed. A step left on the page's
        // stack then neither undoes nor redoes anything.
        if (!grid)
            return;
        // An open cell editor is dropped before the cells under it are replaced.
        grid->CancelEditing();
        // While inStep is set, ClearSteps defers clearing the stack instead of clearing it while
        // this step is still running.
        grid->inStep = true;
        _what();
        grid->UpdateActions();
        // Reported like an edit: the page applies it, and online writes it to the device.
        Q_EMIT grid->Changed();
        // Checked again because a handler of Changed may destroy the grid. The QPointer is then
        // null and the flag is left alone.
        if (grid)
            grid->inStep = false;
    }

    QPointer<TRuleGrid> grid;
    std::function<void()> doIt;
    std::function<void()> undoIt;
    bool skip;
};

namespace {

// Runs of neighbouring rules in _rules (ascending): (first, count).
std::vector<std::pair<int, int>> Runs(const std::vector<int>& _rules)
{
    // The input must be ascending. For example, {2,3,4,7,9,10} gives (2,3), (7,1), (9,2): a rule
    // extends the last run only when it equals first + count.
    std::vector<std::pair<int, int>> runs;
    for (int r : _rules) {
        if (!runs.empty() && runs.back().first + runs.back().second == r)
            ++runs.back().second;
        else
            runs.push_back({r, 1});
    }
    return runs;
}

} // namespace

// ---- steps -------------------------------------------------------------------------------------

void TRuleGrid::PushStep(const QString& _text, std::function<void()> _redo, std::function<void()> _undo,
                         bool _done)
{
    // push calls redo right away. With _done false, that redo is what applies the change to the
    // model.
    undoStack->push(new TRuleGridStep(this, _text, std::move(_redo), std::move(_undo), _done));
    UpdateActions();
}

// _before is the row as it was before an edit that is already in the model, so the step is pushed
// with _done true. An edit that changed nothing leaves no step. The label shows the rule 1-based.
void TRuleGrid::PushRowStep(int _row, const QStringList& _before)
{
    const QStringList after = gridModel->RowCells(_row);
    if (after == _before)
        return;
    //% "Edit rule %1"
    PushStep(
        qtTrId("frmRuleGrid.IDS_25").arg(_row + 1),
        [this, _row, after] {
            gridModel->SetRowCells(_row, after);
            SelectRules(_row);
        },
        [this, _row, _before] {
            gridModel->SetRowCells(_row, _before);
            SelectRules(_row);
        },
        true);
}

void TRuleGrid::SetUndoStack(QUndoStack* _stack)
{
    // A null stack falls back to the grid's own stack.
    undoStack = _stack ? _stack : ownStack;
    // The stack's own actions follow it; the grid's Undo and Redo call whichever is set.
    connect(undoStack, &QUndoStack::indexChanged, this, &TRuleGrid::UpdateActions, Qt::UniqueConnection);
    // Qt::UniqueConnection keeps a stack that is set twice from calling UpdateActions twice per
    // change.
    UpdateActions();
}

void TRuleGrid::ClearSteps()
{
    // Outside a step the stack is cleared at once.
    if (!inStep) {
        undoStack->clear();
        return;
    }
    // Not from inside the step that runs now (a refused write refills the page).
    QTimer::singleShot(0, undoStack, &QUndoStack::clear);
}

// ---- selection ---------------------------------------------------------------------------------

std::vector<int> TRuleGrid::SelectedRules() const
{
    // Each selected row is mapped to its rule. Rows that are not rule rows, such as the new row,
    // are dropped.
    std::vector<int> out;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int v = range.top(); v <= range.bottom(); ++v) {
            const int r = gridModel->RuleOfRow(v);
            if (gridModel->IsRuleRow(r))
                out.push_back(r);
        }
    // With nothing selected, the current cell's rule stands in as the selection.
    if (out.empty()) {
        const int r = gridModel->RuleOf(currentIndex());
        if (currentIndex().isValid() && gridModel->IsRuleRow(r))
            out.push_back(r);
    }
    // One row appears in several ranges when several cells of it are selected. Sorting and
    // removing duplicates give the ascending, unique list that Runs and binary_search rely on.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool TRuleGrid::RowsSelected() const
{
    // True only if every range starts at column 0 or 1 and reaches at least column FieldCount(). A
    // selection of a few cells inside a row does not count.
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty())
        return false;
    for (const QItemSelectionRange& range : sel)
        if (range.left() > 1 || range.right() < gridModel->FieldCount())
            return false;
    return true;
}

void TRuleGrid::SelectRules(int _first, int _count)
{
    std::vector<int> rules;
    // Selects the rules first to first + _count - 1. A _count of 0 or less passes an empty list,
    // which changes nothing.
    for (int i = 0; i < _count; ++i)
        rules.push_back(_first + i);
    SelectRules(rules);
}

void TRuleGrid::SelectRules(const std::vector<int>& _rules)
{
    QItemSelection sel;
    const int last = gridModel->columnCount() - 1;
    // Neighbouring rules become one rectangle per run, across all columns.
    for (const auto& [first, count] : Runs(_rules)) {
        const QModelIndex top = gridModel->CellIndex(first, 0);
        const QModelIndex bottom = gridModel->CellIndex(first + count - 1, last);
        if (top.isValid() && bottom.isValid())
            sel.select(top, bottom);
        else
            for (int r = first; r < first + count; ++r)
                if (const QModelIndex i = gridModel->CellIndex(r, 0); i.isValid())
                    sel.select(i, gridModel->CellIndex(r, last));
    }
    // An empty list leaves the current cell and the selection as they are.
    if (_rules.empty())
        return;
    const QModelIndex current = gridModel->CellIndex(_rules.front(), 1);
    if (current.isValid()) {
        // The current cell moves to column 1 of the first rule with NoUpdate, so the
        // ClearAndSelect below alone decides what ends up selected.
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        scrollTo(current);
    }
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

// ---- order -------------------------------------------------------------------------------------

void TRuleGrid::MoveSelected(int _delta)
{
    CancelEditing();
    const std::vector<int> sel = SelectedRules();
    const int n = gridModel->RuleCount();
    // Moving is refused under a filter, and when the block already touches the top (moving up) or
    // the bottom (moving down).
    if (sel.empty() || gridModel->Filtered() || (_delta < 0 && sel.front() == 0) ||
        (_delta > 0 && sel.back() == n - 1))
        return;
    // Each selected rule changes place with the unselected one next to it; a block moves whole.
    const int first = _delta < 0 ? sel.front() - 1 : sel.front();
    const int last = _delta < 0 ? sel.back() : sel.back() + 1;
    std::vector<int> order;
    std::vector<char> chosen;
    for (int r = first; r <= last; ++r) {
        order.push_back(r);
        chosen.push_back(std::binary_search(sel.begin(), sel.end(), r) ? 1 : 0);
    }
    // Worked example, moving up with selection {2,3,5}: first=1, and order [1,2,3,4,5] with chosen
    // [0,1,1,0,1] becomes [2,3,1,5,4]. Each chosen entry swaps with an unchosen one before it, so
    // the rules end at 1, 2 and 4.
    const int size = int(order.size());
    if (_delta < 0) {
        for (int i = 1; i < size; ++i)
            if (chosen[i] && !chosen[i - 1]) {
                std::swap(order[i], order[i - 1]);
                std::swap(chosen[i], chosen[i - 1]);
            }
    } else {
        // Moving down walks from the end, so a block of chosen rules passes one unselected rule
        // along, last rule first.
        for (int i = size - 2; i >= 0; --i)
            if (chosen[i] && !chosen[i + 1]) {
                std::swap(order[i], order[i + 1]);
                std::swap(chosen[i], chosen[i + 1]);
            }
    }
    std::vector<int> moved;
    for (int r : sel)
        moved.push_back(r + _delta);
    // back is the inverse of order. In the example, order [2,3,1,5,4] gives back [3,1,2,5,4],
    // which puts every rule in first..last back in its place when the step is undone.
    std::vector<int> back(order.size());
    for (int i = 0; i < size; ++i)
        back[size_t(order[i] - first)] = first + i;
    const QString text = sel.size() == 1
                             //% "Move rule %1"
                             ? qtTrId("frmRuleGrid.IDS_26").arg(sel.front() + 1)
                             //% "Move %1 rules"
                             : qtTrId("frmRuleGrid.IDS_27").arg(sel.size());
    PushStep(
        text,
        [this, first, order, moved] {
            gridModel->Reorder(first, order);
            SelectRules(moved);
        },
        [this, first, back, sel] {
            gridModel->Reorder(first, back);
            SelectRules(sel);
        },
        false);
}

void TRuleGrid::MoveRules(const std::vector<int>& _rules, int _before)
{
    CancelEditing();
    const int n = gridModel->RuleCount();
    // _rules must be ascending. _before is a rule index from 0 to RuleCount(); RuleCount() means
    // after the last rule.
    if (_rules.empty() || gridModel->Filtered() || _before < 0 || _before > n)
        return;
    const int first = std::min(_rules.front(), _before);
    const int last = std::max(_rules.back(), _before - 1);
    std::vector<int> rest;
    for (int r = first; r <= last; ++r)
        if (!std::binary_search(_rules.begin(), _rules.end(), r))
            rest.push_back(r);
    // at counts the unselected rules that stay before the moved block. Example: rules {1,2} before
    // 5 gives first=1, rest {3,4}, at=2 and order [3,4,1,2], so the rules land at 3 and 4.
    const auto at = std::lower_bound(rest.begin(), rest.end(), _before) - rest.begin();
    std::vector<int> order(rest.begin(), rest.begin() + at);
    order.insert(order.end(), _rules.begin(), _rules.end());
    order.insert(order.end(), rest.begin() + at, rest.end());
    // Dropping rules onto their own place, for example {2} before 2 or before 3, leaves order
    // unchanged, and no step is pushed.
    bool same = true;
    for (size_t i = 0; i < order.size() && same; ++i)
        same = order[i] == first + int(i);
    if (same)
        return;
    const int size = int(order.size());
    std::vector<int> back(order.size());
    for (int i = 0; i < size; ++i)
        back[size_t(order[i] - first)] = first + i;
    const int movedTo = first + int(at);
    const int count = int(_rules.size());
    const QString text = count == 1 ? qtTrId("frmRuleGrid.IDS_26").arg(_rules.front() + 1)
                                    : qtTrId("frmRuleGrid.IDS_27").arg(count);
    PushStep(
        text,
        [this, first, order, movedTo, count] {
            gridModel->Reorder(first, order);
            SelectRules(movedTo, count);
        },
        [this, first, back, _rules] {
            gridModel->Reorder(first, back);
            SelectRules(_rules);
        },
        false);
}

void TRuleGrid::InsertRule(bool _above)
{
    CancelEditing();
    const std::vector<int> sel = SelectedRules();
    // With no rule selected, or under a filter, the new rule is appended instead.
    if (sel.empty() || gridModel->Filtered()) {
        AddRule();
        return;
    }
    // The new row is checked first. An invalid cell is shown and nothing is inserted.
    if (const tInvalidCell bad =
            gridModel->FirstInvalidCell(gridModel->NewRow(), gridModel->NewRow(), true)) {
        ShowInvalid(bad);
        return;
    }
    // Above inserts at the first selected rule; below inserts after the last one.
    const int at = _above ? sel.front() : sel.back() + 1;
    const QStringList rule = gridModel->RowCells(gridModel->NewRow());
    const QStringList fresh = gridModel->NewRowDefaults();
    //% "Insert rule %1"
    PushStep(
        qtTrId("frmRuleGrid.IDS_28").arg(at + 1),
        [this, at, rule, fresh] {
            gridModel->InsertRules(at, {rule});
            // After redo the new row is reset to its defaults. Undo puts the typed rule back into
            // it, so the user's input is not lost.
            gridModel->SetRowCells(gridModel->NewRow(), fresh);
            SelectRules(at);
        },
        [this, at, rule] {
            gridModel->RemoveRules({at});
            gridModel->SetRowCells(gridModel->NewRow(), rule);
            // After the undo, the selection goes to the rule now at the same place, or to the last
            // rule if the removed rule was the last. With no rules left this passes -1.
            SelectRules(std::min(at, gridModel->RuleCount() - 1));
        },
        false);
}

// ---- delete ------------------------------------------------------------------------------------

QString TRuleGrid::DeleteStepText(const std::vector<int>& _rules) const
{
    return _rules.size() == 1
               //% "Delete rule %1"
               ? qtTrId("frmRuleGrid.IDS_29").arg(_rules.front() + 1)
               //% "Delete %1 rules"
               : qtTrId("frmRuleGrid.IDS_30").arg(_rules.size());
}

void TRuleGrid::RemoveRulesStep(const std::vector<int>& _rules, const QString& _text)
{
    // The cells of every run are saved before removal, so undo can put them back.
    std::vector<std::vector<QStringList>> cells;
    const auto runs = Runs(_rules);
    for (const auto& [first, count] : runs) {
        cells.emplace_back();
        for (int r = first; r < first + count; ++r)
            cells.back().push_back(gridModel->RowCells(r));
    }
    PushStep(
        _text,
        [this, _rules] {
            gridModel->RemoveRules(_rules);
            // After removal, the rule now at the first removed index is selected, or the last
            // rule. Nothing is selected when no rule is left.
            if (gridModel->RuleCount() > 0)
                SelectRules(std::min(_rules.front(), gridModel->RuleCount() - 1));
        },
        [this, runs, cells, _rules] {
            // Ascending, each run back at its place.
            for (size_t i = 0; i < runs.size(); ++i)
                gridModel->InsertRules(runs[i].first, cells[i]);
            // Restoring in ascending order puts each run at its old index, because the runs before
            // it are already back. For example, {1,2,5} inserts two rules at 1, then one at 5.
            SelectRules(_rules);
        },
        false);
}

void TRuleGrid::DeleteSelected()
{
    CancelEditing();
    const std::vector<int> sel = SelectedRules();
    if (sel.empty())
        return;
    // A single rule goes through DeleteRule, which asks its own question. Several rules are
    // confirmed with a count and a range, and No is the default.
    if (sel.size() == 1) {
        DeleteRule(sel.front());
        return;
    }
    //% "Are you sure to delete these %1 rules (rule %2 to rule %3)?"
    const QString question =
        qtTrId("frmRuleGrid.IDS_31").arg(sel.size()).arg(sel.front() + 1).arg(sel.back() + 1);
    if (TfrmMessage::MessageDLG(question, mtConfirmation, mbYesNo, 0, mbNo) == mrYes)
        RemoveRulesStep(sel, DeleteStepText(sel));
}

// ---- clipboard ---------------------------------------------------------------------------------

QString TRuleGrid::RulesText(const std::vector<int>& _rules) const
{
    QString text;
    // One RuleLine per rule, each ended by a newline; PasteText reads this format back.
    for (int r : _rules)
        text += gridModel->RuleLine(r) + QLatin1Char('\n');
    return text;
}

void TRuleGrid::Copy()
{
    const std::vector<int> sel = SelectedRules();
    // Without a codec no rule lines can be written, so nothing is copied.
    if (sel.empty() || !gridModel->HasCodec())
        return;
    auto* mime = new QMimeData;
    mime->setText(RulesText(sel));
    // The clipboard takes ownership of the QMimeData.
    QApplication::clipboard()->setMimeData(mime);
}

void TRuleGrid::Cut()
{
    CancelEditing();
    const std::vector<int> sel = SelectedRules();
    if (sel.empty() || !gridModel->HasCodec())
        return;
    Copy();
    // No question: the rules are on the clipboard and the step can be undone.
    RemoveRulesStep(sel, sel.size() == 1
                             //% "Cut rule %1"
                             ? qtTrId("frmRuleGrid.IDS_32").arg(sel.front() + 1)
                             //% "Cut %1 rules"
                             : qtTrId("frmRuleGrid.IDS_33").arg(sel.size()));
}

void TRuleGrid::Paste()
{
    const std::vector<int> sel = SelectedRules();
    // Pasted rules go after the last selected rule, or after all rules when none is selected.
    PasteText(QApplication::clipboard()->text(), sel.empty() ? gridModel->RuleCount() : sel.back() + 1);
}

void TRuleGrid::Duplicate()
{
    const std::vector<int> sel = SelectedRules();
    if (sel.empty())
        return;
    // Duplicating copies the rules as text and pastes it back right after the selection, without
    // using the clipboard.
    PasteText(RulesText(sel), sel.back() + 1);
}

bool TRuleGrid::PasteText(const QString& _text, int _at)
{
    CancelEditing();
    if (!gridModel->HasCodec() || gridModel->Filtered())
        return false;
    // ReadRules either refuses the text with a Reason or returns the rule rows it found.
    const tPastedRules pasted = gridModel->ReadRules(_text);
    if (pasted.Refused()) {
        TfrmMessage::MessageDLG(pasted.Reason, mtError, mbOK);
        return false;
    }
    if (pasted.Rows.empty()) {
        //% "The clipboard holds no rules to paste: a rule line begins with \"%1\"."
        TfrmMessage::MessageDLG(qtTrId("frmRuleGrid.IDS_34").arg(gridModel->RuleWord()), mtInformation, mbOK);
        return false;
    }
    // An index past the end is clamped. For example, 99 with 10 rules pastes at 10, which appends.
    const int at = std::clamp(_at, 0, gridModel->RuleCount());
    const std::vector<QStringList> rows = pasted.Rows;
    const int count = int(rows.size());
    PushStep(
        count == 1
            //% "Paste rule %1"
            ? qtTrId("frmRuleGrid.IDS_54").arg(at + 1)
            //% "Paste %1 rules"
            : qtTrId("frmRuleGrid.IDS_35").arg(count),
        [this, at, rows, count] {
            gridModel->InsertRules(at, rows);
            SelectRules(at, count);
        },
        [this, at, count] {
            // Undo removes the count rules that were inserted at at.
            std::vector<int> added;
            for (int i = 0; i < count; ++i)
                added.push_back(at + i);
            gridModel->RemoveRules(added);
            if (gridModel->RuleCount() > 0)
                SelectRules(std::min(at, gridModel->RuleCount() - 1));
        },
        false);
    return true;
}

// ---- find --------------------------------------------------------------------------------------

void TRuleGrid::SetFilterText(const QString& _text)
{
    CancelEditing();
    // The selected rules stay selected where the filter still shows them.
    const std::vector<int> sel = SelectedRules();
    gridModel->SetFilterText(_text);
    std::vector<int> still;
    for (int r : sel)
        if (gridModel->CellIndex(r, 0).isValid())
            still.push_back(r);
    // When none of the selected rules stays visible, the selection is not changed here.
    if (!still.empty())
        SelectRules(still);
    UpdateActions();
    Q_EMIT FilterChanged(_text);
}

bool TRuleGrid::GoToRule(int _number)
{
    // _number is the rule number as shown, starting at 1. An out-of-range number returns false.
    const int r = _number - 1;
    if (!gridModel->IsRuleRow(r))
        return false;
    // A rule hidden by the filter is made visible by clearing the filter.
    if (!gridModel->CellIndex(r, 0).isValid())
        SetFilterText(QString());
    SelectRules(r);
    setFocus(Qt::OtherFocusReason);
    return true;
}
