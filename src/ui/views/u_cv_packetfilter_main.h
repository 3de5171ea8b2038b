#pragma once
// The packet filter main view: per direction the basic policy (whitelist, blacklist or off) and how
// refused packets are declined (dropped or rejected with ICMP). The rules themselves are edited in
// the packet filter rules view; both share the direction records and their snapshot.

#include "views/u_cv_packetfilter_base.h"

#include <array>
#include <memory>

namespace Ui {
class TfrmPacketfilterMain;
}
class QRadioButton;

class TfrmPacketfilterMain : public TfrmPacketfilterBase
{
    Q_OBJECT
public:
    TfrmPacketfilterMain(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmPacketfilterMain() override;

    // Discard: only the directions with edits go back to their snapshot.
    void SettingsUnChanged() override { DiscardDirections(true); }

protected:
    void FillControls() override;
    bool ReadDirection(int _dir) override;
    QString DiscardLine(const QString& _area) const override;
    // The decline lists' entries follow the language.
    void Retranslate() override;

private:
    // The three radios of a direction in the order of the mode's index.
    std::array<QRadioButton*, 3> Radios(int _dir) const;

    std::unique_ptr<Ui::TfrmPacketfilterMain> ui;
};
