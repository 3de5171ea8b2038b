#pragma once
// The device page of a project: name, description, firmware version (with the boot bank the
// device last reported), serial number and the remembered connection. The only edit is the local
// choice to reuse that connection; nothing here is sent to the device. A project opened with the
// factory-reset access level sees only a note that its access is limited.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmDeviceMain;
}

class TfrmDeviceMain : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmDeviceMain(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmDeviceMain() override;

    void SettingsChanged(const QString& _text = QString()) override;
    void SettingsUnChanged() override;
    void ApplyPending() override;
    void Cancel() override;

protected:
    QStringList Areas() const override { return {}; }
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;
    // Anyone may choose how the project connects.
    bool MayEdit() const override { return true; }

private:
    std::unique_ptr<Ui::TfrmDeviceMain> ui;
};
