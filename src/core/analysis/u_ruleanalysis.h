#pragma once
// Which rules of a packet-filter list can never take effect, or repeat what is decided anyway.
// The device looks at the active rules in their order; the first that matches a packet decides,
// and the direction's mode decides what no rule matches. Inactive rules take no part, and with the
// mode "off" no rule does. Every active rule gets one class:
//
// - Shadowed: every packet it matches is decided by earlier rules, at least one of them with
//   another action; the rule can never take effect. Causes: the earlier rules that decide its
//   packets.
// - Redundant: deleting it changes no packet's fate: what it matches is decided earlier, or
//   without it by later rules or the mode, always with its own action. A rule that matches no
//   packet at all (ICMP with a port) is redundant with no cause. Causes: the rules that decide its
//   packets instead (ByMode: the mode too).
// - Correlated: an earlier rule with another action takes part of its packets; their order
//   matters. Causes: those earlier rules.
// - FilterOff: the mode is "off", so the rule is never looked at.
//
// AlwaysOpen warns, whatever the class, of an ACCEPT from any source to any destination and port.
// Rules whose fields the grid would refuse take no part (the device refuses them too).
//
// The result is exact: rules are boxes in the packet space (u_rulespace.h) and the questions are
// whether a box is covered by a union of earlier boxes, answered by splitting along the boxes'
// faces with a volume bound that stops early. An index by field value finds the rules that
// overlap a rule, so a list of narrow rules costs far less than all pairs.

#include "analysis/u_rulespace.h"

#include <QList>
#include <memory>

enum class tRuleClass
{
    None,     // active, takes effect, nothing to say
    Inactive, // takes no part
    Unreadable,
    Shadowed,
    Redundant,
    Correlated,
    FilterOff
};

struct tRuleFinding
{
    tRuleClass Class = tRuleClass::None;
    QList<int> Causes;   // positions (from 0) of the rules that cause the class, ascending
    bool ByMode = false; // redundant: the mode decides some of its packets the same way
    bool AlwaysOpen = false;

    // A class or a warning the user should look at.
    bool IsFinding() const;
    bool operator==(const tRuleFinding& _o) const
    {
        return Class == _o.Class && Causes == _o.Causes && ByMode == _o.ByMode && AlwaysOpen == _o.AlwaysOpen;
    }
};

struct tRuleAnalysis
{
    QList<tRuleFinding> Rules; // one per rule position
    int FindingCount() const;
};

// Keeps what one analysis learned, so that an edit of one rule re-examines only the rules whose
// packets meet the edited rule's old or new packets.
class tRuleAnalyser
{
public:
    tRuleAnalyser();
    ~tRuleAnalyser();
    tRuleAnalyser(const tRuleAnalyser&) = delete;
    tRuleAnalyser& operator=(const tRuleAnalyser&) = delete;

    const tRuleAnalysis& Analyse(const tPFRules& _rules);
    // After rule _position of the list last analysed was edited in place. Falls back to a whole
    // analysis when the count or the mode changed.
    const tRuleAnalysis& Edited(const tPFRules& _rules, int _position);
    const tRuleAnalysis& Result() const;

private:
    struct tState;
    std::unique_ptr<tState> m;
};

// One whole analysis.
tRuleAnalysis AnalyseRules(const tPFRules& _rules);
