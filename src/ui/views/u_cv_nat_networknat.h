#pragma once
// The Network NAT view: one virtual network through which the whole LAN network is reachable from
// the WAN side. Like the interfaces view, an online edit of the address waits for the view's own
// Apply button, which checks it first; offline every edit is stored at once.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmNAT_NetworkNAT;
}
class TNatPicture;

class TfrmNAT_NetworkNAT : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmNAT_NetworkNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmNAT_NetworkNAT() override;

    // The virtual network as the controls show it; the first failing rule's message is shown.
    bool ValidateIPs();
    tPageCheck ValidatePage() const override;
    void ApplyPending() override;

    void edtVIPChange();
    void cbxActiveChange();
    void tbtnApplyNATClick();
    void UpdateIPPicture();

    TNatPicture* Picture() const;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;
    bool ApplyOnEveryChange() const override { return false; }

private:
    std::unique_ptr<Ui::TfrmNAT_NetworkNAT> ui;
};
