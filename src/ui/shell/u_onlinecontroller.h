#pragma once
// The main window's connection to the devices: going online and offline through the project's
// session, a connection for one operation, the messages of a login or a reading that failed, the
// flash result, the USB status timer, the activity bar and the watch of the open connections.
// The session does the device work and asks its questions through TfrmMainQuestions; what comes
// out is told to the user here.

#include "net/u_adapterinfo.h"
#include "project/u_projectsession.h"
#include "shell/u_mainhost.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QLabel;
class QProgressBar;
class TfrmDLGConnect;

class TOnlineController : public QObject
{
    Q_OBJECT
public:
    // _usbStatus and _activity: the status bar's USB text and activity bar.
    TOnlineController(const tMainContext& _ctx, tMainHost& _host, QLabel* _usbStatus, QProgressBar* _activity,
                      QObject* _parent = nullptr);

    // The connect dialog of the window (a login without it is cancelled).
    TfrmDLGConnect* ConnectDialog = nullptr;
    // The computer's adapters as the status timer reads them; tests hand in lists.
    std::function<bool(tNetworkInterfaceList&)> AdapterSource;
    // The pause after a login before the window is given back (the device settles).
    int ConnectPauseMs = 2000;
    // Whether the status timer found no device on a USB adapter.
    bool DisplayInstallUSBDriverButton = false;
    // How often the connections are watched; a lost device is shown within this time of being
    // noticed.
    static constexpr int WatchIntervalMs = 1000;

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
    // Go Online and Go Offline for the selected project.
    void ConnectSelected();
    void DisconnectSelected();

    // The message for a go-online result; nothing for the ones the user chose (cancel).
    void ShowGoOnlineResult(tGoOnlineResult _result, const tProjectSession& _session);
    // The message for a login that failed before a transfer or maintenance command.
    void ShowLoginFailed(const tProjectSession& _session);
    // After an operation that may have asked the flash question: success or failure of "write".
    void ShowFlashResult(const QString& _name, const tProjectSession& _session);
    // The session of project _idx, ready for an operation (its flash answer forgotten); null when
    // the project is not open.
    tProjectSession* SessionForOperation(int _idx);

    // The timers start with the window's first showing and stop when it closes.
    void StartTimers();
    void StopTimers();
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
    // Linux needs no driver for the device's USB network: where to look instead.
    void InstallUSBDriver();
    QString UsbStatusText() const;

private:
    // Runs the event loop for _ms milliseconds.
    void Pause(int _ms);

    tMainContext m_ctx;
    tMainHost& m_host;
    QLabel* m_usbStatus;
    QProgressBar* m_activity;
    QTimer m_timerStatus;
    QTimer m_timerStatusOnline;
    QTimer m_timerWatch;
};
