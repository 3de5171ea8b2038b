// TfrmMain: the project operations of the File menu (new, open, duplicate, delete), the reload of
// the project list, and the seams to the project store and the open-project dialog.
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_open_project.h"
#include "dialogs/u_newcontainer.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "shell/u_main.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "ui_u_main.h"

#include <QDir>
#include <QLabel>

namespace {
const QString kUnlocked = QStringLiteral("bmpItem_unlocked");
const QString kFactoryReset = QStringLiteral("factoryreset");

QString S(const char* _latin1)
{
    return QString::fromLatin1(_latin1);
}

void Wipe(QString& _secret)
{
    _secret.fill(QLatin1Char('0'));
    _secret.clear();
}
} // namespace

void TfrmMain::NewContainer()
{
    // Without a projects folder there is nowhere to put the project.
    if (Folders.Projects.isEmpty() || !QDir(Folders.Projects).exists())
        return;
    m_store->SetProjectsPath(Folders.Projects);
    frmNewContainer->MinPasswordLength = MinPasswordLength;
    const int before = int(m_store->Container.size());
    // The keys are made after the dialog closed, while the progress window lets events run.
    ControlForm(false);
    const bool created = frmNewContainer->NewContainer(DeviceMessageCallback());
    ControlForm(true);
    if (!created) {
        // A failed creation may have left a listed, half-made project behind: show the list as it is.
        if (m_store->Container.size() != before)
            RebuildTreeKeepingOpen();
        return;
    }
    const QString name = frmNewContainer->Name;
    QString password = frmNewContainer->Password;
    Wipe(frmNewContainer->Password);
    RebuildTreeKeepingOpen();
    // A new project opens at once as admin on its Quick Setup page.
    OpenAndExpandContainer(name, QStringLiteral("admin"), 2, password);
    Wipe(password);
    StatusUpdateContainerButtonBar();
}

void TfrmMain::mITContainer_OpenClick()
{
    if (!frm_OpenProject->GetUserAndPW())
        return;
    const QString name = frm_OpenProject->Containername;
    const QString user = frm_OpenProject->User;
    QString password = frm_OpenProject->PW;
    Wipe(frm_OpenProject->PW);
    OpenAndExpandContainer(name, user, -1, password);
    Wipe(password);
}

void TfrmMain::mItm_DuplicateClick()
{
    // The copy takes the configuration of the project shown, which is only known once it is open.
    if (vSelectedContainerIndex < 0 || vSelectedContainerIndex >= m_store->Container.size())
        return;
    frmNewContainer->MinPasswordLength = MinPasswordLength;
    const int before = int(m_store->Container.size());
    ControlForm(false);
    const bool created = frmNewContainer->DuplicateContainer(
        m_store->Container.at(vSelectedContainerIndex)->Name, DeviceMessageCallback());
    ControlForm(true);
    // The copy stays locked until someone logs in to it.
    if (created || m_store->Container.size() != before)
        RebuildTreeKeepingOpen();
    StatusUpdateContainerButtonBar();
}

void TfrmMain::tbtnDeleteContainerClick()
{
    if (!Tree()->currentItem() || vSelectedContainer.isEmpty()) {
        TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_17"), mtInformation, mbOK, 0, mbOK);
        return;
    }
    if (TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_18"), mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
        return;
    const QString name = vSelectedContainer;
    DisconnectProject(name);
    LockFocusedProject();
    ForgetOpen(name);
    ResetSelection();
    ui->lblDescription->clear();
    DetachView();
    SetContentVisible(false);
    m_store->DeleteContainer(Folders.Projects, name);
    ReloadContainers();
    StatusUpdateContainerButtonBar();
}

void TfrmMain::ReloadContainers()
{
    // The open projects keep their data in memory: a reload must not drop unsaved edits.
    QHash<QString, std::shared_ptr<tProjectRecord>> open;
    for (auto it = m_openUsers.cbegin(); it != m_openUsers.cend(); ++it) {
        const int idx = m_store->GetContainerIdxByName(it.key());
        if (idx >= 0)
            open.insert(it.key(), m_store->Container.at(idx));
    }
    m_store->LoadContainers(Folders.Projects, DeviceMessageCallback());
    for (auto& c : m_store->Container)
        if (const auto kept = open.value(c->Name))
            c = kept;
    for (const QString& name : m_openUsers.keys())
        if (m_store->GetContainerIdxByName(name) < 0)
            ForgetOpen(name);
    RebuildTreeKeepingOpen();
}

void TfrmMain::RebuildTreeKeepingOpen()
{
    TProjectTree* tree = Tree();
    LoadContainersToTreeView();
    for (auto it = m_openUsers.cbegin(); it != m_openUsers.cend(); ++it)
        if (QTreeWidgetItem* node = tree->FindByKey(it.key()))
            tree->SetIcon(node, kUnlocked);
    if (vSelectedContainer.isEmpty())
        return;
    QTreeWidgetItem* project = tree->FindByKey(vSelectedContainer);
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (!project || idx < 0 || !m_openUsers.contains(vSelectedContainer)) {
        ResetSelection();
        ui->lblDescription->clear();
        DetachView();
        SetContentVisible(false);
        return;
    }
    // The list may have changed order: the page is bound to the project's new index.
    vSelectedGlobalIndex = tree->NodeRow(project);
    project->setExpanded(true);
    QTreeWidgetItem* current = project;
    for (QTreeWidgetItemIterator it(project); *it && TProjectTree::ProjectNode(*it) == project; ++it)
        if (TProjectTree::MenuId(*it) == vSelectedMenu && TProjectTree::Level(*it) == vSelectedMenuLevel) {
            current = *it;
            break;
        }
    for (QTreeWidgetItem* p = current->parent(); p; p = p->parent())
        p->setExpanded(true);
    // Selected in code, so the move is not asked for again.
    tree->setCurrentItem(current);
    if (idx != vSelectedContainerIndex)
        ShowContainerOnPanel(idx, vSelectedMenuLevel, vSelectedMenu);
}

void TfrmMain::ShowSaveFailed(const QString& _name, tSaveResult _result)
{
    QString text;
    switch (_result) {
    case tSaveResult::NoSettingsKey:
        //% "The Project %1 was not saved: its settings key storage is missing or damaged, and the
        // configuration is never written unprotected. The files on disk are unchanged."
        text = qtTrId("frmMain.IDS_58").arg(_name);
        break;
    case tSaveResult::Locked:
        //% "The Project %1 was not saved: another program (kxctl or a second kxmanager) is writing it right
        // now. The files on disk are unchanged; please save again in a moment."
        text = qtTrId("frmMain.IDS_223").arg(_name);
        break;
    case tSaveResult::ChangedOnDisk:
        return; // the question about the other program's change said it already
    case tSaveResult::Unencodable: {
        const int idx = m_store->GetContainerIdxByName(_name);
        const QString which =
            idx >= 0 ? DescribeUnencodable(m_store->Container.at(idx)->Settings.System) : QString();
        //% "The Project %1 was not saved: a value holds a character the configuration cannot store (%2).
        // The files on disk are unchanged."
        text = qtTrId("frmMain.IDS_451").arg(_name, which);
        break;
    }
    default:
        //% "The Project %1 could not be saved. The files on disk are unchanged."
        text = qtTrId("frmMain.IDS_59").arg(_name);
        break;
    }
    TfrmMessage::MessageDLG(text, mtError, mbOK, 0, mbOK);
}

tSaveResult TfrmMain::ResolveChangedOnDisk(int _idx)
{
    const QString name = m_store->Container.at(_idx)->Name;
    //% "The Project %1 was changed on disk by another program (kxctl or a second kxmanager) since it was
    // opened here. Yes: overwrite that change with the configuration shown here. No: reload the Project
    // from disk and drop the changes made here since the last save. Cancel: save nothing now."
    const int answer =
        TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_471").arg(name), mtWarning, mbYesNoCancel, 0, mbCancel);
    if (answer == mrYes)
        return m_sessions->Save(name, true);
    if (answer == mrNo)
        //% "reloaded from disk after a change by another program"
        DiscardAllChanges(_idx, qtTrId("frmMain.IDS_472"));
    return tSaveResult::ChangedOnDisk;
}

void TfrmMain::ShowIncomplete(int _idx)
{
    const QString missing = _idx >= 0 && _idx < m_store->Container.size()
                                ? m_store->Container.at(_idx)->MissingParts.join(S(", "))
                                : QString();
    //% "This Project is damaged: it was not created completely or parts of it are missing. It cannot be
    // opened. Missing: "
    TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_51") + missing, mtError, mbOK, 0, mbOK);
}

void TfrmMain::ReportOpened(int _idx)
{
    ReportStorageRecovery(_idx);
    ReportConfigDamaged(_idx);
}

void TfrmMain::ReportStorageRecovery(int _idx)
{
    const tProjectRecord& c = *m_store->Container.at(_idx);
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
    m_events.AddLoggingRow(c.Name, text);
    TfrmMessage::MessageDLG(text, type, mbOK, 0, mbOK);
}

void TfrmMain::ReportConfigDamaged(int _idx)
{
    if (!m_store->IsConfigDamaged(_idx))
        return;
    const tProjectRecord& c = *m_store->Container.at(_idx);
    const QString where = QDir::toNativeSeparators(c.ConfigDamagedCopy);
    //% "configuration could not be read; opened with factory defaults, upload blocked; kept as: "
    m_events.AddLoggingRow(c.Name, qtTrId("frmMain.IDS_52") + where);
    //% "The Configuration of this Project could not be read. The Project was opened with the factory
    // defaults; it is not uploaded to the Device and cannot be discarded until you save the Project or import
    // a Configuration. The unreadable Configuration is kept as: "
    TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_50") + where, mtWarning, mbOK, 0, mbOK);
}

// ---- seams ----

bool TfrmMain::GetUserAndPW(const QString& _name, QString& _user, QString& _password)
{
    if (!frm_OpenProject->GetUserAndPW(_name))
        return false;
    _user = frm_OpenProject->User;
    _password = frm_OpenProject->PW;
    Wipe(frm_OpenProject->PW);
    return true;
}

tOpenResult TfrmMain::OpenContainer(const QString& _name, const QString& _password, const QString& _user)
{
    return m_sessions->OpenProject(_name, _user, _password);
}

bool TfrmMain::ProjectHasUnsavedChanges(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    const tSettings& s = m_store->Container.at(_idx)->Settings;
    return GetSettingsChanged(s) || GetLocalSettingsChanged(s);
}

bool TfrmMain::StartsWithQuickSetup(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    const tSetSystem& s = m_store->Container.at(_idx)->Settings.System;
    return !tExtraSetsYesNo::GetFromString(s.ExtraSets.Configured.value) &&
           s.LocalSettings.Wizard.WizardPage >= 0 && s.LiveSettings.user != kFactoryReset;
}

QString TfrmMain::ProjectSerial(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return QString();
    return m_store->Container.at(_idx)->Settings.System.LocalSettings.ConnectSets.Serialnum.value;
}

QString TfrmMain::ProjectUser(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return QString();
    return m_store->Container.at(_idx)->Settings.System.LiveSettings.user;
}
