#pragma once
// The questions and messages of network learning, asked in the message dialog: the proposed
// operation mode, reconfiguring a configured device, adding to stored traffic, and what a download
// or deletion of the learned data reports. Shared by the learned-connections page and the packet
// filter view's "Read Network traffic from Device".

#include "learning/u_learning.h"
#include "project/u_projectsession.h"

class TLearningQuestions : public ILearningQuestions
{
public:
    bool AskKeepProposedMode(tModeProposal _proposal) override;
    bool AskReconfigure() override;
    bool AskAddTraffic() override;

    // The message for a download result; false when the result is a failure (the person was told).
    static bool ReportDownload(tNetDataDownloadResult _result);
    // Asks before deleting; true when the files are gone.
    static bool DeleteNetworkData(tProjectSession& _session);
    // The warning of a wizard step that learned nothing.
    static void WarnNothingLearned();
};
