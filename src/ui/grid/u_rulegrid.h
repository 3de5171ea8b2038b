#pragma once
// The rule grid of the NAT, port forwarding, packet filter and static route views: a table view
// over TRuleGridModel with TRuleGridDelegate, and the behaviour every rule list shares: add with
// the address check of the new-rule row, delete with a question, the Delete key on an address
// cell, the online rule for the Active box, and one Changed signal that the view connects to its
// SettingsChanged.
//
// A view calls Load() in its FillControls, Apply() in its ReadControls, CancelEditing() from its
// LeavePage, SetNetworks() whenever the interfaces may have changed and SetOnline() once.

#include "grid/u_rulegridmodel.h"

#include <QList>
#include <QTableView>
#include <functional>

class TRuleGridDelegate;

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

    static constexpr int kMinimumWidth = 50;

Q_SIGNALS:
    // The rules were edited; the view calls its SettingsChanged.
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* _event) override;
    void changeEvent(QEvent* _event) override;

private:
    void EditStarting(const QModelIndex& _index);
    void EditDone(const QModelIndex& _index);
    void ActiveToggled(int _row);
    void ButtonClicked(int _row);
    void DeleteKey();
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
};
