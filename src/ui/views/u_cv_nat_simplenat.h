#pragma once
// The Simple NAT view: one-to-one mappings from a WAN address of the device to a LAN device, in a
// rule grid, with a picture of the first three. Applying the mappings keeps their accept rules in
// the WAN-to-LAN packet filter in step (u_simplenat_filter.h), and writes the filter as well when
// they changed.

#include "views/u_rulepage.h"

#include <QString>
#include <array>
#include <memory>
#include <utility>

namespace Ui {
class TfrmNAT_SimpleNAT;
}
class TRuleGrid;
class TNatPicture;

// The three mappings the Simple NAT pictures show (WAN end, LAN end): the project's first three,
// else examples next to the device's WAN and LAN addresses.
std::array<std::pair<QString, QString>, 3> SimpleNATPictureMappings(const tSetSystem& _system);

class TfrmNAT_SimpleNAT : public TfrmRulePage
{
    Q_OBJECT
public:
    TfrmNAT_SimpleNAT(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmNAT_SimpleNAT() override;

    void ApplyPending() override;
    void SettingsUnChanged() override;

    // The Condition column shows only when the device offers conditions on its mappings.
    void DisplayOptionsColumnChange();
    void UpdateIPPicture();

    TRuleGrid* Grid() const;
    TNatPicture* Picture() const;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;

private:
    // The stored mappings written, with their filter companions kept in step; a refused write puts
    // both back.
    void WriteMappings();

    std::unique_ptr<Ui::TfrmNAT_SimpleNAT> ui;
};
