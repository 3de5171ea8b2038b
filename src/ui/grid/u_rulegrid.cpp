#include "grid/u_rulegrid.h"

#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid_editor.h"
#include "grid/u_rulegriddelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QUndoStack>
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

    // Rules dragged by their numbers, or configuration lines from elsewhere, may be dropped.
    viewport()->setAcceptDrops(true);
    editor = std::make_unique<TRuleGridEditor>(*this);
    CreateActions();
}

TRuleGrid::~TRuleGrid() = default;

bool TRuleGrid::PasteText(const QString& _text, int _at)
{
    return editor->PasteText(_text, _at);
}

QString TRuleGrid::RulesText(const std::vector<int>& _rules) const
{
    return editor->RulesText(_rules);
}

void TRuleGrid::MoveSelected(int _delta)
{
    editor->MoveSelected(_delta);
}

QUndoStack* TRuleGrid::UndoStack() const
{
    return editor->UndoStack();
}

void TRuleGrid::AddRule()
{
    editor->AddRule();
}

void TRuleGrid::DeleteRule(int _row)
{
    editor->DeleteRule(_row);
}

void TRuleGrid::Load(const IRuleGridSource& _source)
{
    CancelEditing();
    // Other rules than those shown (a discard, a refused write, another project): the steps no
    // longer fit them.
    if (gridModel->Load(_source))
        editor->ClearSteps();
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

void TRuleGrid::ShowInvalid(const tInvalidCell& _cell)
{
    // A rule the filter hides is shown again to be corrected.
    if (!gridModel->CellIndex(_cell.Row, _cell.Column).isValid())
        SetFilterText(QString());
    const QModelIndex idx = gridModel->CellIndex(_cell.Row, _cell.Column);
    setCurrentIndex(idx);
    scrollTo(idx);
    TfrmMessage::MessageDLG(gridModel->InvalidMessage(_cell), mtError, mbOK);
}

void TRuleGrid::SetColumnWidth(int _column, int _width)
{
    setColumnHidden(_column, _width <= 0);
    if (_width > 0)
        setColumnWidth(_column, std::max(_width, kMinimumWidth));
}

void TRuleGrid::ShowColumns(const std::function<bool(const tRuleColumnInfo&)>& _which, bool _shown)
{
    for (int c = 1; c <= gridModel->FieldCount(); ++c)
        if (_which(gridModel->Info(c)))
            SetColumnWidth(c, _shown ? gridModel->Info(c).Width : 0);
}

void TRuleGrid::ShowFeature(tRuleFeature _feature, bool _offered)
{
    ShowColumns([_feature](const tRuleColumnInfo& _info) { return _info.Feature == _feature; }, _offered);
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
    const int row = gridModel->RuleOf(_index);
    editCell = _index;
    editRule = row;
    editCellText = gridModel->IsField(_index.column()) ? gridModel->Text(row, _index.column()) : QString();
    editRowWasActive = gridModel->IsRuleRow(row) && gridModel->IsActive(row);
    // The rule as it was, for the undo step of the edit.
    editRowBefore = gridModel->IsRuleRow(row) ? gridModel->RowCells(row) : QStringList();
    // A half-edited rule must not be active on the device.
    if (IsOnline() && gridModel->IsRuleRow(row))
        gridModel->SetActive(row, false);
}

void TRuleGrid::EditDone(const QModelIndex& _index)
{
    const int row = gridModel->RuleOf(_index);
    if (!gridModel->IsRuleRow(row))
        return;
    // Closed without a change: nothing to report, and the rule is active again as project and
    // device hold it (a rule switched on meanwhile reports as before).
    if (editCell == _index && gridModel->Text(row, _index.column()) == editCellText) {
        if (!IsOnline())
            return;
        if (editRowWasActive && !gridModel->IsActive(row)) {
            gridModel->SetActive(row, true);
            return;
        }
    }
    if (editRule == row && !editRowBefore.isEmpty())
        editor->PushRowStep(row, editRowBefore);
    if (!IsOnline() || gridModel->IsActive(row))
        Q_EMIT Changed();
}

void TRuleGrid::ActiveToggled(int _row)
{
    if (!gridModel->IsRuleRow(_row))
        return;
    // The box was the other way before (an edit in progress has its own step).
    if (state() != QAbstractItemView::EditingState) {
        QStringList before = gridModel->RowCells(_row);
        const int a = gridModel->ActiveColumn() - 1;
        before[a] = gridModel->ActiveText(!gridModel->IsActive(_row));
        editor->PushRowStep(_row, before);
    }
    Q_EMIT Changed();
}

void TRuleGrid::ButtonClicked(int _row)
{
    if (_row == gridModel->NewRow())
        AddRule();
    else
        DeleteRule(_row);
}

void TRuleGrid::keyPressEvent(QKeyEvent* _event)
{
    if (_event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        editor->DeleteKey();
        _event->accept();
        return;
    }
    if (state() != QAbstractItemView::EditingState && ActionKey(_event))
        return;
    QTableView::keyPressEvent(_event);
}

void TRuleGrid::changeEvent(QEvent* _event)
{
    QTableView::changeEvent(_event);
    if (_event->type() == QEvent::LanguageChange)
        RetranslateActions();
    if (_event->type() == QEvent::LanguageChange && gridModel->columnCount() > 0) {
        gridModel->Retranslate();
        SetColumnWidth(gridModel->ButtonColumn(), ButtonColumnWidth());
    }
}
