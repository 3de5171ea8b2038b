// The network list model: loaders, derived lists and the proposal of addresses.
#include "learning/u_netlist_model.h"

#include "device/u_netlists.h"
#include "io/u_textfile.h"
#include "learning/u_netlist_load_p.h"
#include "net/u_iptools.h"

#include <QFileInfo>
#include <QStringBuilder>
#include <array>
#include <functional>

using namespace netlistload;

namespace {

QStringList ReadLines(const QString& _file)
{
    QStringList lines;
    if (!QFileInfo::exists(_file) || !ReadTextFile(_file, lines))
        return {};
    return lines;
}

unsigned ActionBits(const QString& _action)
{
    if (_action.compare(QLatin1String("Ignore"), Qt::CaseInsensitive) == 0)
        return cIgnored;
    if (_action.compare(QLatin1String("DROP"), Qt::CaseInsensitive) == 0)
        return cDROP;
    if (_action.compare(QLatin1String("REJECT"), Qt::CaseInsensitive) == 0)
        return cReject;
    if (_action.compare(QLatin1String("ACCEPT"), Qt::CaseInsensitive) == 0)
        return cAccept;
    return 0;
}

QString FolderFile(const QString& _folder, const QString& _name)
{
    return _folder + QLatin1Char('/') + _name;
}

} // namespace

bool operator==(const tNetlist& _a, const tNetlist& _b)
{
    return _a.Nr == _b.Nr && _a.Action == _b.Action && _a.SrcMac == _b.SrcMac && _a.SrcIP == _b.SrcIP &&
           _a.SrcPort == _b.SrcPort && _a.Direction == _b.Direction && _a.DestMAC == _b.DestMAC &&
           _a.DestIP == _b.DestIP && _a.DestPort == _b.DestPort && _a.Protocol == _b.Protocol &&
           _a.Traffic == _b.Traffic && _a.Frames == _b.Frames && _a.FromRules == _b.FromRules &&
           _a.Comment == _b.Comment;
}

bool operator==(const tConnList& _a, const tConnList& _b)
{
    return _a.Nr == _b.Nr && _a.WANID == _b.WANID && _a.WANMac == _b.WANMac && _a.WANIP == _b.WANIP &&
           _a.WANPort == _b.WANPort && _a.Action == _b.Action && _a.Direction == _b.Direction &&
           _a.Protocol == _b.Protocol && _a.LANID == _b.LANID && _a.LANMac == _b.LANMac &&
           _a.LANIP == _b.LANIP && _a.LANPort == _b.LANPort && _a.Traffic == _b.Traffic &&
           _a.Frames == _b.Frames;
}

bool operator==(const tIPList& _a, const tIPList& _b)
{
    return _a.Nr == _b.Nr && _a.WANID == _b.WANID && _a.WANMac == _b.WANMac && _a.WANIP == _b.WANIP &&
           _a.Direction == _b.Direction && _a.ConnectionIDs == _b.ConnectionIDs && _a.LANID == _b.LANID &&
           _a.LANMac == _b.LANMac && _a.LANIP == _b.LANIP;
}

void tNetlistModel::Clear()
{
    NetList.clear();
    ConnList.clear();
    IPList.clear();
    WANDeviceList.clear();
    LANDeviceList.clear();
    WANIPs.clear();
    LANIPs.clear();
    WANMACs.clear();
    LANMACs.clear();
    m_wanMacSet.clear();
    m_lanMacSet.clear();
    m_wanIPIndex.clear();
    m_lanIPIndex.clear();
    m_pairSlots.clear();
    m_pairCount = 0;
}

namespace {
// The sets hold upper case; most MACs arrive so, and need no copy to be looked up.
bool ContainsMac(const QSet<QString>& _set, const QString& _mac)
{
    if (_set.contains(_mac))
        return true;
    for (QChar c : _mac)
        if (c.isLower())
            return _set.contains(_mac.toUpper());
    return false;
}
} // namespace

bool tNetlistModel::IsWANMac(const QString& _mac) const
{
    return ContainsMac(m_wanMacSet, _mac);
}

bool tNetlistModel::IsLANMac(const QString& _mac) const
{
    return ContainsMac(m_lanMacSet, _mac);
}

bool tNetlistModel::SrcPortFolds(const QString& _protocol) const
{
    return (_protocol == QLatin1String("UDP") && NetlistFilter.IgnoreSrcPortUDP) ||
           (_protocol == QLatin1String("TCP") && NetlistFilter.IgnoreSrcPortTCP) ||
           _protocol == QLatin1String("ICMP");
}

bool tNetlistModel::CrossesProperly(const tNetlist& _e) const
{
    static const QString broadcastMac = QStringLiteral("FF-FF-FF-FF-FF-FF");
    if (_e.SrcIP == cAny || _e.DestIP == cAny || _e.DestIP == QLatin1String("255.255.255.255"))
        return false;
    if (_e.SrcMac == broadcastMac || _e.DestMAC == broadcastMac)
        return false;
    const bool sides = (_e.Direction == cWAN2LANText && IsWANMac(_e.SrcMac) && IsLANMac(_e.DestMAC)) ||
                       (_e.Direction == cLAN2WANText && IsWANMac(_e.DestMAC) && IsLANMac(_e.SrcMac));
    return sides && !IsSpecialAddress(_e.DestIP);
}

void tNetlistModel::LoadNetlistMACsFromFile(const QString& _file)
{
    WANMACs.clear();
    LANMACs.clear();
    m_wanMacSet.clear();
    m_lanMacSet.clear();
    for (const QString& line : ReadLines(_file)) {
        const QStringList f = SplitDelimitedText(line.trimmed(), QLatin1Char('|'));
        if (f.size() != 3 || f.at(2) == QLatin1String("no"))
            continue;
        bool ok = false;
        const int port = f.at(0).toInt(&ok);
        if (!ok || port < 1)
            continue;
        const QString mac = QString(f.at(1)).replace(QLatin1Char(':'), QLatin1Char('-')).toUpper();
        if (port == 1) {
            WANMACs << mac;
            m_wanMacSet.insert(mac);
        } else {
            LANMACs << mac;
            m_lanMacSet.insert(mac);
        }
    }
}

bool tNetlistModel::LoadNetlistFromFile(const QString& _file)
{
    // The ends and ports of every connection taken, for the reverse lookup; one folded away below
    // still counts there.
    struct tEnds
    {
        QString SrcIP, DestIP, SrcPort, DestPort;
    };
    std::vector<tEnds> taken;
    // Reverse lookup: the directions accepted so far for (SrcIP, DestIP, SrcPort, DestPort).
    auto pairs = MakeIndex([&taken](int _i) {
        const tEnds& t = taken[static_cast<size_t>(_i)];
        return tFieldKey{t.SrcIP, t.DestIP, t.SrcPort, t.DestPort};
    });
    std::vector<unsigned> directions; // per first entry of a tuple
    // Folding: one entry per source, destination, destination port, protocol and direction. It
    // looks only at the entries before, so it runs line by line with the reverse lookup.
    const bool fold = NetlistFilter.IgnoreSrcPortTCP || NetlistFilter.IgnoreSrcPortUDP;
    auto held = MakeIndex([this](int _i) {
        const tNetlist& n = NetList.at(_i);
        return tFieldKey{n.SrcIP, n.DestIP, n.DestPort, n.Protocol, n.Direction};
    });
    tLineReader file(_file);
    const qsizetype lines = file.Count();
    // Each grows at most by one per line: no reallocation and copying of large lists on the way.
    taken.reserve(static_cast<size_t>(lines));
    directions.reserve(static_cast<size_t>(lines));
    pairs.Reserve(lines);
    NetList.reserve(NetList.size() + lines);
    if (fold) {
        held.Reserve(NetList.size() + lines);
        for (int i = 0; i < NetList.size(); ++i)
            held.Add(i);
    }
    tTextPool pool;
    const QString origin = QStringLiteral("@1");
    const auto reverseKey = [](const tNetlist& _e) {
        return tFieldKey{_e.DestIP, _e.SrcIP, _e.DestPort, _e.SrcPort};
    };
    const auto heldKey = [](const tNetlist& _e) {
        return tFieldKey{_e.SrcIP, _e.DestIP, _e.DestPort, _e.Protocol, _e.Direction};
    };
    std::array<tNetlist, cLineBatch> batch;
    std::array<size_t, cLineBatch> reverseHashes{}, heldHashes{};
    int filled = 0;
    const auto process = [&](tNetlist& e, size_t _reverseHash, size_t _heldHash) {
        const unsigned dir = e.Direction == cWAN2LANText ? 1u : 2u;
        const int reverse = pairs.Find(reverseKey(e), _reverseHash);
        if (reverse >= 0 && (directions[static_cast<size_t>(reverse)] & ~dir))
            return;
        taken.push_back({e.SrcIP, e.DestIP, e.SrcPort, e.DestPort});
        directions.push_back(0u);
        directions[static_cast<size_t>(pairs.Add(static_cast<int>(taken.size()) - 1))] |= dir;
        if (!fold) {
            e.Nr = static_cast<int>(taken.size());
            NetList << std::move(e);
            return;
        }
        const bool folds = SrcPortFolds(e.Protocol);
        if (folds && held.Find(heldKey(e), _heldHash) >= 0)
            return;
        if (folds)
            e.SrcPort = cAny;
        e.Nr = static_cast<int>(NetList.size()) + 1;
        NetList << std::move(e);
        held.Add(static_cast<int>(NetList.size()) - 1);
    };
    const auto flush = [&] {
        for (int k = 0; k < filled; ++k) {
            reverseHashes[k] = HashKey(reverseKey(batch[k]));
            pairs.PrefetchSlot(reverseHashes[k]);
            if (fold) {
                heldHashes[k] = HashKey(heldKey(batch[k]));
                held.PrefetchSlot(heldHashes[k]);
            }
        }
        for (int k = 0; k < filled; ++k) {
            if (const int c = pairs.Candidate(reverseHashes[k]); c >= 0)
                PrefetchObject(taken[static_cast<size_t>(c)]);
            if (fold)
                if (const int c = held.Candidate(heldHashes[k]); c >= 0)
                    PrefetchObject(NetList.at(c));
        }
        for (int k = 0; k < filled; ++k)
            process(batch[k], reverseHashes[k], heldHashes[k]);
        filled = 0;
    };
    file.ForEach([&](QStringView _line) {
        if (ParseLine(_line, QLatin1Char('|'), false, origin, batch[filled], &pool) &&
            CrossesProperly(batch[filled]) && ++filled == cLineBatch)
            flush();
    });
    flush();
    return !taken.empty();
}

bool tNetlistModel::LoadNetlistWANLANFromFile(const QString& _file)
{
    if (!QFileInfo::exists(_file))
        return false;
    // The fields an entry is matched on; the MACs and the source port only when they count.
    const auto matchKey = [this](const tNetlist& _e) {
        return tFieldKey{NetlistFilter.IgnoreSrcMAC ? QStringView() : QStringView(_e.SrcMac),
                         _e.SrcIP,
                         SrcPortFolds(_e.Protocol) ? QStringView() : QStringView(_e.SrcPort),
                         _e.Direction,
                         NetlistFilter.IgnoreDstMAC ? QStringView() : QStringView(_e.DestMAC),
                         _e.DestIP,
                         _e.DestPort,
                         _e.Protocol};
    };
    auto first = MakeIndex([&](int _i) { return matchKey(NetList.at(_i)); });
    tLineReader file(_file);
    const qsizetype lines = file.Count();
    // Each line adds one entry at most: no reallocation and copying of large lists on the way.
    NetList.reserve(NetList.size() + lines);
    first.Reserve(NetList.size() + lines);
    for (int i = 0; i < NetList.size(); ++i)
        first.Add(i);

    bool any = false;
    tTextPool pool;
    const QString origin = QStringLiteral("@2");
    std::array<tNetlist, cLineBatch> batch;
    std::array<size_t, cLineBatch> hashes{};
    int filled = 0;
    const auto process = [&](tNetlist& e, size_t _hash) {
        const bool crosses = CrossesProperly(e);
        const int hit = first.Find(matchKey(e), _hash);
        if (hit >= 0) {
            tNetlist& m = NetList[hit];
            m.Traffic += e.Traffic;
            m.Frames += e.Frames;
        }
        if (crosses && hit < 0) {
            e.Nr = static_cast<int>(NetList.size());
            NetList << std::move(e);
            first.Add(static_cast<int>(NetList.size()) - 1);
            return;
        }
        if (e.SrcIP == cAny || e.DestIP == cAny)
            return;
        bool same = false;
        if (IsWANMac(e.SrcMac) && IsWANMac(e.DestMAC)) {
            e.Direction = cWAN2WANText;
            same = true;
        }
        if (IsLANMac(e.SrcMac) && IsLANMac(e.DestMAC)) {
            e.Direction = cLAN2LANText;
            same = true;
        }
        if (same) {
            e.Nr = static_cast<int>(NetList.size());
            NetList << std::move(e);
            first.Add(static_cast<int>(NetList.size()) - 1);
        }
    };
    const auto flush = [&] {
        for (int k = 0; k < filled; ++k) {
            hashes[k] = HashKey(matchKey(batch[k]));
            first.PrefetchSlot(hashes[k]);
        }
        for (int k = 0; k < filled; ++k)
            if (const int c = first.Candidate(hashes[k]); c >= 0)
                PrefetchObject(NetList.at(c));
        for (int k = 0; k < filled; ++k)
            process(batch[k], hashes[k]);
        filled = 0;
    };
    file.ForEach([&](QStringView _line) {
        if (!ParseLine(_line, QLatin1Char(','), true, origin, batch[filled], &pool))
            return;
        any = true;
        if (++filled == cLineBatch)
            flush();
    });
    flush();
    return any;
}

bool tNetlistModel::LoadAllNetlistFromFile(const QString& _folder)
{
    LoadNetlistMACsFromFile(FolderFile(_folder, netlistfiles::MACs()));
    bool any = LoadNetlistFromFile(FolderFile(_folder, netlistfiles::Connections()));
    for (const QString& name :
         {netlistfiles::WANIn(), netlistfiles::WANOut(), netlistfiles::LANIn(), netlistfiles::LANOut()})
        any = LoadNetlistWANLANFromFile(FolderFile(_folder, name)) || any;
    if (!CreateListsFromNetlist())
        DeviceOnlyFallback(_folder);
    return any;
}

void tNetlistModel::AddHost(bool _wan, const QString& _mac, const QString& _ip)
{
    if (_ip == cAny)
        return;
    QHash<QString, int>& index = _wan ? m_wanIPIndex : m_lanIPIndex;
    if (index.contains(_ip))
        return;
    QStringList& ips = _wan ? WANIPs : LANIPs;
    index.insert(_ip, static_cast<int>(ips.size()));
    ips << _ip;
    (_wan ? WANDeviceList : LANDeviceList) << tDeviceItem{_mac, _ip};
}

void tNetlistModel::AppendConnection(const tNetlist& _e)
{
    tConnList c;
    c.Nr = static_cast<int>(ConnList.size()) + 1;
    c.Protocol = _e.Protocol;
    c.Traffic = _e.Traffic;
    c.Frames = _e.Frames;
    c.Action = ActionBits(_e.Action);
    const bool srcIsWAN = _e.Direction != cLAN2WANText && _e.Direction != cLAN2LANText;
    const QString& wanMac = srcIsWAN ? _e.SrcMac : _e.DestMAC;
    const QString& wanIP = srcIsWAN ? _e.SrcIP : _e.DestIP;
    const QString& wanPort = srcIsWAN ? _e.SrcPort : _e.DestPort;
    const QString& lanMac = srcIsWAN ? _e.DestMAC : _e.SrcMac;
    const QString& lanIP = srcIsWAN ? _e.DestIP : _e.SrcIP;
    const QString& lanPort = srcIsWAN ? _e.DestPort : _e.SrcPort;
    c.WANMac = wanMac;
    c.WANIP = wanIP;
    c.WANPort = wanPort;
    c.LANMac = lanMac;
    c.LANIP = lanIP;
    c.LANPort = lanPort;
    const QHash<QString, int>& wanSide = _e.Direction == cLAN2LANText ? m_lanIPIndex : m_wanIPIndex;
    const QHash<QString, int>& lanSide = _e.Direction == cWAN2WANText ? m_wanIPIndex : m_lanIPIndex;
    c.WANID = wanSide.value(wanIP, -1);
    c.LANID = lanSide.value(lanIP, -1);
    if (_e.Direction == cWAN2LANText)
        c.Direction = cWAN2LAN;
    else if (_e.Direction == cLAN2WANText)
        c.Direction = cLAN2WAN;
    else if (_e.Direction == cWAN2WANText)
        c.Direction = cWAN2WAN;
    else if (_e.Direction == cLAN2LANText)
        c.Direction = cLAN2LAN;
    ConnList << std::move(c);
    const tConnList& added = ConnList.constLast();

    const int conn = static_cast<int>(ConnList.size()) - 1;
    const size_t full = qHash(added.WANIP) * 1000003u ^ qHash(added.LANIP);
    const uint32_t pairHash = static_cast<uint32_t>(full ^ (full >> 32));
    if (!m_pairSlots.empty()) {
        const size_t mask = m_pairSlots.size() - 1;
        for (size_t i = pairHash & mask; m_pairSlots[i].second >= 0; i = (i + 1) & mask) {
            if (m_pairSlots[i].first != pairHash)
                continue;
            tIPList& p = IPList[m_pairSlots[i].second];
            if (p.WANIP == added.WANIP && p.LANIP == added.LANIP) {
                p.Direction |= added.Direction;
                p.ConnectionIDs << conn;
                return;
            }
        }
    }
    tIPList p;
    p.Nr = static_cast<int>(IPList.size());
    p.WANID = added.WANID;
    p.WANMac = added.WANMac;
    p.WANIP = added.WANIP;
    p.LANID = added.LANID;
    p.LANMac = added.LANMac;
    p.LANIP = added.LANIP;
    p.Direction = added.Direction;
    p.ConnectionIDs << conn;
    PlacePair(pairHash, static_cast<int>(IPList.size()));
    IPList << std::move(p);
}

void tNetlistModel::PlacePair(uint32_t _hash, int _pair)
{
    if ((m_pairCount + 1) * 2 > m_pairSlots.size()) {
        std::vector<std::pair<uint32_t, int>> old(std::max<size_t>(64, m_pairSlots.size() * 2), {0u, -1});
        old.swap(m_pairSlots);
        m_pairCount = 0;
        for (const auto& s : old)
            if (s.second >= 0)
                PlacePair(s.first, s.second);
    }
    const size_t mask = m_pairSlots.size() - 1;
    size_t i = _hash & mask;
    while (m_pairSlots[i].second >= 0)
        i = (i + 1) & mask;
    m_pairSlots[i] = {_hash, _pair};
    ++m_pairCount;
}

void tNetlistModel::BuildConnectionsAndPairs()
{
    ConnList.clear();
    IPList.clear();
    m_pairSlots.clear();
    m_pairCount = 0;
    ConnList.reserve(NetList.size());
    for (const tNetlist& e : std::as_const(NetList))
        AppendConnection(e);
}

bool tNetlistModel::CreateListsFromNetlist()
{
    if (NetList.isEmpty())
        return false;
    WANIPs.clear();
    LANIPs.clear();
    WANDeviceList.clear();
    LANDeviceList.clear();
    m_wanIPIndex.clear();
    m_lanIPIndex.clear();
    for (const tNetlist& e : std::as_const(NetList)) {
        if (e.Direction == cWAN2LANText) {
            AddHost(true, e.SrcMac, e.SrcIP);
            AddHost(false, e.DestMAC, e.DestIP);
        } else if (e.Direction == cLAN2WANText) {
            AddHost(true, e.DestMAC, e.DestIP);
            AddHost(false, e.SrcMac, e.SrcIP);
        } else if (e.Direction == cWAN2WANText) {
            AddHost(true, e.SrcMac, e.SrcIP);
            AddHost(true, e.DestMAC, e.DestIP);
        } else if (e.Direction == cLAN2LANText) {
            AddHost(false, e.SrcMac, e.SrcIP);
            AddHost(false, e.DestMAC, e.DestIP);
        }
    }
    BuildConnectionsAndPairs();
    return true;
}

bool tNetlistModel::FindDeviceHosts(const QString& _folder)
{
    WANIPs.clear();
    LANIPs.clear();
    WANDeviceList.clear();
    LANDeviceList.clear();
    m_wanIPIndex.clear();
    m_lanIPIndex.clear();
    LoadNetlistMACsFromFile(FolderFile(_folder, netlistfiles::MACs()));
    static const QString broadcast = QStringLiteral("255.255.255.255");
    for (const QString& line : ReadLines(FolderFile(_folder, netlistfiles::WANIn()))) {
        tNetlist e;
        if (ParseNetlistLine(line, QLatin1Char(','), true, QString(), e) && e.SrcIP != cAny &&
            !m_wanIPIndex.contains(e.SrcIP) && IsWANMac(e.SrcMac))
            AddHost(true, e.SrcMac, e.SrcIP);
    }
    for (const QString& line : ReadLines(FolderFile(_folder, netlistfiles::LANIn()))) {
        tNetlist e;
        if (!ParseNetlistLine(line, QLatin1Char(','), true, QString(), e) || e.SrcIP == cAny ||
            e.SrcIP == broadcast)
            continue;
        if (!m_lanIPIndex.contains(e.SrcIP) && IsLANMac(e.SrcMac))
            AddHost(false, e.SrcMac, e.SrcIP);
        const QString mask = GetPrivateMask(e.SrcIP);
        if (!mask.isEmpty() && e.DestIP != cAny && e.DestIP != broadcast &&
            !m_lanIPIndex.contains(e.DestIP) && IsLANMac(e.DestMAC) &&
            IsIPInNetwork(GetNetworkIP(e.SrcIP, mask), mask, e.DestIP)) {
            // A LAN address without a device of its own: only the address list knows it.
            m_lanIPIndex.insert(e.DestIP, static_cast<int>(LANIPs.size()));
            LANIPs << e.DestIP;
        }
    }
    return !LANIPs.isEmpty() || !WANIPs.isEmpty() || !WANMACs.isEmpty() || !LANMACs.isEmpty();
}

bool tNetlistModel::DeviceOnlyFallback(const QString& _folder)
{
    const bool found = FindDeviceHosts(_folder);
    if (WANDeviceList.isEmpty() && LANDeviceList.isEmpty())
        return found;
    NetList.clear();
    const auto add = [this](const tDeviceItem& _d, const QString& _direction) {
        tNetlist e;
        e.Nr = static_cast<int>(NetList.size()) + 1;
        e.Action = QStringLiteral("DROP");
        e.SrcMac = _d.Mac;
        e.SrcIP = _d.IP;
        e.SrcPort = e.DestMAC = e.DestIP = e.DestPort = e.Protocol = cAny;
        e.Direction = _direction;
        e.Comment = QStringLiteral("@3");
        NetList << e;
    };
    for (const tDeviceItem& d : std::as_const(WANDeviceList))
        add(d, cWAN2LANText);
    for (const tDeviceItem& d : std::as_const(LANDeviceList))
        add(d, cLAN2WANText);
    BuildConnectionsAndPairs();
    return found;
}

bool tNetlistModel::GenerateBestIPandMask(QString& _wanIP, QString& _wanMask, QString& _lanMask,
                                          QString& _lanIP) const
{
    const auto best = [](const QList<tDeviceItem>& _devices, QString& _ip, QString& _mask) {
        _ip = QStringLiteral("0.0.0.0");
        _mask = QStringLiteral("255.255.255.0");
        uint32_t highest = 0;
        for (const tDeviceItem& d : _devices)
            if (IsPrivateIP(d.IP))
                highest = std::max(highest, IPToInt(d.IP));
        if (highest == 0)
            return false;
        _ip = IntToIP(highest + 1);
        const QString mask = GetPrivateMask(_ip);
        if (!mask.isEmpty())
            _mask = mask;
        return true;
    };
    const bool wan = best(WANDeviceList, _wanIP, _wanMask);
    const bool lan = best(LANDeviceList, _lanIP, _lanMask);
    return wan || lan;
}

QList<int> tNetlistModel::EntriesOfPair(int _pair) const
{
    return _pair >= 0 && _pair < IPList.size() ? IPList.at(_pair).ConnectionIDs : QList<int>();
}

bool tNetlistModel::SetAction(int _entry, const QString& _action)
{
    if (_entry < 0 || _entry >= NetList.size())
        return false;
    NetList[_entry].Action = _action;
    if (_entry < ConnList.size())
        ConnList[_entry].Action = ActionBits(_action);
    return true;
}

int tNetlistModel::AddUserEntry(const tNetlist& _entry)
{
    tNetlist e = _entry;
    e.Nr = static_cast<int>(NetList.size()) + 1;
    e.Comment = QStringLiteral("@4");
    NetList << e;
    if (e.Direction == cLAN2WANText) {
        AddHost(true, e.DestMAC, e.DestIP);
        AddHost(false, e.SrcMac, e.SrcIP);
    } else {
        AddHost(true, e.SrcMac, e.SrcIP);
        AddHost(false, e.DestMAC, e.DestIP);
    }
    AppendConnection(e);
    return static_cast<int>(NetList.size()) - 1;
}
