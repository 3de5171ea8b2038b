// TfrmMain: the configuration views in the content area — which view a page shows, what the window
// asks of a view (the page's checks and its typed input before it is left, saved or uploaded,
// cancelling edits when the page goes) — and the seams to the store and the open-project dialog.
#include "dialogs/u_dlg_open_project.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "shell/u_changescontroller.h"
#include "shell/u_main.h"
#include "shell/u_pages.h"
#include "shell/u_projectsessions.h"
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
    const QString project = SelectedProjectIndex() >= 0 ? vSelectedContainer : QString();
    HostView(view);
    return view->ShowContent(ContentArea(), _mode < 0 ? 0 : _mode, project,
                             m_changes->SettingsChangedCallback(), cv_apply, cv_cancel);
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

void TfrmMain::ShowCurrentPageAgain()
{
    const int idx = SelectedProjectIndex();
    if (idx < 0 || vSelectedMenu < 0)
        return;
    // A redraw: the page shown does not repeat what it does on being entered.
    m_showingAgain = true;
    ShowContainerOnPanel(idx, vSelectedMenuLevel, vSelectedMenu);
    m_showingAgain = false;
}

// ---- seams ----

bool TfrmMain::GetUserAndPW(const QString& _name, QString& _user, QString& _password)
{
    if (!frm_OpenProject->GetUserAndPW(_name))
        return false;
    _user = frm_OpenProject->User;
    _password = frm_OpenProject->PW;
    frm_OpenProject->PW.fill(QLatin1Char('0'));
    frm_OpenProject->PW.clear();
    return true;
}

tOpenResult TfrmMain::OpenContainer(const QString& _name, const QString& _password, const QString& _user)
{
    return m_sessions->OpenProject(_name, _user, _password);
}

bool TfrmMain::ProjectHasUnsavedChanges(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    const tSettings& s = m_store->Container.at(_idx)->Settings;
    return GetSettingsChanged(s) || GetLocalSettingsChanged(s);
}

bool TfrmMain::StartsWithQuickSetup(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return false;
    const tSetSystem& s = m_store->Container.at(_idx)->Settings.System;
    return !tExtraSetsYesNo::GetFromString(s.ExtraSets.Configured.value) &&
           s.LocalSettings.Wizard.WizardPage >= 0 && s.LiveSettings.user != QLatin1String("factoryreset");
}

QString TfrmMain::ProjectSerial(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return QString();
    return m_store->Container.at(_idx)->Settings.System.LocalSettings.ConnectSets.Serialnum.value;
}

QString TfrmMain::ProjectUser(int _idx) const
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return QString();
    return m_store->Container.at(_idx)->Settings.System.LiveSettings.user;
}
