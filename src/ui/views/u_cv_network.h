#pragma once
// The interfaces view: the addresses of the LAN, WAN (or, in bridge mode, the bridge) and USB
// interfaces, the default gateway and the DNS server. Changing them can cut the connection to the
// device, so this view is stricter than the others: only the admin edits, and online only over USB;
// while online an edit reaches the device only through the group's own Apply button, after the
// addresses were checked. Each interface, and the gateway with the DNS server, is written on its own.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmNetwork;
}
class QGroupBox;
class QCheckBox;
class QToolButton;
class TZQIPEdit;

class TfrmNetwork : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmNetwork(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmNetwork() override;

    // Checks the addresses as the controls show them (ValidatePage); the first failing rule's
    // message is shown and the result is false. The USB addresses are not checked.
    bool ValidateIPs();
    tPageCheck ValidatePage() const override;
    // An online edit waits for its Apply button.
    bool CheckApplyNeeded() const;
    bool AddressWaiting() const override { return CheckApplyNeeded(); }
    void ApplyWaitingAddress() override { tbtnApplyLANClick(); }

    void SettingsUnChanged() override;
    void ApplyPending() override;

    bool Write2DeviceLAN();
    bool Write2DeviceWAN();
    bool Write2DeviceUSB();
    bool Write2DeviceGlobal();
    void UpdateLabelsAndControls();

    // The handlers of the controls (also what a test drives).
    void edtLANIPChange();
    void edtWANIPChange();
    void edtUSBIPChange();
    void cbxBridgeInterfaceDeactivateChange();
    void tbtnApplyLANClick();
    void tbtnApplyWANClick();
    void tbtnApplyUSBClick();

    // The operation mode shows the bridge layout.
    bool BridgeMode() const;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;
    bool ApplyOnEveryChange() const override { return false; }
    bool MayEdit() const override;
    void Retranslate() override;

private:
    // One group of Apply: the fields differ from the record → old text, store, write, report; a
    // refused write puts the record back at its snapshot. False when the write was refused.
    bool ApplyPart(const QString& _part, const QStringList& _stored, const QStringList& _shown,
                   const std::function<void()>& _store, const char* _lineId);
    bool DiscardPart(const QString& _part, bool _differs, const char* _lineId);
    void HideApplyButtons();
    void SetAddress(TZQIPEdit* _edit, const QString& _value);
    // The record the WAN fields edit: the bridge's or the WAN interface's.
    QString WANPart() const;

    std::unique_ptr<Ui::TfrmNetwork> ui;
    // Writing the WAN fields from the "disable Interface" box: their change events wait for it.
    bool m_settingWAN = false;
};
