#include "shell/u_treecontroller.h"

#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_open_project.h"
#include "dialogs/u_newcontainer.h"
#include "log/u_eventlog.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_pages.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "views/u_viewbase.h"

#include <QDir>
#include <QPointer>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {
const QString kLocked = QStringLiteral("bmpItem_locked");
const QString kUnlocked = QStringLiteral("bmpItem_unlocked");
const QString kFactoryReset = QStringLiteral("factoryreset");

void Wipe(QString& _secret)
{
    _secret.fill(QLatin1Char('0'));
    _secret.clear();
}

void ShowMessagePlain(const QString& _text)
{
    TfrmMessage::MessageDLG(_text, mtInformation, mbOK, 0, mbOK);
}
} // namespace

TTreeController::TTreeController(const tMainContext& _ctx, tMainHost& _host, TProjectTree* _tree,
                                 QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host), m_tree(_tree)
{}

void TTreeController::LoadContainersToTreeView()
{
    QStringList names;
    QStringList incomplete;
    for (const auto& c : std::as_const(m_ctx.Store.Container)) {
        names << c->Name;
        if (c->State != tProjectState::Whole)
            incomplete << c->Name;
    }
    // The folder order of the disk means nothing to the person: by name, so a new project appears
    // where it is looked for. Projects are found by name, never by their row.
    std::sort(names.begin(), names.end(), [](const QString& _a, const QString& _b) {
        return QString::localeAwareCompare(_a.toLower(), _b.toLower()) < 0;
    });
    m_tree->LoadProjects(names, incomplete);
    m_host.ShowEmptyHints();
}

QTreeWidgetItem* TTreeController::PageNode(const QString& _project, int _menuId) const
{
    const tPageDef* page = FindPage(_menuId);
    if (!page || _project.isEmpty())
        return nullptr;
    return m_tree->FindByKey(page->Level > 0 ? _project + QLatin1String(page->Key) : _project);
}

int TTreeController::StartPage(int _idx, int _otherwise) const
{
    return m_host.StartsWithQuickSetup(_idx) && m_host.ProjectUser(_idx) != kFactoryReset ? 2 : _otherwise;
}

// ---- the guard and opening from the tree -------------------------------------------------------

void TTreeController::tvContainer2BeforeExpandNode(QTreeWidgetItem* _ANode, bool& _ACanExpand)
{
    tMainState& st = m_ctx.State;
    // The node is not shown: the page left is not ready, the project did not open, or the node is a
    // page of a locked project.
    bool refused = false;
    bool guardRefused = false;
    const QString project = TProjectTree::ProjectName(_ANode);
    const int menu = TProjectTree::MenuId(_ANode);
    const int selectedIdx = m_ctx.SelectedIdx();

    // 1. Leaving a page: what is typed there is written first; a page with unsaved input is not
    // left while its checks refuse it, nor with an address waiting for its Apply button unless the
    // person says so.
    if (selectedIdx >= 0 && (project != st.vSelectedContainer || menu != st.vSelectedMenu)) {
        if (auto* view = qobject_cast<TfrmViewBase*>(m_host.HostedView()))
            view->CommitTyping();
        if ((m_host.ProjectHasUnsavedChanges(selectedIdx) && !m_host.PageInputValid(st.vSelectedMenu)) ||
            !m_host.HostedPageReady(selectedIdx, false)) {
            refused = true;
            guardRefused = true;
        }
    }

    if (!refused && TProjectTree::Level(_ANode) == 0 && project != st.vSelectedContainer) {
        // 2. Another project's node: open it first.
        const int idx = m_ctx.Store.GetContainerIdxByName(project);
        QString user;
        QString password;
        if (idx < 0) {
            refused = true;
        } else if (TProjectTree::IconName(_ANode) == kLocked &&
                   m_ctx.Store.Container.at(idx)->State != tProjectState::Whole) {
            // Said before anyone is asked for a password that could not open it anyway.
            refused = true;
            ShowIncomplete(idx);
        } else if (TProjectTree::IconName(_ANode) == kLocked && !m_host.GetUserAndPW(project, user, password))
            refused = true;
        if (!refused) {
            const bool wasLocked = TProjectTree::IconName(_ANode) != kUnlocked;
            const tOpenResult result =
                wasLocked ? m_host.OpenContainer(project, password, user) : tOpenResult::Opened;
            if (result == tOpenResult::Opened) {
                if (TProjectTree::IconName(_ANode) != kUnlocked)
                    RememberOpen(project, user);
                st.vSelectedContainer = project;
                st.vSelectedGlobalIndex = m_tree->NodeRow(_ANode);
                m_tree->SetIcon(_ANode, kUnlocked);
                _ANode->setExpanded(true);
                m_host.ShowContainerOnPanel(idx, 0, StartPage(idx, 1));
                if (wasLocked)
                    ReportOpened(idx);
            } else {
                refused = true;
                ShowOpenFailed(result, idx);
            }
        }
    } else if (!refused && !st.vSelectedContainer.isEmpty()) {
        // 3. Any node of an open project shows its page.
        const int idx = m_ctx.Store.GetContainerIdxByName(project);
        QTreeWidgetItem* projectNode = TProjectTree::ProjectNode(_ANode);
        if (idx >= 0 && TProjectTree::IconName(projectNode) == kUnlocked) {
            st.vSelectedContainer = project;
            st.vSelectedGlobalIndex = m_tree->NodeRow(projectNode);
            m_host.ShowContainerOnPanel(idx, TProjectTree::Level(_ANode), menu);
        } else {
            // A page of a locked project: the project must be opened through its own node.
            refused = true;
        }
    }

    // 4.
    _ACanExpand = !refused;
    if (guardRefused) {
        // The page left open is selected again without asking, so the refusal cannot repeat.
        if (QTreeWidgetItem* n = PageNode(st.vSelectedContainer, st.vSelectedMenu))
            m_tree->setCurrentItem(n);
    }
    // 5.
    m_host.StatusUpdateContainerButtonBar();
}

void TTreeController::ShowOpenFailed(tOpenResult _result, int _idx)
{
    switch (_result) {
    case tOpenResult::Incomplete:
        ShowIncomplete(_idx);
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

void TTreeController::OpenAndExpandContainer(const QString& _containername, const QString& _user,
                                             int _menuidx, const QString& _password)
{
    tMainState& st = m_ctx.State;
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
        const tOpenResult result = m_host.OpenContainer(_containername, _password, _user);
        if (result == tOpenResult::Incomplete)
            ShowIncomplete(m_ctx.Store.GetContainerIdxByName(_containername));
        if (result != tOpenResult::Opened)
            return;
    }
    QTreeWidgetItem* node = nullptr;
    for (int i = 0; i < m_tree->topLevelItemCount() && !node; ++i)
        if (TProjectTree::ProjectName(m_tree->topLevelItem(i)) == _containername)
            node = m_tree->topLevelItem(i);
    const int idx = m_ctx.Store.GetContainerIdxByName(_containername);
    if (!node || idx < 0)
        return;
    if (!alreadyOpen)
        RememberOpen(_containername, _user);
    st.vSelectedContainer = _containername;
    st.vSelectedGlobalIndex = m_tree->NodeRow(node);
    m_tree->SetIcon(node, kUnlocked);
    node->setExpanded(true);
    const int menu = _menuidx == -1 ? StartPage(idx, TProjectTree::MenuId(node)) : _menuidx;
    m_host.ShowContainerOnPanel(idx, TProjectTree::Level(node), menu);
    if (node->childCount() > 0)
        m_tree->setCurrentItem(node->child(0));
    if (!alreadyOpen)
        ReportOpened(idx);
    m_host.StatusUpdateContainerButtonBar();
}

bool TTreeController::PrepareReopenAsOtherUser(const QString& _name, const QString& _user)
{
    const int idx = m_ctx.Store.GetContainerIdxByName(_name);
    if (idx < 0)
        return false;
    // Opening reads the files anew with the other user's rights; edits not saved would be lost.
    if (m_host.ProjectHasUnsavedChanges(idx)) {
        //% "This Project has unsaved changes. Do you want to save them before it is opened as User %1?"
        const int answer = TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_136").arg(_user), mtConfirmation,
                                                   mbYesNoCancel, 0, mbYes);
        if (answer != mrYes && answer != mrNo)
            return false;
        // A save that failed keeps the project as it is (the person was told).
        if (answer == mrYes && !m_host.SaveProjectChanges(idx))
            return false;
    }
    // The connection belongs to the user who logged in; the other user starts offline.
    if (m_ctx.Sessions.IsConnected(_name))
        m_host.DisConnectFromDevice(idx);
    return true;
}

void TTreeController::ChangeMenuByText(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return;
    const QString suffix =
        m_ctx.Store.Container.at(_idx)->Settings.System.LocalSettings.TempSets.SetMenuByText;
    QTreeWidgetItem* node = m_tree->FindByKey(m_ctx.State.vSelectedContainer + suffix);
    if (suffix.isEmpty() || !node)
        return;
    if (QTreeWidgetItem* above = m_tree->itemAbove(node))
        above->setExpanded(true);
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    // Selected in code (not asked again); the page is shown as a click on the node shows it.
    m_tree->setCurrentItem(node);
    bool can = true;
    tvContainer2BeforeExpandNode(node, can);
}

// ---- open projects -----------------------------------------------------------------------------

void TTreeController::LockFocusedProject()
{
    if (QTreeWidgetItem* node = TProjectTree::ProjectNode(m_tree->currentItem())) {
        m_tree->SetIcon(node, kLocked);
        m_tree->CollapseAll(node);
        ForgetOpen(TProjectTree::ProjectName(node));
    }
    m_tree->clearSelection();
    m_tree->setCurrentItem(nullptr);
}

void TTreeController::DisconnectProject(const QString& _name)
{
    if (tProjectSession* s = m_ctx.Sessions.Find(_name))
        s->CloseConnection();
}

void TTreeController::RememberOpen(const QString& _name, const QString& _user)
{
    m_openUsers.insert(_name, _user);
    m_ctx.Sessions.Open(_name);
}

void TTreeController::ForgetOpen(const QString& _name)
{
    m_openUsers.remove(_name);
    m_ctx.Sessions.Drop(_name);
}

void TTreeController::CloseSelected()
{
    DisconnectProject(m_ctx.State.vSelectedContainer);
    LockFocusedProject();
    m_host.ClearContent();
    m_host.StatusUpdateContainerButtonBar();
}

void TTreeController::ExpandCurrent()
{
    m_tree->ExpandAll(m_tree->currentItem());
}

void TTreeController::CollapseCurrent()
{
    m_tree->CollapseAll(m_tree->currentItem());
}

TCB_deviceMessage TTreeController::DeviceMessageCallback()
{
    // The store may outlive the window (a connection closing at the very end still logs).
    QPointer<TTreeController> self(this);
    return [self](const QString& _device, const QString& _text) {
        if (self)
            self->m_host.CallBackDeviceMessage(_device, _text);
    };
}

// ---- the File menu -----------------------------------------------------------------------------

void TTreeController::NewContainer()
{
    const tMainState& st = m_ctx.State;
    // Without a projects folder there is nowhere to put the project.
    if (!NewDialog || st.Folders.Projects.isEmpty() || !QDir(st.Folders.Projects).exists())
        return;
    m_ctx.Store.SetProjectsPath(st.Folders.Projects);
    NewDialog->MinPasswordLength = st.MinPasswordLength;
    const int before = int(m_ctx.Store.Container.size());
    // The keys are made after the dialog closed, while the progress window lets events run.
    m_host.ControlForm(false);
    const bool created = NewDialog->NewContainer(DeviceMessageCallback());
    m_host.ControlForm(true);
    if (!created) {
        // A failed creation may have left a listed, half-made project behind: show the list as it is.
        if (m_ctx.Store.Container.size() != before)
            RebuildTreeKeepingOpen();
        return;
    }
    const QString name = NewDialog->Name;
    QString password = NewDialog->Password;
    Wipe(NewDialog->Password);
    RebuildTreeKeepingOpen();
    // A new project opens at once as admin on its Quick Setup page.
    OpenAndExpandContainer(name, QStringLiteral("admin"), 2, password);
    Wipe(password);
    m_host.StatusUpdateContainerButtonBar();
}

void TTreeController::OpenFromDialog()
{
    if (!OpenDialog || !OpenDialog->GetUserAndPW())
        return;
    const QString name = OpenDialog->Containername;
    const QString user = OpenDialog->User;
    QString password = OpenDialog->PW;
    Wipe(OpenDialog->PW);
    OpenAndExpandContainer(name, user, -1, password);
    Wipe(password);
}

void TTreeController::DuplicateSelected()
{
    // The copy takes the configuration of the project shown, which is only known once it is open.
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0 || !NewDialog)
        return;
    NewDialog->MinPasswordLength = m_ctx.State.MinPasswordLength;
    const int before = int(m_ctx.Store.Container.size());
    m_host.ControlForm(false);
    const bool created = NewDialog->DuplicateContainer(m_ctx.NameAt(idx), DeviceMessageCallback());
    m_host.ControlForm(true);
    // The copy stays locked until someone logs in to it.
    if (created || m_ctx.Store.Container.size() != before)
        RebuildTreeKeepingOpen();
    m_host.StatusUpdateContainerButtonBar();
}

void TTreeController::DeleteSelected()
{
    if (!m_tree->currentItem() || m_ctx.State.vSelectedContainer.isEmpty()) {
        TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_17"), mtInformation, mbOK, 0, mbOK);
        return;
    }
    if (TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_18"), mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
        return;
    const QString name = m_ctx.State.vSelectedContainer;
    DisconnectProject(name);
    LockFocusedProject();
    ForgetOpen(name);
    m_host.ClearContent();
    m_ctx.Store.DeleteContainer(m_ctx.State.Folders.Projects, name);
    ReloadContainers();
    m_host.StatusUpdateContainerButtonBar();
}

void TTreeController::ReloadContainers()
{
    // The open projects keep their data in memory: a reload must not drop unsaved edits.
    QHash<QString, std::shared_ptr<tProjectRecord>> open;
    for (auto it = m_openUsers.cbegin(); it != m_openUsers.cend(); ++it) {
        const int idx = m_ctx.Store.GetContainerIdxByName(it.key());
        if (idx >= 0)
            open.insert(it.key(), m_ctx.Store.Container.at(idx));
    }
    m_ctx.Store.LoadContainers(m_ctx.State.Folders.Projects, DeviceMessageCallback());
    for (auto& c : m_ctx.Store.Container)
        if (const auto kept = open.value(c->Name))
            c = kept;
    for (const QString& name : m_openUsers.keys())
        if (m_ctx.Store.GetContainerIdxByName(name) < 0)
            ForgetOpen(name);
    RebuildTreeKeepingOpen();
}

void TTreeController::RebuildTreeKeepingOpen()
{
    tMainState& st = m_ctx.State;
    LoadContainersToTreeView();
    for (auto it = m_openUsers.cbegin(); it != m_openUsers.cend(); ++it)
        if (QTreeWidgetItem* node = m_tree->FindByKey(it.key()))
            m_tree->SetIcon(node, kUnlocked);
    if (st.vSelectedContainer.isEmpty())
        return;
    QTreeWidgetItem* project = m_tree->FindByKey(st.vSelectedContainer);
    if (!project || m_ctx.SelectedIdx() < 0 || !m_openUsers.contains(st.vSelectedContainer)) {
        m_host.ClearContent();
        return;
    }
    // The list may have changed order: the project is held by its name, its node has a new row.
    st.vSelectedGlobalIndex = m_tree->NodeRow(project);
    project->setExpanded(true);
    QTreeWidgetItem* current = project;
    for (QTreeWidgetItemIterator it(project); *it && TProjectTree::ProjectNode(*it) == project; ++it)
        if (TProjectTree::MenuId(*it) == st.vSelectedMenu &&
            TProjectTree::Level(*it) == st.vSelectedMenuLevel) {
            current = *it;
            break;
        }
    for (QTreeWidgetItem* p = current->parent(); p; p = p->parent())
        p->setExpanded(true);
    // Selected in code, so the move is not asked for again.
    m_tree->setCurrentItem(current);
}

// ---- what an opening found ---------------------------------------------------------------------

void TTreeController::ShowIncomplete(int _idx)
{
    const QString missing = m_ctx.Valid(_idx)
                                ? m_ctx.Store.Container.at(_idx)->MissingParts.join(QStringLiteral(", "))
                                : QString();
    //% "This Project is damaged: it was not created completely or parts of it are missing. It cannot be
    // opened. Missing: "
    TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_51") + missing, mtError, mbOK, 0, mbOK);
}

void TTreeController::ReportOpened(int _idx)
{
    ReportStorageRecovery(_idx);
    ReportConfigDamaged(_idx);
}

void TTreeController::ReportStorageRecovery(int _idx)
{
    const tProjectRecord& c = *m_ctx.Store.Container.at(_idx);
    QString text;
    tMsgDlgType type = mtInformation;
    switch (c.StorageRecovery) {
    case tRecoverStoragesResult::Restored:
        //% "The program ended last time without saving changes to the Users of this Project. Their key
        // storages (passwords and keys) are back as the Project was last saved."
        text = qtTrId("frmMain.IDS_137");
        break;
    case tRecoverStoragesResult::KeptElsewhere:
        //% "Another program on this computer has unsaved changes to the Users of this Project. Their key
        // storages stay as that program changed them until it saves or discards them."
        text = qtTrId("frmMain.IDS_138");
        break;
    case tRecoverStoragesResult::WriteFailed:
        //% "The key storages of the Users changed by edits that were never saved could not be put back. The
        // passwords and keys may not match the Project's settings until the next opening puts them back."
        text = qtTrId("frmMain.IDS_139");
        type = mtWarning;
        break;
    case tRecoverStoragesResult::NothingKept:
    case tRecoverStoragesResult::Discarded:
    case tRecoverStoragesResult::NoProject:
        return;
    }
    m_ctx.Events.AddLoggingRow(c.Name, text);
    TfrmMessage::MessageDLG(text, type, mbOK, 0, mbOK);
}

void TTreeController::ReportConfigDamaged(int _idx)
{
    if (!m_ctx.Store.IsConfigDamaged(_idx))
        return;
    const tProjectRecord& c = *m_ctx.Store.Container.at(_idx);
    const QString where = QDir::toNativeSeparators(c.ConfigDamagedCopy);
    //% "configuration could not be read; opened with factory defaults, upload blocked; kept as: "
    m_ctx.Events.AddLoggingRow(c.Name, qtTrId("frmMain.IDS_52") + where);
    //% "The Configuration of this Project could not be read. The Project was opened with the factory
    // defaults; it is not uploaded to the Device and cannot be discarded until you save the Project or import
    // a Configuration. The unreadable Configuration is kept as: "
    TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_50") + where, mtWarning, mbOK, 0, mbOK);
}
