#include "grid/u_rulegrid.h"

#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegriddelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

TRuleGrid::TRuleGrid(QWidget* _parent)
    : QTableView(_parent), gridModel(new TRuleGridModel(this)),
      delegate(new TRuleGridDelegate(gridModel, this))
{
    setModel(gridModel);
    setItemDelegate(delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights: the view never measures rows, so thousands of rules show at once.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    horizontalHeader()->setMinimumSectionSize(kMinimumWidth);
    // By pixel: scrolled by column, the header keeps the offset of its old width when a column
    // changes width at the end of the range (a language switch), and the last column is out of reach.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);

    connect(delegate, &TRuleGridDelegate::EditStarting, this, &TRuleGrid::EditStarting);
    connect(delegate, &TRuleGridDelegate::EditDone, this, &TRuleGrid::EditDone);
    connect(delegate, &TRuleGridDelegate::ButtonClicked, this, &TRuleGrid::ButtonClicked);
    connect(gridModel, &TRuleGridModel::ActiveToggled, this, &TRuleGrid::ActiveToggled);
}

void TRuleGrid::Load(const IRuleGridSource& _source)
{
    CancelEditing();
    gridModel->Load(_source);
    SetColumnWidth(0, kMinimumWidth);
    for (int c = 1; c <= gridModel->FieldCount(); ++c)
        SetColumnWidth(c, gridModel->Info(c).Width);
    SetColumnWidth(gridModel->ButtonColumn(), ButtonColumnWidth());
}

tRuleGridApply TRuleGrid::Apply(IRuleGridSource& _source)
{
    CancelEditing();
    // A rule the device would take differently from what is shown, or not at all, is never stored.
    if (const tInvalidCell bad = gridModel->FirstInvalidCell(0, gridModel->RuleCount() - 1)) {
        ShowInvalid(bad);
        return tRuleGridApply::Refused;
    }
    gridModel->Apply(_source);
    return tRuleGridApply::Stored;
}

namespace {

QString FaultText(const tRuleColumnInfo& _info, tCellFault _fault)
{
    switch (_fault) {
    case tCellFault::NotPort:
        //% "is not a port: a port is 1 to 65535 or ANY."
        return qtTrId("frmRuleGrid.IDS_6");
    case tCellFault::NotPortRange:
        //% "is not a port or a port range: ports are 1 to 65535 or ANY, a range is written first-last."
        return qtTrId("frmRuleGrid.IDS_7");
    case tCellFault::PortRangeReversed:
        //% "is not a port range in order: both ends 1 to 65535, the first not above the last."
        return qtTrId("frmRuleGrid.IDS_8");
    case tCellFault::NotIPv4:
        //% "is not an IPv4 address."
        return qtTrId("frmRuleGrid.IDS_9");
    case tCellFault::NotIPv4Range:
        //% "is not an IPv4 address, a network (address/prefix or address/mask) or an address range
        // first-last."
        return qtTrId("frmRuleGrid.IDS_10");
    case tCellFault::NotMAC:
        //% "is not a MAC address: six hexadecimal pairs separated by - or :."
        return qtTrId("frmRuleGrid.IDS_11");
    case tCellFault::NotChoice: {
        QStringList choices;
        for (const tRuleChoice& ch : _info.Choices)
            choices << QString::fromLatin1(ch.Text);
        //% "is not one of: %1."
        return qtTrId("frmRuleGrid.IDS_12").arg(choices.join(QStringLiteral(", ")));
    }
    case tCellFault::None:
        break;
    }
    return QString();
}

} // namespace

void TRuleGrid::ShowInvalid(const tInvalidCell& _cell)
{
    const QModelIndex idx = gridModel->index(_cell.Row, _cell.Column);
    setCurrentIndex(idx);
    scrollTo(idx);
    const QString column = gridModel->headerData(_cell.Column, Qt::Horizontal).toString();
    const QString why = FaultText(gridModel->Info(_cell.Column), _cell.Fault);
    const QString& text = gridModel->Text(_cell.Row, _cell.Column);
    const QString message =
        gridModel->IsRuleRow(_cell.Row)
            //% "Rule %1, column \"%2\": \"%3\" %4 Please correct it; nothing was stored or sent."
            ? qtTrId("frmRuleGrid.IDS_4").arg(QString::number(_cell.Row + 1), column, text, why)
            //% "New rule, column \"%1\": \"%2\" %3 Please correct it before adding the line."
            : qtTrId("frmRuleGrid.IDS_5").arg(column, text, why);
    TfrmMessage::MessageDLG(message, mtError, mbOK);
}

void TRuleGrid::SetColumnWidth(int _column, int _width)
{
    setColumnHidden(_column, _width <= 0);
    if (_width > 0)
        setColumnWidth(_column, std::max(_width, kMinimumWidth));
}

int TRuleGrid::ButtonColumnWidth() const
{
    // At least what the style asks for the caption (margins included), in whichever language.
    QHeaderView* header = horizontalHeader();
    const int column = gridModel->ButtonColumn();
    const QString caption = gridModel->headerData(column, Qt::Horizontal).toString();
    return std::max({kMinimumWidth, header->fontMetrics().horizontalAdvance(caption) + 24,
                     header->sectionSizeHint(column)});
}

void TRuleGrid::CancelEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TRuleGrid::EditStarting(const QModelIndex& _index)
{
    // A half-edited rule must not be active on the device.
    if (IsOnline() && gridModel->IsRuleRow(_index.row()))
        gridModel->SetActive(_index.row(), false);
}

void TRuleGrid::EditDone(const QModelIndex& _index)
{
    if (!gridModel->IsRuleRow(_index.row()))
        return;
    if (!IsOnline() || gridModel->IsActive(_index.row()))
        Q_EMIT Changed();
}

void TRuleGrid::ActiveToggled(int _row)
{
    if (gridModel->IsRuleRow(_row))
        Q_EMIT Changed();
}

void TRuleGrid::ButtonClicked(int _row)
{
    if (_row == gridModel->NewRow())
        AddRule();
    else
        DeleteRule(_row);
}

void TRuleGrid::AddRule()
{
    CancelEditing();
    if (!gridModel->NewRowAddressesValid())
        //% "There are invalid IPs. Please correct before adding the line."
        TfrmMessage::MessageDLG(qtTrId("frmRuleGrid.IDS_0"), mtError, mbOK);
    else if (const tInvalidCell bad = gridModel->FirstInvalidCell(gridModel->NewRow(), gridModel->NewRow()))
        ShowInvalid(bad);
    else
        gridModel->AddNewRow();
    Q_EMIT Changed();
}

void TRuleGrid::DeleteRule(int _row)
{
    CancelEditing();
    // The rule is named by its number, as the grid shows it, and by its comment when it has one
    // (the column's stand-in for an empty comment names nothing).
    const QString number = QString::number(_row + 1);
    QString comment;
    for (int c = 1; c <= gridModel->FieldCount(); ++c) {
        if (gridModel->Info(c).Editor != tCellEditor::Text)
            continue;
        if (gridModel->Text(_row, c) != gridModel->DefaultText(c))
            comment = gridModel->Text(_row, c);
        break;
    }
    const QString question = comment.isEmpty()
                                 //% "Are you sure to delete rule %1?"
                                 ? qtTrId("frmRuleGrid.IDS_1").arg(number)
                                 //% "Are you sure to delete rule %1 \"%2\"?"
                                 : qtTrId("frmRuleGrid.IDS_20").arg(number, comment);
    if (TfrmMessage::MessageDLG(question, mtConfirmation, mbYesNo, 0, mbNo) == mrYes)
        gridModel->RemoveRule(_row);
    Q_EMIT Changed();
}

void TRuleGrid::DeleteKey()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    const QModelIndex cell = selected.first();
    const int column = cell.column();
    const bool allowed =
        deleteKeyColumnsSet ? deleteKeyColumns.contains(column) : gridModel->IsAddress(column);
    if (!allowed || !gridModel->IsField(column))
        return;
    const QString text = cell.data(Qt::DisplayRole).toString();
    //% "Are you sure to delete "
    const QString question = qtTrId("frmRuleGrid.IDS_2") + text +
                             //% "?"
                             qtTrId("frmRuleGrid.IDS_3");
    if (TfrmMessage::MessageDLG(question, mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
        return;
    gridModel->SetText(cell.row(), column, QString());
    Q_EMIT Changed();
}

void TRuleGrid::keyPressEvent(QKeyEvent* _event)
{
    if (_event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        DeleteKey();
        _event->accept();
        return;
    }
    QTableView::keyPressEvent(_event);
}

void TRuleGrid::changeEvent(QEvent* _event)
{
    QTableView::changeEvent(_event);
    if (_event->type() == QEvent::LanguageChange && gridModel->columnCount() > 0) {
        gridModel->Retranslate();
        SetColumnWidth(gridModel->ButtonColumn(), ButtonColumnWidth());
    }
}
