#pragma once
// The packet filter rules view: one rule grid per direction (WAN > LAN, LAN > WAN) with check boxes
// that show or hide the MAC, IP and port columns, and the Options and Condition columns shown only
// when the device offers them. The policy of each direction is edited in the main view; both views
// share the direction records and their snapshot, so a discard here restores the policy too.

#include "learning/u_netlist_model.h"
#include "views/u_cv_packetfilter_base.h"

#include <memory>

namespace Ui {
class TfrmPacketfilter;
}
class QCheckBox;
class TPacketTracer;
class TRuleAnalysisBar;
class TRuleGrid;

class TfrmPacketfilter : public TfrmPacketfilterBase
{
    Q_OBJECT
public:
    TfrmPacketfilter(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmPacketfilter() override;

    // Discard: both directions back from the snapshot and written.
    void SettingsUnChanged() override { DiscardDirections(false); }

    // Shows the Options and Condition columns by the device's packet filter option words and tells
    // the writers whether to emit options and conditions.
    void DisplayOptionsColumnChange();
    // Page 0 (WAN > LAN) or 1 (LAN > WAN): its picture and caption.
    void pgcInterfaceChangePage(int _page);

    TRuleGrid* Grid(int _dir) const;
    // The live rule analysis of a direction's grid, and the packet tracer below both.
    TRuleAnalysisBar* Analysis(int _dir) const { return m_analysis[_dir]; }
    TPacketTracer* Tracer() const { return m_tracer; }

    // "Read Network traffic from Device": the learned traffic (downloaded first when connected)
    // becomes both rule lists. The operation mode and the addresses stay; where the learned ones
    // differ, they are shown and taken only on the person's yes (OfferLearnedProposal).
    void btnNetworkReadClick();
    // The mode and addresses the last reading of traffic proposed.
    const tLearned& LastProposal() const { return m_proposal; }

    // The grid columns of the packet filter table, in its order (settings/u_ruletables.cpp); the view
    // itself shows and hides columns by what they hold.
    enum tColumn
    {
        colSrcMAC = 1,
        colSrcIP = 2,
        colSrcPort = 3,
        colDstMAC = 4,
        colDstIP = 5,
        colDstPort = 6,
        colProtocol = 7,
        colAction = 8,
        colComment = 9,
        colOptions = 10,
        colCondition = 11,
        colActive = 12
    };

protected:
    bool MayEdit() const override { return true; }
    void AfterShow() override;
    void FillControls() override;
    bool ReadDirection(int _dir) override;
    QString DiscardLine(const QString& _area) const override;
    void Retranslate() override;

private:
    // Shows or hides the column pairs by the direction's three check boxes.
    void ApplyDisplayBoxes(int _dir);
    void UpdateNetworks();
    QString ProjectFolder() const;
    // The learned mode and addresses, when they differ from the project's: shown, checked, and on
    // yes taken into the project and written (to the device while connected).
    void OfferLearnedProposal(const tLearned& _l);
    static QString ProposalText(const tLearned& _l);
    QCheckBox* Box(int _dir, int _which) const; // 0 MACs, 1 IPs, 2 Ports

    std::unique_ptr<Ui::TfrmPacketfilter> ui;
    tLearned m_proposal;
    TRuleAnalysisBar* m_analysis[2] = {};
    TPacketTracer* m_tracer = nullptr;
};
