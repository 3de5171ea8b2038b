#pragma once
// The main window's updates: the firmware update of a device (Device › Firmware update and the
// offer after a login) and the program's own update check (at start and from Help › Check for
// Updates).

#include "shell/u_mainhost.h"

#include <QObject>
#include <functional>

class TFrm_fw_update;
class TfrmDLGConnect;
class TfrmProgress;
struct tUpdateServerConfig;
enum class tUpdateQueryResult;

class TUpdatesController : public QObject
{
    Q_OBJECT
public:
    TUpdatesController(const tMainContext& _ctx, tMainHost& _host, QObject* _parent = nullptr);

    // The window's connect dialog (which adapter reaches the device) and progress window (hidden
    // before the firmware offer).
    TfrmDLGConnect* ConnectDialog = nullptr;
    TfrmProgress* Progress = nullptr;
    // The silent check at start is still to come (set from the program settings).
    bool CheckSWUpdate = false;
    // Besides the diagnostic pages' own refresh, anything else that must keep the firmware update
    // away; tests set it.
    std::function<bool()> DiagnosticBusy;
    // Opens a downloaded installer with the desktop's handler; tests replace it.
    std::function<bool(const QString& _file)> OpenInstaller;
    // Called with every firmware window before it is shown (tests set ports there).
    std::function<void(TFrm_fw_update&)> PrepareFirmwareWindow;

    // The firmware window for project _idx, modally; true when closed with OK. _rebooted tells
    // whether the device was told to reboot (the caller then leaves it).
    bool UpdateDevice(int _idx, bool* _rebooted = nullptr);
    // Device › Firmware update for the selected project.
    void UpdateSelected();
    // After a login: offers a newer firmware; true when the firmware update took the device over
    // (the connection is then closed).
    bool CheckFirmwareAfterConnect(int _idx);
    // The program's update check (with a quiet fetch of a newer firmware); true when a newer program
    // was reported, whatever the user then chose.
    // _result (when given): the server's answer to the program query.
    bool CheckForSWUpdates(bool _beta, bool _silent, tUpdateQueryResult* _result = nullptr);
    // Help › Check for Updates: the stable channel, then the beta channel.
    void CheckUpdatesClick();
    // The silent check at start, once, when CheckSWUpdate is set (the status timer's first tick).
    void RunStartupUpdateCheck();
    tUpdateServerConfig UpdateServerSettings() const;
    // This computer's address toward project _idx's device on its chosen interface (the connect
    // dialog judges the adapters); empty when none reaches it.
    QString LocalAddressTowardDevice(int _idx);

private:
    tMainContext m_ctx;
    tMainHost& m_host;
};
