#pragma once
// The firmware window: the newest image on this computer and the device's version, the check for
// a newer image on the update server (with its download), loading an image from a file, and the
// update of the connected device. The device work is the project session's (UpdateFirmware); the
// window asks before it, shows the device's progress on its status timer and tells the outcome.

#include "updates/u_updateserver.h"

#include <QDialog>
#include <QList>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class TFrm_fw_update;
}
class TfrmContainer;
class tProjectSession;
enum class tFirmwareUpdateResult;

class TFrm_fw_update : public QDialog
{
    Q_OBJECT
public:
    explicit TFrm_fw_update(TfrmContainer* _store, QWidget* _parent = nullptr);
    ~TFrm_fw_update() override;

    // Runs the window modally for the session's project; true when closed with OK. A project not
    // in the store returns false at once. Rebooted is cleared first.
    bool UpdateDevice(tProjectSession* _session);

    // The message a server answer calls for (nothing for a silent one that needs none).
    static void ShowQueryMessage(tUpdateQueryResult _result, const tUpdateOffer& _offer, bool _silent);
    // "There is a newer Version (…) available. Would you like to download it?" with the change-log link.
    static QString NewVersionText(const tUpdateOffer& _offer);

    // Set after an update when the device was told to reboot (and took it).
    bool Rebooted = false;
    // What the window works with; the main window fills them.
    QString UpdatesFolder;
    tUpdateServerConfig ServerConfig;
    bool BetaFlag = false;    // "/Beta" on the command line
    int FWUpdateMethod = -1;  // -1 HTTP, 0 TFTP
    QList<quint16> HttpPorts; // empty: 443, 22, 8443, any
    quint16 TftpPort = 69;
    // The diagnostic pages' own refresh is running (the update must wait).
    std::function<bool()> DiagnosticBusy;
    // This computer's address toward the device for project _project's chosen interface; empty
    // when no adapter reaches it (the connect dialog judges).
    std::function<QString(const QString& _project)> LocalAddress;
    // The image file to load (a file dialog by default); empty: cancelled.
    std::function<QString()> ChooseImageFile;

    void btnCheckNewerVersionClick();
    void btnLoadFileClick();
    void btnUpdateDeviceClick();
    void UpdateLabels();
    // One tick of the status timer: the device's progress so far.
    void Timer1FWUpdateStatusTimer();
    // The last update's result (tests, the log).
    tFirmwareUpdateResult LastResult() const { return m_lastResult; }

protected:
    void changeEvent(QEvent* _event) override;

private:
    void EnableButtons(bool _enable);
    void ShowUpdateResult(tFirmwareUpdateResult _result);
    QString DeviceVersion() const;

    std::unique_ptr<Ui::TFrm_fw_update> ui;
    TfrmContainer* m_store;
    tProjectSession* m_session = nullptr;
    // The project updated, by name: the list may change while the window is open.
    QString m_project;
    QTimer Timer1FWUpdateStatus;
    tFirmwareUpdateResult m_lastResult;
};
