#include "settings/u_nat.h"
#include "settings/u_settings.h"

// Port forwarding both ways. On reading, addresses, ports and the protocol are held in upper case
// and Active in lower case; on writing every field but the comment and the condition goes out in
// lower case (so "TCP" is held and "tcp" written).

namespace {

const tRuleListText kTextWAN2LAN{QLatin1String("nat-dnat-wanlan"), QLatin1String("rule"), true,
                                 QLatin1String("commit")};
const tRuleListText kTextLAN2WAN{QLatin1String("nat-dnat-lanwan"), QLatin1String("rule"), true,
                                 QLatin1String("commit")};

// rule {i} {SrcIP} {SrcPort} {WANPort} {Protocol} {LANIP} {LANPort} "{Comment}" {Active} {Condition}
QString LineWAN2LAN(const tDNATItemWAN2LAN& _r, int _i, bool _withCondition)
{
    return RuleLine(kTextWAN2LAN.RuleWord, _i,
                    {LowerField(_r.SrcIP.value),
                     LowerField(_r.SrcPort.value),
                     LowerField(_r.WANPort.value),
                     LowerField(_r.Protocol.value),
                     LowerField(_r.LANIP.value),
                     LowerField(_r.LANPort.value),
                     {_r.Comment.value, true},
                     LowerField(_r.Active.value),
                     {_withCondition ? _r.Condition.value : QString()}});
}

// rule {i} {SrcIP} {SrcPort} {LANPort} {Protocol} {WANIP} {WANPort} "{Comment}" {Active} {Condition}
QString LineLAN2WAN(const tDNATItemLAN2WAN& _r, int _i, bool _withCondition)
{
    return RuleLine(kTextLAN2WAN.RuleWord, _i,
                    {LowerField(_r.SrcIP.value),
                     LowerField(_r.SrcPort.value),
                     LowerField(_r.LANPort.value),
                     LowerField(_r.Protocol.value),
                     LowerField(_r.WANIP.value),
                     LowerField(_r.WANPort.value),
                     {_r.Comment.value, true},
                     LowerField(_r.Active.value),
                     {_withCondition ? _r.Condition.value : QString()}});
}

QString Up(const QStringList& _t, int _field)
{
    return RuleToken(_t, _field).toUpper();
}

tDNATItemWAN2LAN ParseWAN2LAN(const QStringList& _t)
{
    tDNATItemWAN2LAN r;
    r.SrcIP.value = Up(_t, 0);
    r.SrcPort.value = Up(_t, 1);
    r.WANPort.value = Up(_t, 2);
    r.Protocol.value = Up(_t, 3);
    r.LANIP.value = Up(_t, 4);
    r.LANPort.value = Up(_t, 5);
    r.Comment.value = RuleToken(_t, 6);
    r.Active.value = RuleToken(_t, 7).toLower();
    r.Condition.value = RuleToken(_t, 8);
    return r;
}

tDNATItemLAN2WAN ParseLAN2WAN(const QStringList& _t)
{
    tDNATItemLAN2WAN r;
    r.SrcIP.value = Up(_t, 0);
    r.SrcPort.value = Up(_t, 1);
    r.LANPort.value = Up(_t, 2);
    r.Protocol.value = Up(_t, 3);
    r.WANIP.value = Up(_t, 4);
    r.WANPort.value = Up(_t, 5);
    r.Comment.value = RuleToken(_t, 6);
    r.Active.value = RuleToken(_t, 7).toLower();
    r.Condition.value = RuleToken(_t, 8);
    return r;
}

// The fields both directions share.
template <typename Item> bool CommonEqual(const Item& _a, const Item& _b)
{
    return _a.SrcIP.value == _b.SrcIP.value && _a.SrcPort.value == _b.SrcPort.value &&
           _a.WANPort.value == _b.WANPort.value && _a.LANPort.value == _b.LANPort.value &&
           _a.Protocol.value == _b.Protocol.value && _a.Comment.value == _b.Comment.value &&
           _a.Condition.value == _b.Condition.value && _a.Active.value == _b.Active.value;
}

} // namespace

// ---- WAN to LAN ----------------------------------------------------------------------------

bool tDNATWAN2LAN::CompareItems(const tDNATItemWAN2LAN& _set1, const tDNATItemWAN2LAN& _set2)
{
    return CommonEqual(_set1, _set2) && _set1.LANIP.value == _set2.LANIP.value;
}

void tDNATWAN2LAN::SetDefault()
{
    ClearRules();
    Condition = false;
}

bool tDNATWAN2LAN::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadRuleBlock(_count, _list, kTextWAN2LAN,
                         FlagFromField(Condition, &tDNATItemWAN2LAN::Condition, ParseWAN2LAN), IgnoreLine);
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
    if (!Condition)
        ClearRuleField(List, &tDNATItemWAN2LAN::Condition);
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
    return RulesDiffer(_other, &tDNATWAN2LAN::CompareItems);
}

// ---- LAN to WAN ----------------------------------------------------------------------------

bool tDNATLAN2WAN::CompareItems(const tDNATItemLAN2WAN& _set1, const tDNATItemLAN2WAN& _set2)
{
    return CommonEqual(_set1, _set2) && _set1.WANIP.value == _set2.WANIP.value;
}

void tDNATLAN2WAN::SetDefault()
{
    ClearRules();
    Condition = false;
}

bool tDNATLAN2WAN::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadRuleBlock(_count, _list, kTextLAN2WAN,
                         FlagFromField(Condition, &tDNATItemLAN2WAN::Condition, ParseLAN2WAN), IgnoreLine);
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
