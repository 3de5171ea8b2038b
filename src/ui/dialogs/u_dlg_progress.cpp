#include "dialogs/u_dlg_progress.h"

#include "store/u_container.h"
#include "ui_u_dlg_progress.h"
#include "widgets/u_translate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

TfrmProgress::TfrmProgress(TfrmContainer* _store, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::TfrmProgress>()), m_store(_store)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmProgress"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmProgress::btnCancelClick);
    RetranslateTexts(this);
    m_clock.start();
    Clock = [this] {
        return m_clock.elapsed();
    };
    m_flush.setSingleShot(true);
    connect(&m_flush, &QTimer::timeout, this, [this] {
        // Timers run on the real clock; the interval counts on Clock.
        const qint64 since = Clock() - m_lastShown;
        if (since < kMinRepaintMs)
            m_flush.start(int(kMinRepaintMs - since));
        else
            ShowPending();
    });
    if (m_store)
        m_store->SetProgressSink(this);
}

TfrmProgress::~TfrmProgress()
{
    if (m_store)
        m_store->SetProgressSink(nullptr);
}

void TfrmProgress::ProgressShown(const QString& _caption, const QString& _label, int _max, int _position)
{
    setWindowTitle(_caption);
    ui->pbProgress->setMaximum(qMax(0, _max));
    ui->pbProgress->setValue(qBound(0, _position, qMax(0, _max)));
    ui->lblProgress->setText(_label);
    ui->btnCancel->setEnabled(true);
    m_pending = false;
    m_flush.stop();
    m_freshlyShown = true;
    m_lastShown = Clock();
    show();
    raise();
}

void TfrmProgress::ProgressUpdated(const QString& _label, int _position)
{
    m_pendingLabel = _label;
    m_pendingPosition = _position;
    m_pending = true;
    const qint64 since = Clock() - m_lastShown;
    // The first step after opening and the last one are always shown at once.
    if (m_freshlyShown || _position >= ui->pbProgress->maximum() || since >= kMinRepaintMs)
        ShowPending();
    else if (!m_flush.isActive())
        m_flush.start(int(kMinRepaintMs - since));
}

void TfrmProgress::ShowPending()
{
    m_flush.stop();
    if (!m_pending)
        return;
    m_pending = false;
    m_freshlyShown = false;
    m_lastShown = Clock();
    ++m_shownUpdates;
    ui->pbProgress->setValue(qBound(0, m_pendingPosition, ui->pbProgress->maximum()));
    ui->lblProgress->setText(m_pendingLabel);
    show();
    raise();
}

void TfrmProgress::ProgressHidden()
{
    // The value the operation ended with is shown, not one held back.
    ShowPending();
    hide();
}

void TfrmProgress::ProcessEvents()
{
    QCoreApplication::processEvents();
}

void TfrmProgress::btnCancelClick()
{
    if (m_store)
        m_store->CancelCreating = true;
}

void TfrmProgress::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        RetranslateTexts(this);
    // While an operation runs the window keeps itself in front of the main window.
    if (_event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && m_store &&
        m_store->ShowFormWhileProgress)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                raise();
        });
    QDialog::changeEvent(_event);
}

void TfrmProgress::closeEvent(QCloseEvent* _event)
{
    // Closing the window frame is a request to cancel; the operation hides the window itself.
    if (m_store && m_store->ShowFormWhileProgress) {
        btnCancelClick();
        _event->ignore();
        return;
    }
    QDialog::closeEvent(_event);
}

void TfrmProgress::reject()
{
    // Escape, like the window frame, asks the running operation to stop.
    if (m_store && m_store->ShowFormWhileProgress) {
        btnCancelClick();
        return;
    }
    QDialog::reject();
}
