/*
 * Undo steps that keep a translatable name and run their change closures through an optional
 * frame. A step skips its first redo when the change was already made, and does nothing once its
 * owner object is gone. UndoName and RedoName find the step a stack would undo or redo and name it
 * in the current language.
 */
#include "grid/u_gridstep.h"

#include <QUndoStack>

QString tStepName::Text() const
{
    // Each argument fills the lowest remaining %n marker in turn, so "Move rule %1" with {"3"}
    // gives "Move rule 3".
    QString text = qtTrId(TrId);
    for (const QString& a : Args)
        text = text.arg(a);
    return text;
}

TGridStep::TGridStep(QObject* _owner, tStepName _name, std::function<void()> _redo,
                     std::function<void()> _undo, bool _done,
                     std::function<void(const std::function<void()>&)> _run)
    : QUndoCommand(_name.Text()), owner(_owner), name(std::move(_name)), doIt(std::move(_redo)),
      undoIt(std::move(_undo)), frame(std::move(_run)), skip(_done)
{}

void TGridStep::redo()
{
    // QUndoStack::push calls redo at once. With _done the change is already made, so that first
    // call only clears the flag; every later redo runs the change.
    if (std::exchange(skip, false))
        return;
    Run(doIt);
}

void TGridStep::undo()
{
    Run(undoIt);
}

void TGridStep::Run(const std::function<void()>& _what)
{
    // QPointer turns null when the owner is destroyed, so a stack that outlives its grid runs
    // nothing.
    if (!owner)
        return;
    // The text Qt keeps follows the language too (for anything that asks the stack).
    setText(name.Text());
    if (frame)
        frame(_what);
    else
        _what();
}

namespace {
QString StepName(const QUndoStack* _stack, int _index)
{
    if (!_stack || _index < 0 || _index >= _stack->count())
        return QString();
    const QUndoCommand* c = _stack->command(_index);
    if (const auto* step = dynamic_cast<const TGridStep*>(c))
        return step->Name();
    // Steps of other kinds fall back to the text Qt keeps for them.
    return c->actionText();
}
} // namespace

QString TGridStep::UndoName(const QUndoStack* _stack)
{
    // The step to undo sits just below the stack's index, and the step to redo sits at the index.
    return _stack && _stack->canUndo() ? StepName(_stack, _stack->index() - 1) : QString();
}

QString TGridStep::RedoName(const QUndoStack* _stack)
{
    return _stack && _stack->canRedo() ? StepName(_stack, _stack->index()) : QString();
}
