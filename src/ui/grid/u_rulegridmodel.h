#pragma once
// The rules of one list as a table: column 0 the rule number (">>" on the new-rule row), then the
// list's columns in the order of its column table, then the add/delete button column. Rows
// 0 .. RuleCount()-1 are the rules, the last row is the new rule, which is never stored. The cells
// are held as text in one flat array, so showing, editing and applying stay linear in the number
// of rules; Apply writes them back into the list through its grid source.

#include "settings/u_rulecolumns.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <functional>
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

class TRuleGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TRuleGridModel(QObject* _parent = nullptr);

    // Takes the columns and every rule of _source; the empty cells that show a default get it.
    void Load(const IRuleGridSource& _source);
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
    // The message that names the rule (or the new rule), the column, the cell's text and why.
    QString InvalidMessage(const tInvalidCell& _cell) const;
    // Where an address editor opens on an empty cell: the network of the column's interface.
    QString StartAddress(int _column) const;
    QString DefaultText(int _column) const;

    // ---- rows ----
    // The new-rule row becomes a rule; a fresh new-rule row follows.
    void AddNewRow();
    void RemoveRule(int _row);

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
};
