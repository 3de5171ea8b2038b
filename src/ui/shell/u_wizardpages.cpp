/*
 * Holds the wizard's page table and the rules for moving between pages. FindWizardPage looks a
 * page number up in kWizardPages, and NormalisedWizardPage folds a stray number back to page 1
 * before that lookup. The Back and Next visibility tests and WizardBackPage take a page number.
 * WizardBackPage also takes a tWizardState, and its answers mirror the Next routing on the online
 * (100 … 130) and offline (1000 … 1040) paths.
 */
#include "shell/u_wizardpages.h"

namespace {
// The online path runs 100 … 130, the offline path 1000 … 1040.
const tWizardPageDef kWizardPages[] = {
    {1, "TfrmWZ_Setupmode", -1},     {100, "TfrmWZ_Transfer", 1},  {110, "Tfrm_OpenNetlist", 0},
    {111, "TfrmOperationmode", -1},  {112, "TfrmNetwork", 1},      {120, "TfrmWZ_NAT", -1},
    {121, "TfrmNAT_SimpleNAT", -1},  {122, "TfrmNAT_DNAT", -1},    {130, "TfrmWZ_Transfer", 2},
    {1000, "TfrmOperationmode", -1}, {1001, "TfrmNetwork", 1},     {1010, "TfrmWZ_NAT", -1},
    {1011, "TfrmNAT_SimpleNAT", -1}, {1012, "TfrmNAT_DNAT", -1},   {1020, "TfrmPacketfilterMain", -1},
    {1030, "TfrmPacketfilter", -1},  {1040, "TfrmWZ_Transfer", 0},
};

// The NAT page chosen by the NAT mode, or _none for any other mode.
int ByNATMode(int _natMode, int _simple, int _forwarding, int _none)
{
    // For example, NATMode 2 on page 130 gives _none, which is 120 there.
    return _natMode == 0 ? _simple : _natMode == 1 ? _forwarding : _none;
}
} // namespace

const tWizardPageDef* FindWizardPage(int _page)
{
    for (const tWizardPageDef& p : kWizardPages)
        if (p.Page == _page)
            return &p;
    // A number inside the range but not in the table, such as 50, lands here.
    return nullptr;
}

int NormalisedWizardPage(int _page)
{
    // 0 or 2000 become 1; 50 stays 50, and FindWizardPage then finds no page for it.
    return _page < kWizardFirstPage || _page > kWizardLastPage ? kWizardFirstPage : _page;
}

bool WizardBackVisible(int _page)
{
    return _page > kWizardFirstPage;
}

bool WizardNextVisible(int _page)
{
    return _page != 130 && _page != 1040;
}

int WizardBackPage(int _page, const tWizardState& _state)
{
    const bool learned = _state.Learned > 0;
    switch (_page) {
    case 110:
        return 100;
    case 111:
        return 110;
    case 112:
        // Whether the learning step found connections decides whether Back skips the operation
        // mode page 111.
        return learned ? 110 : 111;
    case 120:
        if (!_state.Bridge)
            return 112;
        return learned ? 110 : 111;
    case 121:
    case 122:
        return 120;
    case 130:
        // For example, without bridge and with NATMode 1, Back goes to 122.
        return _state.Bridge ? 112 : ByNATMode(_state.NATMode, 121, 122, 120);
    case 1001:
        return 1000;
    case 1010:
        return 1001;
    case 1011:
    case 1012:
        return 1010;
    case 1020:
        if (_state.Bridge)
            return 1001;
        // A NAT mode the NAT page does not know has no page to go back to.
        return _state.NATMode == 2 ? 1010 : ByNATMode(_state.NATMode, 1011, 1012, _page);
    case 1030:
        return 1020;
    case 1040:
        return 1030;
    default:
        // Every other page goes to 1, including 100, 1000 and page 1 itself, where Back then does
        // not move.
        return kWizardFirstPage;
    }
}
