#pragma once
// File choices of the program. Every window asks through these two functions, so GUI tests can
// answer them without a dialog: while answers are queued, the next call records its arguments,
// takes the first answer and shows nothing (an empty answer stands for Cancel).

#include <QList>
#include <QString>

class QWidget;

class TFileDialog
{
public:
    struct tCall
    {
        bool Save = false;
        QString Caption;
        QString Dir;
        QString Filter;
    };

    // The chosen file, or an empty string on Cancel.
    static QString GetOpenFileName(QWidget* _parent, const QString& _caption, const QString& _dir,
                                   const QString& _filter);
    static QString GetSaveFileName(QWidget* _parent, const QString& _caption, const QString& _dir,
                                   const QString& _filter);

    static void QueueAnswer(const QString& _file);
    static void ClearQueue();
    static const QList<tCall>& Calls();
    static void ClearCalls();
};
