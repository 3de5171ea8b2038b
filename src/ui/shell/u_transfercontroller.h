#pragma once
// The main window's transfers and maintenance commands: upload, download, reboot, factory reset
// and write to flash through the project's session. The session connects when needed and does
// the device work; the confirmations before and the messages after are told to the user here.

#include "project/u_projectsession.h"
#include "shell/u_mainhost.h"

#include <QObject>
#include <functional>

class TfrmDLGConnect;
class TOnlineController;

class TTransferController : public QObject
{
    Q_OBJECT
public:
    TTransferController(const tMainContext& _ctx, tMainHost& _host, TOnlineController& _online,
                        QObject* _parent = nullptr);

    // The connect dialog of the window: the interface of a factory reset by another user.
    TfrmDLGConnect* ConnectDialog = nullptr;

    // Upload project _idx to its device through its session (connecting when needed); failures are
    // told here, the confirmation before and the success message after stay with the caller.
    // _askFlash false leaves the flash to the caller (no question after the upload).
    tUploadResult UploadToDevice(int _idx, bool _askFlash = true);
    // UploadToDevice with the session's upload mode (RestoreSaved: after a discard of every edit).
    tUploadResult RunUpload(int _idx, bool _askFlash, tUploadMode _mode);
    // The device's configuration into project _idx; failures are told here.
    tDownloadResult DownloadFromDevice(int _idx, bool _silent, bool _diag, bool _online_setup);
    // "reboot", "reset" + "reboot" and "write" for project _idx, each with its messages.
    tMaintenanceResult RebootDevice(int _idx);
    tMaintenanceResult FactoryResetDevice(int _idx);
    tMaintenanceResult WriteToFlash(int _idx);

    // The commands for the selected project, each after its confirmation.
    void UploadSelected();
    void DownloadSelected();
    void RebootSelected();
    void FactoryResetSelected();

private:
    // After a transfer: the page shown again with what the project holds now, the window enabled
    // and the commands as they are now.
    void GiveWindowBack();
    // _op for the selected project once the person confirmed _question.
    void ConfirmForSelected(const QString& _question, tMaintenanceResult (TTransferController::*_op)(int));
    // The messages of a maintenance command; an empty text shows nothing for that result.
    struct tMaintenanceTexts
    {
        QString Done;
        QString Failed;
        QString NotConnected;
    };
    // Reboot, factory reset and write to flash: _op on the project's session with the window
    // disabled, its outcome told; after _offlineAfterDone and success, gone offline as Go Offline.
    tMaintenanceResult RunMaintenance(int _idx,
                                      const std::function<tMaintenanceResult(tProjectSession&)>& _op,
                                      const tMaintenanceTexts& _texts, bool _offlineAfterDone);

    tMainContext m_ctx;
    tMainHost& m_host;
    TOnlineController& m_online;
};
