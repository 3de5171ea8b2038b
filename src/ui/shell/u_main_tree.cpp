// TfrmMain: opening, closing and deleting projects from the tree, and the handlers of the menu
// entries and toolbar buttons.
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "shell/u_eventlogpanel.h"
#include "shell/u_main.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "ui_u_main.h"
#include "views/u_viewbase.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
const QString kLocked = QStringLiteral("bmpItem_locked");
const QString kUnlocked = QStringLiteral("bmpItem_unlocked");
} // namespace

void TfrmMain::tvContainer2BeforeExpandNode(QTreeWidgetItem* _ANode, bool& _ACanExpand)
{
    TProjectTree* tree = Tree();
    // The node is not shown: the page left is not ready, the project did not open, or the node is a
    // page of a locked project.
    bool refused = false;
    bool guardRefused = false;
    const QString project = TProjectTree::ProjectName(_ANode);
    const int menu = TProjectTree::MenuId(_ANode);

    // 1. Leaving a page: what is typed there is written first; a page with unsaved input is not
    // left while its checks refuse it, nor with an address waiting for its Apply button unless the
    // person says so.
    if (!vSelectedContainer.isEmpty() && vSelectedContainerIndex >= 0 &&
        (project != vSelectedContainer || menu != vSelectedMenu)) {
        if (auto* view = qobject_cast<TfrmViewBase*>(m_hosted))
            view->CommitTyping();
        if ((ProjectHasUnsavedChanges(vSelectedContainerIndex) && !PageInputValid(vSelectedMenu)) ||
            !HostedPageReady(vSelectedContainerIndex, false)) {
            refused = true;
            guardRefused = true;
        }
    }

    if (!refused && TProjectTree::Level(_ANode) == 0 && project != vSelectedContainer) {
        // 2. Another project's node: open it first.
        const int idx = m_store->GetContainerIdxByName(project);
        QString user;
        QString password;
        if (idx < 0) {
            refused = true;
        } else if (TProjectTree::IconName(_ANode) == kLocked &&
                   m_store->Container.at(idx)->State != tProjectState::Whole) {
            // Said before anyone is asked for a password that could not open it anyway.
            refused = true;
            ShowIncomplete(idx);
        } else if (TProjectTree::IconName(_ANode) == kLocked && !GetUserAndPW(project, user, password))
            refused = true;
        if (!refused) {
            const bool wasLocked = TProjectTree::IconName(_ANode) != kUnlocked;
            const tOpenResult result =
                wasLocked ? OpenContainer(project, password, user) : tOpenResult::Opened;
            if (result == tOpenResult::Opened) {
                if (TProjectTree::IconName(_ANode) != kUnlocked)
                    RememberOpen(project, user);
                vSelectedContainer = project;
                vSelectedGlobalIndex = tree->NodeRow(_ANode);
                tree->SetIcon(_ANode, kUnlocked);
                _ANode->setExpanded(true);
                const int page =
                    StartsWithQuickSetup(idx) && ProjectUser(idx) != QLatin1String("factoryreset") ? 2 : 1;
                ShowContainerOnPanel(idx, 0, page);
                if (wasLocked)
                    ReportOpened(idx);
            } else {
                refused = true;
                switch (result) {
                case tOpenResult::Incomplete:
                    ShowIncomplete(idx);
                    break;
                case tOpenResult::WrongPassword:
                case tOpenResult::UsersUnreadable:
                    ShowMessagePlain(qtTrId("frmMain.IDS_13"));
                    break;
                case tOpenResult::NoUser:
                    ShowMessagePlain(qtTrId("frmMain.IDS_14"));
                    break;
                case tOpenResult::KeyLocked:
                    ShowMessagePlain(qtTrId("frmMain.IDS_15"));
                    break;
                case tOpenResult::StorageDamaged:
                    //% "The key storage of this project user is damaged; the password was not tested."
                    ShowMessagePlain(qtTrId("frmMain.IDS_39"));
                    break;
                case tOpenResult::Opened:
                case tOpenResult::NoProject:
                case tOpenResult::Busy:
                    ShowMessagePlain(qtTrId("frmMain.IDS_16"));
                    break;
                }
            }
        }
    } else if (!refused && !vSelectedContainer.isEmpty()) {
        // 3. Any node of an open project shows its page.
        const int idx = m_store->GetContainerIdxByName(project);
        QTreeWidgetItem* projectNode = TProjectTree::ProjectNode(_ANode);
        if (idx >= 0 && TProjectTree::IconName(projectNode) == kUnlocked) {
            vSelectedContainer = project;
            vSelectedGlobalIndex = tree->NodeRow(projectNode);
            ShowContainerOnPanel(idx, TProjectTree::Level(_ANode), menu);
        } else {
            // A page of a locked project: the project must be opened through its own node.
            refused = true;
        }
    }

    // 4.
    _ACanExpand = true;
    if (refused) {
        _ACanExpand = false;
        if (guardRefused) {
            // The page left open is selected again without asking, so the refusal cannot repeat.
            if (QTreeWidgetItem* n = tree->FindByKey(vSelectedContainer + QStringLiteral("Interfaces")))
                tree->setCurrentItem(n);
        }
    }
    // 5.
    StatusUpdateContainerButtonBar();
}

void TfrmMain::OpenAndExpandContainer(const QString& _containername, const QString& _user, int _menuidx,
                                      const QString& _password)
{
    // A project that is open already for the same user is only shown: opening it again would read
    // its files anew and drop the edits not saved yet. For another user it is opened again with
    // that user's rights, once its edits are saved or dropped on purpose.
    bool alreadyOpen = m_openUsers.contains(_containername);
    if (alreadyOpen && m_openUsers.value(_containername) != _user) {
        if (!PrepareReopenAsOtherUser(_containername, _user))
            return;
        alreadyOpen = false;
    }
    if (!alreadyOpen) {
        const tOpenResult result = OpenContainer(_containername, _password, _user);
        if (result == tOpenResult::Incomplete)
            ShowIncomplete(m_store->GetContainerIdxByName(_containername));
        if (result != tOpenResult::Opened)
            return;
    }
    TProjectTree* tree = Tree();
    QTreeWidgetItem* node = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !node; ++i)
        if (TProjectTree::ProjectName(tree->topLevelItem(i)) == _containername)
            node = tree->topLevelItem(i);
    const int idx = m_store->GetContainerIdxByName(_containername);
    if (!node || idx < 0)
        return;
    if (!alreadyOpen)
        RememberOpen(_containername, _user);
    vSelectedContainer = _containername;
    vSelectedGlobalIndex = tree->NodeRow(node);
    tree->SetIcon(node, kUnlocked);
    node->setExpanded(true);
    int menu = _menuidx;
    if (menu == -1)
        menu = StartsWithQuickSetup(idx) && ProjectUser(idx) != QLatin1String("factoryreset")
                   ? 2
                   : TProjectTree::MenuId(node);
    ShowContainerOnPanel(idx, TProjectTree::Level(node), menu);
    if (node->childCount() > 0)
        tree->setCurrentItem(node->child(0));
    if (!alreadyOpen)
        ReportOpened(idx);
    StatusUpdateContainerButtonBar();
}

void TfrmMain::LockFocusedProject()
{
    TProjectTree* tree = Tree();
    if (QTreeWidgetItem* node = TProjectTree::ProjectNode(tree->currentItem())) {
        tree->SetIcon(node, kLocked);
        tree->CollapseAll(node);
        ForgetOpen(TProjectTree::ProjectName(node));
    }
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
}

void TfrmMain::DisconnectProject(const QString& _name)
{
    if (tProjectSession* s = m_sessions->Find(_name))
        s->CloseConnection();
}

void TfrmMain::RememberOpen(const QString& _name, const QString& _user)
{
    m_openUsers.insert(_name, _user);
    m_sessions->Open(_name);
}

void TfrmMain::ForgetOpen(const QString& _name)
{
    m_openUsers.remove(_name);
    m_sessions->Drop(_name);
}

tProjectSession* TfrmMain::Session(const QString& _name) const
{
    return m_sessions->Find(_name);
}

void TfrmMain::mITContainer_CloseClick()
{
    DisconnectProject(vSelectedContainer);
    LockFocusedProject();
    ResetSelection();
    ui->lblDescription->clear();
    DetachView();
    SetContentVisible(false);
    StatusUpdateContainerButtonBar();
}

void TfrmMain::mITContainer_ExpandClick()
{
    Tree()->ExpandAll(Tree()->currentItem());
}

void TfrmMain::mITContainer_CollapseClick()
{
    Tree()->CollapseAll(Tree()->currentItem());
}

void TfrmMain::mITProgramCloseClick()
{
    close();
}

void TfrmMain::btnPnlBottomPullDownUpClick()
{
    pnlBottom->btnPnlBottomPullDownUpClick();
}

void TfrmMain::tbtnMenuContainerClick()
{
    QWidget* anchor = tbMain->widgetForAction(findChild<QAction*>(QStringLiteral("tbtnMenuContainer")));
    const QPoint at = anchor ? anchor->mapToGlobal(QPoint(0, 30)) : QCursor::pos();
    pmContainer->popup(at);
}

void TfrmMain::tbtnDeleteLastDeviceSettingsClick()
{
    if (cv_cancel)
        cv_cancel();
}

// Handlers whose operations come with the project, transfer, update and settings work; the
// entries exist so the window is complete.
