/*
 * Routes the program's open and save file choices through one first-in, first-out queue of test
 * answers shared by both functions. A call is logged only when it takes a queued answer; otherwise
 * the Qt dialog is shown and nothing is recorded.
 */
#include "widgets/u_filedialog.h"

#include <QFileDialog>

namespace {
QList<QString>& Answers()
{
    static QList<QString> a;
    return a;
}
QList<TFileDialog::tCall>& CallLog()
{
    static QList<TFileDialog::tCall> c;
    return c;
}

bool TakeQueued(bool _save, const QString& _caption, const QString& _dir, const QString& _filter,
                QString* _answer)
{
    // With the answers "a" and "" queued, the first call returns "a", the second returns an empty
    // string as Cancel does, and the third opens a real dialog.
    if (Answers().isEmpty())
        return false;
    CallLog().append({_save, _caption, _dir, _filter});
    *_answer = Answers().takeFirst();
    return true;
}
} // namespace

QString TFileDialog::GetOpenFileName(QWidget* _parent, const QString& _caption, const QString& _dir,
                                     const QString& _filter)
{
    QString answer;
    if (TakeQueued(false, _caption, _dir, _filter, &answer))
        return answer;
    return QFileDialog::getOpenFileName(_parent, _caption, _dir, _filter);
}

QString TFileDialog::GetSaveFileName(QWidget* _parent, const QString& _caption, const QString& _dir,
                                     const QString& _filter)
{
    QString answer;
    if (TakeQueued(true, _caption, _dir, _filter, &answer))
        return answer;
    // The callers ask their own overwrite question (and add the default extension first).
    return QFileDialog::getSaveFileName(_parent, _caption, _dir, _filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void TFileDialog::QueueAnswer(const QString& _file)
{
    Answers().append(_file);
}

void TFileDialog::ClearQueue()
{
    // The call log is kept; ClearCalls empties it separately.
    Answers().clear();
}

const QList<TFileDialog::tCall>& TFileDialog::Calls()
{
    return CallLog();
}

void TFileDialog::ClearCalls()
{
    CallLog().clear();
}
