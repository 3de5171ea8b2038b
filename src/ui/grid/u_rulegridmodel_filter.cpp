// The grid's filter: the rules a filter text and a rule predicate let through, and the mapping
// between view rows and rule positions it makes.
#include "grid/u_rulegridmodel.h"

#include <algorithm>

// Stores the text and rebuilds the filter from it, reading it against the captions of fields 1 to
// FieldCount(). When the grid was already filtered, has no predicate, and the new filter narrows
// the old one, it filters only the rules in shown. Any other change scans every rule again through
// Refilter. Both paths reset the model.
void TRuleGridModel::SetFilterText(const QString& _text)
{
    const tGridFilter was = filter;
    const bool wasFiltered = filtered;
    filterText = _text;
    QStringList captions;
    for (int c = 1; c <= FieldCount(); ++c)
        captions << ColumnHeader(Info(c));
    filter = tGridFilter::Read(_text, captions);
    // Typing on narrows what is shown: only the rules shown now can still match.
    if (wasFiltered && !predicate && filter.Narrows(was)) {
        beginResetModel();
        std::vector<int> kept;
        kept.reserve(shown.size());
        for (int r : shown)
            if (Matches(r))
                kept.push_back(r);
        shown.swap(kept);
        endResetModel();
        return;
    }
    Refilter();
}

void TRuleGridModel::SetRulePredicate(std::function<bool(int)> _shown)
{
    predicate = std::move(_shown);
    Refilter();
}

void TRuleGridModel::CollectShown()
{
    // With an empty filter and no predicate, shown stays empty and view rows map one to one onto
    // rule positions.
    filtered = !filter.Empty() || predicate;
    shown.clear();
    if (!filtered)
        return;
    // The loop fills shown in ascending rule order, which the lower_bound in CellIndex depends on.
    for (int r = 0; r < rules; ++r)
        if (Matches(r))
            shown.push_back(r);
}

void TRuleGridModel::Refilter()
{
    beginResetModel();
    CollectShown();
    endResetModel();
}

bool TRuleGridModel::Matches(int _row) const
{
    // The predicate is tested before the filter text. An empty filter lets through every rule the
    // predicate accepts.
    if (predicate && !predicate(_row))
        return false;
    if (filter.Empty())
        return true;
    static const QString any = QStringLiteral("ANY");
    // filter.Column is zero-based while fields start at 1. A negative Column tests every field,
    // and Column 2 tests only field 3.
    const int first = filter.Column >= 0 ? filter.Column + 1 : 1;
    const int last = filter.Column >= 0 ? filter.Column + 1 : FieldCount();
    for (int c = first; c <= last; ++c) {
        const QString& text = Text(_row, c);
        // An empty cell in a field marked Any is matched as the text "ANY".
        const QString& seen = text.isEmpty() && Info(c).Any ? any : text;
        if (filter.Holds(seen))
            return true;
    }
    return false;
}

int TRuleGridModel::RuleOfRow(int _viewRow) const
{
    if (!filtered)
        return _viewRow;
    if (_viewRow >= 0 && size_t(_viewRow) < shown.size())
        return shown[size_t(_viewRow)];
    // The view row just past the shown rules maps to rules, the position after the last rule. Any
    // other row outside shown gives -1.
    return _viewRow == int(shown.size()) ? rules : -1;
}

QModelIndex TRuleGridModel::CellIndex(int _row, int _column) const
{
    if (!filtered)
        return index(_row, _column);
    // Rule position rules is the extra row after the shown rules, the inverse of RuleOfRow.
    if (_row == rules)
        return index(int(shown.size()), _column);
    // Uses a binary search on the ascending shown list. A rule that is not shown gets an invalid
    // index.
    const auto it = std::lower_bound(shown.begin(), shown.end(), _row);
    if (it == shown.end() || *it != _row)
        return QModelIndex();
    return index(int(it - shown.begin()), _column);
}
