#pragma once
// The port forwarding view: destination NAT rules in two grids, WAN to LAN (a WAN port of the
// device forwarded to a service on a LAN device) and LAN to WAN. Each direction is its own area:
// changed, applied, written and discarded on its own. The picture shows the first three WAN to LAN
// forwards (or examples for the usual service ports).

#include "views/u_rulepage.h"

#include <memory>

namespace Ui {
class TfrmNAT_DNAT;
}
class TRuleGrid;
class TNatPicture;

class TfrmNAT_DNAT : public TfrmRulePage
{
    Q_OBJECT
public:
    TfrmNAT_DNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmNAT_DNAT() override;

    void SettingsChanged_WANLAN();
    void SettingsChanged_LANWAN();
    void ApplyPending() override;
    bool Write2Device_WANLAN();
    bool Write2Device_LANWAN();

    // The Condition columns show only when the device offers conditions on its forwards.
    void DisplayConditionColumnChange();
    void UpdateIPPicture();

    TRuleGrid* GridWANLAN() const;
    TRuleGrid* GridLANWAN() const;
    TNatPicture* Picture() const;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;
    void AfterShow() override;

private:
    // One direction's Apply; false when the device refused it.
    bool ApplyDirection(const QString& _area);

    std::unique_ptr<Ui::TfrmNAT_DNAT> ui;
};
