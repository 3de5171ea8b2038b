/*
 * Handles the source NAT switches: two "active"/"inactive" texts in a "nat-snat" block, where the
 * "lan" line is held in WAN2LAN and the "wan" line in LAN2WAN. The full writer always emits both
 * lines. The changes writer emits only the lines that differ from the device copy in
 * System.NAT.SNAT, wraps them in the keyword, "commit" and "!", and then copies the values into
 * that device copy.
 */
#include "settings/u_nat.h"
#include "settings/u_settings.h"

namespace {

QString SwitchLine(const char* _keyword, const tSNATWL& _value)
{
    // The leading space indents the line inside the block.
    return ValuesLine(QLatin1Char(' ') + QLatin1String(_keyword), {_value.value});
}

} // namespace

QString tSNAT::GetFromBool(bool _bool)
{
    return tActiveValue::GetFromBool(_bool);
}

bool tSNAT::GetFromString(const QString& _str)
{
    return tActiveValue::GetFromString(_str);
}

bool tSNAT::CompareItems(const tSNATWL& _set1, const tSNATWL& _set2)
{
    return _set1.value == _set2.value;
}

void tSNAT::SetDefault()
{
    WAN2LAN.value = QStringLiteral("inactive");
    LAN2WAN.value = QStringLiteral("inactive");
}

bool tSNAT::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 1) || t.at(0).toLower() != QLatin1String("nat-snat"))
        return false;
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        const QString key = _tokens.value(0).toLower();
        // A line without a value gives empty text, since value(1) of a one-token list is empty.
        // Values are lower-cased, so "Active" is held as "active", the exact text GetFromString
        // looks for.
        if (key == QLatin1String("lan"))
            WAN2LAN.value = _tokens.value(1).toLower();
        else if (key == QLatin1String("wan"))
            LAN2WAN.value = _tokens.value(1).toLower();
    });
}

void tSNAT::WriteToList(QStringList& _list) const
{
    _list << QStringLiteral("nat-snat") << SwitchLine("lan", WAN2LAN) << SwitchLine("wan", LAN2WAN)
          << QStringLiteral(" commit") << QStringLiteral("!");
}

void tSNAT::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSNAT& onl = _CompareSets->System.NAT.SNAT;
    // start marks where this area's lines begin, so the keyword can be put before them once it is
    // known that any differ.
    const qsizetype start = _list.size();
    if (!CompareItems(WAN2LAN, onl.WAN2LAN))
        _list << SwitchLine("lan", WAN2LAN);
    if (!CompareItems(LAN2WAN, onl.LAN2WAN))
        _list << SwitchLine("wan", LAN2WAN);
    // When nothing differs, no block is written and the device copy is left as it was.
    if (_list.size() == start)
        return;
    _list.insert(start, QStringLiteral("nat-snat"));
    _list << QStringLiteral("commit") << QStringLiteral("!");
    // The device copy takes the sent values, so a second call right after writes nothing. For
    // example, with WAN2LAN "active" against a device "inactive" and LAN2WAN equal, only the lan
    // line is written, between "nat-snat" and "commit".
    onl.WAN2LAN = WAN2LAN;
    onl.LAN2WAN = LAN2WAN;
}

int tSNAT::ReadOnline(ISettingsSender* _onl)
{
    return 0;
}

bool tSNAT::DiffersFrom(const tSNAT& _other) const
{
    return !CompareItems(WAN2LAN, _other.WAN2LAN) || !CompareItems(LAN2WAN, _other.LAN2WAN);
}
