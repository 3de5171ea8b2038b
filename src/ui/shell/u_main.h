#pragma once
// The main window: project tree, content area with its description label, toolbar, menus, the
// event-log panel and the status bar. It prepares the program data folder at start, lists the
// projects, selects pages by the menu id of the tree node and saves the event log at the end.

#include "log/u_eventlog.h"
#include "net/u_adapterinfo.h"
#include "project/u_projectquestions.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class TfrmMain;
}
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QTreeWidgetItem;
class TfrmContainer;
class TfrmDLGConnect;
class TfrmEventLogPanel;
class TfrmNewContainer;
class TfrmProgress;
class TFrm_fw_update;
struct tUpdateServerConfig;
class Tfrm_OpenProject;
class Tfrm_Passwordprompt;
class TfrmPlaceholder;
class TProjectSessions;
class TProjectTree;
class TViewRegistry;
class tWizardHost;
class tProjectSession;
enum class tGoOnlineResult;
enum class tGoOfflineResult;
enum class tUploadResult;
enum class tOpenResult;
enum class tSaveResult;
enum class tUploadMode;
enum class tDownloadResult;
enum class tMaintenanceResult;
enum class tUpdateQueryResult;

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    // _args: the program's command-line arguments ("--data-dir DIR", "/Beta").
    TfrmMain(TfrmContainer* _store, const QStringList& _args, QWidget* _parent = nullptr);
    ~TfrmMain() override;

    TfrmContainer* Store() const { return m_store; }
    tEventLogs& EventLogs() { return m_events; }
    // What the window's project sessions run while a device command waits: pending events except
    // user input (paints, timers, network); the input waits until the command is done.
    static void DeviceWaitPump();
    TProjectTree* Tree() const;
    TfrmEventLogPanel* EventLogPanel() const { return pnlBottom; }

    // Start-up: runs once, when the window is shown for the first time.
    void FormShow();
    // One row in the Logging log per outcome of TightenDataFolders.
    void LogTightenedRights(const tTightenReport& _report);
    // Stop: false when the user cancelled.
    bool FormCloseQuery();

    void LoadContainersToTreeView();
    void ShowContainerOnPanel(int _idx, int _level, int _menuidx);
    void OpenAndExpandContainer(const QString& _containername, const QString& _user, int _menuidx,
                                const QString& _password);
    // Tree's before-expand and before-select event; _ACanExpand false refuses the move.
    void tvContainer2BeforeExpandNode(QTreeWidgetItem* _ANode, bool& _ACanExpand);
    void ControlForm(bool _enable);
    void UpdateStrings();

    // ---- change status and command enabling (u_main_changes.cpp) ----
    // The one report about a project's settings that views (and dialogs) send: the kinds of
    // _action are handled in a fixed order (discard all, unchanged, changed, applied, saved, local
    // changed, local applied, local saved, change menu), each logged where it says so, and the
    // status display is updated last. Re-entrant: an apply reports its own "applied".
    void CallBackSettingsChanged(int _idx, tActionChanges _action, const QString& _text);
    // CallBackSettingsChanged bound to this window, as every view gets it with ShowContent; does
    // nothing once the window is gone.
    TCB_settings_changed SettingsChangedCallback();
    // Reads settings.cfg and local.cfg of project _idx again (both must load; edits stay when one
    // cannot be read), then info.cfg and diag.cfg; true on success.
    bool LoadContainerSettings(int _idx);
    // settings.cfg (and local.cfg) of project _idx; on success the snapshot Settings.Backup becomes
    // the saved state.
    bool SaveContainerSettings(int _idx);
    // local.cfg of project _idx.
    bool SaveLocalContainerSettings(int _idx);
    // Command enabling per user and connection, node status icons and disabled nodes of the
    // selected project, the connect buttons and the status dots.
    void StatusUpdateContainerButtonBar();
    // The project's status colour: grey not connected, spring green connected with the offline copy
    // in the change mode, dark orange connected without it.
    QColor ProjectStatusColor(const QString& _name) const;
    // The device log callback handed to every project.
    void CallBackDeviceMessage(const QString& _device, const QString& _text);

    // The content area: a view shown there is re-parented into it; the one shown before is
    // detached (kept alive, hidden).
    QWidget* ContentArea() const;
    void HostView(QWidget* _view);
    void DetachView();
    QWidget* HostedView() const { return m_hosted; }
    // The configuration views (u_main_views.cpp).
    TViewRegistry* Views();
    // A diagnostic page is asking its device right now (its UpdateInProcess). Device work that must
    // not interleave with the pages' polling (the firmware update) asks this first.
    bool DiagnosticRefreshRunning() const;

    // Menu, toolbar and pop-up entries.
    void NewContainer();
    void mITContainer_OpenClick();
    void mITContainer_CloseClick();
    void tbtnSaveDeviceSettingsClick();
    void tbtnDeleteContainerClick();
    void mItm_DuplicateClick();
    // Export › Project, Export › Configuration, Import › Project, Import › Configuration.
    void mITContainer_ExportClick();
    void mItm_Export_ConfigfileClick();
    void mITContainer_ImportClick();
    void mITContainer_Import_ConfigClick();
    void mITProgramCloseClick();
    void mITContainer_ExpandClick();
    void mITContainer_CollapseClick();
    void tbtnConnectClick();
    void tbtnDisConnectClick();
    void tbtnDownloadClick();
    void tbtnUploadClick();
    void mITDevice_FactoryResetClick();
    void mITDevice_RebootClick();
    void mITExtras_DriverInstallClick();
    // Extras › Settings and Help › About (u_main_extras.cpp).
    void mITExtras_SettingsClick();
    void mITHelp_AboutClick();
    void mITDevice_FirmwareUpdateClick();
    void tbtnDeleteDeviceSettingsClick();
    void tbtnDeleteLastDeviceSettingsClick();
    void tbtnMenuContainerClick();
    void btnPnlBottomPullDownUpClick();
    // ---- Quick Setup (u_main_wizard.cpp): Back and Next below the wizard's page ----
    void btnWizardNextClick();
    void btnWizardBackClick();

    // ---- online operations (u_main_online.cpp) ----
    // Go online with project _idx: the connect dialog, then login, reading and comparison through
    // the project's session; every result is told to the user here.
    tGoOnlineResult ConnectAndGetOnline(int _idx, bool _noCompare = false);
    // Go offline with project _idx (flash question, reload of an online-only session).
    tGoOfflineResult DisConnectFromDevice(int _idx);
    // The login of the session's project: the connect dialog, the login through its session and the offer
    // of a newer firmware; failures are told here. Online when the device is connected now;
    // Cancelled also when the firmware update took the device over.
    tGoOnlineResult Connect2Device(tProjectSession& _session);
    // Runs _op with project _idx connected: an offline project logs in first (Connect2Device) and
    // that connection is closed again after _op. False when _op did not run (the person cancelled
    // or was told why).
    bool WithConnection(int _idx, const std::function<void()>& _op);
    void InstallUSBDriver();

    // ---- transfer and maintenance (u_main_device.cpp) ----
    // Upload project _idx to its device through its session (connecting when needed); failures are
    // told here, the confirmation before and the success message after stay with the caller.
    // _askFlash false leaves the flash to the caller (no question after the upload).
    tUploadResult UploadToDevice(int _idx, bool _askFlash = true);
    // The device's configuration into project _idx; failures are told here.
    tDownloadResult DownloadFromDevice(int _idx, bool _silent, bool _diag, bool _online_setup);
    // "reboot", "reset" + "reboot" and "write" for project _idx, each with its messages.
    tMaintenanceResult RebootDevice(int _idx);
    tMaintenanceResult FactoryResetDevice(int _idx);
    tMaintenanceResult WriteToFlash(int _idx);
    // The 3000 ms status timer (USB adapter watch) and the 250 ms activity bar.
    void TimerStatusTimer();
    void TimerStatusOnlineTimer();
    // The watch of the open projects' connections (every WatchIntervalMs): the idle keep-alive
    // of each session, and the commands shown anew when the selected project's connection came or
    // went.
    void TimerWatchTimer();
    // The device of project _name ended the connection or stopped answering: shown at once, told
    // once, and the project goes offline as Go Offline does (an online-only project is read back
    // from its files).
    void DeviceConnectionLost(const QString& _name);
    // The difference question after going online; the project's session asks it through its
    // question object. Tests may answer it.
    virtual tDifferChoice AskDifferChoice(tProjectSession& _session, const QStringList& _areas,
                                          const QList<tDifferChoice>& _allowed);
    // The session of an open project; null when the project is not open.
    tProjectSession* Session(const QString& _name) const;

    // ---- updates (u_main_updates.cpp) ----
    // The firmware window for project _idx, modally; true when closed with OK. _rebooted tells
    // whether the device was told to reboot (the caller then leaves it).
    bool UpdateDevice(int _idx, bool* _rebooted = nullptr);
    // The program's update check (with a quiet fetch of a newer firmware); true when a newer program
    // was reported, whatever the user then chose.
    // _result (when given): the server's answer to the program query.
    bool CheckForSWUpdates(bool _beta, bool _silent, tUpdateQueryResult* _result = nullptr);
    // Help › Check for Updates: the stable channel, then the beta channel.
    void mITHelp_CheckUpdatesClick();
    // The silent check at start, once, when CheckSWUpdate is set (the status timer's first tick).
    void RunStartupUpdateCheck();
    tUpdateServerConfig UpdateServerSettings() const;
    // This computer's address toward project _idx's device on its chosen interface (the connect
    // dialog judges the adapters); empty when none reaches it.
    QString LocalAddressTowardDevice(int _idx);
    // Besides the diagnostic pages' own refresh (DiagnosticRefreshRunning), anything else that
    // must keep the firmware update away; tests set it.
    std::function<bool()> DiagnosticBusy;
    // Opens a downloaded installer with the desktop's handler; tests replace it.
    std::function<bool(const QString& _file)> OpenInstaller;
    // Called with every firmware window before it is shown (tests set ports there).
    std::function<void(TFrm_fw_update&)> PrepareFirmwareWindow;

    // Program-wide values of this run.
    tDataFolders Folders;
    bool BetaFlag = false;
    int MinPasswordLength = 8;

    // Selection state.
    QString vSelectedContainer;
    int vSelectedMenu = -1;
    int vSelectedMenuLevel = -1;
    int vSelectedContainerIndex = -1;
    int vSelectedGlobalIndex = -1;
    // Apply and cancel of the view shown; the view fills them when it is shown.
    std::function<void()> cv_apply;
    std::function<void()> cv_cancel;
    bool CheckSWUpdate = false;
    bool DisplayInstallUSBDriverButton = false;
    // The computer's adapters as the status timer reads them; tests hand in lists.
    std::function<bool(tNetworkInterfaceList&)> AdapterSource;
    // The pause after a login before the window is given back (the device settles).
    int ConnectPauseMs = 2000;
    // How often the connections are watched; a lost device is shown within this time of being
    // noticed.
    static constexpr int WatchIntervalMs = 1000;

    QLabel* lblUSBStatus = nullptr;
    QProgressBar* pbActivity = nullptr;
    QMenu* pmContainer = nullptr;
    QToolBar* tbMain = nullptr;
    // Dialogs of the main window, made once with it.
    Tfrm_OpenProject* frm_OpenProject = nullptr;
    TfrmNewContainer* frmNewContainer = nullptr;
    TfrmProgress* frmProgress = nullptr;
    TfrmDLGConnect* frmDLGConnect = nullptr;
    Tfrm_Passwordprompt* frm_Passwordprompt = nullptr;

protected:
    // Seams to the project store, the open-project dialog and the settings of an open project;
    // tests may replace them.
    virtual bool GetUserAndPW(const QString& _name, QString& _user, QString& _password);
    // The one open step (tProjectSession::Open through the project's session).
    virtual tOpenResult OpenContainer(const QString& _name, const QString& _password, const QString& _user);
    virtual bool ProjectHasUnsavedChanges(int _idx) const;
    // Saves a changed project through the change report (csaved, clocalsaved); false when a file
    // could not be written (the person was told).
    virtual bool SaveProjectChanges(int _idx);
    void ShowSaveFailed(const QString& _name, tSaveResult _result);
    // The save of project _idx found its files changed by another program: asks whether to overwrite
    // them (the save is done again), to reload the project from them (its unsaved edits are dropped)
    // or to do nothing. The result of the save, ChangedOnDisk when nothing was saved.
    tSaveResult ResolveChangedOnDisk(int _idx);
    // Unsaved edits, or defaults taken for an unreadable settings.cfg that only a save makes the
    // project's configuration.
    bool ProjectNeedsSave(int _idx) const;
    // Whether the project opens on the Quick Setup page (not configured yet, wizard page set).
    virtual bool StartsWithQuickSetup(int _idx) const;
    // The serial number the project remembers from its last login.
    virtual QString ProjectSerial(int _idx) const;
    // The user the project was opened with.
    virtual QString ProjectUser(int _idx) const;
    // The checks of the page shown (its ValidatePage), before the user leaves it with unsaved
    // changes; a refusal is told.
    virtual bool PageInputValid(int _menuidx) const;
    // Before project _idx is saved or uploaded or its page is left: the hosted page's typed text
    // written, its checks passed (_check) and an address waiting for its Apply button settled.
    // False: the person is to correct the page first (told) or cancelled.
    bool HostedPageReady(int _idx, bool _check = true);
    // After a login: offers a newer firmware; true when the firmware update took the device over
    // (the connection is then closed).
    virtual bool CheckFirmwareAfterConnect(int _idx);

    void showEvent(QShowEvent* _event) override;
    void closeEvent(QCloseEvent* _event) override;
    void changeEvent(QEvent* _event) override;

private:
    friend class tMainWizardHost;
    void FormCreate();
    void Retranslate();
    void ShowMessagePlain(const QString& _text);
    // "Device: <name> (#: <serial>), User: <user>" above the page, in the language shown.
    void ShowDescription();
    // The empty tree and the empty content area say how to make the first project.
    void ShowEmptyHints();
    // The content panel, or in its place a hint how to open a project.
    void SetContentVisible(bool _visible);
    void ResetSelection();
    // Locks and collapses the project node of the focused node (Close and Delete).
    void LockFocusedProject();
    void ShowPage(int _menuidx);
    // The view of class _view in display mode _mode (below 0: none, shown as 0), or the placeholder
    // with the page's caption while that view is not built.
    void ShowPageOf(const QString& _view, int _mode, const char* _captionId);
    // That view bound to the selected project; false when the view is not built yet.
    bool ShowView(const QString& _view, int _mode);
    // ---- u_main_wizard.cpp
    // The Quick Setup page of the selected project, or the information and the device overview for
    // whoever may not run it.
    void ShowWizard();
    // Back and Next: shown on the wizard's pages only, each where its page offers it.
    void UpdateWizardButtons();
    // Where Next leads from _page; _page when it stays (the person was told why where needed).
    int WizardNextPage(int _idx, int _page);
    int WizardNextFromLearning(int _idx);
    int WizardNextFromInterfaces(int _idx, int _page);
    // The wizard of project _idx on _page, shown and kept in local.cfg.
    void MoveWizardTo(int _idx, int _page);
    tWizardHost* WizardHost();
    // The view shown cancels its cell edits and stops its timers (leaving its page or project).
    void LeaveHostedView();
    // Project _name is open for _user now: its node is unlocked and it has a session.
    void RememberOpen(const QString& _name, const QString& _user);
    // Project _name is closed (or gone): its connection is closed and its session dropped.
    void ForgetOpen(const QString& _name);
    // Closes the device connection of project _name when it is connected.
    void DisconnectProject(const QString& _name);
    // The message for a go-online result; nothing for the ones the user chose (cancel).
    void ShowGoOnlineResult(tGoOnlineResult _result, const tProjectSession& _session);
    // The message for a login that failed before a transfer or maintenance command.
    void ShowLoginFailed(const tProjectSession& _session);
    // The session of project _idx, ready for an operation (its flash answer forgotten); null when
    // the project is not open.
    tProjectSession* SessionForOperation(int _idx);
    // The page of the selected project shown again with the settings as they are now.
    void ShowCurrentPageAgain();
    // After an operation that may have asked the flash question: success or failure of "write".
    void ShowFlashResult(const QString& _name, const tProjectSession& _session);
    // The messages of a maintenance command; an empty text shows nothing for that result.
    struct tMaintenanceTexts
    {
        QString Done;
        QString Failed;
        QString NotConnected;
    };
    // Reboot, factory reset and write to flash: _op on the project's session with the window
    // disabled, its outcome told; after _offlineAfterDone and success, gone offline as Go Offline.
    tMaintenanceResult RunMaintenance(int _idx,
                                      const std::function<tMaintenanceResult(tProjectSession&)>& _op,
                                      const tMaintenanceTexts& _texts, bool _offlineAfterDone);
    // Opening project _name, open already, as _user: save or drop its edits first, go offline.
    // false when the user cancelled.
    bool PrepareReopenAsOtherUser(const QString& _name, const QString& _user);
    // Runs the event loop for _ms milliseconds.
    void Pause(int _ms);
    // The device-log callback handed to the store; safe when the window is gone first.
    TCB_deviceMessage DeviceMessageCallback();
    // The message for project _idx whose folder is not whole (tOpenResult::Incomplete).
    void ShowIncomplete(int _idx);
    // After project _idx was opened: what the opening found that the user must know.
    void ReportOpened(int _idx);
    // When its settings.cfg could not be read, the user is told where the unreadable file lies and
    // the configuration-change log gets a row.
    void ReportConfigDamaged(int _idx);
    // When user storages changed by edits of an earlier run that were never saved were put back, or
    // could not be, the user is told and the log gets a row.
    void ReportStorageRecovery(int _idx);
    // ---- u_main_changes.cpp
    void LogChange(int _idx, const QString& _text);
    // Discard all of project _idx (_text: the log message on success).
    void DiscardAllChanges(int _idx, const QString& _text);
    // Whether project _idx is connected with its edits going to the device (conline).
    bool EditsGoToDevice(int _idx) const;
    // UploadToDevice with the session's upload mode (RestoreSaved: after a discard of every edit;
    // u_main_device.cpp).
    tUploadResult RunUpload(int _idx, bool _askFlash, tUploadMode _mode);
    // Save of project _idx: "write" on the device first while its edits go there, then the files.
    void SaveAllChanges(int _idx);
    // Selects and shows the page named by TempSets.SetMenuByText of project _idx.
    void ChangeMenuByText(int _idx);
    void UpdateCommandEnabling();
    void UpdateNodeStatus();
    void UpdateConnectButtons();
    tSaveResult SaveContainerSettingsResult(int _idx);
    // Reloads the project list from disk and rebuilds the tree; projects that are open stay open
    // (their data in memory and their unlocked nodes), so a reload never drops unsaved edits.
    void ReloadContainers();
    // Rebuilds the tree from the list; open projects keep their unlocked node and the selected
    // project its selected page node.
    void RebuildTreeKeepingOpen();
    // The file chosen in a save dialog with the default extension added; empty on Cancel or when
    // the user refused to overwrite an existing file (_overwriteId: the question).
    QString ChooseExportFile(const char* _captionId, const char* _filterId, const QString& _ext,
                             const char* _overwriteId);
    QString ChooseImportFile(const char* _captionId, const char* _filterId, const QString& _ext);
    QString FileFilter(const char* _filterId, const QString& _ext) const;

    std::unique_ptr<Ui::TfrmMain> ui;
    TfrmContainer* m_store;
    QStringList m_args;
    tEventLogs m_events;
    TfrmEventLogPanel* pnlBottom = nullptr;
    TfrmPlaceholder* m_placeholder = nullptr;
    QWidget* m_viewKeeper = nullptr;
    QWidget* m_hosted = nullptr;
    // ShowCurrentPageAgain runs: the hosted page is redrawn, not entered.
    bool m_showingAgain = false;
    TViewRegistry* m_views = nullptr;
    // The projects whose node is unlocked, with the user they were opened with.
    QHash<QString, QString> m_openUsers;
    // The folder of the last file chosen for import or export.
    QString m_transferDir;
    QTimer TimerStatus;
    QTimer TimerStatusOnline;
    QTimer TimerWatch;
    bool m_shown = false;
    bool m_closing = false;
    std::unique_ptr<tWizardHost> m_wizardHost;
    // Last: the sessions close their connections while the event log still exists.
    std::unique_ptr<TProjectSessions> m_sessions;
};
