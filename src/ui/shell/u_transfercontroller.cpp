#include "shell/u_transfercontroller.h"

#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "settings/u_change_areas.h"
#include "shell/u_main_messages.h"
#include "shell/u_main_questions.h"
#include "shell/u_onlinecontroller.h"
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

TTransferController::TTransferController(const tMainContext& _ctx, tMainHost& _host,
                                         TOnlineController& _online, QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host), m_online(_online)
{}

void TTransferController::GiveWindowBack()
{
    m_host.ShowCurrentPageAgain();
    m_host.ControlForm(true);
    m_host.StatusUpdateContainerButtonBar();
}

// ---- upload ------------------------------------------------------------------------------------

void TTransferController::UploadSelected()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    // The upload saves the project first: the page shown goes only as its checks pass.
    if (!m_host.HostedPageReady(idx))
        return;
    //% "Do you really want to Upload the Project Settings into your Device? (This will overwrite your
    // Device Settings!)"
    if (!Confirm(qtTrId("frmMain.IDS_204")))
        return;
    m_online.WithConnection(idx, [this, idx] {
        switch (UploadToDevice(idx)) {
        case tUploadResult::Done:
        case tUploadResult::Partial:
            // The flash question came from the session; here only what "write" gave.
            m_online.ShowFlashResult(m_ctx.State.vSelectedContainer,
                                     *m_ctx.Sessions.Find(m_ctx.State.vSelectedContainer));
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

tUploadResult TTransferController::UploadToDevice(int _idx, bool _askFlash)
{
    return RunUpload(_idx, _askFlash, tUploadMode::Project);
}

tUploadResult TTransferController::RunUpload(int _idx, bool _askFlash, tUploadMode _mode)
{
    tProjectSession* session = m_online.SessionForOperation(_idx);
    if (!session)
        return tUploadResult::NoProject;
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_ctx.Sessions.Questions(session->Name())))
        questions->SkipFlashAfterUpload = !_askFlash;
    m_host.ControlForm(false);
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
            m_online.ShowGoOnlineResult(tGoOnlineResult::UploadCancelled, *session);
            break;
        }
        // The same message as a failed upload after going online: the command and the reply.
        m_online.ShowGoOnlineResult(tGoOnlineResult::UploadFailed, *session);
        break;
    case tUploadResult::Cancelled:
        m_online.ShowGoOnlineResult(tGoOnlineResult::UploadCancelled, *session);
        break;
    case tUploadResult::SaveFailed:
    case tUploadResult::ReadConfigFailed:
    case tUploadResult::ReadInfoFailed:
    case tUploadResult::ParseConfigFailed:
        m_online.ShowGoOnlineResult(ReadingFailure(result), *session);
        break;
    case tUploadResult::ConfigDamaged:
        m_online.ShowGoOnlineResult(tGoOnlineResult::ConfigDamaged, *session);
        break;
    case tUploadResult::LoginFailed:
        m_online.ShowLoginFailed(*session);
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
    GiveWindowBack();
    return result;
}

// ---- download ----------------------------------------------------------------------------------

void TTransferController::DownloadSelected()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    //% "Do you really want to Download the Device Settings into your Project? (This will overwrite your
    // Project Settings!)"
    if (!Confirm(qtTrId("frmMain.IDS_200")))
        return;
    m_online.WithConnection(idx, [this, idx] {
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

tDownloadResult TTransferController::DownloadFromDevice(int _idx, bool _silent, bool _diag,
                                                        bool _online_setup)
{
    tProjectSession* session = m_online.SessionForOperation(_idx);
    if (!session)
        return tDownloadResult::NoProject;
    m_host.ControlForm(false);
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
        m_online.ShowGoOnlineResult(ReadingFailure(result), *session);
        break;
    case tDownloadResult::LoginFailed:
        m_online.ShowLoginFailed(*session);
        break;
    case tDownloadResult::NotAllowed:
        ShowNotAllowed();
        break;
    }
    // The page shows the device's settings now held by the project.
    GiveWindowBack();
    return result;
}

// ---- maintenance -------------------------------------------------------------------------------

void TTransferController::RebootSelected()
{
    //% "Do you really want to Reboot your Device?"
    ConfirmForSelected(qtTrId("frmMain.IDS_209"), &TTransferController::RebootDevice);
}

void TTransferController::ConfirmForSelected(const QString& _question,
                                             tMaintenanceResult (TTransferController::*_op)(int))
{
    const int idx = m_ctx.SelectedIdx();
    if (idx >= 0 && Confirm(_question))
        (this->*_op)(idx);
}

tMaintenanceResult TTransferController::RebootDevice(int _idx)
{
    //% "The Device is rebooting now! You are getting disconnected now..."
    const tMaintenanceTexts texts{qtTrId("frmMain.IDS_210"), RebootFailedText(), QString()};
    tMaintenanceResult result = tMaintenanceResult::LoginFailed;
    m_online.WithConnection(_idx, [&] {
        result = RunMaintenance(
            _idx,
            [this](tProjectSession& _s) {
                // The session offers the flash for unsaved online changes before the device goes down.
                const tMaintenanceResult r = _s.Reboot();
                m_online.ShowFlashResult(_s.Name(), _s);
                return r;
            },
            texts, true);
    });
    return result;
}

tMaintenanceResult
TTransferController::RunMaintenance(int _idx, const std::function<tMaintenanceResult(tProjectSession&)>& _op,
                                    const tMaintenanceTexts& _texts, bool _offlineAfterDone)
{
    tProjectSession* session = m_online.SessionForOperation(_idx);
    if (!session)
        return tMaintenanceResult::NoProject;
    m_host.ControlForm(false);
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
        m_online.ShowLoginFailed(*session);
        break;
    case tMaintenanceResult::NotAllowed:
        ShowNotAllowed();
        break;
    case tMaintenanceResult::PasswordCancelled:
    case tMaintenanceResult::NoProject:
    case tMaintenanceResult::Busy:
        break;
    }
    m_host.ControlForm(true);
    m_host.StatusUpdateContainerButtonBar();
    // Gone offline with the device: a session that was online only gets the project back from its
    // files, as going offline does.
    if (_offlineAfterDone && result == tMaintenanceResult::Done)
        m_online.DisConnectFromDevice(_idx);
    return result;
}

void TTransferController::FactoryResetSelected()
{
    //% "Do you really want to Reset your Device to the Factory Settings? (This will overwrite your Device
    // Settings!)"
    ConfirmForSelected(qtTrId("frmMain.IDS_212"), &TTransferController::FactoryResetDevice);
}

tMaintenanceResult TTransferController::FactoryResetDevice(int _idx)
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
    if (!m_ctx.Valid(_idx))
        return tMaintenanceResult::NoProject;
    const tSetSystem& sys = m_ctx.Store.Container.at(_idx)->Settings.System;
    tMaintenanceResult result = tMaintenanceResult::LoginFailed;
    if (sys.LiveSettings.user == QLatin1String("factoryreset")) {
        // The reset account logs in as any login does (it is offered no firmware).
        m_online.WithConnection(_idx, [&] { result = reset(); });
        return result;
    }
    // Another user: the session logs in as the project's "factoryreset" account; the interface is
    // chosen first, except for USB, which needs no choice.
    if (sys.LocalSettings.ConnectSets.IF2Connect.value.compare(QLatin1String("USB"), Qt::CaseInsensitive) !=
            0 &&
        (!ConnectDialog ||
         !ConnectDialog->SelectConnect(m_ctx.Store.Container.at(_idx)->Name, TCB_settings_changed())))
        return tMaintenanceResult::PasswordCancelled;
    return reset();
}

tMaintenanceResult TTransferController::WriteToFlash(int _idx)
{
    //% "The Device is not connected. Please go online first."
    const tMaintenanceTexts texts{qtTrId("frmMain.IDS_114"), qtTrId("frmMain.IDS_132"),
                                  qtTrId("frmMain.IDS_215")};
    return RunMaintenance(
        _idx, [](tProjectSession& _s) { return _s.WriteFlash(); }, texts, false);
}
