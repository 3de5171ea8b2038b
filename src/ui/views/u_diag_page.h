#pragma once
// The common part of the two diagnostic pages: they change no settings, they poll the device.
// TimerDiag fetches (first after FirstRefreshMs, then RefreshMs after each refresh has finished,
// so refreshes never overlap); TimerCount moves the countdown bar once a second. A page polls only
// while it is shown: LeavePage (the main window leaving the page or the project) stops both
// timers, and a refresh that was running then does not start them again. The fetch itself goes
// through the project's session (RefreshDiag / RefreshMessages), which refuses while another
// operation, a command or a login runs on the connection.

#include "views/u_viewbase.h"

#include <QTimer>

class QProgressBar;
enum class tDiagRefreshResult;

class TfrmDiagPage : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmDiagPage(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmDiagPage() override;

    // True while a refresh asks the device; device work of other windows (the firmware update)
    // waits for it.
    bool UpdateInProcess = false;
    QTimer TimerDiag;
    QTimer TimerCount;
    // The intervals; tests shorten them.
    int FirstRefreshMs = 500;
    int RefreshMs = 5000;

    // Both timers stopped (the main window leaving the page or the project).
    void StopTimers();
    // The page polls: a refresh is due or running.
    bool Polling() const { return UpdateInProcess || TimerDiag.isActive(); }
    QProgressBar* CountdownBar() const { return pgbTimer; }

    void TimerDiagTimer();
    void TimerCountTimer();

    // Nothing to apply or discard: the pages only show.
    void ApplyPending() override {}
    void Cancel() override {}
    void SettingsUnChanged() override {}
    void SetVariables() override { FillControls(); }
    void LeavePage() override;

protected:
    // The page's own fetch through the session.
    virtual tDiagRefreshResult Fetch(tProjectSession& _session) = 0;
    // After a fetch the device answered (before the controls are filled).
    virtual void Fetched() {}
    void SetCountdownBar(QProgressBar* _bar);

    QStringList Areas() const override { return {}; }
    QString DiscardLine(const QString&) const override { return {}; }
    bool MayEdit() const override { return true; }
    void AfterShow() override;
    bool ValidProject() const;

private:
    int BarMaximum() const;

    QProgressBar* pgbTimer = nullptr;
    bool m_shown = false;
};
