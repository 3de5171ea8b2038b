/*
 * Selects whole rows from a press on a number cell, and runs a widget's actions for key presses
 * the shortcut system missed. Both work only through the view's model and selection model, or
 * through the actions passed in, and keep no state of their own.
 */
#include "grid/u_gridselect.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>

void SelectRowByNumber(QAbstractItemView* _view, const QModelIndex& _at, Qt::KeyboardModifiers _mods,
                       int _currentColumn)
{
    const QAbstractItemModel* model = _view->model();
    QItemSelectionModel* sel = _view->selectionModel();
    const int last = model->columnCount() - 1;
    const QModelIndex current = _view->currentIndex();
    // Shift without Ctrl replaces the selection with the full-width band between the current row
    // and the pressed row. The current index stays where it was, so the next Shift press spans
    // from the same anchor. Example: current row 2 and a press on row 5 select rows 2..5, all
    // columns.
    if ((_mods & Qt::ShiftModifier) && !(_mods & Qt::ControlModifier) && current.isValid()) {
        const int from = std::min(current.row(), _at.row());
        const int to = std::max(current.row(), _at.row());
        sel->select(QItemSelection(model->index(from, 0), model->index(to, last)),
                    QItemSelectionModel::ClearAndSelect);
        return;
    }
    const QItemSelection row(model->index(_at.row(), 0), model->index(_at.row(), last));
    // A plain press clears the selection and selects the row; Ctrl flips only this row and leaves
    // the others.
    sel->select(row, (_mods & Qt::ControlModifier) ? QItemSelectionModel::Toggle
                                                   : QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell to _currentColumn without touching the selection just made;
    // that cell is the anchor of a later Shift press.
    sel->setCurrentIndex(model->index(_at.row(), _currentColumn), QItemSelectionModel::NoUpdate);
}

bool RunActionKey(const QList<QAction*>& _actions, QKeyEvent* _event)
{
    // Holds the key and its modifiers together, so Alt+Up compares equal to an action's Alt+Up
    // shortcut.
    const QKeySequence key(_event->keyCombination());
    for (QAction* a : _actions)
        if (!a->shortcut().isEmpty() && a->shortcut() == key) {
            if (a->isEnabled())
                a->trigger();
            _event->accept();
            return true;
        }
    return false;
}
