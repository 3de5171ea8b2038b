/*
 * Helpers shared by the grid views: selecting rows through the number column, running an action by
 * its shortcut key, creating actions owned by a widget, and setting the texts of those actions and
 * of the Undo and Redo pair. MakeGridActions and RetranslateGridActions use the same text table,
 * whose order matches the returned actions.
 */
#include "grid/u_gridcommon.h"

#include "grid/u_gridstep.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QUndoStack>
#include <QWidget>

void SelectRowByNumber(QAbstractItemView* _view, const QModelIndex& _at, Qt::KeyboardModifiers _mods,
                       int _currentColumn)
{
    const QAbstractItemModel* model = _view->model();
    QItemSelectionModel* sel = _view->selectionModel();
    const int last = model->columnCount() - 1;
    const QModelIndex current = _view->currentIndex();
    // Shift without Ctrl, from a valid current row, selects the full rows between that row and
    // _at. For example, with current row 2, a press on row 5 selects rows 2 to 5. The current
    // index stays where it is, so the next Shift press spans from the same row.
    if ((_mods & Qt::ShiftModifier) && !(_mods & Qt::ControlModifier) && current.isValid()) {
        const int from = std::min(current.row(), _at.row());
        const int to = std::max(current.row(), _at.row());
        sel->select(QItemSelection(model->index(from, 0), model->index(to, last)),
                    QItemSelectionModel::ClearAndSelect);
        return;
    }
    const QItemSelection row(model->index(_at.row(), 0), model->index(_at.row(), last));
    sel->select(row, (_mods & Qt::ControlModifier) ? QItemSelectionModel::Toggle
                                                   : QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell to _at's row without changing the selection just made.
    sel->setCurrentIndex(model->index(_at.row(), _currentColumn), QItemSelectionModel::NoUpdate);
}

bool RunActionKey(const QList<QAction*>& _actions, QKeyEvent* _event)
{
    const QKeySequence key(_event->keyCombination());
    for (QAction* a : _actions)
        if (!a->shortcut().isEmpty() && a->shortcut() == key) {
            // A disabled action still takes its key: the event is accepted and true is returned,
            // so the key does not reach the view.
            if (a->isEnabled())
                a->trigger();
            _event->accept();
            return true;
        }
    return false;
}

std::vector<QAction*> MakeGridActions(QWidget* _widget, const tGridActionText* _texts, size_t _count)
{
    std::vector<QAction*> out;
    for (size_t i = 0; i < _count; ++i) {
        // Each action is parented to _widget, which owns it. Its text is set later by
        // RetranslateGridActions.
        auto* a = new QAction(_widget);
        a->setObjectName(QString::fromLatin1(_texts[i].Name));
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(true);
        _widget->addAction(a);
        out.push_back(a);
    }
    return out;
}

void RetranslateGridActions(const std::vector<QAction*>& _actions, const tGridActionText* _texts)
{
    // _texts must hold at least as many entries as _actions, in the order MakeGridActions was
    // given.
    for (size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->setText(qtTrId(_texts[i].TrId));
        _actions[i]->setToolTip(qtTrId(_texts[i].TrId));
    }
}

void NameUndoRedo(QAction* _undo, QAction* _redo, const QUndoStack* _stack, const char* _plainUndo,
                  const char* _plainRedo)
{
    _undo->setEnabled(_stack->canUndo());
    _redo->setEnabled(_stack->canRedo());
    const QString undo = TGridStep::UndoName(_stack);
    const QString redo = TGridStep::RedoName(_stack);
    //% "Undo %1"
    _undo->setText(undo.isEmpty() ? qtTrId(_plainUndo) : qtTrId("frmRuleGrid.IDS_49").arg(undo));
    //% "Redo %1"
    _redo->setText(redo.isEmpty() ? qtTrId(_plainRedo) : qtTrId("frmRuleGrid.IDS_50").arg(redo));
}
