#pragma once
// What the rule grids and the learned-connections list share in selecting rows and in their keys.
// Rows are selected by their number column: a press selects that row whole, Ctrl adds or removes
// it, Shift selects the rows from the current one to it.

#include <QList>
#include <Qt>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QModelIndex;

// What a press on the number cell _at did; _currentColumn is the column made current in its row.
void SelectRowByNumber(QAbstractItemView* _view, const QModelIndex& _at, Qt::KeyboardModifiers _mods,
                       int _currentColumn);

// Runs the action among _actions whose key _event is (when enabled) and accepts the event; false
// when none has that key. The keys work so also when the shortcut system did not see them (the
// window not active).
bool RunActionKey(const QList<QAction*>& _actions, QKeyEvent* _event);
