#include "shell/u_onlinecontroller.h"

#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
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

TOnlineController::TOnlineController(const tMainContext& _ctx, tMainHost& _host, QLabel* _usbStatus,
                                     QProgressBar* _activity, QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host), m_usbStatus(_usbStatus), m_activity(_activity)
{
    AdapterSource = [](tNetworkInterfaceList& _list) {
        return GetAdapterList(_list);
    };
    m_timerStatus.setInterval(3000);
    connect(&m_timerStatus, &QTimer::timeout, this, &TOnlineController::TimerStatusTimer);
    m_timerStatusOnline.setInterval(250);
    connect(&m_timerStatusOnline, &QTimer::timeout, this, &TOnlineController::TimerStatusOnlineTimer);
    m_timerWatch.setInterval(WatchIntervalMs);
    connect(&m_timerWatch, &QTimer::timeout, this, &TOnlineController::TimerWatchTimer);
}

void TOnlineController::StartTimers()
{
    m_timerStatus.start();
    m_timerStatusOnline.start();
    m_timerWatch.start();
}

void TOnlineController::StopTimers()
{
    m_timerStatus.stop();
    m_timerStatusOnline.stop();
    m_timerWatch.stop();
}

QString TOnlineController::UsbStatusText() const
{
    return m_usbStatus->text();
}

// ---- going online ------------------------------------------------------------------------------

void TOnlineController::ConnectSelected()
{
    if (m_ctx.State.vSelectedContainer.isEmpty())
        return;
    if (const int idx = m_ctx.SelectedIdx(); idx >= 0)
        ConnectAndGetOnline(idx);
    // The checkable button shows the connection, not the click (also after a Cancel).
    m_host.StatusUpdateContainerButtonBar();
}

tGoOnlineResult TOnlineController::ConnectAndGetOnline(int _idx, bool _noCompare)
{
    if (!m_ctx.Valid(_idx))
        return tGoOnlineResult::NoProject;
    const QString name = m_ctx.Store.Container.at(_idx)->Name;
    tProjectSession* session = m_ctx.Sessions.Find(name);
    if (!session)
        return tGoOnlineResult::NoProject;
    if (session->IsBusy())
        return tGoOnlineResult::Busy;
    if (session->IsConnected())
        return tGoOnlineResult::AlreadyOnline;

    m_host.ControlForm(false);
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
        const int idx = m_ctx.SelectedIdx();
        if (idx >= 0 && m_ctx.State.vSelectedMenu >= 0)
            m_host.ShowContainerOnPanel(idx, m_ctx.State.vSelectedMenuLevel, m_ctx.State.vSelectedMenu);
    }
    m_host.ControlForm(true);
    m_host.RaiseWindow();
    m_host.StatusUpdateContainerButtonBar();
    return result;
}

tGoOnlineResult TOnlineController::Connect2Device(tProjectSession& _session)
{
    // The connect dialog chooses the interface (and may remember the choice in local.cfg).
    const TCB_settings_changed remember = [this](const QString& _project, tActionChanges _what,
                                                 const QString&) {
        if (!_what.Contains(clocalsaved))
            return;
        if (const std::shared_ptr<tProjectRecord> c = m_ctx.Store.FindRecord(_project))
            m_ctx.Store.SaveLocalSettingsToFile(m_ctx.State.Folders.Projects, _project, c->Settings);
    };
    if (!ConnectDialog || !ConnectDialog->SelectConnect(_session.Name(), remember))
        return tGoOnlineResult::Cancelled;
    // The list may have changed while the dialog was open: the project is found by its name.
    const std::shared_ptr<tProjectRecord> project = m_ctx.Store.FindRecord(_session.Name());
    if (!project)
        return tGoOnlineResult::Cancelled;
    const QString iface = project->Settings.System.LocalSettings.ConnectSets.IF2Connect.value;
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_ctx.Sessions.Questions(_session.Name())))
        questions->Reset();
    const tGoOnlineResult login = GoOnlineResultFromLogin(_session.Connect(iface));
    // A login was tried: the device gets a moment before the next command can come.
    if (_session.Report().ConnectAttempts > 0)
        Pause(ConnectPauseMs);
    if (login != tGoOnlineResult::Online) {
        ShowGoOnlineResult(login, _session);
        return login;
    }
    if (m_host.CheckFirmwareAfterConnect(m_ctx.Store.GetContainerIdxByName(_session.Name()))) {
        // The firmware update took the device over and left it.
        _session.CloseConnection();
        return tGoOnlineResult::Cancelled;
    }
    return tGoOnlineResult::Online;
}

bool TOnlineController::WithConnection(int _idx, const std::function<void()>& _op)
{
    if (!m_ctx.Valid(_idx))
        return false;
    tProjectSession* session = m_ctx.Sessions.Find(m_ctx.Store.Container.at(_idx)->Name);
    if (!session || session->IsBusy())
        return false;
    if (session->IsConnected()) {
        _op();
        return true;
    }
    m_host.ControlForm(false);
    const bool connected = Connect2Device(*session) == tGoOnlineResult::Online;
    m_host.ControlForm(true);
    if (connected) {
        _op();
        // The connection made for the operation goes with it; one it ended itself is gone already.
        session->CloseConnection();
    }
    m_host.StatusUpdateContainerButtonBar();
    return connected;
}

void TOnlineController::ShowGoOnlineResult(tGoOnlineResult _result, const tProjectSession& _session)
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
            const int idx = m_ctx.Store.GetContainerIdxByName(_session.Name());
            ShowError(qtTrId("frmMain.IDS_129")
                          .arg(idx < 0 ? QString()
                                       : m_ctx.Store.Container.at(idx)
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
        ShowError(qtTrId("frmMain.IDS_128") + QDir::toNativeSeparators(m_ctx.State.Folders.Projects +
                                                                       QLatin1Char('/') + _session.Name()));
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

void TOnlineController::ShowLoginFailed(const tProjectSession& _session)
{
    // A failed login is told as going online tells it.
    ShowGoOnlineResult(GoOnlineResultFromLogin(_session.Report().Login), _session);
}

tProjectSession* TOnlineController::SessionForOperation(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return nullptr;
    const QString name = m_ctx.NameAt(_idx);
    tProjectSession* session = m_ctx.Sessions.Find(name);
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_ctx.Sessions.Questions(name)))
        questions->Reset();
    return session;
}

void TOnlineController::ShowFlashResult(const QString& _name, const tProjectSession& _session)
{
    auto* questions = static_cast<TfrmMainQuestions*>(m_ctx.Sessions.Questions(_name));
    if (!questions || !questions->FlashAsked || !questions->FlashAnswer)
        return;
    if (_session.Report().FlashWritten)
        //% "Your Settings are successfully saved onto the FLASH!"
        ShowInfo(qtTrId("frmMain.IDS_114"));
    else
        //% "The Device could not save the Settings onto the FLASH. See the Event Logging for more Details."
        ShowError(qtTrId("frmMain.IDS_132"));
}

void TOnlineController::Pause(int _ms)
{
    if (_ms <= 0)
        return;
    // The window stays disabled; its events (painting, the timers) go on meanwhile.
    QEventLoop loop;
    QTimer::singleShot(_ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- going offline -----------------------------------------------------------------------------

void TOnlineController::DisconnectSelected()
{
    if (m_ctx.State.vSelectedContainer.isEmpty())
        return;
    if (const int idx = m_ctx.SelectedIdx(); idx >= 0)
        DisConnectFromDevice(idx);
    m_host.StatusUpdateContainerButtonBar();
}

tGoOfflineResult TOnlineController::DisConnectFromDevice(int _idx)
{
    if (!m_ctx.Valid(_idx))
        return tGoOfflineResult::NoProject;
    const QString name = m_ctx.Store.Container.at(_idx)->Name;
    tProjectSession* session = m_ctx.Sessions.Find(name);
    if (!session)
        return tGoOfflineResult::NoProject;
    m_host.UpdateStrings();
    m_host.ControlForm(false);
    if (auto* questions = static_cast<TfrmMainQuestions*>(m_ctx.Sessions.Questions(name)))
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
        const int idx = m_ctx.SelectedIdx();
        if (idx >= 0 && m_ctx.State.vSelectedMenu >= 0)
            m_host.ShowContainerOnPanel(idx, m_ctx.State.vSelectedMenuLevel, m_ctx.State.vSelectedMenu);
    }
    m_host.ControlForm(true);
    m_host.StatusUpdateContainerButtonBar();
    return result;
}

// ---- timers ------------------------------------------------------------------------------------

void TOnlineController::TimerStatusTimer()
{
    // A tick that comes inside a device wait (the sessions' pump runs timers) is left to the next
    // one: the update check runs an event loop of its own, which would let clicks through.
    if (m_ctx.Sessions.AnyBusy())
        return;
    // A slow adapter query must not stack ticks.
    const bool running = m_timerStatus.isActive();
    m_timerStatus.stop();
    m_host.RunStartupUpdateCheck();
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
            m_usbStatus->setText(qtTrId("frmMain.IDS_118"));
            DisplayInstallUSBDriverButton = true;
        } else {
            if (usb->AddrIP != QLatin1String("0.0.0.0") && !usb->AddrIP.isEmpty())
                //% "Device is connected to your USB Interface "
                m_usbStatus->setText(qtTrId("frmMain.IDS_119") + usb->AddrIP);
            else
                //% "Device is connected to your USB Interface, but no IP Address submitted yet."
                m_usbStatus->setText(qtTrId("frmMain.IDS_120"));
            DisplayInstallUSBDriverButton = false;
        }
    } else if (AdapterSource) {
        // No adapter could be read at all: nothing of the device's either.
        m_usbStatus->setText(qtTrId("frmMain.IDS_118"));
        DisplayInstallUSBDriverButton = true;
    }
    if (running)
        m_timerStatus.start();
}

void TOnlineController::TimerStatusOnlineTimer()
{
    if (m_ctx.State.vSelectedContainer.isEmpty() ||
        !m_ctx.Sessions.IsConnected(m_ctx.State.vSelectedContainer)) {
        m_activity->setValue(0);
        m_activity->hide();
        return;
    }
    m_activity->show();
    // 1 … 10, then again from 1.
    const int next = m_activity->value() >= m_activity->maximum() ? 1 : m_activity->value() + 1;
    m_activity->setValue(next);
}

void TOnlineController::TimerWatchTimer()
{
    // Inside a device wait (the sessions' pump runs timers) the operation owns its connection.
    if (m_ctx.Sessions.AnyBusy())
        return;
    for (const QString& name : m_ctx.Sessions.Names())
        if (tProjectSession* s = m_ctx.Sessions.Find(name))
            s->WatchConnection();
    // A connection that ended without the window's doing (a reboot into new firmware while its
    // window is still open) is shown as well.
    const bool connected = !m_ctx.State.vSelectedContainer.isEmpty() &&
                           m_ctx.Sessions.IsConnected(m_ctx.State.vSelectedContainer);
    QWidget* window = m_host.Widget();
    const auto* shown = window ? window->findChild<QAction*>(QStringLiteral("tbtnConnect")) : nullptr;
    if (shown && shown->isChecked() != connected)
        m_host.StatusUpdateContainerButtonBar();
}

void TOnlineController::DeviceConnectionLost(const QString& _name)
{
    const int idx = m_ctx.Store.GetContainerIdxByName(_name);
    tProjectSession* session = m_ctx.Sessions.Find(_name);
    if (idx < 0 || !session)
        return;
    // An operation still running tells its own failure first; the loss follows once it is done.
    if (m_ctx.Sessions.AnyBusy() || !m_host.WindowEnabled()) {
        QTimer::singleShot(WatchIntervalMs, this, [this, _name] { DeviceConnectionLost(_name); });
        return;
    }
    m_host.StatusUpdateContainerButtonBar();
    //% "The connection to the Device %1 was lost. Please check the cable and the Device, then go
    // online again."
    ShowError(qtTrId("frmMain.IDS_160").arg(_name));
    // Left as Go Offline leaves: no flash question (nothing is connected), an online-only project
    // is read back from its files.
    if (!session->IsConnected())
        DisConnectFromDevice(idx);
}

// ---- USB driver --------------------------------------------------------------------------------

void TOnlineController::InstallUSBDriver()
{
    // Linux brings the drivers of the device's USB network with its kernel; there is nothing to
    // install, only where to look.
    //% "No USB Driver needs to be installed: the USB network of the Device is run by the RNDIS and
    // CDC-Ethernet drivers of the Linux kernel (rndis_host, cdc_ether), which are loaded by themselves when
    // the Device is plugged in. To see it, run \"ip addr\": the Device appears as a network adapter named
    // like the Device (for example usb0 or enx followed by its MAC address) and gives it an IP Address."
    ShowInfo(qtTrId("frmMain.IDS_121"));
}
