#pragma once
// The words of the rule analysis and the tracer, shared by kxctl and the windows (table
// "RuleAnalysis"). Rules are named by their number in the grid: the position plus one.

#include "analysis/u_packettrace.h"
#include "analysis/u_ruleanalysis.h"

#include <QString>

// "Shadowed", "Redundant", …; empty for a rule without a class worth naming.
QString RuleClassName(tRuleClass _class);
// The class's key in --json: "shadowed", "redundant", "correlated", "filter-off", "always-open".
QString RuleClassKey(tRuleClass _class);
// One sentence per finding of the rule, e.g. "Shadowed by rule 2: it can never take effect.".
QStringList FindingTexts(const tRuleFinding& _finding);
// "2, 5, 7": the rule numbers of positions.
QString RuleNumbers(const QList<int>& _positions);
QString ActionName(tRuleAction _action);
// "Rule 3 decides: ACCEPT." or "No rule matches; the mode decides: DROP.", with the translation
// before it when one applied.
QString TraceText(const tTrace& _trace);
