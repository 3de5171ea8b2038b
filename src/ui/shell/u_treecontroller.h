#pragma once
// The main window's project tree: the projects listed by name, opening a project from its node or
// the Open dialog (and as another user), the guard before a page is left, closing, creating,
// duplicating and deleting projects, and what an opening found that the user must know.

#include "shell/u_mainhost.h"
#include "store/u_container.h"

#include <QHash>
#include <QObject>

class QTreeWidgetItem;
class TfrmNewContainer;
class Tfrm_OpenProject;
class TProjectTree;

class TTreeController : public QObject
{
    Q_OBJECT
public:
    TTreeController(const tMainContext& _ctx, tMainHost& _host, TProjectTree* _tree,
                    QObject* _parent = nullptr);

    // The window's dialogs for new and opened projects (the commands that need them do nothing
    // without them).
    Tfrm_OpenProject* OpenDialog = nullptr;
    TfrmNewContainer* NewDialog = nullptr;

    TProjectTree* Tree() const { return m_tree; }
    // The projects of the store in the tree, sorted by name; damaged ones marked.
    void LoadContainersToTreeView();
    // Tree's before-expand and before-select event; _ACanExpand false refuses the move.
    void tvContainer2BeforeExpandNode(QTreeWidgetItem* _ANode, bool& _ACanExpand);
    void OpenAndExpandContainer(const QString& _containername, const QString& _user, int _menuidx,
                                const QString& _password);
    // Selects and shows the page named by TempSets.SetMenuByText of project _idx.
    void ChangeMenuByText(int _idx);
    // Reloads the project list from disk and rebuilds the tree; projects that are open stay open
    // (their data in memory and their unlocked nodes), so a reload never drops unsaved edits.
    void ReloadContainers();
    // Rebuilds the tree from the list; open projects keep their unlocked node and the selected
    // project its selected page node.
    void RebuildTreeKeepingOpen();
    // The node of page _menuId of project _project (the project node for the device overview).
    QTreeWidgetItem* PageNode(const QString& _project, int _menuId) const;
    // The projects whose node is unlocked, with the user they were opened with.
    const QHash<QString, QString>& OpenUsers() const { return m_openUsers; }

    // File menu and pop-up entries.
    void NewContainer();
    void OpenFromDialog();
    void CloseSelected();
    void DuplicateSelected();
    void DeleteSelected();
    void ExpandCurrent();
    void CollapseCurrent();

    // The message for project _idx whose folder is not whole (tOpenResult::Incomplete).
    void ShowIncomplete(int _idx);
    // The device-log callback handed to the store (through the host); safe when the controller is
    // gone first.
    TCB_deviceMessage DeviceMessageCallback();

private:
    // Locks and collapses the project node of the focused node (Close and Delete).
    void LockFocusedProject();
    // Project _name is open for _user now: its node is unlocked and it has a session.
    void RememberOpen(const QString& _name, const QString& _user);
    // Project _name is closed (or gone): its connection is closed and its session dropped.
    void ForgetOpen(const QString& _name);
    // Closes the device connection of project _name when it is connected.
    void DisconnectProject(const QString& _name);
    // The page a project opens on: Quick Setup when it starts there, else _otherwise.
    int StartPage(int _idx, int _otherwise) const;
    // Opening project _name, open already, as _user: save or drop its edits first, go offline.
    // false when the user cancelled.
    bool PrepareReopenAsOtherUser(const QString& _name, const QString& _user);
    // After project _idx was opened: what the opening found that the user must know.
    void ReportOpened(int _idx);
    // When its settings.cfg could not be read, the user is told where the unreadable file lies and
    // the configuration-change log gets a row.
    void ReportConfigDamaged(int _idx);
    // When user storages changed by edits of an earlier run that were never saved were put back, or
    // could not be, the user is told and the log gets a row.
    void ReportStorageRecovery(int _idx);
    // The message for an opening that failed.
    void ShowOpenFailed(tOpenResult _result, int _idx);
    tMainContext m_ctx;
    tMainHost& m_host;
    TProjectTree* m_tree;
    QHash<QString, QString> m_openUsers;
};
