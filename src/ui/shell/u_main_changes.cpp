// TfrmMain: the change reports of the views (CallBackSettingsChanged), saving and reloading a
// project's files, and the status display: which commands the project's user may use now, the
// status icon of every page node, the connect buttons and the status dots of the project nodes.
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_sessionrights.h"
#include "settings/u_change_areas.h"
#include "settings/u_compare.h"
#include "shell/u_main.h"
#include "shell/u_main_messages.h"
#include "shell/u_pages.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

namespace {
using namespace kxmain;

const QString kAdmin = QStringLiteral("admin");
const QString kOperator = QStringLiteral("operator");
const QString kViewer = QStringLiteral("viewer");
const QString kFactoryReset = QStringLiteral("factoryreset");

const QColor kColorOffline = QColor::fromRgba(0xFF808080);
const QColor kColorOnline = QColor::fromRgba(0xFF00FF7F);     // edits go to both copies
const QColor kColorOnlineOnly = QColor::fromRgba(0xFFFF8C00); // edits go to the device only

// Whether any of the areas has the flag set.
bool AnyFlag(const tSetSystem& _s, const QStringList& _areas, bool tStatusSettings::*_flag)
{
    for (const QString& name : _areas)
        if (const tChangeArea* a = FindChangeArea(name))
            if (a->ConstStatus(_s).*_flag)
                return true;
    return false;
}

} // namespace

// ---- the change report -------------------------------------------------------------------------

TCB_settings_changed TfrmMain::SettingsChangedCallback()
{
    QPointer<TfrmMain> self(this);
    return [self](const QString& _project, tActionChanges _action, const QString& _text) {
        // The report names its project; its place in the list is the one it has now.
        if (self)
            self->CallBackSettingsChanged(self->m_store->GetContainerIdxByName(_project), _action, _text);
    };
}

void TfrmMain::CallBackSettingsChanged(int _idx, tActionChanges _action, const QString& _text)
{
    const bool known = _idx >= 0 && _idx < m_store->Container.size();
    if (known && _action.Contains(cAllUnchanged))
        DiscardAllChanges(_idx, _text);
    if (known && _action.Contains(cunchanged))
        LogChange(_idx, _text);
    if (_action.Contains(cchanged) && cv_apply)
        cv_apply();
    if (known && _action.Contains(capplyed))
        LogChange(_idx, _text);
    if (known && _action.Contains(csaved))
        SaveAllChanges(_idx);
    if (_action.Contains(clocalchanged) && cv_apply)
        cv_apply();
    if (known && _action.Contains(clocalapplyed))
        LogChange(_idx, _text);
    if (known && _action.Contains(clocalsaved)) {
        const bool saved = SaveLocalContainerSettings(_idx);
        //% "local settings saved"
        const QString ok = qtTrId("frmMain.IDS_230");
        //% "failed to save local settings"
        const QString failed = qtTrId("frmMain.IDS_231");
        LogChange(_idx, saved ? ok : failed);
    }
    if (known && _action.Contains(cChangeMenu))
        ChangeMenuByText(_idx);
    StatusUpdateContainerButtonBar();
}

void TfrmMain::LogChange(int _idx, const QString& _text)
{
    if (_idx >= 0 && _idx < m_store->Container.size())
        m_events.AddLoggingRow(m_store->Container.at(_idx)->Name, _text);
}

void TfrmMain::DiscardAllChanges(int _idx, const QString& _text)
{
    // An unreadable settings.cfg has no saved state to return to: nothing is discarded.
    if (m_store->IsConfigDamaged(_idx))
        return;
    const QString name = m_store->Container.at(_idx)->Name;
    const bool hadChanges = ProjectHasUnsavedChanges(_idx);
    if (!LoadContainerSettings(_idx)) {
        //% "failed to load settings"
        LogChange(_idx, qtTrId("frmMain.IDS_221"));
        //% "The Project settings could not be read from its files. Nothing was discarded and nothing was
        // sent to the Device."
        ShowError(qtTrId("frmMain.IDS_222"));
        return;
    }
    LogChange(_idx, _text);
    if (vSelectedContainer == name && vSelectedMenu >= 0)
        ShowContainerOnPanel(_idx, vSelectedMenuLevel, vSelectedMenu);
    // The device took the edits as they were made; it goes back to the saved state too. Its flash
    // is not written first (it would keep the discarded edits over a reboot); it changes only when
    // the person says so after the upload.
    if (hadChanges && EditsGoToDevice(_idx)) {
        const tUploadResult r = RunUpload(_idx, true, tUploadMode::RestoreSaved);
        if (r == tUploadResult::Done || r == tUploadResult::Partial)
            ShowFlashResult(name, *Session(name));
    }
}

bool TfrmMain::EditsGoToDevice(int _idx) const
{
    const tProjectRecord& c = *m_store->Container.at(_idx);
    return m_sessions->IsConnected(c.Name) && c.Settings.System.LiveSettings.changemode.Contains(conline);
}

void TfrmMain::SaveAllChanges(int _idx)
{
    tProjectRecord& c = *m_store->Container[_idx];
    tProjectSession* session = Session(c.Name);
    // Edits made online are in the device's running configuration only: "write" keeps them there
    // after a reboot. A refused write does not stop the save of the files.
    if (session && session->IsConnected() && c.Settings.System.LiveSettings.changemode.Contains(conline) &&
        GetSettingsChanged(c.Settings)) {
        const bool written = session->WriteFlash() == tMaintenanceResult::Done;
        //% "all changes saved on Device"
        const QString ok = qtTrId("frmMain.IDS_232");
        //% "failed to save changes on Device"
        const QString failed = qtTrId("frmMain.IDS_233");
        LogChange(_idx, written ? ok : failed);
    }
    const tSaveResult r = SaveContainerSettingsResult(_idx);
    if (r == tSaveResult::Saved) {
        //% "all changes saved"
        LogChange(_idx, qtTrId("frmMain.IDS_56"));
    } else {
        //% "failed to save changes"
        LogChange(_idx, qtTrId("frmMain.IDS_57"));
        // The files on disk stay as they were; the person must know the edits are not in them.
        ShowSaveFailed(c.Name, r);
    }
}

void TfrmMain::ChangeMenuByText(int _idx)
{
    const QString suffix = m_store->Container.at(_idx)->Settings.System.LocalSettings.TempSets.SetMenuByText;
    TProjectTree* tree = Tree();
    QTreeWidgetItem* node = tree->FindByKey(vSelectedContainer + suffix);
    if (suffix.isEmpty() || !node)
        return;
    if (QTreeWidgetItem* above = tree->itemAbove(node))
        above->setExpanded(true);
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    // Selected in code (not asked again); the page is shown as a click on the node shows it.
    tree->setCurrentItem(node);
    bool can = true;
    tvContainer2BeforeExpandNode(node, can);
}

// ---- the project's files -----------------------------------------------------------------------

bool TfrmMain::LoadContainerSettings(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    tProjectRecord& c = *m_store->Container[_idx];
    // Read into a copy: a file that cannot be read must not replace the edits with defaults.
    tSettings fresh = c.Settings;
    // What is read now is what a save may replace without asking (taken before the reading).
    const QByteArray stamp = m_store->ProjectFilesStamp(c.Name);
    const bool loaded =
        m_store->LoadSettingsFromFile(Folders.Projects, c.Name, fresh, QStringLiteral("settings.cfg")) == 1 &&
        m_store->LoadLocalSettingsFromFile(Folders.Projects, c.Name, fresh, QStringLiteral("local.cfg")) == 1;
    if (!loaded)
        return false;
    c.DiskStamp = stamp;
    // The files hold the users as last saved; the key storages the edits changed go back with them.
    m_sessions->RestoreHeldStorages(c.Name);
    m_store->RefreshUserKeys(Folders.Projects, c.Name, fresh);
    fresh.System.LiveSettings = c.Settings.System.LiveSettings;
    fresh.System.LocalSettings.TempSets = c.Settings.System.LocalSettings.TempSets;
    for (const tChangeArea& a : ChangeAreas())
        a.Status(fresh.System).Changed = false;
    fresh.System.LocalSettings.Wizard.Status.Changed = false;
    c.Settings.System = fresh.System;
    c.Settings.Backup = fresh.System;
    // The diagnosis files count for nothing here: a project without them is still whole.
    LoadInfoFromFile(Folders.Projects, c.Name, c.Diag, QStringLiteral("info.cfg"));
    LoadDiagFromFile(Folders.Projects, c.Name, c.Diag, QStringLiteral("diag.cfg"));
    return true;
}

tSaveResult TfrmMain::SaveContainerSettingsResult(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return tSaveResult::NoProject;
    // The session's save also takes over a configuration opened with defaults (the user chose it)
    // and makes the saved state the one a discard returns to.
    tSaveResult r = m_sessions->Save(m_store->Container.at(_idx)->Name);
    if (r == tSaveResult::ChangedOnDisk)
        r = ResolveChangedOnDisk(_idx);
    return r;
}

bool TfrmMain::SaveContainerSettings(int _idx)
{
    return SaveContainerSettingsResult(_idx) == tSaveResult::Saved;
}

bool TfrmMain::SaveLocalContainerSettings(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    tProjectRecord& c = *m_store->Container[_idx];
    return m_store->SaveLocalSettingsToFile(Folders.Projects, c.Name, c.Settings) == 1;
}

bool TfrmMain::ProjectNeedsSave(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    return GetSettingsChanged(m_store->Container.at(_idx)->Settings) || m_store->IsConfigDamaged(_idx);
}

bool TfrmMain::SaveProjectChanges(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return true;
    // The page shown is saved as its checks pass, or not at all.
    if (!HostedPageReady(_idx))
        return false;
    const tSettings& s = m_store->Container.at(_idx)->Settings;
    if (GetSettingsChanged(s))
        CallBackSettingsChanged(_idx, tActionChanges{csaved}, QString());
    if (GetLocalSettingsChanged(s))
        CallBackSettingsChanged(_idx, tActionChanges{clocalsaved}, QString());
    // A save that failed leaves its flags set (and was told).
    return !GetSettingsChanged(s) && !GetLocalSettingsChanged(s);
}

// ---- toolbar -----------------------------------------------------------------------------------

void TfrmMain::tbtnSaveDeviceSettingsClick()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (idx < 0)
        return;
    // The page shown is saved as its checks pass, or not at all (the same checks as leaving it).
    if (!HostedPageReady(idx))
        return;
    // Two reports, as a view would send them: the configuration, then the local settings.
    if (ProjectNeedsSave(idx))
        CallBackSettingsChanged(idx, tActionChanges{csaved}, QString());
    if (GetLocalSettingsChanged(m_store->Container.at(idx)->Settings))
        CallBackSettingsChanged(idx, tActionChanges{clocalsaved}, QString());
}

void TfrmMain::tbtnDeleteDeviceSettingsClick()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (idx < 0)
        return;
    const QString question =
        EditsGoToDevice(idx)
            //% "Do you really want to discard all your changes? Your Project Settings are
            // read back from the Project files and uploaded to the Device, which runs
            // them at once. The FLASH of the Device is changed only if you say so
            // afterwards."
            ? qtTrId("frmMain.IDS_603")
            //% "Do you really want to discard all your changes? Your Project Settings
            // are read back from the Project files."
            : qtTrId("frmMain.IDS_602");
    if (!Confirm(question))
        return;
    //% "Discard all changes"
    CallBackSettingsChanged(idx, tActionChanges{cAllUnchanged}, qtTrId("frmMain.IDS_220"));
}

// ---- status display ----------------------------------------------------------------------------

QColor TfrmMain::ProjectStatusColor(const QString& _name) const
{
    const int idx = m_store->GetContainerIdxByName(_name);
    if (idx < 0 || !m_sessions->IsConnected(_name))
        return kColorOffline;
    return m_store->Container.at(idx)->Settings.System.LiveSettings.changemode.Contains(coffline)
               ? kColorOnline
               : kColorOnlineOnly;
}

void TfrmMain::StatusUpdateContainerButtonBar()
{
    UpdateCommandEnabling();
    UpdateConnectButtons();
    UpdateNodeStatus();
    // The activity bar is there only while the selected project is connected.
    pbActivity->setVisible(!vSelectedContainer.isEmpty() && m_sessions->IsConnected(vSelectedContainer));
}

void TfrmMain::UpdateCommandEnabling()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    const bool selected = idx >= 0;
    const QString user = selected ? ProjectUser(idx) : QString();
    const bool W = user == kAdmin || user == kOperator;
    const bool R = user == kViewer;
    const bool F = user == kFactoryReset;
    const bool C = selected && m_sessions->IsConnected(vSelectedContainer);
    // Online only, the settings shown are the device's: an upload would send nothing of the project.
    const tChangemodes mode =
        selected ? m_store->Container.at(idx)->Settings.System.LiveSettings.changemode : tChangemodes();
    const bool onlineOnly = C && !mode.Contains(coffline) && mode.Contains(conline);
    // Opened with defaults for an unreadable settings.cfg: nothing goes to the device and nothing
    // is discarded back to a file until the user saves or imports.
    const bool damaged = selected && m_store->IsConfigDamaged(idx);
    const bool changes = selected && ProjectHasUnsavedChanges(idx);
    const bool needsSave = changes || damaged;

    auto set = [this](std::initializer_list<const char*> _names, bool _on) {
        for (const char* name : _names) {
            const QString n = QString::fromLatin1(name);
            if (auto* a = findChild<QAction*>(n))
                a->setEnabled(_on);
            else if (auto* m = findChild<QMenu*>(n))
                m->menuAction()->setEnabled(_on);
        }
    };
    set({"mITContainer_New", "pmITContainer_New", "tbtnNewContainer", "mITContainer_Open", "mnuImport",
         "pmnuImport", "mITImport_Project", "pmITImport_Project"},
        true);
    set({"pmITContainer_Open"}, !C);
    set({"mITContainer_Close", "pmITContainer_Close", "pmnuDevice"}, selected);
    // With nothing selected there is nothing to save, discard or undo.
    set({"mITContainer_Save", "tbtnSaveDeviceSettings"}, needsSave);
    set({"tbtnDeleteDeviceSettings"}, changes && !damaged);
    set({"mITContainer_Expand", "mITContainer_Collapse", "pmITContainer_Expand", "pmITContainer_Collapse"},
        W || R);
    set({"mITContainer_Delete", "pmITContainer_Delete", "tbtnDeleteContainer", "mITContainer_Duplicate",
         "pmITContainer_Duplicate", "mnuExport", "pmnuExport", "mITExport_Project", "pmITExport_Project",
         "mITExport_Configuration", "pmITExport_Configuration", "mITImport_Configuration",
         "pmITImport_Configuration"},
        W);
    // The device commands follow the session's rights, which it checks again itself.
    const auto may = [&user](tSessionOperation _op) {
        return UserMay(user, _op);
    };
    set({"tbtnUpload", "mITDevice_Upload", "pmITDevice_Upload"},
        may(tSessionOperation::Upload) && !damaged && !onlineOnly);
    set({"tbtnDisConnect", "mITDevice_GoOffline", "pmITDevice_GoOffline"}, selected);
    set({"tbtnDownload", "mITDevice_Download", "pmITDevice_Download"}, may(tSessionOperation::Download));
    set({"tbtnConnect", "mITDevice_GoOnline", "pmITDevice_GoOnline"}, W || R || F);
    set({"mITDevice_FactoryReset", "pmITDevice_FactoryReset"}, may(tSessionOperation::FactoryReset));
    set({"mITDevice_Reboot", "pmITDevice_Reboot"}, C && may(tSessionOperation::Reboot));
    set({"mITDevice_FirmwareUpdate", "pmITDevice_FirmwareUpdate"}, C && may(tSessionOperation::Firmware));

    // The undo button follows the page shown; pages without areas of their own leave it as it is.
    if (!selected) {
        set({"tbtnDeleteLastDeviceSettings"}, false);
    } else if (vSelectedMenu >= 0) {
        const tPageDef* page = FindPage(vSelectedMenu);
        const QStringList areas = page ? page->Areas : QStringList();
        if (!areas.isEmpty())
            set({"tbtnDeleteLastDeviceSettings"},
                AnyFlag(m_store->Container.at(idx)->Settings.System, areas, &tStatusSettings::Changed));
    }
}

void TfrmMain::UpdateConnectButtons()
{
    auto* connectAct = findChild<QAction*>(QStringLiteral("tbtnConnect"));
    auto* disconnectAct = findChild<QAction*>(QStringLiteral("tbtnDisConnect"));
    if (!connectAct || !disconnectAct)
        return;
    const bool C = !vSelectedContainer.isEmpty() && m_sessions->IsConnected(vSelectedContainer);
    connectAct->setCheckable(true);
    disconnectAct->setCheckable(true);
    connectAct->setChecked(C);
    disconnectAct->setChecked(!C);
    const QColor color = ProjectStatusColor(vSelectedContainer);
    connectAct->setProperty("statusColor", color);
    if (auto* b = qobject_cast<QToolButton*>(tbMain->widgetForAction(connectAct)))
        b->setStyleSheet(QStringLiteral("QToolButton:checked { background-color: %1; border-radius: 3px; }")
                             .arg(color.name()));
}

void TfrmMain::UpdateNodeStatus()
{
    TProjectTree* tree = Tree();
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (idx >= 0) {
        const tSettings& settings = m_store->Container.at(idx)->Settings;
        const tSetSystem& s = settings.System;
        const bool connected = m_sessions->IsConnected(vSelectedContainer);
        const bool bridge = s.Mode.value == QLatin1String("bridge");
        const QString user = ProjectUser(idx);
        const bool factoryReset = user == kFactoryReset;
        // Tree order: a parent is set before its children, which follow its disabled state.
        for (const tPageDef& d : Pages()) {
            QTreeWidgetItem* node =
                d.Level > 0 ? tree->FindByKey(vSelectedContainer + QLatin1String(d.Key)) : nullptr;
            if (!node)
                continue;
            const bool wizard = d.MarkKind == tPageMarks::Wizard;
            const bool changed = wizard ? s.LocalSettings.Wizard.Status.Changed
                                        : AnyFlag(s, d.Marks, &tStatusSettings::Changed);
            const bool differ = !wizard && AnyFlag(s, d.Marks, &tStatusSettings::Differ);
            QString icon = QStringLiteral("bmpItem_ok");
            if (changed)
                icon = QStringLiteral("bmpItem_attention");
            else if (connected && differ)
                icon = QStringLiteral("bmpItem_differ");
            else if (connected)
                icon = QStringLiteral("bmpItem_watch");
            tree->SetStatusIcon(node, icon);
            const bool disabled =
                !PageOpenTo(d.MenuId, user) || (d.Enabling == tPageEnabling::NotBridge && bridge);
            node->setDisabled(disabled);
            if (disabled && factoryReset && (d.MenuId == 100 || d.MenuId == 1))
                tree->CollapseAll(node);
        }
    }
    tree->viewport()->update();
}
