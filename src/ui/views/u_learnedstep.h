#pragma once
// What the Quick Setup wizard asks of the learned-connections page (its learning step): how many
// connections the learning found when the page was shown with learning, and making the project's
// packet-filter rules from the learned list when the wizard moves on.

class tLearnedStep
{
public:
    virtual ~tLearnedStep() = default;
    // The result of the last learning run of the page (above 0: connections were found; 0 or less:
    // none, or no learning ran).
    virtual int LearnedResult() const = 0;
    // The project's packet-filter rules made from the learned list (as a map action does); false
    // when nothing could be made (no list).
    virtual bool MakeNetList2Rules() = 0;
};
