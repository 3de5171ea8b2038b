#include "settings/u_change_areas.h"

#include "settings/u_compare.h"

#include <type_traits>
#include <utility>

namespace {

// Whether an area record has its own changes writer (the users and the network as a whole have
// none; their entries say what they write instead).
template <typename T, typename = void> struct HasChangesWriter : std::false_type
{
};
template <typename T>
struct HasChangesWriter<T, std::void_t<decltype(std::declval<T&>().WriteChangesToList(
                               std::declval<QStringList&>(), std::declval<tSettings*>()))>> : std::true_type
{
};

// ---- what a complete write sends, into the device's copy -------------------------------------

void TakeDevice(const tSetDevice& _from, tSetDevice& _to)
{
    // Version is the device's own and is never written.
    _to.Name = _from.Name;
    _to.Description = _from.Description;
    _to.CFGLevelUSB = _from.CFGLevelUSB;
    _to.CFGLevelLAN = _from.CFGLevelLAN;
    _to.CFGLevelWAN = _from.CFGLevelWAN;
    _to.CFGLevelBridge = _from.CFGLevelBridge;
}

void TakeExtraSets(const tExtraSets& _from, tExtraSets& _to)
{
    _to.Configured = _from.Configured;
    _to.Serviceaccess = _from.Serviceaccess;
}

void TakeSyslog(const tSetSyslog& _from, tSetSyslog& _to)
{
    _to.values = _from.values;
}

void TakeNetlearn(const tSetNetlearn& _from, tSetNetlearn& _to)
{
    _to.values = _from.values;
}

void TakeTime(const tSetTime& _from, tSetTime& _to)
{
    _to.NTP = _from.NTP;
    _to.Timeset = _from.Timeset;
}

void TakeMode(const tSetSystemOPMode& _from, tSetSystemOPMode& _to)
{
    _to.value = _from.value;
}

void TakeUsers(const tSetUserVals& _from, tSetUserVals& _to)
{
    _to.values = _from.values;
}

void TakeSNAT(const tSNAT& _from, tSNAT& _to)
{
    _to.WAN2LAN = _from.WAN2LAN;
    _to.LAN2WAN = _from.LAN2WAN;
}

// The rules as the full writer sent them: a field the list does not write (a condition while the
// device supports none) is not on the device either.
template <typename List> void TakeRules(const List& _from, List& _to)
{
    _to.Count = _from.RuleCount();
    _to.List = _from.List.mid(0, _from.RuleCount());
}

void TakeSimpleNAT(const tSimpleNAT& _from, tSimpleNAT& _to)
{
    TakeRules(_from, _to);
    if (!_from.Condition)
        ClearRuleField(_to.List, &tSimpleNATItem::Condition);
}

void TakeNetNAT(const tNetNAT& _from, tNetNAT& _to)
{
    TakeRules(_from, _to);
}

void TakeDNATWAN2LAN(const tDNATWAN2LAN& _from, tDNATWAN2LAN& _to)
{
    TakeRules(_from, _to);
    if (!_from.Condition)
        ClearRuleField(_to.List, &tDNATItemWAN2LAN::Condition);
}

void TakeSR(const tSR& _from, tSR& _to)
{
    TakeRules(_from, _to);
}

// The interfaces as their full writers send them (the LAN interfaces up to IFCount; the bridge's
// spanning-tree switch is not part of the text).
void TakeInterfaces(const tSetNetwork& _from, tSetNetwork& _to)
{
    const int lanCount = qBound(0, _from.LAN.IFCount, 3);
    for (int n = 0; n < lanCount; ++n)
        _to.LAN.IntF[n] = _from.LAN.IntF[n];
    _to.WAN.IP = _from.WAN.IP;
    _to.WAN.MASK = _from.WAN.MASK;
    _to.Bridge.IP = _from.Bridge.IP;
    _to.Bridge.MASK = _from.Bridge.MASK;
    _to.USB.IP = _from.USB.IP;
    _to.USB.MASK = _from.USB.MASK;
}

// ---- upload writers --------------------------------------------------------------------------

// A rule list written in full into the upload list. The full block rewrites positions 0 .. n-1 but
// leaves the device's rules beyond them in place, so a rule deleted in the project would stay
// active on the device: the removal lines for those positions go before the closing " commit".
template <typename List>
void WriteRulesInFull(const List& _mine, const List* _device, QLatin1String _word, QStringList& _list)
{
    QStringList block;
    _mine.WriteToList(block);
    const int n = _mine.RuleCount();
    if (_device && n > 0 && _device->RuleCount() > n && block.size() >= 2) {
        QStringList removals;
        for (int i = n; i < _device->RuleCount(); ++i)
            removals << QLatin1String(" no ") + _word + QLatin1Char(' ') + QString::number(i);
        const qsizetype at = block.size() - 2; // before " commit" and "!"
        for (qsizetype k = 0; k < removals.size(); ++k)
            block.insert(at + k, removals.at(k));
    }
    _list << block;
}

// A changes writer whose keyword always stands: in the shared upload list a writer that found
// nothing to send (its Differ flag came from a field it does not write, or from a comparison made
// before an online write brought the device's copy up to date) leaves its keyword unclosed when it
// is the first block; the next block's lines would then be sent inside it. Such a lone keyword is
// taken back.
template <typename Writer> void WriteChangesDroppingLoneKeyword(QStringList& _list, Writer _writer)
{
    const qsizetype before = _list.size();
    _writer();
    if (_list.size() == before + 1)
        _list.removeLast();
}

// ---- table entries ---------------------------------------------------------------------------

// The parts every entry shares. _get selects the record in a const or non-const tSetSystem.
template <typename Get> tChangeArea MakeArea(const char* _name, tAreaAccess _access, Get _get)
{
    tChangeArea a;
    a.Name = QLatin1String(_name);
    a.Access = _access;
    a.SetDefault = [_get](tSetSystem& _s) {
        _get(_s).SetDefault();
    };
    a.ReadFromList = [_get](tSetSystem& _s, int& _count, const QStringList& _list) {
        _get(_s).ReadFromList(_count, _list);
    };
    a.Status = [_get](tSetSystem& _s) -> tStatusSettings& {
        return _get(_s).Status;
    };
    a.ConstStatus = [_get](const tSetSystem& _s) -> const tStatusSettings& {
        return _get(_s).Status;
    };
    a.Differs = [_get](const tSetSystem& _a, const tSetSystem& _b) {
        return AreaDiffers(_get(_a), _get(_b));
    };
    a.WriteToList = [_get](const tSetSystem& _s, QStringList& _list) {
        _get(_s).WriteToList(_list);
    };
    using Record = std::decay_t<decltype(_get(std::declval<tSetSystem&>()))>;
    if constexpr (HasChangesWriter<Record>::value) {
        a.WriteChangesToList = [_get](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
            _get(_s).WriteChangesToList(_list, _cmp);
        };
    }
    a.CopyArea = [_get](const tSetSystem& _from, tSetSystem& _to) {
        _get(_to) = _get(_from);
    };
    return a;
}

// An area uploaded in full; _take copies what the full writer sent into the device's copy.
template <typename Get, typename Take>
tChangeArea FullUploadArea(const char* _name, tAreaAccess _access, Get _get, Take _take)
{
    tChangeArea a = MakeArea(_name, _access, _get);
    a.WriteUpload = [_get, _take](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
        _get(_s).WriteToList(_list);
        if (_cmp)
            _take(_get(_s), _get(_cmp->System));
    };
    return a;
}

// A rule list uploaded in full, with the removal lines for the device's surplus rules.
template <typename Get, typename Take>
tChangeArea FullRulesUploadArea(const char* _name, const char* _word, Get _get, Take _take)
{
    tChangeArea a = MakeArea(_name, tAreaAccess::AdminOrOperator, _get);
    const QLatin1String word(_word);
    a.WriteUpload = [_get, _take, word](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
        WriteRulesInFull(_get(_s), _cmp ? &_get(_cmp->System) : nullptr, word, _list);
        if (_cmp)
            _take(_get(_s), _get(_cmp->System));
    };
    return a;
}

// A rule list uploaded through its changes writer (port forwarding LAN to WAN, packet filter).
template <typename Get> tChangeArea ChangesUploadArea(const char* _name, Get _get)
{
    tChangeArea a = MakeArea(_name, tAreaAccess::AdminOrOperator, _get);
    a.WriteUpload = [_get](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
        WriteChangesDroppingLoneKeyword(_list, [&] { _get(_s).WriteChangesToList(_list, _cmp); });
    };
    return a;
}

tChangeArea UsersArea()
{
    auto get = [](auto& _s) -> auto&
    {
        return _s.Users;
    };
    tChangeArea a = FullUploadArea("Users", tAreaAccess::AdminOnly, get, TakeUsers);
    // No changes writer: the whole blocks go out, and the device's copy follows them.
    a.WriteChangesToList = a.WriteUpload;
    return a;
}

tChangeArea NetworkArea()
{
    auto get = [](auto& _s) -> auto&
    {
        return _s.Network;
    };
    tChangeArea a = MakeArea("Network", tAreaAccess::AdminOnly, get);
    a.WriteChangesToList = [](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
        const tSetNetwork& n = _s.Network;
        n.LAN.WriteChangesToList(_list, _cmp);
        n.WAN.WriteChangesToList(_list, _cmp);
        n.Bridge.WriteChangesToList(_list, _cmp);
        n.USB.WriteChangesToList(_list, _cmp);
        n.Global.WriteChangesToList(_list, _cmp);
    };
    // The interfaces in full, the gateway and name server as changes (they may need removing).
    a.WriteUpload = [](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
        const tSetNetwork& n = _s.Network;
        n.LAN.WriteToList(_list);
        n.WAN.WriteToList(_list);
        n.Bridge.WriteToList(_list);
        n.USB.WriteToList(_list);
        n.Global.WriteChangesToList(_list, _cmp);
        if (_cmp)
            TakeInterfaces(n, _cmp->System.Network);
    };
    return a;
}

// A sub-record of an area (_get picks it) as an area of its own: read and written by the record,
// compared by its complete lines (what the part sends is what it is), copied alone. It keeps the
// status of its whole area (_status picks it) and writes its changes by _writeChanges, also for the
// upload.
template <typename Get, typename GetStatus>
tChangeArea SubRecordPart(const char* _name, Get _get, GetStatus _status,
                          std::function<void(tSetSystem&, QStringList&, tSettings*)> _writeChanges)
{
    tChangeArea a;
    a.Name = QLatin1String(_name);
    a.Access = tAreaAccess::AdminOnly;
    a.ReadFromList = [_get](tSetSystem& _s, int& _count, const QStringList& _list) {
        _get(_s).ReadFromList(_count, _list);
    };
    a.Status = [_status](tSetSystem& _s) -> tStatusSettings& {
        return _status(_s);
    };
    a.ConstStatus = [_status](const tSetSystem& _s) -> const tStatusSettings& {
        return _status(_s);
    };
    a.WriteToList = [_get](const tSetSystem& _s, QStringList& _list) {
        _get(_s).WriteToList(_list);
    };
    a.Differs = [_get](const tSetSystem& _a, const tSetSystem& _b) {
        QStringList la;
        QStringList lb;
        _get(_a).WriteToList(la);
        _get(_b).WriteToList(lb);
        return la != lb;
    };
    a.WriteChangesToList = std::move(_writeChanges);
    a.WriteUpload = a.WriteChangesToList;
    a.CopyArea = [_get](const tSetSystem& _from, tSetSystem& _to) {
        _get(_to) = _get(_from);
    };
    return a;
}

// One interface record, or the gateway and name server, of the network area as an area of its own.
template <typename Get> tChangeArea NetworkPart(const char* _name, Get _get)
{
    tChangeArea a = SubRecordPart(
        _name, _get, [](auto& _s) -> auto& { return _s.Network.Status; },
        [_get](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
            _get(_s).WriteChangesToList(_list, _cmp);
        });
    a.SetDefault = [_get](tSetSystem& _s) {
        _get(_s).SetDefault();
    };
    return a;
}

// One account's "auth" block of the users area as an area of its own: the access view writes the
// account it changed, not all four. Like the whole area it has no changes writer: the block goes out
// in full and the device's copy takes it.
template <typename Get> tChangeArea UsersPart(const char* _name, Get _get)
{
    tChangeArea a = SubRecordPart(
        _name, _get, [](auto& _s) -> auto& { return _s.Users.Status; },
        [_get](tSetSystem& _s, QStringList& _list, tSettings* _cmp) {
            _get(_s).WriteToList(_list);
            if (_cmp)
                _get(_cmp->System) = _get(_s);
        });
    a.SetDefault = [](tSetSystem& _s) {
        _s.Users.SetDefault();
    };
    return a;
}

std::vector<tChangeArea> BuildParts()
{
    std::vector<tChangeArea> t;
    t.push_back(NetworkPart(
        "Network.LAN", [](auto& _s) -> auto& { return _s.Network.LAN; }));
    t.push_back(NetworkPart(
        "Network.WAN", [](auto& _s) -> auto& { return _s.Network.WAN; }));
    t.push_back(NetworkPart(
        "Network.Bridge", [](auto& _s) -> auto& { return _s.Network.Bridge; }));
    t.push_back(NetworkPart(
        "Network.USB", [](auto& _s) -> auto& { return _s.Network.USB; }));
    t.push_back(NetworkPart(
        "Network.Global", [](auto& _s) -> auto& { return _s.Network.Global; }));
    t.push_back(UsersPart(
        "Users.admin", [](auto& _s) -> auto& { return _s.Users.values.admin; }));
    t.push_back(UsersPart(
        "Users.operator", [](auto& _s) -> auto& { return _s.Users.values.operator_; }));
    t.push_back(UsersPart(
        "Users.viewer", [](auto& _s) -> auto& { return _s.Users.values.viewer; }));
    t.push_back(UsersPart(
        "Users.factoryreset", [](auto& _s) -> auto& { return _s.Users.values.factoryreset; }));
    return t;
}

std::vector<tChangeArea> BuildTable()
{
    using A = tAreaAccess;
    std::vector<tChangeArea> t;
    t.push_back(FullUploadArea(
        "Device", A::AdminOnly, [](auto& _s) -> auto& { return _s.Device; }, TakeDevice));
    t.push_back(FullUploadArea(
        "ExtraSets", A::AdminOnly, [](auto& _s) -> auto& { return _s.ExtraSets; }, TakeExtraSets));
    t.push_back(FullUploadArea(
        "Syslog", A::AdminOnly, [](auto& _s) -> auto& { return _s.Syslog; }, TakeSyslog));
    t.push_back(FullUploadArea(
        "NetCap", A::AdminOnly, [](auto& _s) -> auto& { return _s.NetCap; }, TakeNetlearn));
    t.push_back(FullUploadArea(
        "Time", A::AdminOnly, [](auto& _s) -> auto& { return _s.Time; }, TakeTime));
    t.push_back(FullUploadArea(
        "Mode", A::AdminOnly, [](auto& _s) -> auto& { return _s.Mode; }, TakeMode));
    t.push_back(UsersArea());
    t.push_back(NetworkArea());
    t.push_back(FullUploadArea(
        "NAT.SNAT", A::AdminOrOperator, [](auto& _s) -> auto& { return _s.NAT.SNAT; }, TakeSNAT));
    t.push_back(FullRulesUploadArea(
        "NAT.SimpleNAT", "rule", [](auto& _s) -> auto& { return _s.NAT.SimpleNAT; }, TakeSimpleNAT));
    t.push_back(FullRulesUploadArea(
        "NAT.NetworkNAT", "rule", [](auto& _s) -> auto& { return _s.NAT.NetworkNAT; }, TakeNetNAT));
    t.push_back(FullRulesUploadArea(
        "NAT.DNAT.WAN2LAN", "rule", [](auto& _s) -> auto& { return _s.NAT.DNAT.WAN2LAN; }, TakeDNATWAN2LAN));
    t.push_back(ChangesUploadArea(
        "NAT.DNAT.LAN2WAN", [](auto& _s) -> auto& { return _s.NAT.DNAT.LAN2WAN; }));
    t.push_back(ChangesUploadArea(
        "Packetfilter.WAN2LAN", [](auto& _s) -> auto& { return _s.Packetfilter.WAN2LAN; }));
    t.push_back(ChangesUploadArea(
        "Packetfilter.LAN2WAN", [](auto& _s) -> auto& { return _s.Packetfilter.LAN2WAN; }));
    t.push_back(FullRulesUploadArea(
        "Staticroutes", "route", [](auto& _s) -> auto& { return _s.Staticroutes; }, TakeSR));
    return t;
}

} // namespace

const std::vector<tChangeArea>& ChangeAreas()
{
    static const std::vector<tChangeArea> table = BuildTable();
    return table;
}

const tChangeArea* FindChangeArea(const QString& _name)
{
    for (const tChangeArea& a : ChangeAreas()) {
        if (a.Name == _name)
            return &a;
    }
    return nullptr;
}

const std::vector<tChangeArea>& ChangeAreaParts()
{
    static const std::vector<tChangeArea> parts = BuildParts();
    return parts;
}

const tChangeArea* FindWriteArea(const QString& _name)
{
    if (const tChangeArea* a = FindChangeArea(_name))
        return a;
    for (const tChangeArea& a : ChangeAreaParts()) {
        if (a.Name == _name)
            return &a;
    }
    return nullptr;
}

bool UserMayWriteArea(const QString& _user, const tChangeArea& _area)
{
    if (_user == QLatin1String("admin"))
        return true;
    return _user == QLatin1String("operator") && _area.Access == tAreaAccess::AdminOrOperator;
}
