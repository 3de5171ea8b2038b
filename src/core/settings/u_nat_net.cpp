/*
 * Holds the network NAT rules under the keyword "nat-net", with columns from NetNATColumns and no
 * optional features, so there is no condition flag to read or honour.
 */
#include "settings/u_nat.h"
#include "settings/u_ruletables.h"
#include "settings/u_settings.h"

namespace {

const tRuleListText kText{QLatin1String("nat-net"), QLatin1String("rule"), false, QLatin1String("commit")};

QString Line(const tNetNATItem& _r, int _i)
{
    // A feature mask of 0 asks for no condition or option column.
    return NetNATColumns().Line(_r, _i, 0);
}

} // namespace

bool tNetNAT::CompareItems(const tNetNATItem& _set1, const tNetNATItem& _set2)
{
    return NetNATColumns().Equal(_set1, _set2);
}

void tNetNAT::SetDefault()
{
    ClearRules();
}

bool tNetNAT::ReadFromList(int& _count, const QStringList& _list)
{
    tRuleFeatures seen = 0;
    return ReadRuleBlock(_count, _list, kText, NetNATColumns(), seen, IgnoreLine);
}

void tNetNAT::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kText, Line);
}

void tNetNAT::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    // Nothing is written without a device copy to compare with.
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
        // Passing true to Equal is what leaves the comment out here; CompareItems calls Equal
        // without it.
        return NetNATColumns().Equal(_a, _b, true);
    });
}
