// The rule grid's actions, context menu and the rule-number column (selecting and dragging rules);
// what the actions do is in u_rulegrid_edit.cpp.
#include "dialogs/u_dlg_message.h"
#include "grid/u_gridcommon.h"
#include "grid/u_gridstep.h"
#include "grid/u_rulegrid.h"
#include "grid/u_rulegrid_editor.h"
#include "widgets/u_icons.h"
#include "widgets/u_translate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

// A drag stores the address of the grid it started from under this type; dropEvent compares it
// with its own address to tell a move within the grid from a paste.
const char* const TRuleGrid::kRulesMime = "application/x-kxmanager-rules";

// ---- actions -----------------------------------------------------------------------------------

namespace {
// By tRuleGridAction.
const tGridActionText kActionTexts[] = {
    //% "Add rule"
    {"actAdd", QT_TRID_NOOP("frmRuleGrid.IDS_36")},
    //% "Insert rule above"
    {"actInsertAbove", QT_TRID_NOOP("frmRuleGrid.IDS_37")},
    //% "Insert rule below"
    {"actInsertBelow", QT_TRID_NOOP("frmRuleGrid.IDS_38")},
    //% "Delete rules"
    {"actDelete", QT_TRID_NOOP("frmRuleGrid.IDS_39")},
    //% "Move up"
    {"actMoveUp", QT_TRID_NOOP("frmRuleGrid.IDS_40")},
    //% "Move down"
    {"actMoveDown", QT_TRID_NOOP("frmRuleGrid.IDS_41")},
    //% "Cut"
    {"actCut", QT_TRID_NOOP("frmRuleGrid.IDS_42")},
    //% "Copy"
    {"actCopy", QT_TRID_NOOP("frmRuleGrid.IDS_43")},
    //% "Paste below"
    {"actPaste", QT_TRID_NOOP("frmRuleGrid.IDS_44")},
    //% "Paste above"
    {"actPasteAbove", QT_TRID_NOOP("frmRuleGrid.IDS_55")},
    //% "Duplicate"
    {"actDuplicate", QT_TRID_NOOP("frmRuleGrid.IDS_45")},
    //% "Select all rules"
    {"actSelectAll", QT_TRID_NOOP("frmRuleGrid.IDS_46")},
    //% "Undo"
    {"actUndo", QT_TRID_NOOP("frmRuleGrid.IDS_47")},
    //% "Redo"
    {"actRedo", QT_TRID_NOOP("frmRuleGrid.IDS_48")},
};
// The table is indexed by the enum, so it needs one entry per action before Count, in the enum's
// order.
static_assert(std::size(kActionTexts) == size_t(tRuleGridAction::Count));
} // namespace

// Needs the editor to exist already, because the actions connect to its undo stack; the
// constructor makes the editor first.
void TRuleGrid::CreateActions()
{
    // The keys work while the grid has the focus, not while a cell editor has it (its own Ctrl+C,
    // Ctrl+Z, Delete are the text's).
    actions = MakeGridActions(this, kActionTexts, std::size(kActionTexts));
    using A = tRuleGridAction;
    // One row per action, giving its key (an empty sequence means no key) and what triggering it
    // does; the loop below applies every row.
    const struct
    {
        A Which;
        QKeySequence Keys;
        std::function<void()> Run;
    } wiring[] = {
        {A::Add, QKeySequence(),
         [this] {
             AddRule();
         }},
        {A::InsertAbove, QKeySequence(),
         [this] {
             editor->InsertRule(true);
         }},
        {A::InsertBelow, QKeySequence(Qt::Key_Insert),
         [this] {
             // The Insert key inserts below; InsertRule(true) places the new-rule row's rule above
             // instead.
             editor->InsertRule(false);
         }},
        {A::Delete, QKeySequence(Qt::Key_Delete),
         [this] {
             // Calls the same DeleteKey as keyPressEvent, which catches the Delete key outside
             // editing before any action sees it.
             editor->DeleteKey();
         }},
        {A::MoveUp, QKeySequence(Qt::ALT | Qt::Key_Up),
         [this] {
             editor->MoveSelected(-1);
         }},
        {A::MoveDown, QKeySequence(Qt::ALT | Qt::Key_Down),
         [this] {
             editor->MoveSelected(1);
         }},
        {A::Cut, QKeySequence::Cut,
         [this] {
             editor->Cut();
         }},
        {A::Copy, QKeySequence::Copy,
         [this] {
             editor->Copy();
         }},
        {A::Paste, QKeySequence::Paste,
         [this] {
             editor->Paste(false);
         }},
        {A::PasteAbove, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
         [this] {
             editor->Paste(true);
         }},
        {A::Duplicate, QKeySequence(Qt::CTRL | Qt::Key_D),
         [this] {
             editor->Duplicate();
         }},
        {A::SelectAll, QKeySequence::SelectAll,
         [this] {
             // Selects rules 0 to RuleCount()-1 as whole rows; the new-rule row is never among
             // them.
             SelectRules(0, gridModel->RuleCount());
         }},
        {A::Undo, QKeySequence(),
         [this] {
             editor->UndoStack()->undo();
         }},
        {A::Redo, QKeySequence(),
         [this] {
             editor->UndoStack()->redo();
         }},
    };
    // Add, InsertAbove, Undo and Redo get an empty key sequence, so only the menu, the bar or the
    // button triggers them; RunActionKey passes over actions without a key.
    for (const auto& w : wiring) {
        QAction* a = Action(w.Which);
        a->setShortcut(w.Keys);
        connect(a, &QAction::triggered, this, w.Run);
    }
    Action(A::Add)->setIcon(KxIcon(QStringLiteral("plus")));
    Action(A::Delete)->setIcon(KxIcon(QStringLiteral("minus")));
    Action(A::MoveUp)->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    Action(A::MoveDown)->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The enabling and the Undo/Redo names are refreshed whenever the stack moves, the model
    // resets or rows come and go.
    connect(editor->UndoStack(), &QUndoStack::indexChanged, this, &TRuleGrid::UpdateActions);
    connect(gridModel, &QAbstractItemModel::modelReset, this, &TRuleGrid::UpdateActions);
    connect(gridModel, &QAbstractItemModel::rowsInserted, this, &TRuleGrid::UpdateActions);
    connect(gridModel, &QAbstractItemModel::rowsRemoved, this, &TRuleGrid::UpdateActions);
    // Sets the texts, and through them the enabling, once before the selection signals are
    // connected.
    RetranslateActions();
    // The selection model is made with the model; the enabling follows the selection from then.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TRuleGrid::UpdateActions);
    // A change of only the current cell matters too: with no selected cell, SelectedRules falls
    // back to the current rule.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TRuleGrid::UpdateActions);
    UpdateActions();
}

void TRuleGrid::RetranslateActions()
{
    RetranslateGridActions(actions, kActionTexts);
    UpdateActions();
}

void TRuleGrid::UpdateActions()
{
    // Signals may arrive before CreateActions has built the actions; then there is nothing to
    // enable.
    if (actions.empty())
        return;
    using A = tRuleGridAction;
    const std::vector<int> sel = SelectedRules();
    const bool any = !sel.empty();
    // While a filter hides rules, places among the shown rows are not places in the list, so the
    // actions that place or order rules are off. Delete, Cut and Copy still work on what is
    // selected.
    const bool ordered = !gridModel->Filtered();
    const int n = gridModel->RuleCount();
    Action(A::InsertAbove)->setEnabled(any && ordered);
    Action(A::Delete)->setEnabled(any);
    // sel is ascending, so front and back are the topmost and bottommost selected rules. Example:
    // with 5 rules and rules 2..4 selected, Move up is on and Move down is off, because 4 is n-1.
    Action(A::MoveUp)->setEnabled(any && ordered && sel.front() > 0);
    Action(A::MoveDown)->setEnabled(any && ordered && sel.back() < n - 1);
    // Cut, Copy, Paste and Duplicate stay off while the model has no codec; drags and drops below
    // check the same condition.
    Action(A::Cut)->setEnabled(any && gridModel->HasCodec());
    Action(A::Copy)->setEnabled(any && gridModel->HasCodec());
    Action(A::Paste)->setEnabled(ordered && gridModel->HasCodec());
    Action(A::PasteAbove)->setEnabled(ordered && gridModel->HasCodec());
    Action(A::Duplicate)->setEnabled(any && ordered && gridModel->HasCodec());
    // Select all needs only one rule, not a selection.
    Action(A::SelectAll)->setEnabled(n > 0);
    // Undo and Redo say what they take back or do again, in the language shown now.
    NameUndoRedo(Action(A::Undo), Action(A::Redo), editor->UndoStack(), kActionTexts[size_t(A::Undo)].TrId,
                 kActionTexts[size_t(A::Redo)].TrId);
}

// Calls UpdateActions first, so the shared actions show the right enabling and Undo/Redo names the
// moment the menu opens.
QMenu* TRuleGrid::ContextMenu(QWidget* _parent)
{
    using A = tRuleGridAction;
    auto* menu = new QMenu(_parent);
    menu->setObjectName(QStringLiteral("pmRuleGrid"));
    UpdateActions();
    // Each row lists up to five actions, padded with Count, which the loop skips; each row becomes
    // one group between separators.
    const A groups[][5] = {{A::InsertAbove, A::InsertBelow, A::Count, A::Count, A::Count},
                           {A::Cut, A::Copy, A::PasteAbove, A::Paste, A::Duplicate},
                           {A::Delete, A::Count, A::Count, A::Count, A::Count},
                           {A::MoveUp, A::MoveDown, A::Count, A::Count, A::Count},
                           {A::Undo, A::Redo, A::Count, A::Count, A::Count},
                           {A::SelectAll, A::Count, A::Count, A::Count, A::Count}};
    for (const auto& g : groups) {
        // Adds a separator only between groups, never before the first one.
        if (!menu->isEmpty())
            menu->addSeparator();
        for (A a : g)
            if (a != A::Count)
                menu->addAction(Action(a));
    }
    return menu;
}

void TRuleGrid::contextMenuEvent(QContextMenuEvent* _event)
{
    // A click on a rule outside the selection selects that rule.
    const QModelIndex at = indexAt(viewport()->mapFromGlobal(_event->globalPos()));
    const int r = gridModel->RuleOf(at);
    // Only a real rule counts; a click on the new-rule row or on empty space leaves the selection
    // as it is.
    if (at.isValid() && gridModel->IsRuleRow(r)) {
        const std::vector<int> sel = SelectedRules();
        // SelectedRules is ascending, which binary_search requires.
        if (!std::binary_search(sel.begin(), sel.end(), r))
            SelectRules(r);
    }
    // Makes a new menu each time and deletes it when it closes, because popup returns at once
    // while the menu stays open.
    QMenu* menu = ContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(_event->globalPos());
}

// ---- the rule-number column: selecting rows and dragging them ----------------------------------

void TRuleGrid::mousePressEvent(QMouseEvent* _event)
{
    const QModelIndex at = indexAt(_event->position().toPoint());
    // Each press resets the number-column state, so a later move or release after a press
    // elsewhere sees no number press.
    numberPressRule = -1;
    numberPressKept = false;
    // Only a left press on column 0, the rule number, is handled here; every other press goes to
    // the view.
    if (_event->button() != Qt::LeftButton || !at.isValid() || at.column() != 0) {
        QTableView::mousePressEvent(_event);
        return;
    }
    // Drops an open cell editor without taking its text before the selection changes.
    CancelEditing();
    const int r = gridModel->RuleOf(at);
    // A press on the new-rule row's number does nothing, not even the view's default handling.
    if (!gridModel->IsRuleRow(r))
        return;
    const std::vector<int> sel = SelectedRules();
    // True only when the pressed rule is selected as a whole row, not merely through a selected
    // cell in it.
    const bool selected = RowsSelected() && std::binary_search(sel.begin(), sel.end(), r);
    numberPress = _event->position().toPoint();
    numberPressRule = r;
    if (selected && !(_event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        // A press on a selected rule keeps the selection, which may be dragged; released where it
        // was pressed, only that rule stays selected.
        numberPressKept = true;
        // Moves the current cell to column 1 of the pressed row without changing the selection, so
        // a drag still takes every selected rule.
        selectionModel()->setCurrentIndex(gridModel->index(at.row(), 1), QItemSelectionModel::NoUpdate);
        return;
    }
    // Any other press selects by the modifiers, with the current cell in column 1.
    SelectRowByNumber(this, at, _event->modifiers(), 1);
}

void TRuleGrid::mouseMoveEvent(QMouseEvent* _event)
{
    // Only a move with the left button held, after a number press, can start a drag.
    if (numberPressRule < 0 || !(_event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(_event);
        return;
    }
    // Below the platform's drag distance the press is still a click, and the release settles it.
    if ((_event->position().toPoint() - numberPress).manhattanLength() < QApplication::startDragDistance())
        return;
    // Uses up the press: a kept press no longer narrows the selection on release, and later moves
    // go to the view.
    numberPressRule = -1;
    const std::vector<int> sel = SelectedRules();
    // Nothing is dragged without a selection, or without a codec to write the rules as text.
    if (sel.empty() || !gridModel->HasCodec())
        return;
    auto* mime = new QMimeData;
    mime->setText(editor->RulesText(sel));
    // Which grid the rules come from: a drop on the same grid moves them.
    mime->setData(QString::fromLatin1(kRulesMime), QByteArray::number(quintptr(this)));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // exec runs the drag to its end, offering move and copy with move as the default; a drop back
    // on this grid is handled by dropEvent.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void TRuleGrid::mouseReleaseEvent(QMouseEvent* _event)
{
    const QModelIndex at = indexAt(_event->position().toPoint());
    // A release belongs to the number column when the press was a number press, or when it lands
    // on a number cell.
    const bool number = numberPressRule >= 0 || (at.isValid() && at.column() == 0);
    // A kept press released without a drag narrows the selection to the pressed rule.
    if (numberPressRule >= 0 && numberPressKept)
        SelectRules(numberPressRule);
    numberPressRule = -1;
    numberPressKept = false;
    // The press on a number was not the view's: its release must not select what it last pressed.
    if (number && _event->button() == Qt::LeftButton) {
        _event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(_event);
}

bool TRuleGrid::ActionKey(QKeyEvent* _event)
{
    // Looks only among this widget's own actions, so the keys of actions kept elsewhere are not
    // run.
    return RunActionKey(QWidget::actions(), _event);
}

int TRuleGrid::DropTarget(const QPoint& _pos) const
{
    const QModelIndex at = indexAt(_pos);
    // Outside any cell, or on the new-rule row, the drop goes after the last rule.
    if (!at.isValid())
        return gridModel->RuleCount();
    const int r = gridModel->RuleOf(at);
    if (!gridModel->IsRuleRow(r))
        return gridModel->RuleCount();
    // The lower half of a rule drops below it.
    return visualRect(at).center().y() < _pos.y() ? r + 1 : r;
}

void TRuleGrid::dragEnterEvent(QDragEnterEvent* _event)
{
    // A drag is taken only with text, no filter (shown places would not be list places), a codec
    // and an enabled grid. Moves recheck all but the enabled state.
    if (_event->mimeData()->hasText() && !gridModel->Filtered() && gridModel->HasCodec() && isEnabled())
        _event->acceptProposedAction();
    else
        _event->ignore();
}

void TRuleGrid::dragMoveEvent(QDragMoveEvent* _event)
{
    if (_event->mimeData()->hasText() && !gridModel->Filtered() && gridModel->HasCodec())
        _event->acceptProposedAction();
    else
        _event->ignore();
}

void TRuleGrid::dropEvent(QDropEvent* _event)
{
    const QMimeData* mime = _event->mimeData();
    const int before = DropTarget(_event->position().toPoint());
    // The drag data holds a grid's address as a number; when it equals this grid's address, the
    // drag started here.
    const bool own = mime->data(QString::fromLatin1(kRulesMime)) == QByteArray::number(quintptr(this));
    if (own) {
        // A drop on its own grid moves the selected rules, which are the dragged ones, to the
        // target instead of pasting copies.
        editor->MoveRules(SelectedRules(), before);
        // The rules moved; the source must not remove them as after a move to elsewhere.
        _event->setDropAction(Qt::CopyAction);
        _event->accept();
        return;
    }
    // Text from anywhere else is pasted as configuration lines before the target; when PasteText
    // refuses it, the drop is ignored.
    if (editor->PasteText(mime->text(), before)) {
        // Reported as a copy here as well, so the source keeps its rules.
        _event->setDropAction(Qt::CopyAction);
        _event->accept();
    } else {
        _event->ignore();
    }
}
