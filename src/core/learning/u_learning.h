#pragma once
// Learning: the operation mode and addresses proposed from the learned traffic, taking the
// proposal into the project, and the packet-filter rules made from the traffic. Nothing is shown
// here: the questions go through ILearningQuestions, the outcome is a result code.

#include "learning/u_netlist_model.h"
#include "settings/u_settings.h"

#include <QString>

// The operation mode the traffic suggests.
enum class tModeProposal
{
    Bridge, // both sides seen in one network
    Gateway // the sides are different networks
};

class ILearningQuestions
{
public:
    virtual ~ILearningQuestions() = default;
    // The proposal shown; true continues with the proposed mode, false with the other one.
    virtual bool AskKeepProposedMode(tModeProposal _proposal) = 0;
    // The device was configured online already: learn again and overwrite the settings?
    virtual bool AskReconfigure() = 0;
    // Traffic is stored in the project already: add the new traffic (true) or replace it?
    virtual bool AskAddTraffic() = 0;
};

enum class tLearnResult
{
    Bridge,         // LearnedItems.mode "bridge"
    Gateway,        // LearnedItems.mode "gateway"
    NothingLearned, // no hosts and no connections in the project's files
    NoProject
};

// Clears and loads the model from the project folder with the project's rules, proposes the mode
// and addresses (LearnedItems) and asks which mode to continue with. An empty folder gives
// NoProject.
tLearnResult DoLearn(tNetlistModel& _model, const QString& _folder, const tPF& _pf, ILearningQuestions& _ask);

enum class tApplyLearningResult
{
    Applied,        // mode, addresses and filter modes written into the project; the model shows it
    Declined,       // the person kept the settings of a device configured already: plain display
    NothingLearned, // warn: no learned traffic, the map can be skipped (the model shows the files)
    NoProject
};

// The set-up wizard's learning step for the project's offline settings _sys.
tApplyLearningResult ApplyLearning(tNetlistModel& _model, const QString& _folder, tSetSystem& _sys,
                                   ILearningQuestions& _ask);

// The plain display of the page: clear, the project's rules, the files, the derived lists.
void LoadForDisplay(tNetlistModel& _model, const QString& _folder, const tPF& _pf);

enum class tFilterLearnResult
{
    RulesMade,      // both rule lists rebuilt from the traffic; the mode and addresses follow the answer
    NothingLearned, // the rules stay as they are
    NoEntries,      // hosts seen, but no connection: the rules stay as they are
    NoProject
};

// The packet filter view's "read network traffic": learn and rebuild both rule lists from the
// traffic ("From Netfilter"). Undecided and ignored entries write no rule; inactive rules are kept.
// _ignoreMAC is the page's "Ignore MAC Address for the Ruleset". The operation mode and the
// interface addresses stay as they are: the proposal (the answer to the mode question with its
// addresses) is left in _model.LearnedItems for the caller to offer (TakeLearnedProposal).
tFilterLearnResult LearnIntoPacketFilter(tNetlistModel& _model, const QString& _folder, tSetSystem& _sys,
                                         bool _ignoreMAC, ILearningQuestions& _ask);

// Whether a learned proposal can be taken into a project as it is.
enum class tProposalCheck
{
    Valid,
    BadAddress, // an address is not four numbers 0 to 255, or not a host of its network
    BadMask,    // a mask is not a run of ones followed by zeros, or leaves no host
    SameNetwork // gateway mode with LAN and WAN in one network
};
tProposalCheck CheckLearnedProposal(const tLearned& _l);
// Whether taking the proposal would change the project's operation mode or the addresses of the
// interfaces that mode uses (bridge: the bridge's; gateway: LAN interface 1 and WAN).
bool LearnedProposalDiffers(const tLearned& _l, const tSetSystem& _sys);
// Writes a valid proposal's mode and addresses into _sys and marks the operation mode and the
// network changed; false, with nothing changed, when CheckLearnedProposal does not find it valid.
bool TakeLearnedProposal(const tLearned& _l, tSetSystem& _sys);
