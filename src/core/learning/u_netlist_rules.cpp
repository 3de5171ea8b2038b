// The network list and the project's packet-filter rules, in both directions.
#include "learning/u_netlist_load_p.h"
#include "learning/u_netlist_model.h"

#include <QHash>
#include <QStringBuilder>

using netlistload::cAny;
using netlistload::cLAN2WANText;
using netlistload::cWAN2LANText;

namespace {

QString RuleKey(const QString& _srcMac, const QString& _srcIP, const QString& _srcPort,
                const QString& _dstMac, const QString& _dstIP, const QString& _dstPort,
                const QString& _protocol, const QString& _direction)
{
    const QChar s(0x1f);
    return _srcMac % s % _srcIP % s % _srcPort % s % _dstMac % s % _dstIP % s % _dstPort % s % _protocol % s %
           _direction;
}

QString EntryKey(const tNetlist& _e)
{
    return RuleKey(_e.SrcMac, _e.SrcIP, _e.SrcPort, _e.DestMAC, _e.DestIP, _e.DestPort, _e.Protocol,
                   _e.Direction);
}

QString ItemKey(const tPFItem& _r, const QString& _direction)
{
    return RuleKey(_r.SrcMAC.value, _r.SrcIP.value, _r.SrcPort.value, _r.DstMAC.value, _r.DstIP.value,
                   _r.DstPort.value, _r.Protocol.value, _direction);
}

bool IsOriginMarker(const QString& _comment)
{
    return _comment == QLatin1String("@1") || _comment == QLatin1String("@2") ||
           _comment == QLatin1String("@3") || _comment == QLatin1String("@4");
}

// Only a decided action is a rule the device takes.
bool IsRuleAction(const QString& _action)
{
    return _action == QLatin1String("ACCEPT") || _action == QLatin1String("DROP") ||
           _action == QLatin1String("REJECT");
}

bool Qualifies(const tNetlist& _e, const QString& _mode)
{
    if (!IsRuleAction(_e.Action))
        return false;
    return _e.FromRules || (_mode == QLatin1String("white") && _e.Action == QLatin1String("ACCEPT")) ||
           (_mode == QLatin1String("black") &&
            (_e.Action == QLatin1String("DROP") || _e.Action == QLatin1String("REJECT"))) ||
           _mode == QLatin1String("off");
}

} // namespace

bool tNetlistModel::AddRules2NetList(const tPF& _pf)
{
    // The first entry of each rule's fields and direction.
    QHash<QString, int> first;
    first.reserve(NetList.size());
    for (int i = static_cast<int>(NetList.size()) - 1; i >= 0; --i)
        first.insert(EntryKey(NetList.at(i)), i);

    bool appended = false;
    const auto merge = [&](const tPFRules& _rules, const QString& _direction) {
        for (int i = 0; i < _rules.RuleCount(); ++i) {
            const tPFItem& r = _rules.List.at(i);
            if (!tActiveValue::GetFromString(r.Active.value))
                continue;
            const QString key = ItemKey(r, _direction);
            const auto hit = first.constFind(key);
            if (hit != first.constEnd()) {
                NetList[hit.value()].Action = r.Filter.value;
                continue;
            }
            tNetlist e;
            e.Nr = static_cast<int>(NetList.size()) + 1;
            e.Direction = _direction;
            e.Action = r.Filter.value;
            e.SrcMac = r.SrcMAC.value;
            e.SrcIP = r.SrcIP.value;
            e.SrcPort = r.SrcPort.value;
            e.DestMAC = r.DstMAC.value;
            e.DestIP = r.DstIP.value;
            e.DestPort = r.DstPort.value;
            e.Protocol = r.Protocol.value;
            e.Comment = r.Comment.value;
            e.FromRules = !IsOriginMarker(e.Comment);
            first.insert(key, static_cast<int>(NetList.size()));
            NetList << e;
            appended = true;
        }
    };
    merge(_pf.WAN2LAN, cWAN2LANText);
    merge(_pf.LAN2WAN, cLAN2WANText);
    return appended;
}

tMakeRulesResult tNetlistModel::MakeNetList2Rules(tPF& _pf) const
{
    const auto ruleOf = [this](const tNetlist& _e) {
        tPFItem r;
        // The user's own rules keep their fields; the filter applies to learned traffic.
        const bool learned = !_e.FromRules;
        r.SrcMAC.value = learned && NetlistFilter.IgnoreSrcMAC ? cAny : _e.SrcMac;
        r.SrcIP.value = _e.SrcIP;
        const bool foldPort = (_e.Protocol == QLatin1String("UDP") && NetlistFilter.IgnoreSrcPortUDP) ||
                              (_e.Protocol == QLatin1String("TCP") && NetlistFilter.IgnoreSrcPortTCP);
        r.SrcPort.value = learned && foldPort ? cAny : _e.SrcPort;
        r.DstMAC.value = learned && NetlistFilter.IgnoreDstMAC ? cAny : _e.DestMAC;
        r.DstIP.value = _e.DestIP;
        r.DstPort.value = _e.DestPort;
        r.Filter.value = _e.Action;
        r.Protocol.value = _e.Protocol;
        r.Comment.value = _e.Comment;
        r.Active.value = tActiveValue::GetFromBool(true);
        return r;
    };

    // Which rules the list describes: an entry of the same fields and direction, whatever its
    // action, or the rule made from it (a learned entry's rule has the filter's "ANY" in place of
    // its MACs and source port). Those are remade (or dropped) from the entry; the others stay as
    // they are.
    QHash<QString, int> described;
    described.reserve(NetList.size() * 2);
    for (int i = static_cast<int>(NetList.size()) - 1; i >= 0; --i) {
        const tNetlist& e = NetList.at(i);
        described.insert(EntryKey(e), i); // from the end: the first entry of a key stays
        described.insert(ItemKey(ruleOf(e), e.Direction), i);
    }

    tMakeRulesResult result;
    const auto remake = [&](tPFRules& _rules, const QString& _direction) {
        const int before = _rules.RuleCount();
        QList<tPFItem> out;
        QSet<int> used; // entries that replaced an existing rule
        for (int i = 0; i < before; ++i) {
            const tPFItem& old = _rules.List.at(i);
            const auto hit = tActiveValue::GetFromString(old.Active.value)
                                 ? described.constFind(ItemKey(old, _direction))
                                 : described.constEnd();
            if (hit == described.constEnd()) {
                out << old;
                continue;
            }
            if (used.contains(hit.value()))
                continue; // a second equal rule: the entry stands for the first one
            used.insert(hit.value());
            const tNetlist& e = NetList.at(hit.value());
            if (!Qualifies(e, _rules.Mode.value))
                continue;
            tPFItem r = ruleOf(e);
            r.Option = old.Option;
            r.Condition = old.Condition;
            if (e.FromRules)
                r.Comment = old.Comment;
            out << r;
            result.Made = true;
        }
        // Two entries can give the same rule once the filter has dropped their differences.
        QSet<QString> made;
        for (const tPFItem& r : std::as_const(out))
            made.insert(ItemKey(r, r.Filter.value));
        for (int i = 0; i < NetList.size(); ++i) {
            const tNetlist& e = NetList.at(i);
            if (e.Direction != _direction || used.contains(i) || !Qualifies(e, _rules.Mode.value))
                continue;
            const tPFItem r = ruleOf(e);
            result.Made = true;
            if (made.contains(ItemKey(r, r.Filter.value)))
                continue;
            made.insert(ItemKey(r, r.Filter.value));
            out << r;
        }
        _rules.ClearRules();
        for (const tPFItem& r : std::as_const(out))
            _rules.AppendRule(r);
        const bool changed = !out.isEmpty() || before > 0;
        if (changed) {
            _rules.Status.Differ = true;
            _rules.Status.Changed = true;
        }
        return changed;
    };
    result.WAN2LANChanged = remake(_pf.WAN2LAN, cWAN2LANText);
    result.LAN2WANChanged = remake(_pf.LAN2WAN, cLAN2WANText);
    return result;
}
