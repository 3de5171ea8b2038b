/*
 * Runs the polling shared by the diagnosis pages. AfterShow starts TimerDiag with FirstRefreshMs
 * and TimerCount once a second. Each TimerDiag tick stops both timers, fetches through the page's
 * Fetch when the session is connected and idle, and refills. It restarts the timers only while
 * m_shown holds. UpdateInProcess keeps a second refresh from starting inside one already running.
 */
#include "views/u_diag_page.h"

#include "project/u_projectsession.h"
#include "store/u_container.h"

#include <QApplication>
#include <QProgressBar>

TfrmDiagPage::TfrmDiagPage(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent)
{
    TimerCount.setInterval(1000);
    connect(&TimerDiag, &QTimer::timeout, this, &TfrmDiagPage::TimerDiagTimer);
    connect(&TimerCount, &QTimer::timeout, this, &TfrmDiagPage::TimerCountTimer);
}

TfrmDiagPage::~TfrmDiagPage() = default;

void TfrmDiagPage::SetCountdownBar(QProgressBar* _bar)
{
    pgbTimer = _bar;
    pgbTimer->setTextVisible(false);
}

// Bar steps are whole seconds of RefreshMs, at least one: 5000 ms gives 5 and 500 ms gives 1.
int TfrmDiagPage::BarMaximum() const
{
    return std::max(1, RefreshMs / 1000);
}

bool TfrmDiagPage::ValidProject() const
{
    return Project();
}

void TfrmDiagPage::StopTimers()
{
    TimerDiag.stop();
    TimerCount.stop();
}

void TfrmDiagPage::LeavePage()
{
    m_shown = false;
    StopTimers();
}

void TfrmDiagPage::AfterShow()
{
    m_shown = true;
    if (pgbTimer) {
        pgbTimer->setRange(0, BarMaximum());
        pgbTimer->setValue(0);
    }
    // A refresh still running starts the timers itself when it ends.
    if (!UpdateInProcess) {
        TimerDiag.start(FirstRefreshMs);
        TimerCount.start();
    }
}

void TfrmDiagPage::TimerCountTimer()
{
    // The bar moves only while a refresh is pending and the session is connected, and it stops at
    // its maximum instead of wrapping.
    if (!pgbTimer || !ValidProject() || !TimerDiag.isActive())
        return;
    const tProjectSession* s = ProjectSession();
    if (s && s->IsConnected())
        pgbTimer->setValue(std::min(pgbTimer->value() + 1, pgbTimer->maximum()));
}

void TfrmDiagPage::TimerDiagTimer()
{
    if (UpdateInProcess)
        return;
    UpdateInProcess = true;
    StopTimers();
    tProjectSession* s = ProjectSession();
    // A missing, offline or busy session skips the fetch but still restarts the timers below, so
    // polling resumes once it is free.
    if (s && s->IsConnected() && !s->IsBusy()) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        if (pgbTimer)
            pgbTimer->setValue(pgbTimer->maximum());
        const tDiagRefreshResult r = Fetch(*s);
        QApplication::restoreOverrideCursor();
        // Refused (another operation, offline): try again soon. Asked: the next one in full time.
        if (r == tDiagRefreshResult::Refreshed || r == tDiagRefreshResult::Failed)
            TimerDiag.setInterval(RefreshMs);
        // The page may have been bound to another project meanwhile, or the list reloaded.
        if (ValidProject()) {
            // Fetched runs only after a real answer, while Refill runs for every outcome.
            if (r == tDiagRefreshResult::Refreshed)
                Fetched();
            Refill();
        }
        if (pgbTimer)
            pgbTimer->setValue(0);
    }
    if (m_shown) {
        TimerDiag.start();
        TimerCount.start();
    }
    UpdateInProcess = false;
}
