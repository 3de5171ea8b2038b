#pragma once
// The main window's Quick Setup: who may open it, which view each of its pages shows, Back and
// Next below the content area and where they lead, and the page kept in local.cfg. The pages' own
// device work runs through the wizard host the window hands in (tWizardHost) and the project's
// session.

#include "shell/u_mainhost.h"

#include <QObject>

class QAbstractButton;
class tWizardHost;

class TWizardController : public QObject
{
    Q_OBJECT
public:
    // _buttons: the panel of Back (_back) and Next (_next), shown on the wizard's pages only.
    TWizardController(const tMainContext& _ctx, tMainHost& _host, QWidget* _buttons, QAbstractButton* _back,
                      QAbstractButton* _next, QObject* _parent = nullptr);

    // The window's handlers as the transfer page needs them.
    tWizardHost* WizardHost = nullptr;

    // The Quick Setup page of the selected project, or the information and the device overview for
    // whoever may not run it.
    void ShowWizard();
    // Back and Next: shown on the wizard's pages only, each where its page offers it.
    void UpdateWizardButtons();
    void HideButtons();
    void btnWizardNextClick();
    void btnWizardBackClick();

private:
    // Where Next leads from _page; _page when it stays (the person was told why where needed).
    int WizardNextPage(int _idx, int _page);
    int WizardNextFromLearning(int _idx);
    int WizardNextFromInterfaces(int _idx, int _page);
    // The wizard of project _idx on _page, shown and kept in local.cfg.
    void MoveWizardTo(int _idx, int _page);
    // The selected project's place while it is on the wizard's page; -1 otherwise.
    int WizardProject() const;

    tMainContext m_ctx;
    tMainHost& m_host;
    QWidget* m_buttons;
    QAbstractButton* m_back;
    QAbstractButton* m_next;
};
