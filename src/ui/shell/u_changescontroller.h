#pragma once
// The main window's change report: what the views (and dialogs) say about a project's settings
// (CallBackSettingsChanged), logged and carried out — saving and reloading the project's files,
// discarding every edit, the Save and Discard buttons.

#include "project/u_projectsession.h"
#include "shell/u_mainhost.h"
#include "store/u_container.h"

#include <QObject>

class TChangesController : public QObject
{
    Q_OBJECT
public:
    TChangesController(const tMainContext& _ctx, tMainHost& _host, QObject* _parent = nullptr);

    // The one report about a project's settings that views (and dialogs) send: the kinds of
    // _action are handled in a fixed order (discard all, unchanged, changed, applied, saved, local
    // changed, local applied, local saved, change menu), each logged where it says so, and the
    // status display is updated last. Re-entrant: an apply reports its own "applied".
    void CallBackSettingsChanged(int _idx, tActionChanges _action, const QString& _text);
    // CallBackSettingsChanged bound to this controller, as every view gets it with ShowContent;
    // does nothing once the controller is gone.
    TCB_settings_changed SettingsChangedCallback();
    // Reads settings.cfg and local.cfg of project _idx again (both must load; edits stay when one
    // cannot be read), then info.cfg and diag.cfg; true on success.
    bool LoadContainerSettings(int _idx);
    // settings.cfg (and local.cfg) of project _idx; on success the snapshot Settings.Backup becomes
    // the saved state.
    bool SaveContainerSettings(int _idx);
    tSaveResult SaveContainerSettingsResult(int _idx);
    // local.cfg of project _idx.
    bool SaveLocalContainerSettings(int _idx);
    // Unsaved edits, or defaults taken for an unreadable settings.cfg that only a save makes the
    // project's configuration.
    bool ProjectNeedsSave(int _idx) const;
    // Saves a changed project through the change report (csaved, clocalsaved); false when a file
    // could not be written (the person was told).
    bool SaveProjectChanges(int _idx);
    // Discard all of project _idx (_text: the log message on success).
    void DiscardAllChanges(int _idx, const QString& _text);
    // Whether project _idx is connected with its edits going to the device (conline).
    bool EditsGoToDevice(int _idx) const;
    void ShowSaveFailed(const QString& _name, tSaveResult _result);
    // The Save and Discard buttons for the selected project.
    void SaveSelected();
    void DiscardSelected();

private:
    void LogChange(int _idx, const QString& _text);
    // Save of project _idx: "write" on the device first while its edits go there, then the files.
    void SaveAllChanges(int _idx);
    // The save of project _idx found its files changed by another program: asks whether to overwrite
    // them (the save is done again), to reload the project from them (its unsaved edits are dropped)
    // or to do nothing. The result of the save, ChangedOnDisk when nothing was saved.
    tSaveResult ResolveChangedOnDisk(int _idx);

    tMainContext m_ctx;
    tMainHost& m_host;
};
