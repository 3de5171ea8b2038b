#pragma once
// The static routes view: networks beyond a router on the WAN side, each reached through a gateway
// in the WAN network, edited in a rule grid; a picture shows the first route with the addresses of
// the interfaces around it.

#include "views/u_rulepage.h"

#include <memory>

namespace Ui {
class TfrmStaticroutes;
}
class TRuleGrid;
class TLabeledPicture;

class TfrmStaticroutes : public TfrmRulePage
{
    Q_OBJECT
public:
    TfrmStaticroutes(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmStaticroutes() override;

    void ApplyPending() override;
    // The picture's addresses from the interfaces and the first route.
    void UpdateIPPicture();

    TRuleGrid* Grid() const;
    TLabeledPicture* Picture() const;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    bool ReadControls() override;
    QString ChangeLine(const QString& _old, const QString& _new) const override;
    QString DiscardLine(const QString& _area) const override;

private:
    std::unique_ptr<Ui::TfrmStaticroutes> ui;
};
