/*
 * Holds the port forwarding rules in both directions, built on the shared rule-list helpers. A
 * block keyword and rule lines come from the DNAT column tables; they are read into List and
 * written back either in full or as the changes against the device's copy kept in _CompareSets.
 * The two directions follow the same flow and differ only in keyword, item type and column table.
 * Each keeps a Condition flag that is raised by reading a rule with a condition. The flag decides
 * whether full writes include the condition column and whether the changes writer empties the held
 * condition texts before it compares.
 */
#include "settings/u_nat.h"
#include "settings/u_ruletables.h"
#include "settings/u_settings.h"

// Port forwarding both ways. On reading, addresses, ports and the protocol are held in upper case
// and Active in lower case; on writing every field but the comment and the condition goes out in
// lower case (so "TCP" is held and "tcp" written).

namespace {

// The keyword "nat-dnat-wanlan" opens this direction's block for reading and for both writers.
const tRuleListText kTextWAN2LAN{QLatin1String("nat-dnat-wanlan"), QLatin1String("rule"), true,
                                 QLatin1String("commit")};
const tRuleListText kTextLAN2WAN{QLatin1String("nat-dnat-lanwan"), QLatin1String("rule"), true,
                                 QLatin1String("commit")};

// Gives the feature mask for the column tables: the condition bit when asked for, otherwise 0,
// meaning no optional column.
tRuleFeatures Features(bool _withCondition)
{
    return _withCondition ? FeatureBit(tRuleFeature::Condition) : 0;
}

QString LineWAN2LAN(const tDNATItemWAN2LAN& _r, int _i, bool _withCondition)
{
    return DNATWAN2LANColumns().Line(_r, _i, Features(_withCondition));
}

QString LineLAN2WAN(const tDNATItemLAN2WAN& _r, int _i, bool _withCondition)
{
    return DNATLAN2WANColumns().Line(_r, _i, Features(_withCondition));
}

} // namespace

// ---- WAN to LAN ----------------------------------------------------------------------------

bool tDNATWAN2LAN::CompareItems(const tDNATItemWAN2LAN& _set1, const tDNATItemWAN2LAN& _set2)
{
    return DNATWAN2LANColumns().Equal(_set1, _set2);
}

void tDNATWAN2LAN::SetDefault()
{
    ClearRules();
    Condition = false;
}

bool tDNATWAN2LAN::ReadFromList(int& _count, const QStringList& _list)
{
    tRuleFeatures seen = 0;
    // IgnoreLine passes over block lines that the rule table does not take, and seen collects the
    // features of the rules read.
    const bool any = ReadRuleBlock(_count, _list, kTextWAN2LAN, DNATWAN2LANColumns(), seen, IgnoreLine);
    // Condition is only raised when a rule carrying a condition was read; after SetDefault, a
    // block without conditions leaves it false.
    RaiseFeatureFlag(seen, tRuleFeature::Condition, Condition);
    return any;
}

void tDNATWAN2LAN::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kTextWAN2LAN,
               [this](const tDNATItemWAN2LAN& _r, int _i) { return LineWAN2LAN(_r, _i, Condition); });
}

void tDNATWAN2LAN::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    if (!_CompareSets)
        return;
    // Emptying the held texts before comparing means a condition the device cannot take is neither
    // seen as a change nor sent, which is why this method is not const.
    if (!Condition)
        ClearRuleField(List, &tDNATItemWAN2LAN::Condition);
    // Lines are built with the condition bit set, since unsupported conditions were already
    // emptied above; CompareItems checks each rule against System.NAT.DNAT.WAN2LAN.
    WriteRuleChanges(
        _list, kTextWAN2LAN, _CompareSets->System.NAT.DNAT.WAN2LAN,
        [](const tDNATItemWAN2LAN& _r, int _i) { return LineWAN2LAN(_r, _i, true); },
        &tDNATWAN2LAN::CompareItems);
}

int tDNATWAN2LAN::ReadOnline(ISettingsSender* _onl)
{
    return 0;
}

bool tDNATWAN2LAN::DiffersFrom(const tDNATWAN2LAN& _other) const
{
    // All nine fields count, so a changed comment alone marks this area, unlike tNetNAT.
    return RulesDiffer(_other, &tDNATWAN2LAN::CompareItems);
}

// ---- LAN to WAN ----------------------------------------------------------------------------

bool tDNATLAN2WAN::CompareItems(const tDNATItemLAN2WAN& _set1, const tDNATItemLAN2WAN& _set2)
{
    return DNATLAN2WANColumns().Equal(_set1, _set2);
}

void tDNATLAN2WAN::SetDefault()
{
    ClearRules();
    Condition = false;
}

bool tDNATLAN2WAN::ReadFromList(int& _count, const QStringList& _list)
{
    tRuleFeatures seen = 0;
    const bool any = ReadRuleBlock(_count, _list, kTextLAN2WAN, DNATLAN2WANColumns(), seen, IgnoreLine);
    RaiseFeatureFlag(seen, tRuleFeature::Condition, Condition);
    return any;
}

void tDNATLAN2WAN::WriteToList(QStringList& _list) const
{
    WriteRules(_list, kTextLAN2WAN,
               [this](const tDNATItemLAN2WAN& _r, int _i) { return LineLAN2WAN(_r, _i, Condition); });
}

void tDNATLAN2WAN::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    if (!_CompareSets)
        return;
    // Same emptying as on the WAN to LAN side, applied to this direction's own rules.
    if (!Condition)
        ClearRuleField(List, &tDNATItemLAN2WAN::Condition);
    WriteRuleChanges(
        _list, kTextLAN2WAN, _CompareSets->System.NAT.DNAT.LAN2WAN,
        [](const tDNATItemLAN2WAN& _r, int _i) { return LineLAN2WAN(_r, _i, true); },
        &tDNATLAN2WAN::CompareItems);
}

int tDNATLAN2WAN::ReadOnline(ISettingsSender* _onl)
{
    return 0;
}

bool tDNATLAN2WAN::DiffersFrom(const tDNATLAN2WAN& _other) const
{
    return RulesDiffer(_other, &tDNATLAN2WAN::CompareItems);
}
