#pragma once
// The main window: project tree, content area with its description label, toolbar, menus, the
// event-log panel and the status bar. It prepares the program data folder at start, shows the page
// of the selected tree node and saves the event log at the end. The work is done by its
// controllers, one job each (docs/views.md, "Main window controllers"); the window makes them,
// hands them its parts and is their host (tMainHost): it wires them to each other.

#include "log/u_eventlog.h"
#include "shell/u_mainhost.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

namespace Ui {
class TfrmMain;
}
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QTreeWidgetItem;
class TfrmDLGConnect;
class TfrmEventLogPanel;
class TfrmNewContainer;
class TfrmProgress;
class Tfrm_OpenProject;
class Tfrm_Passwordprompt;
class TfrmPlaceholder;
class TProjectSessions;
class TProjectTree;
class TViewRegistry;
class tWizardHost;
class TChangesController;
class TEnablingController;
class TFilesController;
class TOnlineController;
class TTransferController;
class TTreeController;
class TUpdatesController;
class TWizardController;

class TfrmMain : public QMainWindow, public tMainState, public tMainHost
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

    // The controllers.
    TTreeController* Projects() const { return m_tree; }
    TChangesController* Changes() const { return m_changes; }
    TEnablingController* Enabling() const { return m_enabling; }
    TOnlineController* Online() const { return m_online; }
    TTransferController* Transfers() const { return m_transfers; }
    TWizardController* Wizard() const { return m_wizard; }
    TUpdatesController* Updates() const { return m_updates; }
    TFilesController* Files() const { return m_files; }

    // Start-up: runs once, when the window is shown for the first time.
    void FormShow();
    // One row in the Logging log per outcome of TightenDataFolders.
    void LogTightenedRights(const tTightenReport& _report);
    // Stop: false when the user cancelled.
    bool FormCloseQuery();

    // The selected project's place in the store's list now; -1 when none is selected.
    int SelectedProjectIndex() const;
    // The session of an open project; null when the project is not open.
    tProjectSession* Session(const QString& _name) const;

    // ---- tMainHost: the content area and the window
    void ShowContainerOnPanel(int _idx, int _level, int _menuidx) override;
    void ShowCurrentPageAgain() override;
    void ClearContent() override;
    void ControlForm(bool _enable) override;
    void UpdateStrings() override;
    void StatusUpdateContainerButtonBar() override;
    void RaiseWindow() override;
    bool WindowEnabled() const override { return isEnabled(); }
    void CloseWindow() override { close(); }
    QWidget* Widget() override { return this; }
    void ShowEmptyHints() override;
    void ShowDescription() override;
    // The content area: a view shown there is re-parented into it; the one shown before is
    // detached (kept alive, hidden).
    QWidget* ContentArea() const;
    void HostView(QWidget* _view);
    void DetachView() override;
    QWidget* HostedView() const override { return m_hosted; }
    // The configuration views (u_main_views.cpp).
    TViewRegistry* Views() override;
    void ShowPage(int _menuidx) override;
    void ShowPageOf(const QString& _view, int _mode, const char* _captionId) override;
    // A diagnostic page is asking its device right now (its UpdateInProcess). Device work that must
    // not interleave with the pages' polling (the firmware update) asks this first.
    bool DiagnosticRefreshRunning() const override;
    // Before project _idx is saved or uploaded or its page is left: the hosted page's typed text
    // written, its checks passed (_check) and an address waiting for its Apply button settled.
    // False: the person is to correct the page first (told) or cancelled.
    bool HostedPageReady(int _idx, bool _check = true) override;

    // ---- tMainHost: across the controllers
    void CallBackSettingsChanged(int _idx, tActionChanges _action, const QString& _text) override;
    void CallBackDeviceMessage(const QString& _device, const QString& _text) override;
    tGoOfflineResult DisConnectFromDevice(int _idx) override;
    tUploadResult RunUpload(int _idx, bool _askFlash, tUploadMode _mode) override;
    void ShowFlashResult(const QString& _name, const tProjectSession& _session) override;
    void ReloadContainers() override;
    void ChangeMenuByText(int _idx) override;
    void RunStartupUpdateCheck() override;
    // The difference question after going online; the project's session asks it through its
    // question object. Tests may answer it.
    tDifferChoice AskDifferChoice(tProjectSession& _session, const QStringList& _areas,
                                  const QList<tDifferChoice>& _allowed) override;

    // Menu, toolbar and pop-up entries: each hands its command to its controller.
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
    void mITHelp_CheckUpdatesClick();
    void mITDevice_FirmwareUpdateClick();
    void tbtnDeleteDeviceSettingsClick();
    void tbtnDeleteLastDeviceSettingsClick();
    void tbtnMenuContainerClick();
    void btnPnlBottomPullDownUpClick();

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
    // ---- tMainHost: seams to the project store, the open-project dialog and the settings of an
    // open project; tests may replace them.
    bool GetUserAndPW(const QString& _name, QString& _user, QString& _password) override;
    // The one open step (tProjectSession::Open through the project's session).
    tOpenResult OpenContainer(const QString& _name, const QString& _password, const QString& _user) override;
    bool ProjectHasUnsavedChanges(int _idx) const override;
    // Saves a changed project through the change report (csaved, clocalsaved); false when a file
    // could not be written (the person was told).
    bool SaveProjectChanges(int _idx) override;
    // Whether the project opens on the Quick Setup page (not configured yet, wizard page set).
    bool StartsWithQuickSetup(int _idx) const override;
    // The user the project was opened with.
    QString ProjectUser(int _idx) const override;
    // The checks of the page shown (its ValidatePage), before the user leaves it with unsaved
    // changes; a refusal is told.
    bool PageInputValid(int _menuidx) const override;
    // After a login: offers a newer firmware; true when the firmware update took the device over
    // (the connection is then closed).
    bool CheckFirmwareAfterConnect(int _idx) override;
    // The serial number the project remembers from its last login.
    virtual QString ProjectSerial(int _idx) const;

    void showEvent(QShowEvent* _event) override;
    void closeEvent(QCloseEvent* _event) override;
    void changeEvent(QEvent* _event) override;

private:
    void MakeControllers();
    void Retranslate();
    // The content panel, or in its place a hint how to open a project.
    void SetContentVisible(bool _visible);
    // That view bound to the selected project; false when the view is not built yet.
    bool ShowView(const QString& _view, int _mode);
    // The view shown cancels its cell edits and stops its timers (leaving its page or project).
    void LeaveHostedView();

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
    bool m_shown = false;
    bool m_closing = false;
    std::unique_ptr<tWizardHost> m_wizardHost;
    // The controllers are children of the window; they go before the sessions do.
    TTreeController* m_tree = nullptr;
    TChangesController* m_changes = nullptr;
    TEnablingController* m_enabling = nullptr;
    TOnlineController* m_online = nullptr;
    TTransferController* m_transfers = nullptr;
    TWizardController* m_wizard = nullptr;
    TUpdatesController* m_updates = nullptr;
    TFilesController* m_files = nullptr;
    // Last: the sessions close their connections while the event log still exists.
    std::unique_ptr<TProjectSessions> m_sessions;
};
