/*
 * Implements the GUI test helpers: screenshots through QWidget::grab, event pumping until a
 * condition holds, and a polling timer that acts on a modal dialog once it is visible. The message
 * helpers read and clear the recorded calls and queued answers that TfrmMessage holds across
 * calls, so ForgetMessages at the start of a test keeps earlier tests' message boxes out of
 * Messages and Shown.
 */
#include "kx_gui_support.h"

QString ScreenshotDir()
{
    return qEnvironmentVariable("KX_SCREENSHOT_DIR");
}

void Picture(QWidget* _w, const QString& _dir, const QString& _file)
{
    // The grab is checked even when no folder is given, so a widget that cannot paint fails every
    // run, not only a screenshot refresh.
    const QPixmap shot = _w->grab();
    EXPECT_FALSE(shot.isNull()) << _file.toStdString();
    if (_dir.isEmpty())
        return;
    const QString path = _dir + QLatin1Char('/') + _file;
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

bool WaitFor(const std::function<bool()>& _done, int _ms)
{
    QDeadlineTimer deadline(_ms);
    // Each round processes events for at most 20 ms, so with the default 5000 ms _done is checked
    // about every 20 ms or sooner; the final call decides, so a condition met just as the deadline
    // expires still counts.
    while (!_done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return _done();
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void SettleInLanguage(const QString& _lang)
{
    SetLanguage(_lang);
    Settle();
    Settle();
}

void TypeText(QLineEdit* _edit, const QString& _text)
{
    _edit->setText(_text);
    Q_EMIT _edit->editingFinished();
}

void WhenShown(QDialog* _dlg, std::function<void()> _steps)
{
    QPointer<QDialog> dlg(_dlg);
    // The timer has no parent and deletes itself through deleteLater on every exit path; 2000
    // ticks of 5 ms give up after about ten seconds if the dialog never shows or is destroyed.
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto left = std::make_shared<int>(2000);
    QObject::connect(poll, &QTimer::timeout, [poll, dlg, _steps, left] {
        if (!dlg || --*left < 0) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (!dlg->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        _steps();
        // _steps may close or delete the dialog itself, so the QPointer is checked again before
        // reject.
        if (dlg && dlg->isVisible())
            dlg->reject();
    });
    poll->start();
}

QStringList Messages()
{
    QStringList out;
    for (const TfrmMessage::tCall& c : TfrmMessage::Calls())
        out << c.Message;
    return out;
}

std::string Shown()
{
    return Messages().join(QStringLiteral(" | ")).toStdString();
}

void QueueAnswers(int _answer, int _count)
{
    for (int i = 0; i < _count; ++i)
        TfrmMessage::QueueAnswer(_answer);
}

void ForgetMessages()
{
    TfrmMessage::ClearQueue();
    TfrmMessage::ClearCalls();
}
