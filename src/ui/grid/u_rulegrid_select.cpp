// The rule grid's selection of whole rules and its filter with "go to rule".
#include "grid/u_rulegrid.h"
#include "grid/u_rulegrid_editor.h"

#include <algorithm>

std::vector<int> TRuleGrid::SelectedRules() const
{
    std::vector<int> out;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int v = range.top(); v <= range.bottom(); ++v) {
            const int r = gridModel->RuleOfRow(v);
            if (gridModel->IsRuleRow(r))
                out.push_back(r);
        }
    if (out.empty()) {
        const int r = gridModel->RuleOf(currentIndex());
        if (currentIndex().isValid() && gridModel->IsRuleRow(r))
            out.push_back(r);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool TRuleGrid::RowsSelected() const
{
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
    for (int i = 0; i < _count; ++i)
        rules.push_back(_first + i);
    SelectRules(rules);
}

void TRuleGrid::SelectRules(const std::vector<int>& _rules)
{
    // What an undo or redo changed is shown: a filter that hides it is cleared.
    if (editor->InStep() && gridModel->Filtered())
        for (int r : _rules)
            if (gridModel->IsRuleRow(r) && !gridModel->CellIndex(r, 0).isValid()) {
                SetFilterText(QString());
                break;
            }
    QItemSelection sel;
    const int last = gridModel->columnCount() - 1;
    for (const auto& [first, count] : TRuleGridEditor::Runs(_rules)) {
        const QModelIndex top = gridModel->CellIndex(first, 0);
        const QModelIndex bottom = gridModel->CellIndex(first + count - 1, last);
        if (top.isValid() && bottom.isValid())
            sel.select(top, bottom);
        else
            for (int r = first; r < first + count; ++r)
                if (const QModelIndex i = gridModel->CellIndex(r, 0); i.isValid())
                    sel.select(i, gridModel->CellIndex(r, last));
    }
    if (_rules.empty())
        return;
    // The first column shown becomes current; the view scrolls by the rule number, which is never
    // hidden (a view does not scroll to a cell of a hidden column).
    int column = 1;
    while (column < last && isColumnHidden(column))
        ++column;
    const QModelIndex current = gridModel->CellIndex(_rules.front(), column);
    if (current.isValid()) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        scrollTo(gridModel->CellIndex(_rules.front(), 0));
    }
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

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
    if (!still.empty())
        SelectRules(still);
    UpdateActions();
    Q_EMIT FilterChanged(_text);
}

bool TRuleGrid::GoToRule(int _number)
{
    const int r = _number - 1;
    if (!gridModel->IsRuleRow(r))
        return false;
    if (!gridModel->CellIndex(r, 0).isValid())
        SetFilterText(QString());
    SelectRules(r);
    setFocus(Qt::OtherFocusReason);
    return true;
}
