#pragma once
// Quick Setup, NAT page: which kind of address translation the wizard goes on to (Simple NAT, port
// forwarding or none). The two pictures show the project's first Simple NAT mappings and WAN to
// LAN forwarding rules, or examples from the device's addresses while there are none.

#include "views/u_cv_wz_base.h"

#include <memory>

namespace Ui {
class TfrmWZ_NAT;
}
class QButtonGroup;
class QRadioButton;

class TfrmWZ_NAT : public TfrmWZ_Base
{
    Q_OBJECT
public:
    TfrmWZ_NAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmWZ_NAT() override;

    // NATMode from the checked button (0 when none is checked); the pictures in every case.
    void ApplyPending() override;
    void UpdateIPPicture();

protected:
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;

private:
    std::unique_ptr<Ui::TfrmWZ_NAT> ui;
    QList<QRadioButton*> m_modes; // in NATMode order
    QButtonGroup* m_group = nullptr;
};
