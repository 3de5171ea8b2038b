#pragma once
// What the rule grid's actions do to the rules: add and insert, delete (one rule, the selected
// rules, the Delete key on a cell), move up and down and drop, copy, cut, paste above or below and
// duplicate as configuration lines, each as one named step of an undo stack (the page's). Each step,
// done, undone or redone, first shows its grid (its tab on the page), selects the rules it changed
// and reports Changed like an edit, so online it is written to the device like one. The grid owns
// its editor; the grid's cell mechanics, selection and filter stay in TRuleGrid.

#include "grid/u_gridstep.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QUndoStack;
class TRuleGrid;
class TRuleGridModel;

class TRuleGridEditor
{
public:
    explicit TRuleGridEditor(TRuleGrid& _grid);
    ~TRuleGridEditor();

    // Add: the new-rule row becomes the last rule when every cell of it passes (its network
    // addresses too), else the first failing cell is named. Reports a change in both cases.
    void AddRule();
    // Asks and on Yes removes rule _row; reports a change whatever the answer.
    void DeleteRule(int _row);
    // Asks once (naming how many, and the rule for one) and removes the selected rules.
    void DeleteSelected();
    // The Delete key: the selected rules, or the one selected cell of a Delete-key column emptied.
    void DeleteKey();

    // Each selected rule one place up (_delta -1) or down (+1); a rule at the edge stays.
    void MoveSelected(int _delta);
    // The rules _rules (ascending) stand together before the rule that was at _before (RuleCount():
    // at the end), as a drop puts them.
    void MoveRules(const std::vector<int>& _rules, int _before);
    // The new-rule row's rule, checked as Add checks it, stands above (below) the selected rule.
    void InsertRule(bool _above);

    // The configuration lines of _rules, one per line.
    QString RulesText(const std::vector<int>& _rules) const;
    void Copy();
    void Cut();
    // The rules of the clipboard's text above or below the selected rules (at the end when none is).
    void Paste(bool _above);
    // Copy and paste below.
    void Duplicate();
    // The rules of configuration text _text become rules _at, ...; refused as a whole (the person
    // is told the line and why) when a line is not a rule of this list or a cell fails. True when
    // pasted.
    bool PasteText(const QString& _text, int _at);

    // ---- the steps ----
    // The stack the steps go to: the page's, shared by its grids (the grid's own until set).
    void SetUndoStack(QUndoStack* _stack);
    QUndoStack* UndoStack() const { return undoStack; }
    // What shows the grid before a step changes it (the page selects the grid's tab).
    void SetReveal(std::function<void()> _reveal) { reveal = std::move(_reveal); }
    // A step runs now (undone or redone).
    bool InStep() const { return inStep; }
    // A cell edit of rule _row from _before to what the rule holds now, as one step.
    void PushRowStep(int _row, const QStringList& _before);
    // Forgets every step (at once, or right after the step that runs now).
    void ClearSteps();

    // Runs of neighbouring rules in _rules (ascending): (first, count).
    static std::vector<std::pair<int, int>> Runs(const std::vector<int>& _rules);

private:
    // One step: _redo does it (now, unless _done says it is done already), _undo takes it back.
    void PushStep(tStepName _name, std::function<void()> _redo, std::function<void()> _undo, bool _done);
    // Removes rules _rules (ascending) as one step named _name.
    void RemoveRulesStep(const std::vector<int>& _rules, tStepName _name);
    static tStepName DeleteStepName(const std::vector<int>& _rules);
    // A step's frame: the grid shown, no edit open, the actions and the page told afterwards.
    void RunStep(const std::function<void()>& _what);

    TRuleGrid& grid;
    TRuleGridModel& model;
    QUndoStack* ownStack;
    QUndoStack* undoStack;
    std::function<void()> reveal;
    bool inStep = false;
};
