#pragma once
// The progress window every long operation uses. The store keeps its state; a window (or a
// test) shows it through this interface.

#include <QString>

class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    // _label is the full text of the window's label; _caption its title.
    virtual void ProgressShown(const QString& _caption, const QString& _label, int _max, int _position) = 0;
    virtual void ProgressUpdated(const QString& _label, int _position) = 0;
    virtual void ProgressHidden() = 0;
    // Lets pending window events run, so the Cancel button can be pressed meanwhile.
    virtual void ProcessEvents() {}
};

// "<top> - <unit text> <position> of <max>" in the language shown (a sentence, not a ratio)
QString ProgressLabel(const QString& _toptext, int _position, int _max, const QString& _progrestext);
