// TfrmMain: going online and offline through the project's session, the USB status timer, the
// activity bar and the USB driver hint. The session does the device work and asks its questions
// through TfrmMainQuestions; what comes out is told to the user here.
#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_onoffline_differ.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_main_messages.h"
#include "shell/u_main_questions.h"
#include "shell/u_projectsessions.h"
#include "store/u_container.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {
using namespace kxmain;

QString RebootHint()
{
    //% "Please reboot your Device to restore your previous settings!"
    return qtTrId("frmMain.IDS_110");
}

QString UploadCancelledText()
{
    //% "The Upload was canceled."
    return qtTrId("frmMain.IDS_111") +
           //% "The Data are inconsistent between Online and Offline."
           qtTrId("frmMain.IDS_112") + kCrLf + RebootHint();
}
} // namespace

// ---- going online ------------------------------------------------------------------------------

void TfrmMain::tbtnConnectClick()
{
    if (vSelectedContainer.isEmpty())
        return;
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (idx >= 0)
        ConnectAndGetOnline(idx);
    // The checkable button shows the connection, not the click (also after a Cancel).
    StatusUpdateContainerButtonBar();
}

tGoOnlineResult TfrmMain::ConnectAndGetOnline(int _idx, bool _noCompare)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return tGoOnlineResult::NoProject;
    const QString name = m_store->Container.at(_idx)->Name;
    tProjectSession* session = m_sessions->Find(name);
    if (!session)
        return tGoOnlineResult::NoProject;
    if (session->IsBusy())
        return tGoOnlineResult::Busy;
    if (session->IsConnected())
        return tGoOnlineResult::AlreadyOnline;

    ControlForm(false);
    // The firmware offer comes with the login, before the device is read or compared: an update
    // that takes the device over leaves nothing half done behind (no online-only project).
    tGoOnlineResult result = Connect2Device(*session);
    if (result == tGoOnlineResult::Online) {
        result = session->GetOnlineAfterConnect(_noCompare);
        ShowGoOnlineResult(result, *session);
    }
    if (result == tGoOnlineResult::Online || result == tGoOnlineResult::SaveFailed) {
        ShowFlashResult(name, *session);
        // The page shows the settings as they are now.
        const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
        if (idx >= 0 && vSelectedMenu >= 0)
            ShowContainerOnPanel(idx, vSelectedMenuLevel, vSelectedMenu);
    }
    ControlForm(true);
    raise();
    activateWindow();
    StatusUpdateContainerButtonBar();
    return result;
}

tGoOnlineResult TfrmMain::Connect2Device(tProjectSession& _session)
{
    // The connect dialog chooses the interface (and may remember the choice in local.cfg).
    const TCB_settings_changed remember = [this](const QString& _project, tActionChanges _what,
                                                 const QString&) {
        if (!_what.Contains(clocalsaved))
            return;
        if (const std::shared_ptr<tProjectRecord> c = m_store->FindRecord(_project))
            m_store->SaveLocalSettingsToFile(Folders.Projects, _project, c->Settings);
    };
    if (!frmDLGConnect->SelectConnect(_session.Name(), remember))
        return tGoOnlineResult::Cancelled;
    // The list may have changed while the dialog was open: the project is found by its name.
    const std::shared_ptr<tProjectRecord> project = m_store->FindRecord(_session.Name());
    if (!project)
        return tGoOnlineResult::Cancelled;
    const QString iface = project->Settings.System.LocalSettings.ConnectSets.IF2Connect.value;
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_sessions->Questions(_session.Name())))
        questions->Reset();
    const tGoOnlineResult login = GoOnlineResultFromLogin(_session.Connect(iface));
    // A login was tried: the device gets a moment before the next command can come.
    if (_session.Report().ConnectAttempts > 0)
        Pause(ConnectPauseMs);
    if (login != tGoOnlineResult::Online) {
        ShowGoOnlineResult(login, _session);
        return login;
    }
    if (CheckFirmwareAfterConnect(m_store->GetContainerIdxByName(_session.Name()))) {
        // The firmware update took the device over and left it.
        _session.CloseConnection();
        return tGoOnlineResult::Cancelled;
    }
    return tGoOnlineResult::Online;
}

bool TfrmMain::WithConnection(int _idx, const std::function<void()>& _op)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    tProjectSession* session = m_sessions->Find(m_store->Container.at(_idx)->Name);
    if (!session || session->IsBusy())
        return false;
    if (session->IsConnected()) {
        _op();
        return true;
    }
    ControlForm(false);
    const bool connected = Connect2Device(*session) == tGoOnlineResult::Online;
    ControlForm(true);
    if (connected) {
        _op();
        // The connection made for the operation goes with it; one it ended itself is gone already.
        session->CloseConnection();
    }
    StatusUpdateContainerButtonBar();
    return connected;
}

void TfrmMain::ShowGoOnlineResult(tGoOnlineResult _result, const tProjectSession& _session)
{
    const tSessionReport& report = _session.Report();
    switch (_result) {
    case tGoOnlineResult::Online:
    case tGoOnlineResult::FactoryResetUser:
    case tGoOnlineResult::AlreadyOnline:
    case tGoOnlineResult::NoProject:
    case tGoOnlineResult::Busy:
    case tGoOnlineResult::PasswordCancelled:
    case tGoOnlineResult::Cancelled:
        // Nothing to tell: done, not tried, or the user's own choice.
        break;
    case tGoOnlineResult::NoAddress:
        //% "There is no IP-Address for Interface %1 selected. Specify an IP Address or select another
        // Interface to connect."
        ShowError(qtTrId("frmMain.IDS_100").arg(report.Interface));
        break;
    case tGoOnlineResult::NoAuthMethod:
        //% "The Device User %1 has neither a Key nor a Password to log in with in this Project. Please
        // choose another User or set its login method."
        {
            const int idx = m_store->GetContainerIdxByName(_session.Name());
            ShowError(qtTrId("frmMain.IDS_129")
                          .arg(idx < 0 ? QString()
                                       : m_store->Container.at(idx)
                                             ->Settings.System.LocalSettings.ConnectSets.User2Connect.value));
            break;
        }
    case tGoOnlineResult::AuthFailed:
        //% "Your Login Password or Key is invalid. You are not able to connect ot this device. Please check
        // your First Time Password (Device Label or your self declared Password) or you may trying to connect
        // to the wrong device."
        ShowError(qtTrId("frmMain.IDS_101"));
        break;
    case tGoOnlineResult::Refused: {
        //% "Connect was declined!"
        QString text = qtTrId("frmMain.IDS_102");
        if (!report.ErrorKey.isEmpty())
            text += kCrLf + qtTrId(report.ErrorKey.toLatin1().constData());
        ShowError(text);
        break;
    }
    case tGoOnlineResult::HostKeyChanged:
        ShowError(qtTrId("frmMain.IDS_123") + kCrLf + qtTrId("frmMain.IDS_124").arg(report.KnownHostKey) +
                  kCrLf + qtTrId("frmMain.IDS_125").arg(report.PresentedHostKey) + kCrLf + kCrLf +
                  //% "The connection was not made."
                  qtTrId("frmMain.IDS_127"));
        break;
    case tGoOnlineResult::HostKeyNotPinned:
        //% "The host key of the Device cannot be checked: the Project folder cannot hold the file
        // hostkey.txt. For your safety the connection was not made. Please check the rights of the Project
        // folder: "
        ShowError(qtTrId("frmMain.IDS_128") +
                  QDir::toNativeSeparators(Folders.Projects + QLatin1Char('/') + _session.Name()));
        break;
    case tGoOnlineResult::ConnectFailed:
        //% "Not able to connect to the device. Please check the IP Address and cable."
        ShowError(qtTrId("frmMain.IDS_103"));
        break;
    case tGoOnlineResult::ReadConfigFailed:
        //% "Not able to load Online settings from the device"
        ShowError(qtTrId("frmMain.IDS_105"));
        break;
    case tGoOnlineResult::ReadInfoFailed:
        //% "Not able to load Diagnosis from the device"
        ShowError(qtTrId("frmMain.IDS_106"));
        break;
    case tGoOnlineResult::ParseConfigFailed:
        //% "Not able to read Online settings from the device"
        ShowError(qtTrId("frmMain.IDS_107"));
        break;
    case tGoOnlineResult::ChoiceNotAllowed:
        //% "Your User may not take this choice. The connection was closed."
        ShowError(qtTrId("frmMain.IDS_131"));
        break;
    case tGoOnlineResult::UploadFailed:
        if (report.FailedCommand.isEmpty() && report.DeviceReply.isEmpty()) {
            ShowError(UploadCancelledText());
            break;
        }
        //% "The Upload failed while sending the Command: "
        ShowError(qtTrId("frmMain.IDS_108") + kCrLf + QStringLiteral(">>") + report.FailedCommand + kCrLf +
                  kCrLf +
                  //% "The Device returned: "
                  qtTrId("frmMain.IDS_109") + kCrLf + QStringLiteral(">>") + report.DeviceReply + kCrLf +
                  kCrLf + RebootHint());
        break;
    case tGoOnlineResult::UploadCancelled:
        ShowError(UploadCancelledText());
        break;
    case tGoOnlineResult::ConfigDamaged:
        //% "The Configuration of this Project could not be read, so it is not uploaded to the Device. Please
        // save the Project or import a Configuration first."
        ShowError(qtTrId("frmMain.IDS_130"));
        break;
    case tGoOnlineResult::SaveFailed:
        //% "Not able to save the Project settings"
        ShowError(qtTrId("frmMain.IDS_115"));
        break;
    }
}

void TfrmMain::ShowFlashResult(const QString& _name, const tProjectSession& _session)
{
    auto* questions = static_cast<TfrmMainQuestions*>(m_sessions->Questions(_name));
    if (!questions || !questions->FlashAsked || !questions->FlashAnswer)
        return;
    if (_session.Report().FlashWritten)
        //% "Your Settings are successfully saved onto the FLASH!"
        ShowInfo(qtTrId("frmMain.IDS_114"));
    else
        //% "The Device could not save the Settings onto the FLASH. See the Event Logging for more Details."
        ShowError(qtTrId("frmMain.IDS_132"));
}

tDifferChoice TfrmMain::AskDifferChoice(tProjectSession& _session, const QStringList& _areas,
                                        const QList<tDifferChoice>& _allowed)
{
    return TfrmDLGDifferSettings::Ask(this, _session, _areas, _allowed);
}

void TfrmMain::Pause(int _ms)
{
    if (_ms <= 0)
        return;
    // The window stays disabled; its events (painting, the timers) go on meanwhile.
    QEventLoop loop;
    QTimer::singleShot(_ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- going offline -----------------------------------------------------------------------------

void TfrmMain::tbtnDisConnectClick()
{
    if (vSelectedContainer.isEmpty())
        return;
    const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
    if (idx >= 0)
        DisConnectFromDevice(idx);
    StatusUpdateContainerButtonBar();
}

tGoOfflineResult TfrmMain::DisConnectFromDevice(int _idx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return tGoOfflineResult::NoProject;
    const QString name = m_store->Container.at(_idx)->Name;
    tProjectSession* session = m_sessions->Find(name);
    if (!session)
        return tGoOfflineResult::NoProject;
    UpdateStrings();
    ControlForm(false);
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_sessions->Questions(name)))
        questions->Reset();
    const tGoOfflineResult result = session->GoOffline();
    switch (result) {
    case tGoOfflineResult::Offline:
        ShowFlashResult(name, *session);
        break;
    case tGoOfflineResult::OfflineReloaded:
        ShowFlashResult(name, *session);
        //% "Your Session was only Online. Your Project settings will be restored from file"
        ShowInfo(qtTrId("frmMain.IDS_117"));
        break;
    case tGoOfflineResult::ReloadFailed:
        ShowFlashResult(name, *session);
        //% "Your Session was only Online, but your Project settings could not be read back from file.
        // Please check the settings.cfg of the Project."
        ShowError(qtTrId("frmMain.IDS_135"));
        break;
    case tGoOfflineResult::NoProject:
    case tGoOfflineResult::Busy:
        break;
    }
    if (result == tGoOfflineResult::OfflineReloaded || result == tGoOfflineResult::ReloadFailed) {
        const int idx = m_store->GetContainerIdxByName(vSelectedContainer);
        if (idx >= 0 && vSelectedMenu >= 0)
            ShowContainerOnPanel(idx, vSelectedMenuLevel, vSelectedMenu);
    }
    ControlForm(true);
    StatusUpdateContainerButtonBar();
    return result;
}

// ---- opening an open project as another user ----------------------------------------------------

bool TfrmMain::PrepareReopenAsOtherUser(const QString& _name, const QString& _user)
{
    const int idx = m_store->GetContainerIdxByName(_name);
    if (idx < 0)
        return false;
    // Opening reads the files anew with the other user's rights; edits not saved would be lost.
    if (ProjectHasUnsavedChanges(idx)) {
        //% "This Project has unsaved changes. Do you want to save them before it is opened as User %1?"
        const int answer = TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_136").arg(_user), mtConfirmation,
                                                   mbYesNoCancel, 0, mbYes);
        if (answer != mrYes && answer != mrNo)
            return false;
        // A save that failed keeps the project as it is (the person was told).
        if (answer == mrYes && !SaveProjectChanges(idx))
            return false;
    }
    // The connection belongs to the user who logged in; the other user starts offline.
    if (m_sessions->IsConnected(_name))
        DisConnectFromDevice(idx);
    return true;
}

// ---- timers ------------------------------------------------------------------------------------

void TfrmMain::TimerStatusTimer()
{
    // A tick that comes inside a device wait (the sessions' pump runs timers) is left to the next
    // one: the update check runs an event loop of its own, which would let clicks through.
    if (m_sessions->AnyBusy())
        return;
    // A slow adapter query must not stack ticks.
    const bool running = TimerStatus.isActive();
    TimerStatus.stop();
    RunStartupUpdateCheck();
    tNetworkInterfaceList adapters;
    if (AdapterSource && AdapterSource(adapters)) {
        const tNetworkInterface* usb = nullptr;
        for (const tNetworkInterface& a : std::as_const(adapters))
            if (IsDeviceUsbAdapter(a)) {
                usb = &a;
                break;
            }
        if (!usb) {
            //% "No Device connected to your USB Interface"
            lblUSBStatus->setText(qtTrId("frmMain.IDS_118"));
            DisplayInstallUSBDriverButton = true;
        } else {
            if (usb->AddrIP != QLatin1String("0.0.0.0") && !usb->AddrIP.isEmpty())
                //% "Device is connected to your USB Interface "
                lblUSBStatus->setText(qtTrId("frmMain.IDS_119") + usb->AddrIP);
            else
                //% "Device is connected to your USB Interface, but no IP Address submitted yet."
                lblUSBStatus->setText(qtTrId("frmMain.IDS_120"));
            DisplayInstallUSBDriverButton = false;
        }
    } else if (AdapterSource) {
        // No adapter could be read at all: nothing of the device's either.
        lblUSBStatus->setText(qtTrId("frmMain.IDS_118"));
        DisplayInstallUSBDriverButton = true;
    }
    if (running)
        TimerStatus.start();
}

void TfrmMain::TimerStatusOnlineTimer()
{
    if (vSelectedContainer.isEmpty() || !m_sessions->IsConnected(vSelectedContainer)) {
        pbActivity->setValue(0);
        pbActivity->hide();
        return;
    }
    pbActivity->show();
    // 1 … 10, then again from 1.
    const int next = pbActivity->value() >= pbActivity->maximum() ? 1 : pbActivity->value() + 1;
    pbActivity->setValue(next);
}

void TfrmMain::TimerWatchTimer()
{
    // Inside a device wait (the sessions' pump runs timers) the operation owns its connection.
    if (m_sessions->AnyBusy())
        return;
    for (const QString& name : m_sessions->Names())
        if (tProjectSession* s = m_sessions->Find(name))
            s->WatchConnection();
    // A connection that ended without the window's doing (a reboot into new firmware while its
    // window is still open) is shown as well.
    const bool connected = !vSelectedContainer.isEmpty() && m_sessions->IsConnected(vSelectedContainer);
    const auto* shown = findChild<QAction*>(QStringLiteral("tbtnConnect"));
    if (shown && shown->isChecked() != connected)
        StatusUpdateContainerButtonBar();
}

void TfrmMain::DeviceConnectionLost(const QString& _name)
{
    const int idx = m_store->GetContainerIdxByName(_name);
    tProjectSession* session = m_sessions->Find(_name);
    if (idx < 0 || !session)
        return;
    // An operation still running tells its own failure first; the loss follows once it is done.
    if (m_sessions->AnyBusy() || !isEnabled()) {
        QTimer::singleShot(WatchIntervalMs, this, [this, _name] { DeviceConnectionLost(_name); });
        return;
    }
    StatusUpdateContainerButtonBar();
    //% "The connection to the Device %1 was lost. Please check the cable and the Device, then go
    // online again."
    ShowError(qtTrId("frmMain.IDS_160").arg(_name));
    // Left as Go Offline leaves: no flash question (nothing is connected), an online-only project
    // is read back from its files.
    if (!session->IsConnected())
        DisConnectFromDevice(idx);
}

// ---- USB driver --------------------------------------------------------------------------------

void TfrmMain::mITExtras_DriverInstallClick()
{
    InstallUSBDriver();
}

void TfrmMain::InstallUSBDriver()
{
    // Linux brings the drivers of the device's USB network with its kernel; there is nothing to
    // install, only where to look.
    //% "No USB Driver needs to be installed: the USB network of the Device is run by the RNDIS and
    // CDC-Ethernet drivers of the Linux kernel (rndis_host, cdc_ether), which are loaded by themselves when
    // the Device is plugged in. To see it, run \"ip addr\": the Device appears as a network adapter named
    // like the Device (for example usb0 or enx followed by its MAC address) and gives it an IP Address."
    ShowInfo(qtTrId("frmMain.IDS_121"));
}
