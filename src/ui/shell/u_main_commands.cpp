// TfrmMain: the wiring. Each menu, toolbar and pop-up entry hands its command to the controller
// whose job it is, and the host's services the controllers ask of each other are passed on.
#include "dialogs/u_dlg_onoffline_differ.h"
#include "project/u_container_record.h"
#include "settings/u_compare.h"
#include "shell/u_changescontroller.h"
#include "shell/u_enablingcontroller.h"
#include "shell/u_eventlogpanel.h"
#include "shell/u_filescontroller.h"
#include "shell/u_main.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_projectsessions.h"
#include "shell/u_transfercontroller.h"
#include "shell/u_treecontroller.h"
#include "shell/u_updatescontroller.h"
#include "shell/u_wizardcontroller.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

// ---- the entries -------------------------------------------------------------------------------

void TfrmMain::NewContainer()
{
    // The tree entries pass no index or name, so the tree controller works out the container it
    // acts on by itself.
    m_tree->NewContainer();
}

void TfrmMain::mITContainer_OpenClick()
{
    m_tree->OpenFromDialog();
}

void TfrmMain::mITContainer_CloseClick()
{
    m_tree->CloseSelected();
}

void TfrmMain::tbtnDeleteContainerClick()
{
    m_tree->DeleteSelected();
}

void TfrmMain::mItm_DuplicateClick()
{
    m_tree->DuplicateSelected();
}

void TfrmMain::mITContainer_ExpandClick()
{
    m_tree->ExpandCurrent();
}

void TfrmMain::mITContainer_CollapseClick()
{
    m_tree->CollapseCurrent();
}

// The export and import entries go to the files controller, not the tree, even though they sit in
// the same Container menu.
void TfrmMain::mITContainer_ExportClick()
{
    m_files->ExportProject();
}

void TfrmMain::mItm_Export_ConfigfileClick()
{
    m_files->ExportConfig();
}

void TfrmMain::mITContainer_ImportClick()
{
    m_files->ImportProject();
}

void TfrmMain::mITContainer_Import_ConfigClick()
{
    m_files->ImportConfig();
}

void TfrmMain::tbtnSaveDeviceSettingsClick()
{
    m_changes->SaveSelected();
}

void TfrmMain::tbtnDeleteDeviceSettingsClick()
{
    m_changes->DiscardSelected();
}

void TfrmMain::tbtnDeleteLastDeviceSettingsClick()
{
    // With no handler set, the click does nothing, so the button can be wired before anything sets
    // cv_cancel.
    if (cv_cancel)
        cv_cancel();
}

void TfrmMain::tbtnConnectClick()
{
    m_online->ConnectSelected();
}

void TfrmMain::tbtnDisConnectClick()
{
    m_online->DisconnectSelected();
}

void TfrmMain::mITExtras_DriverInstallClick()
{
    m_online->InstallUSBDriver();
}

void TfrmMain::tbtnUploadClick()
{
    m_transfers->UploadSelected();
}

void TfrmMain::tbtnDownloadClick()
{
    m_transfers->DownloadSelected();
}

void TfrmMain::mITDevice_RebootClick()
{
    m_transfers->RebootSelected();
}

void TfrmMain::mITDevice_FactoryResetClick()
{
    m_transfers->FactoryResetSelected();
}

void TfrmMain::mITDevice_FirmwareUpdateClick()
{
    m_updates->UpdateSelected();
}

void TfrmMain::mITHelp_CheckUpdatesClick()
{
    m_updates->CheckUpdatesClick();
}

void TfrmMain::mITProgramCloseClick()
{
    // Qt's close() sends a close event, so the window's own close handling runs just as it does
    // for the title bar's button.
    close();
}

void TfrmMain::btnPnlBottomPullDownUpClick()
{
    // The bottom panel handles its pull-down button itself; the window only forwards the click to
    // it.
    pnlBottom->btnPnlBottomPullDownUpClick();
}

void TfrmMain::tbtnMenuContainerClick()
{
    // If the action is not found, findChild gives null and widgetForAction then gives no widget,
    // which leads to the cursor fallback below.
    QWidget* anchor = tbMain->widgetForAction(findChild<QAction*>(QStringLiteral("tbtnMenuContainer")));
    // The menu opens 30 pixels below the button's top-left corner. For example, a button at global
    // (200, 40) opens it at (200, 70); without a button, it opens at the cursor.
    const QPoint at = anchor ? anchor->mapToGlobal(QPoint(0, 30)) : QCursor::pos();
    pmContainer->popup(at);
}

// ---- the host's services across the controllers ------------------------------------------------

void TfrmMain::StatusUpdateContainerButtonBar()
{
    // Controllers ask each other through these host methods, which pass arguments and results on
    // unchanged.
    m_enabling->StatusUpdateContainerButtonBar();
}

void TfrmMain::CallBackSettingsChanged(int _idx, tActionChanges _action, const QString& _text)
{
    m_changes->CallBackSettingsChanged(_idx, _action, _text);
}

tGoOfflineResult TfrmMain::DisConnectFromDevice(int _idx)
{
    return m_online->DisConnectFromDevice(_idx);
}

tUploadResult TfrmMain::RunUpload(int _idx, bool _askFlash, tUploadMode _mode)
{
    // _askFlash and _mode reach the transfer controller as given, and its result comes back as it
    // is.
    return m_transfers->RunUpload(_idx, _askFlash, _mode);
}

void TfrmMain::ShowFlashResult(const QString& _name, const tProjectSession& _session)
{
    m_online->ShowFlashResult(_name, _session);
}

void TfrmMain::ReloadContainers()
{
    m_tree->ReloadContainers();
}

void TfrmMain::ChangeMenuByText(int _idx)
{
    m_tree->ChangeMenuByText(_idx);
}

void TfrmMain::RunStartupUpdateCheck()
{
    m_updates->RunStartupUpdateCheck();
}

bool TfrmMain::CheckFirmwareAfterConnect(int _idx)
{
    return m_updates->CheckFirmwareAfterConnect(_idx);
}

bool TfrmMain::SaveProjectChanges(int _idx)
{
    return m_changes->SaveProjectChanges(_idx);
}

void TfrmMain::RaiseWindow()
{
    // The window is raised first, then activated, so that it is on top when it takes the keyboard
    // focus.
    raise();
    activateWindow();
}

tDifferChoice TfrmMain::AskDifferChoice(tProjectSession& _session, const QStringList& _areas,
                                        const QList<tDifferChoice>& _allowed)
{
    // The window is the dialog's parent, so the dialog opens over it.
    return TfrmDLGDifferSettings::Ask(this, _session, _areas, _allowed);
}

tProjectSession* TfrmMain::Session(const QString& _name) const
{
    // The result is null when no session has that name, so callers test it before using it.
    return m_sessions->Find(_name);
}
