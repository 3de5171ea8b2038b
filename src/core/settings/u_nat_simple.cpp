/*
 * Holds the 1:1 NAT rules under the keyword "nat-simple", with columns from SimpleNATColumns.
 * Reading raises Condition when any rule carries a condition. Condition then decides whether the
 * full writer writes conditions and whether the changes writer empties them before comparing with
 * System.NAT.SimpleNAT.
 */
#include "settings/u_nat.h"
#include "settings/u_ruletables.h"
#include "settings/u_settings.h"

namespace {

const tRuleListText kText{QLatin1String("nat-simple"), QLatin1String("rule"), false, QLatin1String("commit")};

QString Line(const tSimpleNATItem& _r, int _i, bool _withCondition)
{
    // Sets the condition bit only when asked for, so a full write of a list without the feature
    // has no condition column.
    return SimpleNATColumns().Line(_r, _i, _withCondition ? FeatureBit(tRuleFeature::Condition) : 0);
}

} // namespace

bool tSimpleNAT::CompareItems(const tSimpleNATItem& _set1, const tSimpleNATItem& _set2)
{
    return SimpleNATColumns().Equal(_set1, _set2);
}

void tSimpleNAT::SetDefault()
{
    ClearRules();
    Condition = false;
}

bool tSimpleNAT::ReadFromList(int& _count, const QStringList& _list)
{
    tRuleFeatures seen = 0;
    const bool any = ReadRuleBlock(_count, _list, kText, SimpleNATColumns(), seen, IgnoreLine);
    // The flag only goes up here; SetDefault is what lowers it.
    RaiseFeatureFlag(seen, tRuleFeature::Condition, Condition);
    return any;
}

void tSimpleNAT::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kText, [this](const tSimpleNATItem& _r, int _i) { return Line(_r, _i, Condition); });
}

void tSimpleNAT::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    if (!_CompareSets)
        return;
    // Held conditions are emptied in place when the device lacks the feature, so they are neither
    // compared nor sent.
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
