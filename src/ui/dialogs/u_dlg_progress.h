#pragma once
// The progress window of long operations. The project store drives it through IProgressSink;
// its Cancel button sets the store's CancelCreating, which the operations poll.
// Operations report per line; the window repaints at most every kMinRepaintMs and keeps the
// latest value meanwhile, shown when the time has come, at the maximum and before hiding.

#include "store/u_progress.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class TfrmProgress;
}
class TfrmContainer;

class TfrmProgress : public QDialog, public IProgressSink
{
    Q_OBJECT
public:
    explicit TfrmProgress(TfrmContainer* _store, QWidget* _parent = nullptr);
    ~TfrmProgress() override;

    void ProgressShown(const QString& _caption, const QString& _label, int _max, int _position) override;
    void ProgressUpdated(const QString& _label, int _position) override;
    void ProgressHidden() override;
    void ProcessEvents() override;

    static constexpr int kMinRepaintMs = 50;
    // Milliseconds of a steady clock; tests replace it to step time by hand.
    std::function<qint64()> Clock;
    // How many updates reached the window (bar and label set), for tests.
    int ShownUpdates() const { return m_shownUpdates; }

protected:
    void changeEvent(QEvent* _event) override;
    void closeEvent(QCloseEvent* _event) override;
    void reject() override;

private:
    void btnCancelClick();
    void ShowPending();

    std::unique_ptr<Ui::TfrmProgress> ui;
    TfrmContainer* m_store;
    QElapsedTimer m_clock;
    QTimer m_flush; // shows a held value once updates pause
    qint64 m_lastShown = 0;
    bool m_freshlyShown = false;
    bool m_pending = false;
    QString m_pendingLabel;
    int m_pendingPosition = 0;
    int m_shownUpdates = 0;
};
