#pragma once
// One step of a page's undo stack (the rule grids, the learned-connections list). A step keeps
// its kind (a text id) and its arguments rather than a finished text, so the Edit menu and the
// context menus name it in the language shown, whatever the language was when it was made.
// Before it runs it shows what it changes (its tab); its owner may be gone before the stack: then
// the step does nothing.

#include <QPointer>
#include <QStringList>
#include <QUndoCommand>
#include <functional>

class QUndoStack;

// A step's name: "Move rule %1" and {"3"}.
struct tStepName
{
    const char* TrId = nullptr;
    QStringList Args;

    QString Text() const;
};

class TGridStep : public QUndoCommand
{
public:
    // _redo does the step (now, unless _done says it is done already), _undo takes it back; both
    // run through _run, the owner's frame around a change (null: directly).
    TGridStep(QObject* _owner, tStepName _name, std::function<void()> _redo, std::function<void()> _undo,
              bool _done, std::function<void(const std::function<void()>&)> _run = {});

    void redo() override;
    void undo() override;
    // The name in the language shown now.
    QString Name() const { return name.Text(); }

    // What Undo and Redo of _stack would do, named in the language shown now; empty when nothing.
    static QString UndoName(const QUndoStack* _stack);
    static QString RedoName(const QUndoStack* _stack);

private:
    void Run(const std::function<void()>& _what);

    QPointer<QObject> owner;
    tStepName name;
    std::function<void()> doIt;
    std::function<void()> undoIt;
    std::function<void(const std::function<void()>&)> frame;
    bool skip;
};
