// The learned-connections list's editor: selection, the actions of the selected entries as undo
// steps, copy as text, the filter and "go to entry", the context menu and the keys.
#include "dialogs/u_dlg_message.h"
#include "grid/u_gridcommon.h"
#include "grid/u_gridfilter.h"
#include "grid/u_gridstep.h"
#include "grid/u_rulegridbar.h"
#include "views/netmap/u_netlistgrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QUndoStack>
#include <algorithm>

namespace {
// By tNetlistAction.
const tGridActionText kActionTexts[] = {
    //% "Set to Ignore"
    {"actIgnore", QT_TRID_NOOP("frm_OpenNetlist.IDS_60")},
    //% "Set to DROP"
    {"actDrop", QT_TRID_NOOP("frm_OpenNetlist.IDS_61")},
    //% "Set to REJECT"
    {"actReject", QT_TRID_NOOP("frm_OpenNetlist.IDS_62")},
    //% "Set to ACCEPT"
    {"actAccept", QT_TRID_NOOP("frm_OpenNetlist.IDS_63")},
    // Copy, Undo and Redo read as in the rule grids.
    {"actCopy", QT_TRID_NOOP("frmRuleGrid.IDS_43")},
    //% "Select all entries"
    {"actSelectAll", QT_TRID_NOOP("frm_OpenNetlist.IDS_65")},
    {"actUndo", QT_TRID_NOOP("frmRuleGrid.IDS_47")},
    {"actRedo", QT_TRID_NOOP("frmRuleGrid.IDS_48")},
};
// Actions are indexed by their tNetlistAction value, so the table needs exactly one entry per
// value, in the enum's order; a count mismatch fails to compile.
static_assert(std::size(kActionTexts) == size_t(tNetlistAction::Count));
} // namespace

// Builds the list's actions from kActionTexts, then wires shortcuts and slots. It connects to
// undoStack, so that must already be set when this runs.
void TNetlistGrid::CreateActions()
{
    // The keys work while the list has the focus, not while the action's choice list is open.
    actions = MakeGridActions(this, kActionTexts, std::size(kActionTexts));
    // The first four table entries are the set-action ones: entry i gets Ctrl+(1+i) and sets the
    // name Actions().at(i), e.g. i = 3 gives Ctrl+4 and Actions().at(3), so Actions() must hold at
    // least four names.
    for (int i = 0; i < 4; ++i) {
        QAction* a = actions[size_t(i)];
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        const QString action = Actions().at(i);
        connect(a, &QAction::triggered, this, [this, action] { SetActions(SelectedRows(), action); });
    }
    using A = tNetlistAction;
    ListAction(A::Copy)->setShortcut(QKeySequence::Copy);
    connect(ListAction(A::Copy), &QAction::triggered, this, &TNetlistGrid::Copy);
    ListAction(A::SelectAll)->setShortcut(QKeySequence::SelectAll);
    // Only visible rows are collected, so with a filter set, select all takes just the rows the
    // filter shows.
    connect(ListAction(A::SelectAll), &QAction::triggered, this, [this] {
        std::vector<int> all;
        for (int r = 0; r < rowCount(); ++r)
            if (!isRowHidden(r))
                all.push_back(r);
        SelectRows(all);
    });
    connect(ListAction(A::Undo), &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(ListAction(A::Redo), &QAction::triggered, undoStack, &QUndoStack::redo);
    // Undo and redo change the stack index, so this keeps the Undo and Redo entries' texts and
    // enabling in step with the stack; the two selection connections do the same for the set and
    // copy actions.
    connect(undoStack, &QUndoStack::indexChanged, this, &TNetlistGrid::UpdateActions);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TNetlistGrid::UpdateActions);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TNetlistGrid::UpdateActions);
    RetranslateActions();
}

void TNetlistGrid::RetranslateActions()
{
    RetranslateGridActions(actions, kActionTexts);
    UpdateActions();
}

void TNetlistGrid::UpdateActions()
{
    // Returns while the actions are not yet made, so ListAction is never asked for an entry that
    // does not exist.
    if (actions.empty())
        return;
    using A = tNetlistAction;
    // SelectedRows falls back to the current row, so the set and copy actions stay enabled with a
    // visible current row and no selection.
    const bool any = !SelectedRows().empty();
    for (A a : {A::SetIgnore, A::SetDrop, A::SetReject, A::SetAccept, A::Copy})
        ListAction(a)->setEnabled(any);
    ListAction(A::SelectAll)->setEnabled(rowCount() > 0);
    NameUndoRedo(ListAction(A::Undo), ListAction(A::Redo), undoStack, kActionTexts[size_t(A::Undo)].TrId,
                 kActionTexts[size_t(A::Redo)].TrId);
}

// ---- selection ---------------------------------------------------------------------------------

std::vector<int> TNetlistGrid::SelectedRows() const
{
    // Gathers the visible rows of every selection range. Ranges can share rows, so the list is
    // sorted and made unique: ranges 2–4 and 3–5 give 2, 3, 4, 3, 4, 5 and end as 2, 3, 4, 5.
    // contextMenuEvent's binary search needs this sorted order.
    std::vector<int> out;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            if (!isRowHidden(r))
                out.push_back(r);
    // With no visible row selected, the current row stands in; a hidden current row gives an empty
    // list.
    if (out.empty() && currentIndex().isValid() && !isRowHidden(currentIndex().row()))
        out.push_back(currentIndex().row());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Replaces the whole selection with the given rows, each across every column; an empty list just
// clears it and leaves the current cell and scroll position alone.
void TNetlistGrid::SelectRows(const std::vector<int>& _rows)
{
    QItemSelection sel;
    for (int r : _rows)
        sel.select(model()->index(r, 0), model()->index(r, colCount - 1));
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    if (_rows.empty())
        return;
    // NoUpdate moves the current cell to the first row's action column without changing the
    // selection just made.
    selectionModel()->setCurrentIndex(model()->index(_rows.front(), colAction),
                                      QItemSelectionModel::NoUpdate);
    scrollTo(model()->index(_rows.front(), colNr));
}

void TNetlistGrid::mousePressEvent(QMouseEvent* _event)
{
    const QModelIndex at = indexAt(_event->position().toPoint());
    // Only a left press on the number column is handled here; everything else goes to the view.
    // The flag tells the release to swallow its event.
    numberPressed = _event->button() == Qt::LeftButton && at.isValid() && at.column() == colNr;
    if (!numberPressed) {
        QTableWidget::mousePressEvent(_event);
        return;
    }
    EndEditing(true);
    SelectRowByNumber(this, at, _event->modifiers(), colAction);
}

void TNetlistGrid::mouseReleaseEvent(QMouseEvent* _event)
{
    // The press on a number was not the view's: its release must not select what it last pressed.
    if (std::exchange(numberPressed, false)) {
        _event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(_event);
}

// ---- actions as steps ----------------------------------------------------------------------------

void TNetlistGrid::RunStep(const std::function<void()>& _what)
{
    // Each step pushed in PushActions gets this as its runner. Any open edit is ended first, so no
    // editor stays open over a row the step changes.
    EndEditing(false);
    // An undo while the map is shown shows the list first: nothing changes unseen.
    if (reveal)
        reveal();
    _what();
    UpdateActions();
}

void TNetlistGrid::SetActions(const std::vector<int>& _rows, const QString& _action)
{
    PushActions(_rows, _action, false);
}

void TNetlistGrid::ActionChosen(int _row, const QString& _action)
{
    // One row, from the cell's choice list; PushActions sets it before pushing the step.
    PushActions({_row}, _action, true);
}

void TNetlistGrid::PushActions(const std::vector<int>& _rows, const QString& _action, bool _chosen)
{
    // Keeps only rows that exist and do not already hold _action, with each kept row's old action
    // at the same index in before. E.g. rows {1, 4, 9} where row 4 already holds _action and row 9
    // is past the end leave rows {1} and one old value.
    std::vector<int> rows;
    QStringList before;
    for (int r : _rows)
        if (r >= 0 && r < rowCount() && Action(r) != _action) {
            rows.push_back(r);
            before << Action(r);
        }
    if (rows.empty())
        return;
    // Chosen in the cell's list: set now, within the edit that is closing.
    if (_chosen)
        SetAction(rows.front(), _action);
    // One row is named by the text of its number column, not by its row index; several rows are
    // named by their count.
    const tStepName name =
        rows.size() == 1
            //% "Set entry %1 to %2"
            ? tStepName{QT_TRID_NOOP("frm_OpenNetlist.IDS_68"), {item(rows.front(), colNr)->text(), _action}}
            //% "Set %1 entries to %2"
            : tStepName{QT_TRID_NOOP("frm_OpenNetlist.IDS_69"), {QString::number(rows.size()), _action}};
    undoStack->push(new TGridStep(
        this, name,
        [this, rows, _action] {
            for (int r : rows)
                SetAction(r, _action);
            SelectRows(rows);
        },
        [this, rows, before] {
            // Undo gives each row back the action at the same index of before.
            for (size_t i = 0; i < rows.size(); ++i)
                SetAction(rows[i], before.at(qsizetype(i)));
            SelectRows(rows);
        },
        _chosen, [this](const std::function<void()>& _what) { RunStep(_what); }));
}

// ---- copy --------------------------------------------------------------------------------------

QString TNetlistGrid::EntriesText(const std::vector<int>& _rows) const
{
    // One line per row: fields tab-separated, the line ended by a newline. A cell without an item
    // gives an empty field, so the columns stay aligned.
    QString text;
    for (int r : _rows) {
        QStringList fields;
        // The check box "from the rules" has no text; every other column is copied as shown.
        for (int c = 0; c < colCount; ++c)
            if (c != colFromRules)
                fields << (item(r, c) ? item(r, c)->text() : QString());
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void TNetlistGrid::Copy()
{
    const std::vector<int> rows = SelectedRows();
    if (!rows.empty())
        QApplication::clipboard()->setText(EntriesText(rows));
}

// ---- find --------------------------------------------------------------------------------------

void TNetlistGrid::SetFilterText(const QString& _text)
{
    // Unchanged text does nothing, so setting the same text twice emits no second FilterChanged.
    if (_text == filterText)
        return;
    EndEditing(true);
    filterText = _text;
    ApplyFilter();
    UpdateActions();
    Q_EMIT FilterChanged(_text);
}

void TNetlistGrid::ApplyFilter()
{
    // The captions let tGridFilter::Read tie the text to one column; then only that column is
    // searched (first equals last), otherwise every column is. An empty filter shows every row;
    // otherwise a row shows when any searched cell Holds, and cells without an item never match.
    QStringList captions;
    for (int c = 0; c < colCount; ++c)
        captions << model()->headerData(c, Qt::Horizontal).toString();
    const tGridFilter filter = tGridFilter::Read(filterText, captions);
    const int first = filter.Column >= 0 ? filter.Column : 0;
    const int last = filter.Column >= 0 ? filter.Column : colCount - 1;
    for (int r = 0; r < rowCount(); ++r) {
        bool shown = filter.Empty();
        for (int c = first; c <= last && !shown; ++c)
            if (const QTableWidgetItem* i = item(r, c))
                shown = filter.Holds(i->text());
        setRowHidden(r, !shown);
    }
}

bool TNetlistGrid::GoToEntry(int _number)
{
    // Matches the text of the number column, not the row index. A hidden match clears the filter
    // first, which unhides every row. Returns false when no row carries the number.
    const QString number = QString::number(_number);
    for (int r = 0; r < rowCount(); ++r) {
        if (!item(r, colNr) || item(r, colNr)->text() != number)
            continue;
        if (isRowHidden(r))
            SetFilterText(QString());
        SelectRows({r});
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

tGridBarTarget TNetlistGrid::BarTarget()
{
    // Bundles the callbacks the grid bar uses. The count in the no-such-entry text is rowCount,
    // which includes rows the filter hides.
    tGridBarTarget t;
    t.View = this;
    t.SetFilter = [this](const QString& _text) {
        SetFilterText(_text);
    };
    t.GoTo = [this](int _number) {
        return GoToEntry(_number);
    };
    t.NoSuchItem = [this](const QString& _typed) {
        //% "There is no entry %1: the list holds %2 entries."
        return qtTrId("frm_OpenNetlist.IDS_70").arg(_typed).arg(rowCount());
    };
    //% "Go to entry"
    t.GoToTrId = QT_TRID_NOOP("frm_OpenNetlist.IDS_71");
    return t;
}

// ---- menu and keys -----------------------------------------------------------------------------

QMenu* TNetlistGrid::ContextMenu(QWidget* _parent)
{
    using A = tNetlistAction;
    // The menu holds the list's own actions, so shortcuts and enabled states are shared;
    // QMenu::addAction does not take them over, so deleting the menu leaves them. UpdateActions
    // runs first so the states are current.
    auto* menu = new QMenu(_parent);
    menu->setObjectName(QStringLiteral("pmNetlist"));
    UpdateActions();
    for (A a : {A::SetIgnore, A::SetDrop, A::SetReject, A::SetAccept})
        menu->addAction(ListAction(a));
    menu->addSeparator();
    menu->addAction(ListAction(A::Copy));
    menu->addSeparator();
    menu->addAction(ListAction(A::Undo));
    menu->addAction(ListAction(A::Redo));
    menu->addSeparator();
    menu->addAction(ListAction(A::SelectAll));
    return menu;
}

void TNetlistGrid::contextMenuEvent(QContextMenuEvent* _event)
{
    // A click on an entry outside the selection selects that entry.
    const QModelIndex at = indexAt(viewport()->mapFromGlobal(_event->globalPos()));
    // A right click inside the selection keeps it, so the menu acts on every selected row;
    // binary_search relies on SelectedRows being sorted.
    if (at.isValid()) {
        const std::vector<int> sel = SelectedRows();
        if (!std::binary_search(sel.begin(), sel.end(), at.row()))
            SelectRows({at.row()});
    }
    QMenu* menu = ContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(_event->globalPos());
}

void TNetlistGrid::keyPressEvent(QKeyEvent* _event)
{
    // While a cell is being edited the keys go to the editor; otherwise RunActionKey may consume
    // the key for one of the widget's actions.
    if (state() != QAbstractItemView::EditingState && RunActionKey(QWidget::actions(), _event))
        return;
    QTableWidget::keyPressEvent(_event);
}

void TNetlistGrid::changeEvent(QEvent* _event)
{
    QTableWidget::changeEvent(_event);
    if (_event->type() == QEvent::LanguageChange)
        RetranslateActions();
}
