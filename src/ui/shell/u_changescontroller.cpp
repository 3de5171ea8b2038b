#include "shell/u_changescontroller.h"

#include "dialogs/u_dlg_message.h"
#include "log/u_eventlog.h"
#include "project/u_container_record.h"
#include "settings/u_change_areas.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "shell/u_main_messages.h"
#include "shell/u_projectsessions.h"

#include <QPointer>

using namespace kxmain;

TChangesController::TChangesController(const tMainContext& _ctx, tMainHost& _host, QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host)
{}

// ---- the change report -------------------------------------------------------------------------

TCB_settings_changed TChangesController::SettingsChangedCallback()
{
    QPointer<TChangesController> self(this);
    return [self](const QString& _project, tActionChanges _action, const QString& _text) {
        // The report names its project; its place in the list is the one it has now. The host
        // handles it, so a window's replaced seams see every report.
        if (self)
            self->m_host.CallBackSettingsChanged(self->m_ctx.Store.GetContainerIdxByName(_project), _action,
                                                 _text);
    };
}

void TChangesController::CallBackSettingsChanged(int _idx, tActionChanges _action, const QString& _text)
{
    const bool known = m_ctx.Valid(_idx);
    const std::function<void()>& apply = m_ctx.State.cv_apply;
    if (known && _action.Contains(cAllUnchanged))
        DiscardAllChanges(_idx, _text);
    if (known && _action.Contains(cunchanged))
        LogChange(_idx, _text);
    if (_action.Contains(cchanged) && apply)
        apply();
    if (known && _action.Contains(capplyed))
        LogChange(_idx, _text);
    if (known && _action.Contains(csaved))
        SaveAllChanges(_idx);
    if (_action.Contains(clocalchanged) && m_ctx.State.cv_apply)
        m_ctx.State.cv_apply();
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
        m_host.ChangeMenuByText(_idx);
    m_host.StatusUpdateContainerButtonBar();
}

void TChangesController::LogChange(int _idx, const QString& _text)
{
    if (m_ctx.Valid(_idx))
        m_ctx.Events.AddLoggingRow(m_ctx.NameAt(_idx), _text);
}

void TChangesController::DiscardAllChanges(int _idx, const QString& _text)
{
    // An unreadable settings.cfg has no saved state to return to: nothing is discarded.
    if (m_ctx.Store.IsConfigDamaged(_idx))
        return;
    const QString name = m_ctx.NameAt(_idx);
    const bool hadChanges = m_host.ProjectHasUnsavedChanges(_idx);
    if (!LoadContainerSettings(_idx)) {
        //% "failed to load settings"
        LogChange(_idx, qtTrId("frmMain.IDS_221"));
        //% "The Project settings could not be read from its files. Nothing was discarded and nothing was
        // sent to the Device."
        ShowError(qtTrId("frmMain.IDS_222"));
        return;
    }
    LogChange(_idx, _text);
    const tMainState& st = m_ctx.State;
    if (st.vSelectedContainer == name && st.vSelectedMenu >= 0)
        m_host.ShowContainerOnPanel(_idx, st.vSelectedMenuLevel, st.vSelectedMenu);
    // The device took the edits as they were made; it goes back to the saved state too. Its flash
    // is not written first (it would keep the discarded edits over a reboot); it changes only when
    // the person says so after the upload.
    if (hadChanges && EditsGoToDevice(_idx)) {
        const tUploadResult r = m_host.RunUpload(_idx, true, tUploadMode::RestoreSaved);
        if (r == tUploadResult::Done || r == tUploadResult::Partial)
            if (tProjectSession* session = m_ctx.Sessions.Find(name))
                m_host.ShowFlashResult(name, *session);
    }
}

bool TChangesController::EditsGoToDevice(int _idx) const
{
    const tProjectRecord& c = *m_ctx.Store.Container.at(_idx);
    return m_ctx.Sessions.IsConnected(c.Name) && c.Settings.System.LiveSettings.changemode.Contains(conline);
}

void TChangesController::SaveAllChanges(int _idx)
{
    tProjectRecord& c = *m_ctx.Store.Container[_idx];
    tProjectSession* session = m_ctx.Sessions.Find(c.Name);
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

// ---- the project's files -----------------------------------------------------------------------

bool TChangesController::LoadContainerSettings(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return false;
    TfrmContainer& store = m_ctx.Store;
    const QString& folder = m_ctx.State.Folders.Projects;
    tProjectRecord& c = *store.Container[_idx];
    // Read into a copy: a file that cannot be read must not replace the edits with defaults.
    tSettings fresh = c.Settings;
    // What is read now is what a save may replace without asking (taken before the reading).
    const QByteArray stamp = store.ProjectFilesStamp(c.Name);
    const bool loaded =
        store.LoadSettingsFromFile(folder, c.Name, fresh, QStringLiteral("settings.cfg")) == 1 &&
        store.LoadLocalSettingsFromFile(folder, c.Name, fresh, QStringLiteral("local.cfg")) == 1;
    if (!loaded)
        return false;
    c.DiskStamp = stamp;
    // The files hold the users as last saved; the key storages the edits changed go back with them.
    m_ctx.Sessions.RestoreHeldStorages(c.Name);
    store.RefreshUserKeys(folder, c.Name, fresh);
    fresh.System.LiveSettings = c.Settings.System.LiveSettings;
    fresh.System.LocalSettings.TempSets = c.Settings.System.LocalSettings.TempSets;
    for (const tChangeArea& a : ChangeAreas())
        a.Status(fresh.System).Changed = false;
    fresh.System.LocalSettings.Wizard.Status.Changed = false;
    c.Settings.System = fresh.System;
    c.Settings.Backup = fresh.System;
    // The diagnosis files count for nothing here: a project without them is still whole.
    LoadInfoFromFile(folder, c.Name, c.Diag, QStringLiteral("info.cfg"));
    LoadDiagFromFile(folder, c.Name, c.Diag, QStringLiteral("diag.cfg"));
    return true;
}

tSaveResult TChangesController::SaveContainerSettingsResult(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return tSaveResult::NoProject;
    // The session's save also takes over a configuration opened with defaults (the user chose it)
    // and makes the saved state the one a discard returns to.
    tSaveResult r = m_ctx.Sessions.Save(m_ctx.NameAt(_idx));
    if (r == tSaveResult::ChangedOnDisk)
        r = ResolveChangedOnDisk(_idx);
    return r;
}

bool TChangesController::SaveContainerSettings(int _idx)
{
    return SaveContainerSettingsResult(_idx) == tSaveResult::Saved;
}

bool TChangesController::SaveLocalContainerSettings(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return false;
    tProjectRecord& c = *m_ctx.Store.Container[_idx];
    return m_ctx.Store.SaveLocalSettingsToFile(m_ctx.State.Folders.Projects, c.Name, c.Settings) == 1;
}

bool TChangesController::ProjectNeedsSave(int _idx) const
{
    if (!m_ctx.Valid(_idx))
        return false;
    return GetSettingsChanged(m_ctx.Store.Container.at(_idx)->Settings) || m_ctx.Store.IsConfigDamaged(_idx);
}

bool TChangesController::SaveProjectChanges(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return true;
    // The page shown is saved as its checks pass, or not at all.
    if (!m_host.HostedPageReady(_idx))
        return false;
    const tSettings& s = m_ctx.Store.Container.at(_idx)->Settings;
    if (GetSettingsChanged(s))
        m_host.CallBackSettingsChanged(_idx, tActionChanges{csaved}, QString());
    if (GetLocalSettingsChanged(s))
        m_host.CallBackSettingsChanged(_idx, tActionChanges{clocalsaved}, QString());
    // A save that failed leaves its flags set (and was told).
    return !GetSettingsChanged(s) && !GetLocalSettingsChanged(s);
}

void TChangesController::ShowSaveFailed(const QString& _name, tSaveResult _result)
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
        const int idx = m_ctx.Store.GetContainerIdxByName(_name);
        const QString which =
            idx >= 0 ? DescribeUnencodable(m_ctx.Store.Container.at(idx)->Settings.System) : QString();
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

tSaveResult TChangesController::ResolveChangedOnDisk(int _idx)
{
    const QString name = m_ctx.NameAt(_idx);
    //% "The Project %1 was changed on disk by another program (kxctl or a second kxmanager) since it was
    // opened here. Yes: overwrite that change with the configuration shown here. No: reload the Project
    // from disk and drop the changes made here since the last save. Cancel: save nothing now."
    const int answer =
        TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_471").arg(name), mtWarning, mbYesNoCancel, 0, mbCancel);
    if (answer == mrYes)
        return m_ctx.Sessions.Save(name, true);
    if (answer == mrNo)
        //% "reloaded from disk after a change by another program"
        DiscardAllChanges(_idx, qtTrId("frmMain.IDS_472"));
    return tSaveResult::ChangedOnDisk;
}

// ---- toolbar -----------------------------------------------------------------------------------

void TChangesController::SaveSelected()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    // The page shown is saved as its checks pass, or not at all (the same checks as leaving it).
    if (!m_host.HostedPageReady(idx))
        return;
    // Two reports, as a view would send them: the configuration, then the local settings.
    if (ProjectNeedsSave(idx))
        m_host.CallBackSettingsChanged(idx, tActionChanges{csaved}, QString());
    if (GetLocalSettingsChanged(m_ctx.Store.Container.at(idx)->Settings))
        m_host.CallBackSettingsChanged(idx, tActionChanges{clocalsaved}, QString());
}

void TChangesController::DiscardSelected()
{
    const int idx = m_ctx.SelectedIdx();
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
    m_host.CallBackSettingsChanged(idx, tActionChanges{cAllUnchanged}, qtTrId("frmMain.IDS_220"));
}
