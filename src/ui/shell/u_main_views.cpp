// TfrmMain: the configuration views in the content area — which view a page shows, the report the
// views send, and what the window asks of a view (address checks before leaving a page, cancelling
// edits when the page goes).
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_pages.h"
#include "store/u_container.h"
#include "views/u_cv_nat_networknat.h"
#include "views/u_cv_network.h"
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
            m_viewKeeper);
    }
    return m_views;
}

bool TfrmMain::ShowView(const tPageDef& _page)
{
    TfrmViewBase* view = Views()->View(QString::fromLatin1(_page.View));
    if (!view) {
        // The placeholder takes nothing: no apply or cancel of the page shown before stays bound.
        cv_apply = nullptr;
        cv_cancel = nullptr;
        return false;
    }
    HostView(view);
    return view->ShowContent(ContentArea(), _page.Mode < 0 ? 0 : _page.Mode, vSelectedContainerIndex,
                             SettingsChangedCallback(), cv_apply, cv_cancel);
}

void TfrmMain::LeaveHostedView()
{
    if (auto* view = qobject_cast<TfrmViewBase*>(m_hosted))
        view->LeavePage();
}

bool TfrmMain::PageInputValid(int _menuidx) const
{
    // The pages that edit single addresses check them before they are left.
    if (!m_views)
        return true;
    if (_menuidx == 1033) {
        auto* nat = qobject_cast<TfrmNAT_NetworkNAT*>(m_hosted);
        return !nat || nat->ValidateIPs();
    }
    if (_menuidx != 102)
        return true;
    TfrmNetwork* view = m_views->Network();
    return !view || m_hosted != view || view->ValidateIPs();
}

bool TfrmMain::DiagnosticRefreshRunning() const
{
    return m_views && m_views->DiagnosticRefreshRunning();
}
