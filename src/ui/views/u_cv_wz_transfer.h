#pragma once
// Quick Setup, transfer page, in three display modes: 1 connects to the device over USB and learns
// its traffic (the online setup's first step), 2 uploads and saves onto the device's memory (the
// online setup's last step), 0 uploads (the offline setup's last step). The device work runs
// through the main window's handlers (tWizardHost) and the project's session; the page shows the
// USB status the main window watches.

#include "views/u_cv_wz_base.h"

#include <QTimer>
#include <memory>

namespace Ui {
class TfrmWZ_Transfer;
}
class tWizardHost;

class TfrmWZ_Transfer : public TfrmWZ_Base
{
    Q_OBJECT
public:
    TfrmWZ_Transfer(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmWZ_Transfer() override;

    void SetHost(tWizardHost* _host) { m_host = _host; }

    // Mode 1 only: connect and go online, take the device's configuration into the project and
    // its learned traffic into the project folder (replacing earlier lists). False, with the reason
    // told, when a step failed; the project then stays offline or as it was.
    bool DoConnectAndLearn();
    // Modes 0 and 2: connect when needed, upload with the device marked configured, save, write the
    // flash and ask whether to stay online; then the device overview. A failed upload is told with
    // the command and the device's reply; the device is then not marked configured, the button
    // stays for another try and the result is false.
    bool DoUPloadAndSave();
    void tbtnUploadToDeviceClick();
    void tbtnInstallUSBDriverClick();
    // The USB status text and the driver button from the main window (every second while shown).
    void TimerStatusTimer();

    void ApplyPending() override {}
    void LeavePage() override;

    QTimer TimerStatus;

protected:
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;
    void AfterShow() override;
    void Retranslate() override;

private:
    // Button, instruction line and device labels for the display mode.
    void ShowMode();
    void ShowDeviceInfo();
    // The project's connection, made through the host when there is none yet; false unless online
    // (the host told why).
    bool EnsureOnline();

    std::unique_ptr<Ui::TfrmWZ_Transfer> ui;
    tWizardHost* m_host = nullptr;
};
