#pragma once
// The source NAT view: two switches that make the device put its own interface address in place
// of the sender address of forwarded packets, one per direction.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmNAT_SNAT;
}

class TfrmNAT_SNAT : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmNAT_SNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmNAT_SNAT() override;

    void swLANWANChange();
    void swWANLANChange();

protected:
    QStringList Areas() const override;
    void FillControls() override;
    bool ReadControls() override;
    QString ValuesText() const override;
    QString DiscardLine(const QString& _area) const override;
    void AfterShow() override;
    void Retranslate() override { AfterShow(); }

private:
    std::unique_ptr<Ui::TfrmNAT_SNAT> ui;
};
