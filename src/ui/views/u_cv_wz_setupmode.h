#pragma once
// Quick Setup, page 1: the setup on the device (connect, learn its traffic, save on it) or in the
// project alone (upload at the end).

#include "views/u_cv_wz_base.h"

#include <memory>

namespace Ui {
class TfrmWZ_Setupmode;
}

class TfrmWZ_Setupmode : public TfrmWZ_Base
{
    Q_OBJECT
public:
    TfrmWZ_Setupmode(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmWZ_Setupmode() override;

    // SetupMode from the checked button: 0 online (also when none is checked), 1 offline.
    void ApplyPending() override;

protected:
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;

private:
    std::unique_ptr<Ui::TfrmWZ_Setupmode> ui;
};
