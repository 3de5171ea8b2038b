#include "shell/u_updatescontroller.h"

#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_download.h"
#include "dialogs/u_dlg_firmware.h"
#include "dialogs/u_dlg_new_version.h"
#include "dialogs/u_dlg_progress.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_main_messages.h"
#include "shell/u_projectsessions.h"
#include "store/u_container.h"
#include "updates/u_download.h"
#include "updates/u_fwversion.h"
#include "updates/u_updateserver.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {
using namespace kxmain;

QString ChangelogLink(const tUpdateOffer& _offer)
{
    //% "See Changelog (follow this link)"
    return Tfrm_dlg_new_version::Link(_offer.ChangelogURL, qtTrId("frmMain.IDS_300"));
}

} // namespace

TUpdatesController::TUpdatesController(const tMainContext& _ctx, tMainHost& _host, QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host)
{}

tUpdateServerConfig TUpdatesController::UpdateServerSettings() const
{
    return UpdateServerConfig(m_ctx.Store.PrgSettings);
}

QString TUpdatesController::LocalAddressTowardDevice(int _idx)
{
    if (!ConnectDialog || !m_ctx.Valid(_idx))
        return QString();
    const QString iface =
        m_ctx.Store.Container.at(_idx)->Settings.System.LocalSettings.ConnectSets.IF2Connect.value;
    ConnectDialog->vProject = m_ctx.Store.Container.at(_idx)->Name;
    ConnectDialog->LoadNetworkIF();
    if (ConnectDialog->CheckNW_IFonSelDevice(iface) != TfrmDLGConnect::ifReachable ||
        ConnectDialog->vSelectAdapter < 0)
        return QString();
    return ConnectDialog->vNetworkInterfaceList.at(ConnectDialog->vSelectAdapter).AddrIP;
}

// ---- the firmware update ---------------------------------------------------------------------

bool TUpdatesController::UpdateDevice(int _idx, bool* _rebooted)
{
    if (_rebooted)
        *_rebooted = false;
    if (!m_ctx.Valid(_idx))
        return false;
    tProjectSession* session = m_ctx.Sessions.Find(m_ctx.Store.Container.at(_idx)->Name);
    if (!session)
        return false;
    TFrm_fw_update dlg(&m_ctx.Store, m_host.Widget());
    dlg.UpdatesFolder = m_ctx.State.Folders.Updates;
    dlg.ServerConfig = UpdateServerSettings();
    dlg.BetaFlag = m_ctx.State.BetaFlag;
    dlg.FWUpdateMethod = m_ctx.Store.PrgSettings.FWUpdateMethod;
    // A refresh of a diagnostic page shares the connection: no update while one runs.
    dlg.DiagnosticBusy = [this] {
        return m_host.DiagnosticRefreshRunning() || (DiagnosticBusy && DiagnosticBusy());
    };
    dlg.LocalAddress = [this](const QString& _project) {
        return LocalAddressTowardDevice(m_ctx.Store.GetContainerIdxByName(_project));
    };
    if (PrepareFirmwareWindow)
        PrepareFirmwareWindow(dlg);
    const bool ok = dlg.UpdateDevice(session);
    if (_rebooted)
        *_rebooted = dlg.Rebooted;
    return ok;
}

void TUpdatesController::UpdateSelected()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    m_host.RaiseWindow();
    bool rebooted = false;
    UpdateDevice(idx, &rebooted);
    // The device went down with its new firmware.
    if (rebooted)
        m_host.DisConnectFromDevice(idx);
    m_host.StatusUpdateContainerButtonBar();
}

bool TUpdatesController::CheckFirmwareAfterConnect(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return false;
    const tProjectRecord& c = *m_ctx.Store.Container.at(_idx);
    // The reset account only resets.
    if (c.Settings.System.LocalSettings.ConnectSets.User2Connect.value == QLatin1String("factoryreset"))
        return false;
    tProjectSession* session = m_ctx.Sessions.Find(c.Name);
    if (!session)
        return false;
    const QString deviceVersion = session->ConnectedDeviceVersion();
    tUpdateServerClient client(UpdateServerSettings(), m_ctx.State.Folders.Updates);
    tUpdateOffer offer;
    if (!client.CheckFirmwareVersionOnlineAndLocal(deviceVersion, offer))
        return false;
    if (Progress)
        Progress->hide();
    //% "Your Device has an old Firmware version. Would you like to upgrade?"
    const QString text =
        qtTrId("frmMain.IDS_301") + kCrLf +
        //% "New Version: "
        qtTrId("frmMain.IDS_302") + GetLocalFirmwareVersion(m_ctx.State.Folders.Updates) + kCrLf +
        //% "Device Version: "
        qtTrId("frmMain.IDS_303") + deviceVersion.toHtmlEscaped() + kCrLf + ChangelogLink(offer);
    if (!Tfrm_dlg_new_version::MessageBox(text, m_host.Widget()))
        return false;
    bool rebooted = false;
    // The update took the device over when it went through to the reboot; the caller then leaves.
    return UpdateDevice(_idx, &rebooted) && rebooted;
}

// ---- the program's update check --------------------------------------------------------------

bool TUpdatesController::CheckForSWUpdates(bool _beta, bool _silent, tUpdateQueryResult* _result)
{
    const tUpdateServerConfig config = UpdateServerSettings();
    tUpdateServerClient client(config, m_ctx.State.Folders.Updates);

    // A newer firmware is fetched quietly, so it is at hand for the next device update; its own
    // window keeps it apart from the program's download, and it goes when the download has ended.
    tUpdateOffer firmware;
    tFirmwareQuery query;
    query.Beta = m_ctx.State.BetaFlag;
    if (client.GetRemoteDeviceFirmwareVersion(query, firmware) == tUpdateQueryResult::NewerAvailable) {
        auto* quiet = new TFrm_Download(config, m_host.Widget());
        connect(quiet, &TFrm_Download::Ended, quiet, [this, quiet](tFileDownloadResult _r) {
            if (_r != tFileDownloadResult::Finished && _r != tFileDownloadResult::Cancelled)
                //% "The newer Firmware could not be downloaded: "
                m_host.CallBackDeviceMessage(QString(),
                                             qtTrId("frmMain.IDS_304") + TFrm_Download::ResultText(_r));
            quiet->deleteLater();
        });
        quiet->Download(FirmwareDownloadRequest(firmware, m_ctx.State.Folders.Updates), true);
    }

    tUpdateOffer offer;
    const tUpdateQueryResult result = client.GetRemoteApplicationSoftwareVersion(_beta, offer);
    if (_result)
        *_result = result;
    TFrm_fw_update::ShowQueryMessage(result, offer, _silent);
    if (result != tUpdateQueryResult::NewerAvailable)
        return false;

    QString text;
    if (_beta)
        //% "***** BETA VERSION AVAILABLE *****"
        text = qtTrId("frmMain.IDS_305") + QStringLiteral("\n ") + TFrm_fw_update::NewVersionText(offer) +
               QStringLiteral("\n\n") + ChangelogLink(offer);
    else
        text = TFrm_fw_update::NewVersionText(offer) + QStringLiteral("\n") + ChangelogLink(offer);
    if (!Tfrm_dlg_new_version::MessageBox(text, m_host.Widget()))
        return true;

    // An installer is a program to run: only one the server's checksum vouches for is offered.
    if (ChecksumAlgorithm(offer.Checksum) < 0) {
        //% "The Update server gave no checksum to verify the Program with. The Program was not downloaded."
        ShowError(qtTrId("frmMain.IDS_306"));
        return true;
    }
    TFrm_Download download(config, m_host.Widget());
    download.Download(InstallerDownloadRequest(offer, m_ctx.State.Folders.Updates), false);
    const int ended = download.WaitForResult();
    if (ended == TFrm_Download::drFailed) {
        ShowError(TFrm_Download::ResultText(download.Result()));
        return true;
    }
    if (ended != TFrm_Download::drFinished)
        return true;
    const QString file = download.Target();
    //% "The Program is downloaded. Do you want to install it now? (Your current Application will be
    // closed!)"
    if (Confirm(qtTrId("frmMain.IDS_307"))) {
        const bool opened =
            OpenInstaller ? OpenInstaller(file) : QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        if (opened)
            m_host.CloseWindow();
    } else {
        //% "For later Installation, you'll find the Software here: "
        ShowInfo(qtTrId("frmMain.IDS_308") + QDir::toNativeSeparators(file));
    }
    return true;
}

void TUpdatesController::CheckUpdatesClick()
{
    // The stable answer first, then the beta channel's. A server that could not be asked, or
    // answered with an error, is told once: the beta query would only repeat it.
    tUpdateQueryResult stable = tUpdateQueryResult::NoResponse;
    if (CheckForSWUpdates(false, false, &stable))
        return;
    if (stable == tUpdateQueryResult::UpToDate || stable == tUpdateQueryResult::NewerThanAny ||
        stable == tUpdateQueryResult::Incomplete || stable == tUpdateQueryResult::QuietError)
        CheckForSWUpdates(true, false);
}

void TUpdatesController::RunStartupUpdateCheck()
{
    if (!CheckSWUpdate)
        return;
    CheckSWUpdate = false;
    CheckForSWUpdates(false, true);
}
