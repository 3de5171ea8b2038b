#pragma once
// The rules of one list as a table: column 0 the rule number (">>" on the new-rule row), then the
// list's columns in the order of its column table, then the add/delete button column. Rules
// 0 .. RuleCount()-1, then the new rule, which is never stored. The cells are held as text in one
// flat array, so showing, editing and applying stay linear in the number of rules; Apply writes
// them back into the list through its grid source.
//
// Every method that takes a row means a rule (0 .. RuleCount()-1, NewRow() for the new rule). The
// rows the view shows are the same while no filter is set; with a filter (SetFilterText, and the
// hook SetRulePredicate for other conditions) the view shows only the matching rules, each with its
// real number, and the new rule last: RuleOf / CellIndex convert between the two.

#include "grid/u_gridfilter.h"
#include "settings/u_rulecolumns.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The interface networks the address columns are checked against and opened at.
struct tRuleGridNetworks
{
    QString WANIP, WANMask;
    QString LANIP, LANMask;
    // Every address is valid (the packet filter in bridge mode).
    bool AllAddressesValid = false;
    // Where the editors of a side open when that is not its network (port forwarding in bridge
    // mode opens both sides at the bridge's network); empty: the side's own network.
    QString StartWANIP, StartWANMask;
    QString StartLANIP, StartLANMask;
};

// The cell colours of the rule grids.
namespace rulegridcolors {
inline QColor Invalid()
{
    return QColor(0xFF, 0x00, 0x00);
}
inline QColor Active()
{
    return QColor(0x32, 0xCD, 0x32);
}
inline QColor Inactive()
{
    return QColor(0xFF, 0xA5, 0x00);
}
inline QColor NewRow()
{
    return QColor(0xFF, 0xFF, 0xFF);
}
} // namespace rulegridcolors

// A cell that fails its column's validity rule: grid row and column, and why.
struct tInvalidCell
{
    int Row = -1;
    int Column = -1;
    tCellFault Fault = tCellFault::None;
    int SameAs = -1; // Duplicate: the row of the rule it repeats

    explicit operator bool() const { return Fault != tCellFault::None; }
};

// Rules read from configuration text (the clipboard): the cells of each, or the first line refused.
struct tPastedRules
{
    std::vector<QStringList> Rows;
    int Line = 0;   // 1-based line of the text that was refused; 0: every line was taken
    QString Reason; // the message naming that line and why; empty when taken

    bool Refused() const { return Line > 0; }
};

class TRuleGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TRuleGridModel(QObject* _parent = nullptr);

    // Takes the columns and every rule of _source; the empty cells that show a default get it.
    // False when the rules are those shown already (the page shown again): then only the new-rule
    // row is cleared and the view keeps its place and selection.
    bool Load(const IRuleGridSource& _source);
    // Writes every rule row into _source (which must have the columns it was loaded with): the
    // list then holds exactly these rules. An empty cell of an "ANY" column is stored as "ANY".
    void Apply(IRuleGridSource& _source) const;

    void SetNetworks(const tRuleGridNetworks& _networks);
    const tRuleGridNetworks& Networks() const { return networks; }

    // ---- shape ----
    int RuleCount() const { return rules; }
    int NewRow() const { return rules; }
    bool IsRuleRow(int _row) const { return _row >= 0 && _row < rules; }
    int FieldCount() const { return static_cast<int>(infos.size()); }
    int ButtonColumn() const { return FieldCount() + 1; }
    bool IsField(int _column) const { return _column >= 1 && _column <= FieldCount(); }
    // The column table entry of grid column _column (1 .. FieldCount()).
    const tRuleColumnInfo& Info(int _column) const { return *infos[_column - 1]; }
    bool IsAddress(int _column) const
    {
        return IsField(_column) && Info(_column).Editor == tCellEditor::IPv4;
    }
    // The grid column of the Active check box, -1 when the list has none.
    int ActiveColumn() const { return activeColumn; }

    // ---- cells ----
    const QString& Text(int _row, int _column) const { return cells[Slot(_row, _column)]; }
    // Stores _text (an empty text that has a default takes it) and repaints the row.
    void SetText(int _row, int _column, const QString& _text);
    bool IsActive(int _row) const;
    // The Active column's text for a checked or unchecked box ("active", "inactive").
    QString ActiveText(bool _active) const;
    void SetActive(int _row, bool _active);
    // The column's validity rule, with the interface network of an address column, the mask of a
    // network column and the rules a key column must not repeat.
    bool CellValid(int _row, int _column) const { return !CellCheck(_row, _column); }
    tInvalidCell CellCheck(int _row, int _column, bool _networks = true) const;
    // Every address column that belongs to a network passes on the new-rule row.
    bool NewRowAddressesValid() const;
    // The first cell of rows _first .. _last (row by row, left to right) that fails its column's
    // validity rule or repeats an earlier rule; the interface networks only with _networks (a stored
    // rule outside them stays, shown red).
    tInvalidCell FirstInvalidCell(int _first, int _last, bool _networks = false) const;
    // The new-rule row may become a rule: its network addresses pass and no cell is invalid.
    bool NewRowValid() const { return !FirstInvalidCell(NewRow(), NewRow(), true); }
    // Why the cell fails, as the end of a sentence that quotes it ("is not an IPv4 address.").
    QString FaultText(const tInvalidCell& _cell) const;
    QString FaultText(int _column, const QString& _text, const QString& _mask, tCellFault _fault,
                      int _sameAs) const;
    // The message that names the rule (or the new rule), the column, the cell's text and why.
    QString InvalidMessage(const tInvalidCell& _cell) const;
    // Where an address editor opens on an empty cell: the network of the column's interface.
    QString StartAddress(int _column) const;
    QString DefaultText(int _column) const;

    // ---- rows ----
    // The new-rule row becomes a rule; a fresh new-rule row follows.
    void AddNewRow();
    void RemoveRule(int _row);
    // The cells of rule _row (or the new-rule row) in column order, and back.
    QStringList RowCells(int _row) const;
    void SetRowCells(int _row, const QStringList& _cells);
    // The cells of a fresh new-rule row.
    QStringList NewRowDefaults() const;
    // _rows become rules _at, _at + 1, ...; empty cells that show a default get it, as on Load.
    void InsertRules(int _at, const std::vector<QStringList>& _rows);
    // Removes the rules _rows (ascending).
    void RemoveRules(const std::vector<int>& _rows);
    // Rule _first + i takes the rule that stood at _order[i]: a permutation of the rules
    // _first .. _first + _order.size() - 1. Rows keep their count, so the view only repaints.
    void Reorder(int _first, const std::vector<int>& _order);

    // ---- configuration text (the clipboard) ----
    bool HasCodec() const { return codec != nullptr; }
    QString RuleWord() const { return codec ? QString(codec->RuleWord()) : QString(); }
    // Rule _row as its configuration line at its position.
    QString RuleLine(int _row) const;
    // The rules of configuration text, read by the list's reader and checked by the columns' rules:
    // rule lines of this list; empty lines, "!" and "commit" are passed over. Any other line, a
    // cell its column refuses or a rule that repeats one (key columns) refuses the whole text.
    tPastedRules ReadRules(const QString& _text) const;

    // ---- filter ----
    // Shows only the rules with a field containing _text (any letter case), or, for "field:text",
    // whose column named field (its caption, spaces ignored, a prefix is enough) contains text.
    void SetFilterText(const QString& _text);
    const QString& FilterText() const { return filterText; }
    // One more condition a rule must meet to be shown, on top of the filter text (the findings of an
    // analysis, say); null: none. Refilter when what it answers changed.
    void SetRulePredicate(std::function<bool(int _row)> _shown);
    // The shown rules collected anew by the filter text and the predicate.
    void Refilter();
    bool Filtered() const { return filtered; }
    // The rules the view shows (all but the new-rule row).
    int ShownRuleCount() const { return filtered ? int(shown.size()) : rules; }
    // The rule a view index stands for (NewRow() for the last row); the view index of a cell of rule
    // _row, invalid when the filter hides it.
    int RuleOf(const QModelIndex& _index) const { return RuleOfRow(_index.row()); }
    int RuleOfRow(int _viewRow) const;
    QModelIndex CellIndex(int _row, int _column) const;

    // ---- QAbstractTableModel ----
    int rowCount(const QModelIndex& _parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& _parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& _index, int _role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& _index, const QVariant& _value, int _role = Qt::EditRole) override;
    QVariant headerData(int _section, Qt::Orientation _orientation,
                        int _role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& _index) const override;

    // The captions follow the language.
    void Retranslate();

    // What a window knows about each rule beyond its cells (the rule analysis): the rule number's
    // icon (Qt::DecorationRole) and tool-tip (Qt::ToolTipRole) of rule row _row. Empty: none.
    using tRowDecoration = std::function<QVariant(int _row, int _role)>;
    void SetRowDecoration(tRowDecoration _decoration);
    // The decoration's answers changed: repaints the rule numbers.
    void RowDecorationChanged();

Q_SIGNALS:
    // The user toggled the Active box of row _row (not sent for SetActive).
    void ActiveToggled(int _row);

private:
    size_t Slot(int _row, int _column) const { return size_t(_row) * infos.size() + size_t(_column - 1); }
    // A loaded text as the grid holds it: the default of an empty cell, the check box's spelling.
    QString Prepared(int _column, const QString& _text) const;
    bool Matches(int _row) const;
    // Rule _row's cells repainted where they are shown.
    void RowChanged(int _row);
    // The rules the filter shows, collected anew (inside a model reset).
    void CollectShown();
    // The key of a rule: its key columns in any letter case.
    QString KeyOf(const QStringList& _cells) const;
    // The rule row before _row (every rule for the new-rule row) equal in every key column; -1 none.
    int RepeatedRule(int _row) const;
    bool InNetwork(const tRuleColumnInfo& _info, const QString& _text) const;
    void FillNewRow();
    QVariant Background(int _row, int _column) const;

    std::vector<const tRuleColumnInfo*> infos;
    std::vector<QString> cells; // (rules + 1) rows of FieldCount() texts; the last is the new rule
    int rules = 0;
    int activeColumn = -1;
    bool hasKey = false;
    tRuleGridNetworks networks;
    tRowDecoration rowDecoration;
    std::shared_ptr<const IRuleLineCodec> codec;
    // The filter: its text, and the column it names and the text looked for.
    QString filterText;
    tGridFilter filter;
    std::function<bool(int)> predicate;
    bool filtered = false;
    std::vector<int> shown; // the rule of each view row but the last, while filtered
};
