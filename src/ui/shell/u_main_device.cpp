// TfrmMain: upload, download and the maintenance commands (reboot, factory reset, write to flash)
// through the project's session. The session connects when needed and does the device work; the
// confirmations before and the messages after are told to the user here.
#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "shell/u_main.h"
#include "shell/u_main_messages.h"
#include "shell/u_main_questions.h"
#include "shell/u_projectsessions.h"
#include "store/u_container.h"

namespace {

// An upload or download that failed while reading the device or saving the project is told with
// the go-online message of the same failure.
template <class tResult> tGoOnlineResult ReadingFailure(tResult _result)
{
    switch (_result) {
    case tResult::SaveFailed:
        return tGoOnlineResult::SaveFailed;
    case tResult::ReadConfigFailed:
        return tGoOnlineResult::ReadConfigFailed;
    case tResult::ReadInfoFailed:
        return tGoOnlineResult::ReadInfoFailed;
    default:
        return tGoOnlineResult::ParseConfigFailed;
    }
}
using namespace kxmain;

QString RebootFailedText()
{
    //% "The Reboot Command was not accomplished by the Device. See the Event Logging for more Details."
    return qtTrId("frmMain.IDS_211");
}

// The session refused an operation the project's user has no right to.
void ShowNotAllowed()
{
    //% "Your User is not allowed to do this in this Project. Nothing was sent to the Device and nothing
    // was saved."
    ShowError(qtTrId("frmMain.IDS_600"));
}

} // namespace

void TfrmMain::ShowLoginFailed(const tProjectSession& _session)
{
    // A failed login is told as going online tells it.
    ShowGoOnlineResult(GoOnlineResultFromLogin(_session.Report().Login), _session);
}

tProjectSession* TfrmMain::SessionForOperation(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return nullptr;
    const QString name = m_store->Container.at(_idx)->Name;
    tProjectSession* session = m_sessions->Find(name);
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_sessions->Questions(name)))
        questions->Reset();
    return session;
}

void TfrmMain::ShowCurrentPageAgain()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (idx < 0 || vSelectedMenu < 0)
        return;
    // A redraw: the page shown does not repeat what it does on being entered.
    m_showingAgain = true;
    ShowContainerOnPanel(idx, vSelectedMenuLevel, vSelectedMenu);
    m_showingAgain = false;
}

// ---- upload ------------------------------------------------------------------------------------

void TfrmMain::tbtnUploadClick()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (vSelectedContainer.isEmpty() || idx < 0)
        return;
    // The upload saves the project first: the page shown goes only as its checks pass.
    if (!HostedPageReady(idx))
        return;
    //% "Do you really want to Upload the Project Settings into your Device? (This will overwrite your
    // Device Settings!)"
    if (!Confirm(qtTrId("frmMain.IDS_204")))
        return;
    WithConnection(idx, [this, idx] {
        switch (UploadToDevice(idx)) {
        case tUploadResult::Done:
        case tUploadResult::Partial:
            // The flash question came from the session; here only what "write" gave.
            ShowFlashResult(vSelectedContainer, *Session(vSelectedContainer));
            break;
        case tUploadResult::NothingToSend:
        case tUploadResult::NothingPartial:
            //% "No Upload necessary. Your Project Settings are equal to your Online Device Settings."
            ShowInfo(qtTrId("frmMain.IDS_208"));
            break;
        default:
            // Told by UploadToDevice.
            break;
        }
    });
}

tUploadResult TfrmMain::UploadToDevice(int _idx, bool _askFlash)
{
    return RunUpload(_idx, _askFlash, tUploadMode::Project);
}

tUploadResult TfrmMain::RunUpload(int _idx, bool _askFlash, tUploadMode _mode)
{
    tProjectSession* session = SessionForOperation(_idx);
    if (!session)
        return tUploadResult::NoProject;
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_sessions->Questions(session->Name())))
        questions->SkipFlashAfterUpload = !_askFlash;
    ControlForm(false);
    const tUploadResult result = session->Upload(_mode);
    const tSessionReport& report = session->Report();
    switch (result) {
    case tUploadResult::Done:
    case tUploadResult::Partial:
    case tUploadResult::NothingToSend:
    case tUploadResult::NothingPartial:
    case tUploadResult::NoProject:
    case tUploadResult::Busy:
        break;
    case tUploadResult::Failed:
        if (report.FailedCommand.isEmpty() && report.DeviceReply.isEmpty()) {
            ShowGoOnlineResult(tGoOnlineResult::UploadCancelled, *session);
            break;
        }
        // The same message as a failed upload after going online: the command and the reply.
        ShowGoOnlineResult(tGoOnlineResult::UploadFailed, *session);
        break;
    case tUploadResult::Cancelled:
        ShowGoOnlineResult(tGoOnlineResult::UploadCancelled, *session);
        break;
    case tUploadResult::SaveFailed:
    case tUploadResult::ReadConfigFailed:
    case tUploadResult::ReadInfoFailed:
    case tUploadResult::ParseConfigFailed:
        ShowGoOnlineResult(ReadingFailure(result), *session);
        break;
    case tUploadResult::ConfigDamaged:
        ShowGoOnlineResult(tGoOnlineResult::ConfigDamaged, *session);
        break;
    case tUploadResult::LoginFailed:
        ShowLoginFailed(*session);
        break;
    case tUploadResult::NotAllowed:
        ShowNotAllowed();
        break;
    case tUploadResult::OnlineOnly:
        //% "Your Session is only Online: the Settings shown are those of the Device, not your Project
        // Settings. Nothing was uploaded and your Project was not saved. Go Offline to get your Project
        // Settings back, then upload them."
        ShowError(qtTrId("frmMain.IDS_601"));
        break;
    }
    ShowCurrentPageAgain();
    ControlForm(true);
    StatusUpdateContainerButtonBar();
    return result;
}

// ---- download ----------------------------------------------------------------------------------

void TfrmMain::tbtnDownloadClick()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (vSelectedContainer.isEmpty() || idx < 0)
        return;
    //% "Do you really want to Download the Device Settings into your Project? (This will overwrite your
    // Project Settings!)"
    if (!Confirm(qtTrId("frmMain.IDS_200")))
        return;
    WithConnection(idx, [this, idx] {
        switch (DownloadFromDevice(idx, false, true, false)) {
        case tDownloadResult::NotSaved:
            //% "Your Device Settings has been successfully downloaded and NOT saved."
            ShowInfo(qtTrId("frmMain.IDS_201"));
            break;
        case tDownloadResult::Saved:
            //% "Your Device Settings has been successfully downloaded and saved."
            ShowInfo(qtTrId("frmMain.IDS_202"));
            break;
        case tDownloadResult::NoDifference:
            //% "No Download necessary. Your Project Settings are equal to your Online Device Settings."
            ShowInfo(qtTrId("frmMain.IDS_203"));
            break;
        default:
            // Told by DownloadFromDevice.
            break;
        }
    });
}

tDownloadResult TfrmMain::DownloadFromDevice(int _idx, bool _silent, bool _diag, bool _online_setup)
{
    tProjectSession* session = SessionForOperation(_idx);
    if (!session)
        return tDownloadResult::NoProject;
    ControlForm(false);
    tDownloadFlags flags;
    flags.Silent = _silent;
    flags.Diag = _diag;
    flags.OnlineSetup = _online_setup;
    const tDownloadResult result = session->Download(flags);
    switch (result) {
    case tDownloadResult::NoDifference:
    case tDownloadResult::NotSaved:
    case tDownloadResult::Saved:
    case tDownloadResult::NoProject:
    case tDownloadResult::Busy:
        break;
    case tDownloadResult::SaveFailed:
    case tDownloadResult::ReadConfigFailed:
    case tDownloadResult::ReadInfoFailed:
    case tDownloadResult::ParseConfigFailed:
        ShowGoOnlineResult(ReadingFailure(result), *session);
        break;
    case tDownloadResult::LoginFailed:
        ShowLoginFailed(*session);
        break;
    case tDownloadResult::NotAllowed:
        ShowNotAllowed();
        break;
    }
    // The page shows the device's settings now held by the project.
    ShowCurrentPageAgain();
    ControlForm(true);
    StatusUpdateContainerButtonBar();
    return result;
}

// ---- maintenance -------------------------------------------------------------------------------

void TfrmMain::mITDevice_RebootClick()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (vSelectedContainer.isEmpty() || idx < 0)
        return;
    //% "Do you really want to Reboot your Device?"
    if (Confirm(qtTrId("frmMain.IDS_209")))
        RebootDevice(idx);
}

tMaintenanceResult TfrmMain::RebootDevice(int _idx)
{
    //% "The Device is rebooting now! You are getting disconnected now..."
    const tMaintenanceTexts texts{qtTrId("frmMain.IDS_210"), RebootFailedText(), QString()};
    tMaintenanceResult result = tMaintenanceResult::LoginFailed;
    WithConnection(_idx, [&] {
        result = RunMaintenance(
            _idx,
            [this](tProjectSession& _s) {
                // The session offers the flash for unsaved online changes before the device goes down.
                const tMaintenanceResult r = _s.Reboot();
                ShowFlashResult(_s.Name(), _s);
                return r;
            },
            texts, true);
    });
    return result;
}

tMaintenanceResult TfrmMain::RunMaintenance(int _idx,
                                            const std::function<tMaintenanceResult(tProjectSession&)>& _op,
                                            const tMaintenanceTexts& _texts, bool _offlineAfterDone)
{
    tProjectSession* session = SessionForOperation(_idx);
    if (!session)
        return tMaintenanceResult::NoProject;
    ControlForm(false);
    const tMaintenanceResult result = _op(*session);
    switch (result) {
    case tMaintenanceResult::Done:
        ShowInfo(_texts.Done);
        break;
    case tMaintenanceResult::Failed:
        ShowError(_texts.Failed);
        break;
    case tMaintenanceResult::RebootFailed:
        ShowError(RebootFailedText());
        break;
    case tMaintenanceResult::NotConnected:
        if (!_texts.NotConnected.isEmpty())
            ShowError(_texts.NotConnected);
        break;
    case tMaintenanceResult::LoginFailed:
        ShowLoginFailed(*session);
        break;
    case tMaintenanceResult::NotAllowed:
        ShowNotAllowed();
        break;
    case tMaintenanceResult::PasswordCancelled:
    case tMaintenanceResult::NoProject:
    case tMaintenanceResult::Busy:
        break;
    }
    ControlForm(true);
    StatusUpdateContainerButtonBar();
    // Gone offline with the device: a session that was online only gets the project back from its
    // files, as going offline does.
    if (_offlineAfterDone && result == tMaintenanceResult::Done)
        DisConnectFromDevice(_idx);
    return result;
}

void TfrmMain::mITDevice_FactoryResetClick()
{
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (vSelectedContainer.isEmpty() || idx < 0)
        return;
    //% "Do you really want to Reset your Device to the Factory Settings? (This will overwrite your Device
    // Settings!)"
    if (Confirm(qtTrId("frmMain.IDS_212")))
        FactoryResetDevice(idx);
}

tMaintenanceResult TfrmMain::FactoryResetDevice(int _idx)
{
    const tMaintenanceTexts texts{
        //% "The Factory reset Command was successfuly accomplished. The Device is rebooting now! You are
        // getting disconnected now..."
        qtTrId("frmMain.IDS_214"),
        //% "The Factory reset Command was not accomplished by the Device. See the Event Logging for more
        // Details."
        qtTrId("frmMain.IDS_213"), QString()};
    const auto reset = [&] {
        return RunMaintenance(
            _idx, [](tProjectSession& _s) { return _s.FactoryReset(); }, texts, true);
    };
    if (_idx < 0 || _idx >= m_store->Container.size())
        return tMaintenanceResult::NoProject;
    const tSetSystem& sys = m_store->Container.at(_idx)->Settings.System;
    tMaintenanceResult result = tMaintenanceResult::LoginFailed;
    if (sys.LiveSettings.user == QLatin1String("factoryreset")) {
        // The reset account logs in as any login does (it is offered no firmware).
        WithConnection(_idx, [&] { result = reset(); });
        return result;
    }
    // Another user: the session logs in as the project's "factoryreset" account; the interface is
    // chosen first, except for USB, which needs no choice.
    if (sys.LocalSettings.ConnectSets.IF2Connect.value.compare(QLatin1String("USB"), Qt::CaseInsensitive) !=
            0 &&
        !frmDLGConnect->SelectConnect(m_store->Container.at(_idx)->Name, TCB_settings_changed()))
        return tMaintenanceResult::PasswordCancelled;
    return reset();
}

tMaintenanceResult TfrmMain::WriteToFlash(int _idx)
{
    //% "The Device is not connected. Please go online first."
    const tMaintenanceTexts texts{qtTrId("frmMain.IDS_114"), qtTrId("frmMain.IDS_132"),
                                  qtTrId("frmMain.IDS_215")};
    return RunMaintenance(
        _idx, [](tProjectSession& _s) { return _s.WriteFlash(); }, texts, false);
}
