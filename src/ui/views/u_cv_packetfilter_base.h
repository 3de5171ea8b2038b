#pragma once
// What the two packet filter views share: they edit the same two direction records (policy in the
// main view, rules in the rules view), and each direction is changed, applied, written and
// discarded on its own, with its own log line. A direction the device refuses goes back to its
// snapshot and is not logged, as in every other view.

#include "views/u_rulepage.h"

struct tPFRules;

class TfrmPacketfilterBase : public TfrmRulePage
{
    Q_OBJECT
public:
    enum tDirection
    {
        WANLAN = 0,
        LANWAN = 1
    };

    using TfrmRulePage::TfrmRulePage;

    // The user edited one direction: its Changed and ApplyChanges set, cchanged reported.
    void SettingsChanged_WANLAN() { AreaChanged(AreaOf(WANLAN)); }
    void SettingsChanged_LANWAN() { AreaChanged(AreaOf(LANWAN)); }
    // Per direction with pending edits: store, write, report (or restore when refused).
    void ApplyPending() override;
    bool Write2Device_WANLAN() { return Write2Device(AreaOf(WANLAN)); }
    bool Write2Device_LANWAN() { return Write2Device(AreaOf(LANWAN)); }

    static QString AreaOf(int _dir);

protected:
    QStringList Areas() const override;
    tPFRules& Rules(int _dir) const;
    // Stores the controls of direction _dir into its record; false when a control holds a value
    // its rule refuses (the person was told): nothing stored, nothing written for that direction.
    virtual bool ReadDirection(int _dir) = 0;
    // Discard: every direction (or only those with edits) back from the snapshot and written.
    void DiscardDirections(bool _onlyChanged);
    QString DirectionChangeLine(int _dir) const;
    QString DirectionDiscardLine(int _dir) const;
    // After Apply stored and wrote what was pending.
    virtual void AfterApply() {}
};
