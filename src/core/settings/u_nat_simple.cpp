#include "settings/u_nat.h"
#include "settings/u_settings.h"

namespace {

const tRuleListText kText{QLatin1String("nat-simple"), QLatin1String("rule"), false, QLatin1String("commit")};

// rule {i} {WANIP} {LANIP} "{Comment}" {Active} {Condition}, values as held.
QString Line(const tSimpleNATItem& _r, int _i, bool _withCondition)
{
    return RuleLine(kText.RuleWord, _i,
                    {{_r.WANIP.value},
                     {_r.LANIP.value},
                     {_r.Comment.value, true},
                     {_r.Active.value},
                     {_withCondition ? _r.Condition.value : QString()}});
}

tSimpleNATItem Parse(const QStringList& _t)
{
    tSimpleNATItem r;
    r.WANIP.value = RuleToken(_t, 0).toLower();
    r.LANIP.value = RuleToken(_t, 1).toLower();
    r.Comment.value = RuleToken(_t, 2);
    r.Active.value = RuleToken(_t, 3).toLower();
    r.Condition.value = RuleToken(_t, 4);
    return r;
}

} // namespace

bool tSimpleNAT::CompareItems(const tSimpleNATItem& _set1, const tSimpleNATItem& _set2)
{
    return _set1.WANIP.value == _set2.WANIP.value && _set1.LANIP.value == _set2.LANIP.value &&
           _set1.Comment.value == _set2.Comment.value && _set1.Condition.value == _set2.Condition.value &&
           _set1.Active.value == _set2.Active.value;
}

void tSimpleNAT::SetDefault()
{
    ClearRules();
    Condition = false;
}

bool tSimpleNAT::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadRuleBlock(_count, _list, kText, FlagFromField(Condition, &tSimpleNATItem::Condition, Parse),
                         IgnoreLine);
}

void tSimpleNAT::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kText, [this](const tSimpleNATItem& _r, int _i) { return Line(_r, _i, Condition); });
}

void tSimpleNAT::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    if (!_CompareSets)
        return;
    if (!Condition)
        ClearRuleField(List, &tSimpleNATItem::Condition);
    WriteRuleChanges(
        _list, kText, _CompareSets->System.NAT.SimpleNAT,
        [](const tSimpleNATItem& _r, int _i) { return Line(_r, _i, true); }, &tSimpleNAT::CompareItems);
}

int tSimpleNAT::ReadOnline(ISettingsSender* _onl)
{
    return 0;
}

bool tSimpleNAT::DiffersFrom(const tSimpleNAT& _other) const
{
    return RulesDiffer(_other, &tSimpleNAT::CompareItems);
}
