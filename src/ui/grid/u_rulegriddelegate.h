#pragma once
// The one delegate of every rule grid: it opens the editor the column table names (address edit,
// MAC edit, digits, choice list, free text; the Active column is a check box without editor),
// paints the cell colours of the model except on selected and focused cells, and draws the add
// ("plus") and delete ("minus") buttons of the last column without a widget per cell.

#include <QStyledItemDelegate>

class TRuleGridModel;

class TRuleGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TRuleGridDelegate(TRuleGridModel* _model, QObject* _parent = nullptr);

    QWidget* createEditor(QWidget* _parent, const QStyleOptionViewItem& _option,
                          const QModelIndex& _index) const override;
    void setEditorData(QWidget* _editor, const QModelIndex& _index) const override;
    void setModelData(QWidget* _editor, QAbstractItemModel* _model, const QModelIndex& _index) const override;
    void paint(QPainter* _painter, const QStyleOptionViewItem& _option,
               const QModelIndex& _index) const override;
    bool editorEvent(QEvent* _event, QAbstractItemModel* _model, const QStyleOptionViewItem& _option,
                     const QModelIndex& _index) override;

protected:
    // Also watches the fields of an address editor: they hold the focus, not the editor the grid
    // knows, so their Tab, Backtab and focus loss are handled as the editor's, as in a text cell.
    bool eventFilter(QObject* _object, QEvent* _event) override;

    // The text an editor holds as the cell would take it; empty when it holds no address.
    static QString EditorText(QWidget* _editor);
    // The cell as a message names it: the rule (or the new rule) and the column.
    QString CellName(const QModelIndex& _index) const;

Q_SIGNALS:
    // An editor is being opened on _index.
    void EditStarting(const QModelIndex& _index) const;
    // An editor closed and its text went into the cell.
    void EditDone(const QModelIndex& _index) const;
    // The button of row _row was clicked.
    void ButtonClicked(int _row);

private:
    TRuleGridModel* model;
};
