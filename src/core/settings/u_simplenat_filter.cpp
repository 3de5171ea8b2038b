/*
 * Keeps an accept rule in the packet filter for each 1:1 NAT mapping. A rule is a mapping's
 * companion when its destination IP equals the mapping's LAN address and its comment equals the
 * mapping's tag. Syncing first finds or appends one companion per mapping, copies Active and
 * Condition onto it and marks it kept. A second pass then drops every tagged rule that is not
 * kept, so duplicates and the rules of removed mappings go, while untagged rules keep their order.
 */
#include "settings/u_simplenat_filter.h"

#include "settings/u_rulecolumns.h"

#include <vector>

namespace {
const QLatin1String kTagPrefix("SimpleNAT:");

bool IsCompanionOf(const tPFItem& _r, const tSimpleNATItem& _s)
{
    return _r.DstIP.value == _s.LANIP.value && _r.Comment.value == SimpleNATTag(_s);
}

tPFItem NewCompanion(const tSimpleNATItem& _s)
{
    const QString any = QStringLiteral("ANY");
    tPFItem r;
    r.SrcMAC.value = any;
    r.SrcIP.value = any;
    r.SrcPort.value = any;
    r.DstMAC.value = any;
    r.DstIP.value = _s.LANIP.value;
    r.DstPort.value = any;
    r.Filter.value = QStringLiteral("ACCEPT");
    r.Protocol.value = any;
    r.Comment.value = SimpleNATTag(_s);
    r.Option.value = QStringLiteral("NONE");
    r.Condition.value = _s.Condition.value;
    r.Active.value = _s.Active.value;
    return r;
}
} // namespace

QString SimpleNATTag(const tSimpleNATItem& _s)
{
    return kTagPrefix + _s.WANIP.value + QLatin1Char('-') + _s.LANIP.value;
}

bool IsSimpleNATTag(const QString& _comment)
{
    if (!_comment.startsWith(kTagPrefix))
        return false;
    const QStringView rest = QStringView(_comment).mid(kTagPrefix.size());
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    return dash > 0 && IsIPv4Text(rest.left(dash)) && IsIPv4Text(rest.mid(dash + 1));
}

bool SyncSimpleNATCompanions(const tSimpleNAT& _nat, tPFRules& _filter)
{
    const int mappings = _nat.RuleCount();
    // List is made to hold exactly RuleCount() entries, so the kept flags and both loops cover
    // just the counted rules.
    _filter.List.resize(_filter.RuleCount());
    if (mappings == 0 && _filter.List.isEmpty())
        return false;

    bool changed = false;
    // Rules that are kept although they carry a tag: the first companion of each mapping.
    std::vector<bool> kept(_filter.List.size(), false);
    for (int i = 0; i < mappings; ++i) {
        const tSimpleNATItem& s = _nat.List.at(i);
        qsizetype found = -1;
        // Only the first match is used; a later rule with the same tag and address stays unkept
        // and is removed as an orphan.
        for (qsizetype p = 0; p < _filter.List.size(); ++p) {
            if (IsCompanionOf(_filter.List.at(p), s)) {
                found = p;
                break;
            }
        }
        if (found < 0) {
            _filter.List.append(NewCompanion(s));
            // An appended companion is marked kept so that the orphan pass does not remove it
            // again.
            kept.push_back(true);
            changed = true;
            continue;
        }
        tPFItem& r = _filter.List[found];
        if (r.Active.value != s.Active.value || r.Condition.value != s.Condition.value) {
            r.Active.value = s.Active.value;
            r.Condition.value = s.Condition.value;
            changed = true;
        }
        kept[size_t(found)] = true;
    }

    // Orphans: tagged rules that are no mapping's first companion.
    QList<tPFItem> rest;
    rest.reserve(_filter.List.size());
    for (qsizetype p = 0; p < _filter.List.size(); ++p) {
        const tPFItem& r = _filter.List.at(p);
        if (!kept[size_t(p)] && IsSimpleNATTag(r.Comment.value)) {
            changed = true;
            continue;
        }
        rest.append(r);
    }
    _filter.List = std::move(rest);
    // Count is set from the rebuilt list so that the rule count matches what remains.
    _filter.Count = static_cast<int>(_filter.List.size());
    return changed;
}
