/*
 * Shows the learned entries of a netlist in a table with one row per entry. Only the action cell
 * is editable, through a choice list that hands the chosen action to the grid instead of the
 * model. Fill builds the rows from the model list, colours each action cell and reapplies the
 * filter. ReadBack copies the actions and numbers back, and EndEditing closes an open choice list
 * first, either keeping or dropping what was picked.
 */
#include "views/netmap/u_netlistgrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QUndoStack>

namespace {

// The action column opens a choice list; every other cell is read-only.
class TActionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Each editor offers Actions() in its order and ignores the option and the index.
    QWidget* createEditor(QWidget* _parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(_parent);
        box->addItems(TNetlistGrid::Actions());
        return box;
    }
    void setEditorData(QWidget* _editor, const QModelIndex& _index) const override
    {
        auto* box = static_cast<QComboBox*>(_editor);
        // findText gives -1 for text that is not in the list; the max then selects the first
        // choice, "Ignore".
        box->setCurrentIndex(std::max(0, box->findText(_index.data().toString())));
    }
    void setModelData(QWidget* _editor, QAbstractItemModel*, const QModelIndex& _index) const override
    {
        // One step of the list's undo stack, like setting the action of the selected entries.
        auto* grid = static_cast<TNetlistGrid*>(parent());
        grid->ActionChosen(_index.row(), static_cast<QComboBox*>(_editor)->currentText());
    }
};

// A cell whose tool-tip is its whole text (a narrow column cuts a comment off).
class TCell : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    QVariant data(int _role) const override
    {
        if (_role == Qt::ToolTipRole) {
            const QString text = QTableWidgetItem::data(Qt::DisplayRole).toString();
            // An empty cell gets no tool-tip at all rather than an empty one.
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        return QTableWidgetItem::data(_role);
    }
    // A copy made by the table stays a TCell, so it keeps the tool-tip behaviour.
    QTableWidgetItem* clone() const override { return new TCell(*this); }
};

QTableWidgetItem* ReadOnly(const QString& _text)
{
    auto* item = new TCell(_text);
    // Without ItemIsEditable these cells never open an editor, even though every edit trigger is
    // on.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TNetlistGrid::TNetlistGrid(QWidget* _parent) : QTableWidget(_parent), undoStack(new QUndoStack(this))
{
    setColumnCount(colCount);
    setItemDelegateForColumn(colAction, new TActionDelegate(this));
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    // One width per column, in the order of tColumn; a new column needs its own entry here.
    const int widths[colCount] = {44, 80, 130, 110, 80, 90, 130, 110, 80, 70, 100, 70, 40, 120};
    for (int c = 0; c < colCount; ++c)
        setColumnWidth(c, widths[c]);
    WriteHeaders();
    CreateActions();
}

TNetlistGrid::~TNetlistGrid()
{
    // The stack ends with the grid; it tells no half-destroyed grid.
    disconnect(undoStack, nullptr, this, nullptr);
}

const QStringList& TNetlistGrid::Actions()
{
    // The order matches the first four tNetlistAction values and the choice list's indices.
    static const QStringList actions = {QStringLiteral("Ignore"), QStringLiteral("DROP"),
                                        QStringLiteral("REJECT"), QStringLiteral("ACCEPT")};
    return actions;
}

QColor TNetlistGrid::ActionColour(const QString& _action)
{
    if (_action == QLatin1String("Ignore"))
        return QColor(Qt::gray);
    if (_action == QLatin1String("DROP") || _action == QLatin1String("REJECT"))
        return QColor(Qt::red);
    if (_action == QLatin1String("ACCEPT"))
        return QColor(0x32, 0xCD, 0x32); // lime green
    // Any other text gives an invalid colour, and Colour then clears the background.
    return QColor();
}

void TNetlistGrid::WriteHeaders()
{
    setHorizontalHeaderLabels({
        //% "#"
        qtTrId("frm_OpenNetlist.IDS_20"),
        //% "Action"
        qtTrId("frm_OpenNetlist.IDS_21"),
        //% "Source MAC"
        qtTrId("frm_OpenNetlist.IDS_22"),
        //% "Source IP"
        qtTrId("frm_OpenNetlist.IDS_23"),
        //% "Source Port"
        qtTrId("frm_OpenNetlist.IDS_24"),
        //% "Direction"
        qtTrId("frm_OpenNetlist.IDS_25"),
        //% "Destination MAC"
        qtTrId("frm_OpenNetlist.IDS_26"),
        //% "Destination IP"
        qtTrId("frm_OpenNetlist.IDS_27"),
        //% "Dest. Port"
        qtTrId("frm_OpenNetlist.IDS_28"),
        //% "Protocol"
        qtTrId("frm_OpenNetlist.IDS_29"),
        //% "Traffic (Bytes)"
        qtTrId("frm_OpenNetlist.IDS_30"),
        //% "Frames"
        qtTrId("frm_OpenNetlist.IDS_31"),
        QString(),
        //% "Comment"
        qtTrId("frm_OpenNetlist.IDS_32"),
    });
}

void TNetlistGrid::Fill(const QList<tNetlist>& _list)
{
    // clearContents keeps the headers and the row count, so setRowCount then sizes the table to
    // the new list.
    clearContents();
    setRowCount(int(_list.size()));
    for (int r = 0; r < _list.size(); ++r) {
        const tNetlist& e = _list.at(r);
        // The model counts its entries from 1 already.
        setItem(r, colNr, ReadOnly(QString::number(e.Nr)));
        auto* action = new TCell(e.Action);
        action->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        setItem(r, colAction, action);
        setItem(r, colSrcMAC, ReadOnly(e.SrcMac));
        setItem(r, colSrcIP, ReadOnly(e.SrcIP));
        setItem(r, colSrcPort, ReadOnly(e.SrcPort));
        setItem(r, colDirection, ReadOnly(e.Direction));
        setItem(r, colDstMAC, ReadOnly(e.DestMAC));
        setItem(r, colDstIP, ReadOnly(e.DestIP));
        setItem(r, colDstPort, ReadOnly(e.DestPort));
        setItem(r, colProtocol, ReadOnly(e.Protocol));
        setItem(r, colTraffic, ReadOnly(QString::number(e.Traffic)));
        setItem(r, colFrames, ReadOnly(QString::number(e.Frames)));
        auto* from = new QTableWidgetItem;
        from->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // shown, not changed
        // Without ItemIsUserCheckable the box only shows whether the entry came from the rules.
        from->setCheckState(e.FromRules ? Qt::Checked : Qt::Unchecked);
        setItem(r, colFromRules, from);
        setItem(r, colComment, ReadOnly(e.Comment));
        // The action cell has to exist before it can be coloured.
        Colour(r);
    }
    // The filter text already set also hides rows of the new list.
    ApplyFilter();
    UpdateActions();
}

void TNetlistGrid::SetAction(int _row, const QString& _action)
{
    if (QTableWidgetItem* i = item(_row, colAction)) {
        i->setText(_action);
        Colour(_row);
    }
}

QString TNetlistGrid::Action(int _row) const
{
    const QTableWidgetItem* i = item(_row, colAction);
    return i ? i->text() : QString();
}

void TNetlistGrid::Colour(int _row)
{
    QTableWidgetItem* i = item(_row, colAction);
    if (!i)
        return;
    const QColor c = ActionColour(i->text());
    i->setBackground(c.isValid() ? QBrush(c) : QBrush());
}

void TNetlistGrid::ReadBack(QList<tNetlist>& _list) const
{
    // With the smaller count, entries past the last row stay as they are, and rows past the end of
    // the list are skipped.
    const int n = std::min<int>(rowCount(), _list.size());
    for (int r = 0; r < n; ++r) {
        _list[r].Action = Action(r);
        // The numbers come back from the cell text; toInt gives 0 for text that is not a number.
        _list[r].Nr = item(r, colNr)->text().toInt();
    }
}

void TNetlistGrid::EndEditing(bool _take)
{
    // Without an edit in progress there is nothing to end.
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    // commitData passes the choice to the delegate's setModelData, which makes it one undo step
    // through ActionChosen.
    if (_take)
        commitData(editor);
    // NoHint closes the editor without moving to another cell.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
