#include "analysis/u_analysistexts.h"

#include <QCoreApplication>

QString RuleNumbers(const QList<int>& _positions)
{
    QStringList n;
    for (int p : _positions)
        n << QString::number(p + 1);
    return n.join(QStringLiteral(", "));
}

QString RuleClassName(tRuleClass _class)
{
    switch (_class) {
    case tRuleClass::Shadowed:
        //% "Shadowed"
        return qtTrId("RuleAnalysis.IDS_0");
    case tRuleClass::Redundant:
        //% "Redundant"
        return qtTrId("RuleAnalysis.IDS_1");
    case tRuleClass::Correlated:
        //% "Partly shadowed"
        return qtTrId("RuleAnalysis.IDS_2");
    case tRuleClass::FilterOff:
        //% "Filter off"
        return qtTrId("RuleAnalysis.IDS_3");
    default:
        return QString();
    }
}

QString RuleClassKey(tRuleClass _class)
{
    switch (_class) {
    case tRuleClass::Shadowed:
        return QStringLiteral("shadowed");
    case tRuleClass::Redundant:
        return QStringLiteral("redundant");
    case tRuleClass::Correlated:
        return QStringLiteral("correlated");
    case tRuleClass::FilterOff:
        return QStringLiteral("filter-off");
    case tRuleClass::Inactive:
        return QStringLiteral("inactive");
    case tRuleClass::Unreadable:
        return QStringLiteral("unreadable");
    case tRuleClass::None:
        break;
    }
    return QStringLiteral("none");
}

QStringList FindingTexts(const tRuleFinding& _f)
{
    QStringList out;
    const QString rules = RuleNumbers(_f.Causes);
    switch (_f.Class) {
    case tRuleClass::Shadowed:
        //% "Shadowed by rule %1: it can never take effect."
        out << qtTrId("RuleAnalysis.IDS_4").arg(rules);
        break;
    case tRuleClass::Redundant:
        if (_f.Causes.isEmpty() && !_f.ByMode)
            //% "Redundant: it matches no packet (ICMP has no ports)."
            out << qtTrId("RuleAnalysis.IDS_5");
        else if (_f.Causes.isEmpty())
            //% "Redundant: the mode decides the same; deleting it changes nothing."
            out << qtTrId("RuleAnalysis.IDS_6");
        else if (_f.ByMode)
            //% "Redundant: rule %1 and the mode decide the same; deleting it changes nothing."
            out << qtTrId("RuleAnalysis.IDS_7").arg(rules);
        else
            //% "Redundant: rule %1 decides the same; deleting it changes nothing."
            out << qtTrId("RuleAnalysis.IDS_8").arg(rules);
        break;
    case tRuleClass::Correlated:
        //% "Partly shadowed by rule %1 with another action: the order matters."
        out << qtTrId("RuleAnalysis.IDS_9").arg(rules);
        break;
    case tRuleClass::FilterOff:
        //% "The filter of this direction is off: no rule is looked at."
        out << qtTrId("RuleAnalysis.IDS_10");
        break;
    default:
        break;
    }
    if (_f.AlwaysOpen)
        //% "Always open: it accepts any source to any destination and port."
        out << qtTrId("RuleAnalysis.IDS_11");
    return out;
}

QString ActionName(tRuleAction _action)
{
    switch (_action) {
    case tRuleAction::Accept:
        return QStringLiteral("ACCEPT");
    case tRuleAction::Reject:
        return QStringLiteral("REJECT");
    case tRuleAction::Drop:
        break;
    }
    return QStringLiteral("DROP");
}

QString TraceText(const tTrace& _t)
{
    if (_t.Result == tTraceResult::BadPacket)
        //% "The packet cannot be traced: a field is not filled in correctly."
        return qtTrId("RuleAnalysis.IDS_12");
    QString nat;
    switch (_t.Nat) {
    case tTranslation::PortForward:
        //% "Port forwarding rule %1 sends it to %2 port %3. "
        nat = qtTrId("RuleAnalysis.IDS_13")
                  .arg(QString::number(_t.NatRule + 1), _t.Filtered.DstIP, _t.Filtered.DstPort);
        break;
    case tTranslation::OneToOne:
        //% "1:1 NAT rule %1 sends it to %2. "
        nat = qtTrId("RuleAnalysis.IDS_14").arg(QString::number(_t.NatRule + 1), _t.Filtered.DstIP);
        break;
    case tTranslation::NetworkNAT:
        //% "Network NAT sends it to %1. "
        nat = qtTrId("RuleAnalysis.IDS_15").arg(_t.Filtered.DstIP);
        break;
    case tTranslation::None:
        break;
    }
    if (_t.FilterOff)
        //% "The filter is off: ACCEPT."
        return nat + qtTrId("RuleAnalysis.IDS_16");
    if (_t.Rule >= 0)
        //% "Rule %1 decides: %2."
        return nat + qtTrId("RuleAnalysis.IDS_17").arg(QString::number(_t.Rule + 1), ActionName(_t.Action));
    //% "No rule matches; the mode decides: %1."
    return nat + qtTrId("RuleAnalysis.IDS_18").arg(ActionName(_t.Action));
}
