// TfrmMain: the configuration views in the content area — which view a page shows, the report the
// views send, and what the window asks of a view (the page's checks and its typed input before it is
// left, saved or uploaded, cancelling edits when the page goes).
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_pages.h"
#include "store/u_container.h"
#include "views/u_viewregistry.h"

#include <QPointer>

TViewRegistry* TfrmMain::Views()
{
    if (!m_views) {
        QPointer<TfrmMain> self(this);
        m_views = new TViewRegistry(
            m_store,
            [self](const QString& _name) -> tProjectSession* {
                return self ? self->Session(_name) : nullptr;
            },
            m_viewKeeper, PageViewMakers());
    }
    return m_views;
}

bool TfrmMain::ShowView(const QString& _view, int _mode)
{
    TfrmViewBase* view = Views()->View(_view);
    if (!view) {
        // The placeholder takes nothing: no apply or cancel of the page shown before stays bound.
        cv_apply = nullptr;
        cv_cancel = nullptr;
        return false;
    }
    if (m_showingAgain && view == m_hosted)
        view->ShowAgainNext();
    const int idx = vSelectedContainerIndex;
    const QString project =
        idx >= 0 && idx < m_store->Container.size() ? m_store->Container.at(idx)->Name : QString();
    HostView(view);
    return view->ShowContent(ContentArea(), _mode < 0 ? 0 : _mode, project,
                             SettingsChangedCallback(), cv_apply, cv_cancel);
}

void TfrmMain::LeaveHostedView()
{
    if (auto* view = qobject_cast<TfrmViewBase*>(m_hosted))
        view->LeavePage();
}

bool TfrmMain::PageInputValid(int _menuidx) const
{
    Q_UNUSED(_menuidx);
    // Every page's own checks, the same ones Save and Upload ask.
    auto* view = qobject_cast<TfrmViewBase*>(m_hosted);
    return !view || view->CheckPage();
}

bool TfrmMain::HostedPageReady(int _idx, bool _check)
{
    auto* view = qobject_cast<TfrmViewBase*>(m_hosted);
    if (!view || _idx < 0 || _idx >= m_store->Container.size() ||
        view->ProjectName() != m_store->Container.at(_idx)->Name)
        return true;
    view->CommitTyping();
    if (_check && !view->CheckPage())
        return false;
    return view->SettleWaitingAddress();
}

bool TfrmMain::DiagnosticRefreshRunning() const
{
    return m_views && m_views->DiagnosticRefreshRunning();
}
