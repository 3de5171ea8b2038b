// The rule grid's editor: the steps and what the actions do with the rules.
#include "grid/u_rulegrid_editor.h"

#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>

namespace {

QString Number(int _rule)
{
    // Rule numbers are shown to the user starting at 1, so index 0 becomes "1".
    return QString::number(_rule + 1);
}

QString Count(size_t _n)
{
    return QString::number(_n);
}

} // namespace

// The editor starts on its own stack. SetUndoStack can switch it to the page's stack.
TRuleGridEditor::TRuleGridEditor(TRuleGrid& _grid)
    : grid(_grid), model(*_grid.GridModel()), ownStack(new QUndoStack), undoStack(ownStack)
{}

TRuleGridEditor::~TRuleGridEditor()
{
    // The stacks tell their end to no half-destroyed grid.
    QObject::disconnect(undoStack, nullptr, &grid, nullptr);
    QObject::disconnect(ownStack, nullptr, &grid, nullptr);
    // Only ownStack belongs to the editor. A stack set through SetUndoStack is not deleted here.
    delete ownStack;
}

// ---- steps -------------------------------------------------------------------------------------

void TRuleGridEditor::RunStep(const std::function<void()>& _what)
{
    // alive becomes null if the grid is destroyed while the step runs, for example from a handler
    // of Changed.
    QPointer<TRuleGrid> alive(&grid);
    grid.CancelEditing();
    // An undo on a tab not shown shows that tab first: nothing changes unseen.
    if (reveal)
        reveal();
    // inStep marks a running step, so a ClearSteps call from inside it is deferred.
    inStep = true;
    _what();
    grid.UpdateActions();
    // Reported like an edit: the page applies it, and online writes it to the device.
    Q_EMIT grid.Changed();
    if (alive)
        inStep = false;
}

void TRuleGridEditor::PushStep(tStepName _name, std::function<void()> _redo, std::function<void()> _undo,
                               bool _done)
{
    // The step gets a callback so that every undo and redo goes through RunStep. The step name
    // keeps the untranslated id with its arguments.
    undoStack->push(new TGridStep(&grid, std::move(_name), std::move(_redo), std::move(_undo), _done,
                                  [this](const std::function<void()>& _what) { RunStep(_what); }));
    grid.UpdateActions();
}

// Same contract as the grid's edit step: the edit is already in the model, so it is pushed with
// _done true, and an unchanged row pushes nothing.
void TRuleGridEditor::PushRowStep(int _row, const QStringList& _before)
{
    const QStringList after = model.RowCells(_row);
    if (after == _before)
        return;
    //% "Edit rule %1"
    PushStep(
        {QT_TRID_NOOP("frmRuleGrid.IDS_25"), {Number(_row)}},
        [this, _row, after] {
            model.SetRowCells(_row, after);
            grid.SelectRules(_row);
        },
        [this, _row, _before] {
            model.SetRowCells(_row, _before);
            grid.SelectRules(_row);
        },
        true);
}

void TRuleGridEditor::SetUndoStack(QUndoStack* _stack)
{
    // A null stack returns to ownStack.
    undoStack = _stack ? _stack : ownStack;
    // The stack's own actions follow it; the grid's Undo and Redo call whichever is set.
    QObject::connect(undoStack, &QUndoStack::indexChanged, &grid, &TRuleGrid::UpdateActions,
                     Qt::UniqueConnection);
    grid.UpdateActions();
}

void TRuleGridEditor::ClearSteps()
{
    // Inside a step the clear is queued with a zero timer. It then runs after the step has
    // returned.
    if (!inStep) {
        undoStack->clear();
        return;
    }
    // Not from inside the step that runs now (a refused write refills the page).
    QTimer::singleShot(0, undoStack, &QUndoStack::clear);
}

// ---- add and delete ----------------------------------------------------------------------------

void TRuleGridEditor::AddRule()
{
    grid.CancelEditing();
    // The message names the cell and why, the addresses outside their networks as well.
    if (const tInvalidCell bad = model.FirstInvalidCell(model.NewRow(), model.NewRow(), true)) {
        grid.ShowInvalid(bad);
        Q_EMIT grid.Changed();
        return;
    }
    const QStringList rule = model.RowCells(model.NewRow());
    // The added rule lands at the index equal to the rule count before the add.
    const int at = model.RuleCount();
    //% "Add rule %1"
    PushStep(
        {QT_TRID_NOOP("frmRuleGrid.IDS_24"), {Number(at)}},
        [this, rule, at] {
            // Redo refills the new row with the captured cells, because undo or later typing may
            // have changed them, and then appends the new row.
            model.SetRowCells(model.NewRow(), rule);
            model.AddNewRow();
            grid.SelectRules(at);
        },
        [this, rule, at] {
            model.RemoveRules({at});
            // Undo removes the appended rule and puts its cells back into the new row.
            model.SetRowCells(model.NewRow(), rule);
        },
        false);
}

void TRuleGridEditor::DeleteRule(int _row)
{
    grid.CancelEditing();
    // The rule is named by its number, as the grid shows it, and by its comment when it has one
    // (the column's stand-in for an empty comment names nothing).
    const QString number = Number(_row);
    QString comment;
    // Only the first column with a Text editor is looked at. Its text names the rule only when it
    // differs from the column's default text.
    for (int c = 1; c <= model.FieldCount(); ++c) {
        if (model.Info(c).Editor != tCellEditor::Text)
            continue;
        if (model.Text(_row, c) != model.DefaultText(c))
            comment = model.Text(_row, c);
        break;
    }
    const QString question = comment.isEmpty()
                                 //% "Are you sure to delete rule %1?"
                                 ? qtTrId("frmRuleGrid.IDS_1").arg(number)
                                 //% "Are you sure to delete rule %1 \"%2\"?"
                                 : qtTrId("frmRuleGrid.IDS_20").arg(number, comment);
    // Answering No still emits Changed.
    if (TfrmMessage::MessageDLG(question, mtConfirmation, mbYesNo, 0, mbNo) == mrYes)
        RemoveRulesStep({_row}, DeleteStepName({_row}));
    else
        Q_EMIT grid.Changed();
}

tStepName TRuleGridEditor::DeleteStepName(const std::vector<int>& _rules)
{
    // Names the step after the 1-based rule number for one rule, or after the count for several.
    if (_rules.size() == 1)
        //% "Delete rule %1"
        return {QT_TRID_NOOP("frmRuleGrid.IDS_29"), {Number(_rules.front())}};
    //% "Delete %1 rules"
    return {QT_TRID_NOOP("frmRuleGrid.IDS_30"), {Count(_rules.size())}};
}

void TRuleGridEditor::RemoveRulesStep(const std::vector<int>& _rules, tStepName _name)
{
    // The cells are captured per run of neighbouring rules while they are still in the model, so
    // undo can insert each run back.
    std::vector<std::vector<QStringList>> cells;
    const auto runs = Runs(_rules);
    for (const auto& [first, count] : runs) {
        cells.emplace_back();
        for (int r = first; r < first + count; ++r)
            cells.back().push_back(model.RowCells(r));
    }
    PushStep(
        std::move(_name),
        [this, _rules] {
            model.RemoveRules(_rules);
            // With rules left, the selection goes to the first removed index, clamped to the last
            // rule.
            if (model.RuleCount() > 0)
                grid.SelectRules(std::min(_rules.front(), model.RuleCount() - 1));
        },
        [this, runs, cells, _rules] {
            // Ascending, each run back at its place.
            for (size_t i = 0; i < runs.size(); ++i)
                model.InsertRules(runs[i].first, cells[i]);
            grid.SelectRules(_rules);
        },
        false);
}

void TRuleGridEditor::DeleteSelected()
{
    grid.CancelEditing();
    const std::vector<int> sel = grid.SelectedRules();
    if (sel.empty())
        return;
    // One rule is confirmed with its number and comment, through DeleteRule. Several are confirmed
    // by count and range.
    if (sel.size() == 1) {
        DeleteRule(sel.front());
        return;
    }
    //% "Are you sure to delete these %1 rules (rule %2 to rule %3)?"
    const QString question =
        qtTrId("frmRuleGrid.IDS_31").arg(sel.size()).arg(sel.front() + 1).arg(sel.back() + 1);
    if (TfrmMessage::MessageDLG(question, mtConfirmation, mbYesNo, 0, mbNo) == mrYes)
        RemoveRulesStep(sel, DeleteStepName(sel));
}

void TRuleGridEditor::DeleteKey()
{
    // Whole rules selected: they are deleted.
    if (grid.RowsSelected()) {
        DeleteSelected();
        return;
    }
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    // Otherwise the key acts only when exactly one cell is selected.
    if (selected.size() != 1)
        return;
    const QModelIndex cell = selected.first();
    const int column = cell.column();
    // By default every address column, the MAC columns included: emptied, they stand for "ANY".
    const bool allowed = grid.deleteKeyColumnsSet
                             ? grid.deleteKeyColumns.contains(column)
                             : model.IsAddress(column) ||
                                   (model.IsField(column) && model.Info(column).Editor == tCellEditor::MAC);
    // The column must be a field column even if it is in the list.
    if (!allowed || !model.IsField(column))
        return;
    const QString text = cell.data(Qt::DisplayRole).toString();
    //% "Are you sure to delete "
    const QString question = qtTrId("frmRuleGrid.IDS_2") + text +
                             //% "?"
                             qtTrId("frmRuleGrid.IDS_3");
    if (TfrmMessage::MessageDLG(question, mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
        return;
    const int row = model.RuleOf(cell);
    const QStringList before = model.RowCells(row);
    // The model is changed first and PushRowStep records it as already done. Only rule rows get an
    // undo step, so emptying a cell of the new row is not undoable.
    model.SetText(row, column, QString());
    if (model.IsRuleRow(row))
        PushRowStep(row, before);
    Q_EMIT grid.Changed();
}

// ---- order -------------------------------------------------------------------------------------

namespace {
tStepName MoveStepName(const std::vector<int>& _rules)
{
    // One rule is named by its 1-based number; several are named by their count.
    if (_rules.size() == 1)
        //% "Move rule %1"
        return {QT_TRID_NOOP("frmRuleGrid.IDS_26"), {Number(_rules.front())}};
    //% "Move %1 rules"
    return {QT_TRID_NOOP("frmRuleGrid.IDS_27"), {Count(_rules.size())}};
}
} // namespace

void TRuleGridEditor::MoveSelected(int _delta)
{
    grid.CancelEditing();
    const std::vector<int> sel = grid.SelectedRules();
    const int n = model.RuleCount();
    // Refused under a filter and at the ends. For example, rules {0,1} cannot move up and {n-1}
    // cannot move down.
    if (sel.empty() || model.Filtered() || (_delta < 0 && sel.front() == 0) ||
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
    const int size = int(order.size());
    // Moving up walks forward, so each chosen rule trades places with the unchosen rule just
    // before it, and a block moves whole.
    if (_delta < 0) {
        for (int i = 1; i < size; ++i)
            if (chosen[i] && !chosen[i - 1]) {
                std::swap(order[i], order[i - 1]);
                std::swap(chosen[i], chosen[i - 1]);
            }
    } else {
        for (int i = size - 2; i >= 0; --i)
            if (chosen[i] && !chosen[i + 1]) {
                std::swap(order[i], order[i + 1]);
                std::swap(chosen[i], chosen[i + 1]);
            }
    }
    // Every selected rule ends one place over, so the new selection is each old index plus _delta.
    std::vector<int> moved;
    for (int r : sel)
        moved.push_back(r + _delta);
    // back inverts order, position by position, so that Reorder with back undoes the move.
    std::vector<int> back(order.size());
    for (int i = 0; i < size; ++i)
        back[size_t(order[i] - first)] = first + i;
    PushStep(
        MoveStepName(sel),
        [this, first, order, moved] {
            model.Reorder(first, order);
            grid.SelectRules(moved);
        },
        [this, first, back, sel] {
            model.Reorder(first, back);
            grid.SelectRules(sel);
        },
        false);
}

void TRuleGridEditor::MoveRules(const std::vector<int>& _rules, int _before)
{
    grid.CancelEditing();
    const int n = model.RuleCount();
    // _before ranges over 0 to RuleCount(), and _rules must be ascending because of binary_search.
    if (_rules.empty() || model.Filtered() || _before < 0 || _before > n)
        return;
    const int first = std::min(_rules.front(), _before);
    const int last = std::max(_rules.back(), _before - 1);
    std::vector<int> rest;
    for (int r = first; r <= last; ++r)
        if (!std::binary_search(_rules.begin(), _rules.end(), r))
            rest.push_back(r);
    // at is where the block enters the rules that stay. Example: {4} before 1 gives first=1, rest
    // {1,2,3}, at=0 and order [4,1,2,3], so the rule lands at 1.
    const auto at = std::lower_bound(rest.begin(), rest.end(), _before) - rest.begin();
    std::vector<int> order(rest.begin(), rest.begin() + at);
    order.insert(order.end(), _rules.begin(), _rules.end());
    order.insert(order.end(), rest.begin() + at, rest.end());
    // A drop that leaves every rule in place pushes no step.
    bool same = true;
    for (size_t i = 0; i < order.size() && same; ++i)
        same = order[i] == first + int(i);
    if (same)
        return;
    const int size = int(order.size());
    std::vector<int> back(order.size());
    for (int i = 0; i < size; ++i)
        back[size_t(order[i] - first)] = first + i;
    // movedTo is the block's first index after the move.
    const int movedTo = first + int(at);
    const int count = int(_rules.size());
    PushStep(
        MoveStepName(_rules),
        [this, first, order, movedTo, count] {
            model.Reorder(first, order);
            grid.SelectRules(movedTo, count);
        },
        [this, first, back, _rules] {
            model.Reorder(first, back);
            grid.SelectRules(_rules);
        },
        false);
}

void TRuleGridEditor::InsertRule(bool _above)
{
    grid.CancelEditing();
    const std::vector<int> sel = grid.SelectedRules();
    if (sel.empty() || model.Filtered()) {
        AddRule();
        return;
    }
    // An invalid new row is shown to the user and not inserted.
    if (const tInvalidCell bad = model.FirstInvalidCell(model.NewRow(), model.NewRow(), true)) {
        grid.ShowInvalid(bad);
        return;
    }
    const int at = _above ? sel.front() : sel.back() + 1;
    const QStringList rule = model.RowCells(model.NewRow());
    // fresh is what the new row holds after a redo, and rule is what it holds again after an undo.
    const QStringList fresh = model.NewRowDefaults();
    //% "Insert rule %1"
    PushStep(
        {QT_TRID_NOOP("frmRuleGrid.IDS_28"), {Number(at)}},
        [this, at, rule, fresh] {
            model.InsertRules(at, {rule});
            model.SetRowCells(model.NewRow(), fresh);
            grid.SelectRules(at);
        },
        [this, at, rule] {
            model.RemoveRules({at});
            model.SetRowCells(model.NewRow(), rule);
            // With no rule left this selects index -1.
            grid.SelectRules(std::min(at, model.RuleCount() - 1));
        },
        false);
}

// ---- clipboard ---------------------------------------------------------------------------------

std::vector<std::pair<int, int>> TRuleGridEditor::Runs(const std::vector<int>& _rules)
{
    std::vector<std::pair<int, int>> runs;
    for (int r : _rules) {
        // A rule continues the last run only when it directly follows it. For example, {0,1,3}
        // gives (0,2), (3,1).
        if (!runs.empty() && runs.back().first + runs.back().second == r)
            ++runs.back().second;
        else
            runs.push_back({r, 1});
    }
    return runs;
}

QString TRuleGridEditor::RulesText(const std::vector<int>& _rules) const
{
    QString text;
    for (int r : _rules)
        text += model.RuleLine(r) + QLatin1Char('\n');
    return text;
}

void TRuleGridEditor::Copy()
{
    const std::vector<int> sel = grid.SelectedRules();
    // Nothing is copied without a selection or without a codec to write rule lines.
    if (sel.empty() || !model.HasCodec())
        return;
    auto* mime = new QMimeData;
    mime->setText(RulesText(sel));
    QApplication::clipboard()->setMimeData(mime);
}

void TRuleGridEditor::Cut()
{
    grid.CancelEditing();
    const std::vector<int> sel = grid.SelectedRules();
    if (sel.empty() || !model.HasCodec())
        return;
    // The rules are copied before they are removed; the removal is undoable and is not confirmed.
    Copy();
    // No question: the rules are on the clipboard and the step can be undone.
    RemoveRulesStep(sel, sel.size() == 1
                             //% "Cut rule %1"
                             ? tStepName{QT_TRID_NOOP("frmRuleGrid.IDS_32"), {Number(sel.front())}}
                             //% "Cut %1 rules"
                             : tStepName{QT_TRID_NOOP("frmRuleGrid.IDS_33"), {Count(sel.size())}});
}

void TRuleGridEditor::Paste(bool _above)
{
    const std::vector<int> sel = grid.SelectedRules();
    // With nothing selected the rules are appended. Otherwise they go before the first selected
    // rule (_above) or after the last one.
    const int at = sel.empty() ? model.RuleCount() : _above ? sel.front() : sel.back() + 1;
    PasteText(QApplication::clipboard()->text(), at);
}

void TRuleGridEditor::Duplicate()
{
    const std::vector<int> sel = grid.SelectedRules();
    if (sel.empty())
        return;
    // The duplicate goes through PasteText and its checks, such as the filter and the codec,
    // without touching the clipboard.
    PasteText(RulesText(sel), sel.back() + 1);
}

bool TRuleGridEditor::PasteText(const QString& _text, int _at)
{
    grid.CancelEditing();
    if (!model.HasCodec() || model.Filtered())
        return false;
    // A refusal reports ReadRules' own reason. Text without rule lines gets an information message
    // naming the word a rule line starts with.
    const tPastedRules pasted = model.ReadRules(_text);
    if (pasted.Refused()) {
        TfrmMessage::MessageDLG(pasted.Reason, mtError, mbOK);
        return false;
    }
    if (pasted.Rows.empty()) {
        //% "The clipboard holds no rules to paste: a rule line begins with \"%1\"."
        TfrmMessage::MessageDLG(qtTrId("frmRuleGrid.IDS_34").arg(model.RuleWord()), mtInformation, mbOK);
        return false;
    }
    // A position past the end is clamped to RuleCount(), so the rules are appended.
    const int at = std::clamp(_at, 0, model.RuleCount());
    const std::vector<QStringList> rows = pasted.Rows;
    const int count = int(rows.size());
    PushStep(
        count == 1
            //% "Paste rule %1"
            ? tStepName{QT_TRID_NOOP("frmRuleGrid.IDS_54"), {Number(at)}} //% "Paste %1 rules"
            : tStepName{QT_TRID_NOOP("frmRuleGrid.IDS_35"), {Count(rows.size())}},
        [this, at, rows, count] {
            model.InsertRules(at, rows);
            grid.SelectRules(at, count);
        },
        [this, at, count] {
            // Undo removes exactly the count rules inserted from at, then selects the rule now at
            // at, or the last rule.
            std::vector<int> added;
            for (int i = 0; i < count; ++i)
                added.push_back(at + i);
            model.RemoveRules(added);
            if (model.RuleCount() > 0)
                grid.SelectRules(std::min(at, model.RuleCount() - 1));
        },
        false);
    return true;
}
