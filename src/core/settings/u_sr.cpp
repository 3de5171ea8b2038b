/*
 * Handles static routes as a rule list. Reading, writing, change lines and comparison all go
 * through the shared rule-list helpers with the "ip-route"/"route" text and the SRColumns() column
 * set, so equality is whatever SRColumns().Equal compares.
 */
#include "settings/u_sr.h"

#include "settings/u_ruletables.h"
#include "settings/u_settings.h"

namespace {

// Unlike the other lists, the changes writer closes with " commit" (leading space).
const tRuleListText kText{QLatin1String("ip-route"), QLatin1String("route"), false, QLatin1String(" commit")};

QString Line(const tSRItem& _r, int _i)
{
    return SRColumns().Line(_r, _i, 0);
}

} // namespace

bool tSR::CompareItems(const tSRItem& _set1, const tSRItem& _set2)
{
    return SRColumns().Equal(_set1, _set2);
}

void tSR::SetDefault()
{
    ClearRules();
}

bool tSR::ReadFromList(int& _count, const QStringList& _list)
{
    // ReadRuleBlock needs a features variable, but what it records is not used here; lines it does
    // not take go to IgnoreLine.
    tRuleFeatures seen = 0;
    return ReadRuleBlock(_count, _list, kText, SRColumns(), seen, IgnoreLine);
}

void tSR::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kText, Line);
}

void tSR::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    // Without the device's copy there is nothing to compare with, so no change lines are written.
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
