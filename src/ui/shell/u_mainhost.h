#pragma once
// What the main window's controllers share (docs/views.md, "Main window controllers"): the
// program-wide state of the window (tMainState), the parts every controller works on
// (tMainContext) and the window's services a controller asks for (tMainHost). The window is the
// host and wires the controllers to each other through it; a test hands a controller a host of its
// own and the parts it needs, without the window.

#include "project/u_projectquestions.h"
#include "settings/u_settings_core.h"
#include "store/u_datafolder.h"

#include <QString>
#include <functional>

class QWidget;
class TfrmContainer;
class TProjectSessions;
class tProjectSession;
class TViewRegistry;
class tEventLogs;
class tProjectRecord;
enum class tOpenResult;
enum class tGoOfflineResult;
enum class tUploadMode;
enum class tUploadResult;

// The program-wide values of this run and the selection: the project shown (by name; its place in
// the list is looked up at each use), its page and the page's tree level.
struct tMainState
{
    tDataFolders Folders;
    bool BetaFlag = false;
    int MinPasswordLength = 8;

    QString vSelectedContainer;
    int vSelectedMenu = -1;
    int vSelectedMenuLevel = -1;
    // The position of the selected project's node among all nodes of the tree.
    int vSelectedGlobalIndex = -1;
    // Apply and cancel of the view shown; the view fills them when it is shown.
    std::function<void()> cv_apply;
    std::function<void()> cv_cancel;

    void ResetSelection()
    {
        vSelectedContainer.clear();
        vSelectedMenu = -1;
        vSelectedMenuLevel = -1;
        vSelectedGlobalIndex = -1;
    }
};

struct tMainContext
{
    TfrmContainer& Store;
    TProjectSessions& Sessions;
    tEventLogs& Events;
    tMainState& State;

    // The selected project's place in the store's list now; -1 when none is selected or it left.
    int SelectedIdx() const;
    // Whether _idx is a place in the store's list.
    bool Valid(int _idx) const;
    // The name of the project at _idx; empty for a place outside the list.
    QString NameAt(int _idx) const;
};

// The window's services to its controllers. The defaults do nothing (a test's host overrides
// what its controller asks for); the window overrides them all.
class tMainHost
{
public:
    virtual ~tMainHost() = default;

    // ---- seams: the store, the open-project dialog and the settings of an open project
    virtual bool GetUserAndPW(const QString& _name, QString& _user, QString& _password);
    virtual tOpenResult OpenContainer(const QString& _name, const QString& _password, const QString& _user);
    virtual bool ProjectHasUnsavedChanges(int _idx) const;
    virtual bool SaveProjectChanges(int _idx);
    virtual bool StartsWithQuickSetup(int _idx) const;
    virtual QString ProjectUser(int _idx) const;
    virtual bool PageInputValid(int _menuidx) const;
    virtual bool CheckFirmwareAfterConnect(int _idx);
    virtual tDifferChoice AskDifferChoice(tProjectSession& _session, const QStringList& _areas,
                                          const QList<tDifferChoice>& _allowed);

    // ---- the content area
    virtual void ShowContainerOnPanel(int _idx, int _level, int _menuidx);
    // The page of the selected project shown again with the settings as they are now.
    virtual void ShowCurrentPageAgain() {}
    // No project shown: selection reset, description cleared, view detached, the hint shown.
    virtual void ClearContent() {}
    virtual QWidget* HostedView() const { return nullptr; }
    virtual bool HostedPageReady(int _idx, bool _check = true);
    // The configuration views (made on first use); null in a host without them.
    virtual TViewRegistry* Views() { return nullptr; }
    // Page _menuidx of the selected project in the content area (ShowContainerOnPanel without the
    // selection).
    virtual void ShowPage(int) {}
    // The view of class _view in display mode _mode, or the placeholder with the page's caption
    // while that view is not built.
    virtual void ShowPageOf(const QString&, int, const char*) {}
    virtual void DetachView() {}
    virtual void ShowEmptyHints() {}
    virtual void ShowDescription() {}
    // The texts of the tree, the hints and the description anew.
    virtual void UpdateStrings() {}

    // ---- the window as a whole
    virtual void ControlForm(bool _enable);
    virtual void StatusUpdateContainerButtonBar() {}
    // Brings the window to the front after a dialogue with the device.
    virtual void RaiseWindow() {}
    // The window is enabled (no operation holds it).
    virtual bool WindowEnabled() const { return true; }
    virtual void CloseWindow() {}
    virtual QWidget* Widget() { return nullptr; }

    // ---- across controllers
    virtual tGoOfflineResult DisConnectFromDevice(int _idx);
    virtual tUploadResult RunUpload(int _idx, bool _askFlash, tUploadMode _mode);
    virtual void ShowFlashResult(const QString& _name, const tProjectSession& _session);
    virtual void ReloadContainers() {}
    // Selects and shows the page named by TempSets.SetMenuByText of project _idx.
    virtual void ChangeMenuByText(int) {}
    // The change report of the views (TChangesController::CallBackSettingsChanged).
    virtual void CallBackSettingsChanged(int _idx, tActionChanges _action, const QString& _text);
    virtual void CallBackDeviceMessage(const QString& _device, const QString& _text);
    // The silent update check at start, once (the status timer's first tick).
    virtual void RunStartupUpdateCheck() {}
    // The firmware window is about to use the device (TUpdatesController::UpdateDevice): whether a
    // diagnostic page is asking its device now.
    virtual bool DiagnosticRefreshRunning() const { return false; }
};
