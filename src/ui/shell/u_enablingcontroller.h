#pragma once
// The main window's status display: which commands the selected project's user may use now (the
// menu, pop-up and toolbar entries, found by object name below the window), the status icon and
// enabling of every page node, the connect buttons and the status dots of the project nodes.

#include "shell/u_mainhost.h"

#include <QColor>
#include <QObject>

class QProgressBar;
class QToolBar;
class TProjectTree;

class TEnablingController : public QObject
{
    Q_OBJECT
public:
    // _commands: the widget whose children hold the entries; _toolBar holds the connect button;
    // _activity is the activity bar (may be null).
    TEnablingController(const tMainContext& _ctx, tMainHost& _host, QWidget* _commands, TProjectTree* _tree,
                        QToolBar* _toolBar, QProgressBar* _activity, QObject* _parent = nullptr);

    // Command enabling per user and connection, node status icons and disabled nodes of the
    // selected project, the connect buttons and the status dots.
    void StatusUpdateContainerButtonBar();
    // The project's status colour: grey not connected, spring green connected with the offline copy
    // in the change mode, dark orange connected without it.
    QColor ProjectStatusColor(const QString& _name) const;

    void UpdateCommandEnabling();
    void UpdateNodeStatus();
    void UpdateConnectButtons();

private:
    // Enables each entry named in _names (an action, or a menu's entry) as _on says.
    void SetEnabled(std::initializer_list<const char*> _names, bool _on) const;

    tMainContext m_ctx;
    tMainHost& m_host;
    QWidget* m_commands;
    TProjectTree* m_tree;
    QToolBar* m_toolBar;
    QProgressBar* m_activity;
};
