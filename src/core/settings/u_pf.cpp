/*
 * Holds the packet filter rules for both directions. It provides text/index tables for filter,
 * protocol, mode and decline mode, and the shared tPFRules logic that tPFWAN2LAN and tPFLAN2WAN
 * call with their own keyword and column table. Reading collects the rules together with the mode
 * and decline-mode lines, and raises the option and condition flags from what the rules carry. The
 * full writer adds both mode lines to the rules. The changes writer first empties the unsupported
 * fields, then compares with the device copy in System.Packetfilter and sends the mode lines only
 * when they differ.
 */
#include "settings/u_pf.h"

#include "settings/u_ruletables.h"
#include "settings/u_settings.h"

#include <array>

// On reading, every field of a rule but Active, the comment and the condition is held in upper
// case; on writing every field but the comment and the condition goes out in lower case (so
// "ACCEPT" is held and "accept" written).

namespace {

const tRuleListText kTextWAN2LAN{QLatin1String("filter-wanlan"), QLatin1String("rule"), true,
                                 QLatin1String("commit")};
const tRuleListText kTextLAN2WAN{QLatin1String("filter-lanwan"), QLatin1String("rule"), true,
                                 QLatin1String("commit")};

// An index outside the table gives _other; for example, protocol 3 or -1 gives "ANY" and filter 7
// gives "DROP".
template <size_t N> QString ChoiceText(const std::array<const char*, N>& _table, int _idx, const char* _other)
{
    return QLatin1String(_idx >= 0 && _idx < int(N) ? _table[_idx] : _other);
}

// The match is exact and case-sensitive; held rule fields are upper case, so "ACCEPT" finds 0
// while "accept" gives _other.
template <size_t N> int ChoiceIndex(const std::array<const char*, N>& _table, const QString& _str, int _other)
{
    for (size_t i = 0; i < N; ++i) {
        if (_str == QLatin1String(_table[i]))
            return int(i);
    }
    return _other;
}

const std::array<const char*, 3> kFilters{"ACCEPT", "DROP", "REJECT"};
const std::array<const char*, 3> kProtocols{"ICMP", "UDP", "TCP"};
const std::array<const char*, 3> kModes{"white", "black", "off"};
const std::array<const char*, 2> kDeclineModes{"drop", "reject"};

QString Line(const tPFItem& _r, int _i, bool _withOption, bool _withCondition)
{
    // Both directions write the same columns; they differ only in the address columns' networks.
    return PFWAN2LANColumns().Line(_r, _i,
                                   (_withOption ? FeatureBit(tRuleFeature::Option) : 0) |
                                       (_withCondition ? FeatureBit(tRuleFeature::Condition) : 0));
}

QString ModeLine(const tPFMode& _mode)
{
    return ValuesLine(QStringLiteral(" mode"), {_mode.value});
}

QString DeclineModeLine(const tPFDeclineMode& _mode)
{
    return ValuesLine(QStringLiteral(" decline-mode"), {_mode.value});
}

} // namespace

// ---- value records -------------------------------------------------------------------------

QString tPFMACValue::IsMAC(const QString& _str)
{
    // Gives _str back when it holds a ':' and empty text otherwise: "00:11:22:33:44:55" comes
    // back, while "001122334455" gives empty text.
    return _str.contains(QLatin1Char(':')) ? _str : QString();
}

QString tPFIPValue::IsIP(const QString& _str)
{
    return _str.contains(QLatin1Char('.')) ? _str : QString();
}

QString tPFFilter::GetFromIndex(int _idx)
{
    return ChoiceText(kFilters, _idx, "DROP");
}

int tPFFilter::GetFromString(const QString& _str)
{
    // Unknown text gives 1, the index of "DROP", the same answer as the GetFromIndex fallback.
    return ChoiceIndex(kFilters, _str, 1);
}

QString tPFProtocol::GetFromIndex(int _idx)
{
    return ChoiceText(kProtocols, _idx, "ANY");
}

int tPFProtocol::GetFromString(const QString& _str)
{
    // Unknown text, "ANY" included, gives -1, which GetFromIndex turns back into "ANY".
    return ChoiceIndex(kProtocols, _str, -1);
}

QString tPFMode::GetFromIndex(int _idx)
{
    return ChoiceText(kModes, _idx, "white");
}

int tPFMode::GetFromString(const QString& _str)
{
    return ChoiceIndex(kModes, _str, 0);
}

QString tPFDeclineMode::GetFromIndex(int _idx)
{
    return ChoiceText(kDeclineModes, _idx, "drop");
}

int tPFDeclineMode::GetFromString(const QString& _str)
{
    return ChoiceIndex(kDeclineModes, _str, 0);
}

// ---- both directions -----------------------------------------------------------------------

bool tPFRules::ComparePFItem(const tPFItem& _set1, const tPFItem& _set2)
{
    return PFWAN2LANColumns().Equal(_set1, _set2);
}

void tPFRules::SetDefault()
{
    ClearRules();
    // The defaults are in lower case, as the reader holds mode texts, so they compare equal to
    // values read back.
    Mode.value = QStringLiteral("white");
    DeclineMode.value = QStringLiteral("drop");
    PFOptions = false;
    PFCondition = false;
}

int tPFRules::ReadOnline(ISettingsSender* _onl)
{
    return 0;
}

bool tPFRules::DiffersFrom(const tPFRules& _other) const
{
    // The two modes are compared first, then the rules through ComparePFItem.
    return Mode.value != _other.Mode.value || DeclineMode.value != _other.DeclineMode.value ||
           RulesDiffer(_other, &tPFRules::ComparePFItem);
}

bool tPFRules::ReadRules(int& _count, const QStringList& _list, const tRuleListText& _text,
                         const tRuleTable<tPFItem>& _table)
{
    // The mode lines may stand anywhere in the block, also after the rules.
    tRuleFeatures seen = 0;
    // Block lines other than rules reach this lambda; mode texts are lower-cased so they match
    // kModes and kDeclineModes exactly.
    const bool any = ReadRuleBlock(_count, _list, _text, _table, seen, [this](const QStringList& _t) {
        const QString key = _t.value(0).toLower();
        if (key == QLatin1String("mode"))
            Mode.value = _t.value(1).toLower();
        else if (key == QLatin1String("decline-mode"))
            DeclineMode.value = _t.value(1).toLower();
    });
    // Both flags only rise when a rule used the feature; SetDefault is what lowers them.
    RaiseFeatureFlag(seen, tRuleFeature::Option, PFOptions);
    RaiseFeatureFlag(seen, tRuleFeature::Condition, PFCondition);
    return any;
}

void tPFRules::WriteAll(QStringList& _list, const tRuleListText& _text) const
{
    // The mode and decline-mode lines are always written with the rules, even at their default
    // values.
    WriteRules(_list, _text,
               [this](const tPFItem& _r, int _i) { return Line(_r, _i, PFOptions, PFCondition); },
               {ModeLine(Mode), DeclineModeLine(DeclineMode)});
}

void tPFRules::WriteChanges(QStringList& _list, const tRuleListText& _text, tPFRules& _device)
{
    // Unsupported fields are emptied in the held rules before comparing, so they neither count as
    // changes nor get sent; this is why the method is not const.
    if (!PFOptions)
        ClearRuleField(List, &tPFItem::Option);
    if (!PFCondition)
        ClearRuleField(List, &tPFItem::Condition);
    // head collects the mode lines that differ from the device copy and is handed to
    // WriteRuleChanges together with the rule changes.
    QStringList head;
    if (Mode.value != _device.Mode.value)
        head << ModeLine(Mode);
    if (DeclineMode.value != _device.DeclineMode.value)
        head << DeclineModeLine(DeclineMode);
    const bool closed = WriteRuleChanges(
        _list, _text, _device, [](const tPFItem& _r, int _i) { return Line(_r, _i, true, true); },
        &tPFRules::ComparePFItem, head);
    // The modes are copied to the device copy only when WriteRuleChanges returns true; otherwise
    // they still differ and are written by the next call.
    if (closed) {
        _device.Mode = Mode;
        _device.DeclineMode = DeclineMode;
    }
}

// ---- the two directions --------------------------------------------------------------------

bool tPFWAN2LAN::ReadFromList(int& _count, const QStringList& _list)
{
    // Each direction reads with its own column table, but writes through Line, which uses
    // PFWAN2LANColumns.
    return ReadRules(_count, _list, kTextWAN2LAN, PFWAN2LANColumns());
}

void tPFWAN2LAN::WriteToList(QStringList& _list) const
{
    WriteAll(_list, kTextWAN2LAN);
}

void tPFWAN2LAN::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    // Without a device copy, nothing is written.
    if (_CompareSets)
        WriteChanges(_list, kTextWAN2LAN, _CompareSets->System.Packetfilter.WAN2LAN);
}

bool tPFLAN2WAN::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadRules(_count, _list, kTextLAN2WAN, PFLAN2WANColumns());
}

void tPFLAN2WAN::WriteToList(QStringList& _list) const
{
    WriteAll(_list, kTextLAN2WAN);
}

void tPFLAN2WAN::WriteChangesToList(QStringList& _list, tSettings* _CompareSets)
{
    if (_CompareSets)
        WriteChanges(_list, kTextLAN2WAN, _CompareSets->System.Packetfilter.LAN2WAN);
}
