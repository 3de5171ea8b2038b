#include "settings/u_nat.h"
#include "settings/u_settings.h"

namespace {

const tRuleListText kText{QLatin1String("nat-net"), QLatin1String("rule"), false, QLatin1String("commit")};

// rule {i} {VIPRange} "{Comment}" {Active}, values as held.
QString Line(const tNetNATItem& _r, int _i)
{
    return RuleLine(kText.RuleWord, _i, {{_r.VIPRange.value}, {_r.Comment.value, true}, {_r.Active.value}});
}

tNetNATItem Parse(const QStringList& _t)
{
    tNetNATItem r;
    r.VIPRange.value = RuleToken(_t, 0).toLower();
    r.Comment.value = RuleToken(_t, 1);
    r.Active.value = RuleToken(_t, 2).toLower();
    return r;
}

} // namespace

bool tNetNAT::CompareItems(const tNetNATItem& _set1, const tNetNATItem& _set2)
{
    return _set1.VIPRange.value == _set2.VIPRange.value && _set1.Comment.value == _set2.Comment.value &&
           _set1.Active.value == _set2.Active.value;
}

void tNetNAT::SetDefault()
{
    ClearRules();
}

bool tNetNAT::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadRuleBlock(_count, _list, kText, Parse, IgnoreLine);
}

void tNetNAT::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kText, Line);
}

void tNetNAT::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    if (_CompareSets)
        WriteRuleChanges(_list, kText, _CompareSets->System.NAT.NetworkNAT, Line, &tNetNAT::CompareItems);
}

int tNetNAT::ReadOnline(ISettingsSender* _onl)
{
    return 0;
}

bool tNetNAT::DiffersFrom(const tNetNAT& _other) const
{
    // A changed comment alone does not mark the area; the changes writer still sends it.
    return RulesDiffer(_other, [](const tNetNATItem& _a, const tNetNATItem& _b) {
        return _a.VIPRange.value == _b.VIPRange.value && _a.Active.value == _b.Active.value;
    });
}
