#include "settings/u_sr.h"

#include "settings/u_settings.h"

namespace {

// Unlike the other lists, the changes writer closes with " commit" (leading space).
const tRuleListText kText{QLatin1String("ip-route"), QLatin1String("route"), false, QLatin1String(" commit")};

// route {i} {NetIP} {NetMask} {Gateway} "{Comment}" {Active}, values as held.
QString Line(const tSRItem& _r, int _i)
{
    return RuleLine(kText.RuleWord, _i,
                    {{_r.NetIP.value},
                     {_r.NetMask.value},
                     {_r.Gateway.value},
                     {_r.Comment.value, true},
                     {_r.Active.value}});
}

tSRItem Parse(const QStringList& _t)
{
    tSRItem r;
    r.NetIP.value = RuleToken(_t, 0).toLower();
    r.NetMask.value = RuleToken(_t, 1).toLower();
    r.Gateway.value = RuleToken(_t, 2).toLower();
    r.Comment.value = RuleToken(_t, 3);
    r.Active.value = RuleToken(_t, 4).toLower();
    return r;
}

} // namespace

bool tSR::CompareItems(const tSRItem& _set1, const tSRItem& _set2)
{
    return _set1.NetIP.value == _set2.NetIP.value && _set1.NetMask.value == _set2.NetMask.value &&
           _set1.Gateway.value == _set2.Gateway.value && _set1.Comment.value == _set2.Comment.value &&
           _set1.Active.value == _set2.Active.value;
}

void tSR::SetDefault()
{
    ClearRules();
}

bool tSR::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadRuleBlock(_count, _list, kText, Parse, IgnoreLine);
}

void tSR::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kText, Line);
}

void tSR::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    if (_CompareSets)
        WriteRuleChanges(_list, kText, _CompareSets->System.Staticroutes, Line, &tSR::CompareItems);
}

int tSR::ReadOnline(ISettingsSender* _onl)
{
    return 0;
}

bool tSR::DiffersFrom(const tSR& _other) const
{
    return RulesDiffer(_other, &tSR::CompareItems);
}
