// TfrmMain: the firmware update of a device (Device › Firmware update and the offer after a
// login) and the program's own update check (at start and from Help › Check for Updates).
#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_download.h"
#include "dialogs/u_dlg_firmware.h"
#include "dialogs/u_dlg_new_version.h"
#include "dialogs/u_dlg_progress.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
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

tUpdateServerConfig TfrmMain::UpdateServerSettings() const
{
    return UpdateServerConfig(m_store->PrgSettings);
}

QString TfrmMain::LocalAddressTowardDevice(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return QString();
    const QString iface =
        m_store->Container.at(_idx)->Settings.System.LocalSettings.ConnectSets.IF2Connect.value;
    frmDLGConnect->vProject = m_store->Container.at(_idx)->Name;
    frmDLGConnect->LoadNetworkIF();
    if (frmDLGConnect->CheckNW_IFonSelDevice(iface) != TfrmDLGConnect::ifReachable ||
        frmDLGConnect->vSelectAdapter < 0)
        return QString();
    return frmDLGConnect->vNetworkInterfaceList.at(frmDLGConnect->vSelectAdapter).AddrIP;
}

// ---- the firmware update ---------------------------------------------------------------------

bool TfrmMain::UpdateDevice(int _idx, bool* _rebooted)
{
    if (_rebooted)
        *_rebooted = false;
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    tProjectSession* session = m_sessions->Find(m_store->Container.at(_idx)->Name);
    if (!session)
        return false;
    TFrm_fw_update dlg(m_store, this);
    dlg.UpdatesFolder = Folders.Updates;
    dlg.ServerConfig = UpdateServerSettings();
    dlg.BetaFlag = BetaFlag;
    dlg.FWUpdateMethod = m_store->PrgSettings.FWUpdateMethod;
    // A refresh of a diagnostic page shares the connection: no update while one runs.
    dlg.DiagnosticBusy = [this] {
        return DiagnosticRefreshRunning() || (DiagnosticBusy && DiagnosticBusy());
    };
    dlg.LocalAddress = [this](const QString& _project) {
        return LocalAddressTowardDevice(m_store->GetContainerIdxByName(_project));
    };
    if (PrepareFirmwareWindow)
        PrepareFirmwareWindow(dlg);
    const bool ok = dlg.UpdateDevice(session);
    if (_rebooted)
        *_rebooted = dlg.Rebooted;
    return ok;
}

void TfrmMain::mITDevice_FirmwareUpdateClick()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (vSelectedContainer.isEmpty() || idx < 0)
        return;
    raise();
    bool rebooted = false;
    UpdateDevice(idx, &rebooted);
    // The device went down with its new firmware.
    if (rebooted)
        DisConnectFromDevice(idx);
    StatusUpdateContainerButtonBar();
}

bool TfrmMain::CheckFirmwareAfterConnect(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    const tProjectRecord& c = *m_store->Container.at(_idx);
    // The reset account only resets.
    if (c.Settings.System.LocalSettings.ConnectSets.User2Connect.value == QLatin1String("factoryreset"))
        return false;
    tProjectSession* session = m_sessions->Find(c.Name);
    if (!session)
        return false;
    const QString deviceVersion = session->ConnectedDeviceVersion();
    tUpdateServerClient client(UpdateServerSettings(), Folders.Updates);
    tUpdateOffer offer;
    if (!client.CheckFirmwareVersionOnlineAndLocal(deviceVersion, offer))
        return false;
    if (frmProgress)
        frmProgress->hide();
    //% "Your Device has an old Firmware version. Would you like to upgrade?"
    const QString text = qtTrId("frmMain.IDS_301") + kCrLf +
                         //% "New Version: "
                         qtTrId("frmMain.IDS_302") + GetLocalFirmwareVersion(Folders.Updates) + kCrLf +
                         //% "Device Version: "
                         qtTrId("frmMain.IDS_303") + deviceVersion.toHtmlEscaped() + kCrLf +
                         ChangelogLink(offer);
    if (!Tfrm_dlg_new_version::MessageBox(text, this))
        return false;
    bool rebooted = false;
    // The update took the device over when it went through to the reboot; the caller then leaves.
    return UpdateDevice(_idx, &rebooted) && rebooted;
}

// ---- the program's update check --------------------------------------------------------------

bool TfrmMain::CheckForSWUpdates(bool _beta, bool _silent, tUpdateQueryResult* _result)
{
    const tUpdateServerConfig config = UpdateServerSettings();
    tUpdateServerClient client(config, Folders.Updates);

    // A newer firmware is fetched quietly, so it is at hand for the next device update; its own
    // window keeps it apart from the program's download, and it goes when the download has ended.
    tUpdateOffer firmware;
    tFirmwareQuery query;
    query.Beta = BetaFlag;
    if (client.GetRemoteDeviceFirmwareVersion(query, firmware) == tUpdateQueryResult::NewerAvailable) {
        auto* quiet = new TFrm_Download(config, this);
        connect(quiet, &TFrm_Download::Ended, quiet, [this, quiet](tFileDownloadResult _r) {
            if (_r != tFileDownloadResult::Finished && _r != tFileDownloadResult::Cancelled)
                //% "The newer Firmware could not be downloaded: "
                CallBackDeviceMessage(QString(), qtTrId("frmMain.IDS_304") + TFrm_Download::ResultText(_r));
            quiet->deleteLater();
        });
        quiet->Download(FirmwareDownloadRequest(firmware, Folders.Updates), true);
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
    if (!Tfrm_dlg_new_version::MessageBox(text, this))
        return true;

    // An installer is a program to run: only one the server's checksum vouches for is offered.
    if (ChecksumAlgorithm(offer.Checksum) < 0) {
        //% "The Update server gave no checksum to verify the Program with. The Program was not downloaded."
        ShowError(qtTrId("frmMain.IDS_306"));
        return true;
    }
    TFrm_Download download(config, this);
    download.Download(InstallerDownloadRequest(offer, Folders.Updates), false);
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
            close();
    } else {
        //% "For later Installation, you'll find the Software here: "
        ShowInfo(qtTrId("frmMain.IDS_308") + QDir::toNativeSeparators(file));
    }
    return true;
}

void TfrmMain::mITHelp_CheckUpdatesClick()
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

void TfrmMain::RunStartupUpdateCheck()
{
    if (!CheckSWUpdate)
        return;
    CheckSWUpdate = false;
    CheckForSWUpdates(false, true);
}
