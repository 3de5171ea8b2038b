#pragma once
// What the rule grids and the learned-connections list share: selecting rows, their actions with
// keys, and the names of Undo and Redo.
// Rows are selected by their number column: a press selects that row whole, Ctrl adds or removes
// it, Shift selects the rows from the current one to it.

#include <QList>
#include <Qt>
#include <vector>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QModelIndex;
class QUndoStack;
class QWidget;

// An action's object name and the id of its text.
struct tGridActionText
{
    const char* Name;
    const char* TrId;
};

// What a press on the number cell _at did; _currentColumn is the column made current in its row.
void SelectRowByNumber(QAbstractItemView* _view, const QModelIndex& _at, Qt::KeyboardModifiers _mods,
                       int _currentColumn);

// Runs the action among _actions whose key _event is (when enabled) and accepts the event; false
// when none has that key. The keys work so also when the shortcut system did not see them (the
// window not active).
bool RunActionKey(const QList<QAction*>& _actions, QKeyEvent* _event);

// One action of _widget per entry of _texts: its keys work while _widget has the focus (not while
// a cell editor has it) and show in context menus.
std::vector<QAction*> MakeGridActions(QWidget* _widget, const tGridActionText* _texts, size_t _count);
// Their texts and tool-tips in the language shown.
void RetranslateGridActions(const std::vector<QAction*>& _actions, const tGridActionText* _texts);
// Undo and Redo enabled by _stack and named by the step they take back or do again ("Undo Move rule
// 3"), in the language shown; _plain are their ids without a step.
void NameUndoRedo(QAction* _undo, QAction* _redo, const QUndoStack* _stack, const char* _plainUndo,
                  const char* _plainRedo);
