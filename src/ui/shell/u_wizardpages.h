#pragma once
// The Quick Setup wizard's pages: which view each page number shows, which of Back and Next it
// offers, and where Back leads. Plain data and rules, no window: the main window carries them out
// (TWizardController), the tests read them as tables.

// One page of the wizard.
struct tWizardPageDef
{
    int Page;
    const char* View; // class of the view shown on the page
    int Mode;         // display mode handed to the view; -1 when it takes none
};

// The first and the last page number; anything outside opens the first page.
constexpr int kWizardFirstPage = 1;
constexpr int kWizardLastPage = 1040;

// nullptr for a page number inside the range that shows no view.
const tWizardPageDef* FindWizardPage(int _page);
// A page number below 1 or above 1040 becomes 1.
int NormalisedWizardPage(int _page);
// Back is offered above page 1; Next everywhere but on the two final transfer pages.
bool WizardBackVisible(int _page);
bool WizardNextVisible(int _page);

// What Back and Next decide by.
struct tWizardState
{
    bool Bridge = false; // the project's operation mode is "bridge"
    int NATMode = 0;     // 0 simple NAT, 1 port forwarding, 2 none
    int Learned = 0;     // the learning step's result; above 0: connections were found
};

// The page Back leads to from _page; _page itself when Back does not move.
int WizardBackPage(int _page, const tWizardState& _state);
