// The grid's filter: the rules a filter text and a rule predicate let through, and the mapping
// between view rows and rule positions it makes.
#include "grid/u_rulegridmodel.h"

#include <algorithm>

void TRuleGridModel::SetFilterText(const QString& _text)
{
    const QString was = filterTerm;
    const int wasColumn = filterColumn;
    const bool wasFiltered = filtered;
    filterText = _text;
    filterColumn = 0;
    filterTerm = _text.trimmed();
    // "field:text": field names a column by its caption (spaces and dots ignored, a prefix will do).
    const qsizetype colon = filterTerm.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        auto plain = [](QString _s) {
            return _s.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).toLower();
        };
        const QString field = plain(filterTerm.left(colon));
        for (int c = 1; c <= FieldCount() && filterColumn == 0; ++c)
            if (plain(ColumnHeader(Info(c))).startsWith(field))
                filterColumn = c;
        // Else a column whose caption holds it ("port" for "Dest. Port").
        for (int c = 1; c <= FieldCount() && filterColumn == 0 && !field.isEmpty(); ++c)
            if (plain(ColumnHeader(Info(c))).contains(field))
                filterColumn = c;
        if (filterColumn > 0)
            filterTerm = filterTerm.mid(colon + 1).trimmed();
    }
    // Typing on narrows what is shown: only the rules shown now can still match.
    if (wasFiltered && !predicate && filterColumn == wasColumn && !was.isEmpty() &&
        filterTerm.contains(was, Qt::CaseInsensitive)) {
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
    filtered = !filterTerm.isEmpty() || predicate;
    shown.clear();
    if (!filtered)
        return;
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
    if (predicate && !predicate(_row))
        return false;
    if (filterTerm.isEmpty())
        return true;
    static const QString any = QStringLiteral("ANY");
    const int first = filterColumn > 0 ? filterColumn : 1;
    const int last = filterColumn > 0 ? filterColumn : FieldCount();
    for (int c = first; c <= last; ++c) {
        const QString& text = Text(_row, c);
        const QString& seen = text.isEmpty() && Info(c).Any ? any : text;
        if (seen.contains(filterTerm, Qt::CaseInsensitive))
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
    return _viewRow == int(shown.size()) ? rules : -1;
}

QModelIndex TRuleGridModel::CellIndex(int _row, int _column) const
{
    if (!filtered)
        return index(_row, _column);
    if (_row == rules)
        return index(int(shown.size()), _column);
    const auto it = std::lower_bound(shown.begin(), shown.end(), _row);
    if (it == shown.end() || *it != _row)
        return QModelIndex();
    return index(int(it - shown.begin()), _column);
}
