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

// Gives an empty list both when the file is missing and when reading it fails, so callers can loop
// over the result without checking either case.
QStringList ReadLines(const QString& _file)
{
    QStringList lines;
    if (!QFileInfo::exists(_file) || !ReadTextFile(_file, lines))
        return {};
    return lines;
}

// Compares case-insensitively, so "drop" and "DROP" give the same bit; any text outside the four
// known actions gives 0.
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

// Empties the hash sets, the IP indexes and the pair index along with the lists they point into,
// so no lookup is left holding positions of entries that are gone.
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
    m_pairs.Clear();
}

namespace {
// The sets hold upper case; most MACs arrive so, and need no copy to be looked up.
bool ContainsMac(const QSet<QString>& _set, const QString& _mac)
{
    if (_set.contains(_mac))
        return true;
    // Only text that holds a lower-case character pays for an upper-case copy: "aa-bb-cc-dd-ee-ff"
    // misses at first and is then looked up as "AA-BB-CC-DD-EE-FF".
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

uint8_t tNetlistModel::Facts(tLoadState& _state, uint32_t _id) const
{
    // The lambda turns an id's text into WAN, LAN and special bits; a MAC found in both sets
    // carries both bits.
    return _state.FactsOf(_id, [this](const QString& _text) {
        return static_cast<uint8_t>((IsWANMac(_text) ? tLoadState::cWANMac : 0) |
                                    (IsLANMac(_text) ? tLoadState::cLANMac : 0) |
                                    (IsSpecialAddress(_text) ? tLoadState::cSpecial : 0));
    });
}

bool tNetlistModel::CrossesProperly(tLoadState& _state, const tEntryIds& _e) const
{
    const tTextPool& pool = _state.Pool;
    // Wildcard ends, a broadcast destination address and a broadcast MAC on either side never
    // count as crossing, whatever the MACs are.
    if (_e.SrcIP == pool.Any || _e.DestIP == pool.Any || _e.DestIP == _state.Broadcast)
        return false;
    if (_e.SrcMac == _state.BroadcastMac || _e.DestMAC == _state.BroadcastMac)
        return false;
    const auto is = [&](tTextId _id, uint8_t _fact) {
        return (Facts(_state, _id) & _fact) != 0;
    };
    // Only WAN2LAN from a WAN MAC to a LAN MAC, or LAN2WAN from a LAN MAC to a WAN MAC, passes;
    // every other direction text returns false.
    const bool sides = (_e.Direction == pool.WAN2LAN && is(_e.SrcMac, tLoadState::cWANMac) &&
                        is(_e.DestMAC, tLoadState::cLANMac)) ||
                       (_e.Direction == pool.LAN2WAN && is(_e.DestMAC, tLoadState::cWANMac) &&
                        is(_e.SrcMac, tLoadState::cLANMac));
    return sides && !is(_e.DestIP, tLoadState::cSpecial);
}

void tNetlistModel::Append(tLoadState& _state, const tParsedLine& _line, int _nr, const QString& _origin)
{
    // The entry is built in place at the end of NetList, and its ids go to the state, so state
    // entry i and NetList entry i describe the same line; the held and match indexes depend on
    // that.
    MakeEntry(_state.Pool, _line, _nr, _origin, NetList.emplace_back());
    _state.Append(_line.Ids);
}

void tNetlistModel::LoadNetlistMACsFromFile(const QString& _file)
{
    // The previous MACs are dropped first, so a missing or empty file leaves both sides with no
    // MACs.
    WANMACs.clear();
    LANMACs.clear();
    m_wanMacSet.clear();
    m_lanMacSet.clear();
    for (const QString& line : ReadLines(_file)) {
        const QStringList f = SplitDelimitedText(line.trimmed(), QLatin1Char('|'));
        // Lines need exactly three '|' fields, and a third field of "no" drops the line.
        if (f.size() != 3 || f.at(2) == QLatin1String("no"))
            continue;
        bool ok = false;
        const int port = f.at(0).toInt(&ok);
        if (!ok || port < 1)
            continue;
        // "1|aa:bb:cc:dd:ee:ff|yes" becomes the WAN MAC "AA-BB-CC-DD-EE-FF"; port 1 is the WAN
        // side and any higher port is LAN.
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
    tLineReader file(_file);
    // A fresh state, so this load neither shares texts nor sees match indexes from any other load.
    tLoadState state(*this);
    return LoadConnections(file, state);
}

bool tNetlistModel::LoadConnections(tLineReader& _file, tLoadState& _state)
{
    // The ends and ports of every connection taken, for the reverse lookup; one folded away below
    // still counts there.
    std::vector<tIdKey<4>> taken;
    // Reverse lookup: the directions accepted so far for (SrcIP, DestIP, SrcPort, DestPort).
    auto pairs = MakeIndex<4>([&taken](int _i) { return taken[static_cast<size_t>(_i)]; });
    // Kept at the same length as taken, so it can be indexed by the position that pairs.Add
    // returns.
    std::vector<unsigned> directions; // per first entry of a tuple
    // Folding: one entry per source, destination, destination port, protocol and direction. It
    // looks only at the entries before, so it runs line by line with the reverse lookup.
    const bool fold = NetlistFilter.IgnoreSrcPortTCP || NetlistFilter.IgnoreSrcPortUDP;
    const auto heldKey = [](const tEntryIds& _e) {
        return tIdKey<5>{_e.SrcIP, _e.DestIP, _e.DestPort, _e.Protocol, _e.Direction};
    };
    const std::vector<tEntryIds>& entries = _state.Entries;
    auto held = MakeIndex<5>([&](int _i) { return heldKey(entries[static_cast<size_t>(_i)]); });
    const qsizetype lines = _file.Count();
    // Each grows at most by one per line: no reallocation and copying of large lists on the way.
    taken.reserve(static_cast<size_t>(lines));
    directions.reserve(static_cast<size_t>(lines));
    pairs.Reserve(lines);
    NetList.reserve(NetList.size() + lines);
    _state.Reserve(NetList.size() + lines);
    // Entries already in NetList are put in the held index first, so a new line also folds into an
    // entry from an earlier load.
    if (fold) {
        held.Reserve(NetList.size() + lines);
        for (int i = 0; i < NetList.size(); ++i)
            held.Add(i);
    }
    const tTextPool& pool = _state.Pool;
    const QString origin = QStringLiteral("@1");
    const auto reverseKey = [](const tEntryIds& _e) {
        return tIdKey<4>{_e.DestIP, _e.SrcIP, _e.DestPort, _e.SrcPort};
    };
    std::array<tParsedLine, cLineBatch> batch;
    std::array<uint64_t, cLineBatch> reverseHashes{}, heldHashes{};
    int filled = 0;
    const auto process = [&](tParsedLine& _line, uint64_t _reverseHash, uint64_t _heldHash) {
        tEntryIds& _ids = _line.Ids;
        // Any direction other than WAN2LAN counts as bit 2, the same as LAN2WAN.
        const unsigned dir = _ids.Direction == pool.WAN2LAN ? 1u : 2u;
        const int reverse = pairs.Find(reverseKey(_ids), _reverseHash);
        if (reverse >= 0 && (directions[static_cast<size_t>(reverse)] & ~dir))
            return;
        taken.push_back({_ids.SrcIP, _ids.DestIP, _ids.SrcPort, _ids.DestPort});
        directions.push_back(0u);
        // pairs.Add gives the first position holding this tuple, so the direction bits gather on
        // that one slot even when the tuple repeats.
        directions[static_cast<size_t>(pairs.Add(static_cast<int>(taken.size()) - 1))] |= dir;
        if (!fold)
            return Append(_state, _line, static_cast<int>(taken.size()), origin);
        const bool folds = _state.SrcPortFolds(_ids.Protocol);
        // The held key leaves out the source port, so a second connection that differs only by
        // source port is dropped here; it has already been recorded for the reverse lookup above.
        if (folds && held.Find(heldKey(_ids), _heldHash) >= 0)
            return;
        if (folds)
            _ids.SrcPort = pool.Any;
        Append(_state, _line, static_cast<int>(NetList.size()) + 1, origin);
        // Indexed by the new entry's NetList position, which the state's entry list shares.
        held.Add(static_cast<int>(NetList.size()) - 1);
    };
    const auto flush = [&] {
        // Hashes for the whole batch come first and their slots are prefetched, then candidate
        // records, and only then is the batch processed. The order of lines is unchanged, so the
        // result matches a one-by-one pass.
        for (int k = 0; k < filled; ++k) {
            reverseHashes[k] = HashKey(reverseKey(batch[k].Ids));
            pairs.PrefetchSlot(reverseHashes[k]);
            if (fold) {
                heldHashes[k] = HashKey(heldKey(batch[k].Ids));
                held.PrefetchSlot(heldHashes[k]);
            }
        }
        for (int k = 0; k < filled; ++k) {
            if (const int c = pairs.Candidate(reverseHashes[k]); c >= 0)
                __builtin_prefetch(&taken[static_cast<size_t>(c)]);
            if (fold)
                if (const int c = held.Candidate(heldHashes[k]); c >= 0)
                    __builtin_prefetch(&entries[static_cast<size_t>(c)]);
        }
        // Each lookup in process still runs against the index as it stands at that moment, so a
        // line sees entries added by earlier lines of the same batch; the prefetches are only
        // hints.
        for (int k = 0; k < filled; ++k)
            process(batch[k], reverseHashes[k], heldHashes[k]);
        filled = 0;
    };
    const tFieldSplitter split(QLatin1Char('|'), false);
    _file.ForEach([&](tReadText _line) {
        // A line that fails to parse or does not cross keeps filled unchanged, so the next line
        // overwrites its slot.
        if (ParseLine(split, _line, _state.Pool, batch[filled]) &&
            CrossesProperly(_state, batch[filled].Ids) && ++filled == cLineBatch)
            flush();
    });
    // Processes the last, partly filled batch.
    flush();
    // True when at least one line got past the reverse check, including lines folded away
    // afterwards.
    return !taken.empty();
}

bool tNetlistModel::LoadNetlistWANLANFromFile(const QString& _file)
{
    // A missing file returns false before any state is made or any list is touched.
    if (!QFileInfo::exists(_file))
        return false;
    tLineReader file(_file);
    tLoadState state(*this);
    const bool any = LoadWANLAN(file, state);
    // The traffic gathered in the state during the load is handed to NetList only once the whole
    // file has been read.
    state.AddTraffic(NetList);
    return any;
}

bool tNetlistModel::LoadWANLAN(tLineReader& _file, tLoadState& _state)
{
    // Most list lines add to an entry, so nothing is sized for the line count: the list and the
    // index grow with the entries (a list of relocatable entries grows without copying them one by
    // one), and the index stays as small as the entries allow, which keeps its lookups in the cache.
    if (!_state.Match)
        _state.Match.emplace(tMatchKeyOf{&_state});
    auto& first = *_state.Match;
    first.Reserve(NetList.size());
    for (; _state.MatchIndexed < NetList.size(); ++_state.MatchIndexed)
        first.Add(_state.MatchIndexed);
    const QString origin = QStringLiteral("@2");
    const auto add = [&](const tParsedLine& _line) {
        // The number given is the NetList size before the append.
        Append(_state, _line, static_cast<int>(NetList.size()), origin);
        first.Add(_state.MatchIndexed++);
    };

    bool any = false;
    const tTextPool& pool = _state.Pool;
    std::array<tParsedLine, cLineBatch> batch;
    std::array<uint64_t, cLineBatch> hashes{};
    int filled = 0;
    const auto process = [&](tParsedLine& _line, uint64_t _hash) {
        tEntryIds& _ids = _line.Ids;
        const bool crosses = CrossesProperly(_state, _ids);
        const int hit = first.Find(_state.MatchKey(_ids), _hash);
        if (hit >= 0) {
            // Traffic and frames are credited to the matched entry's slot in the state whether or
            // not the line crosses; Added is read at the same index as the entry.
            _state.Added[static_cast<size_t>(hit)].first += _line.Traffic;
            _state.Added[static_cast<size_t>(hit)].second += _line.Frames;
        }
        if (crosses && hit < 0)
            return add(_line);
        // A line that matched an entry, or that does not cross, is only added below when both its
        // ends are concrete and both MACs are on the same side.
        if (_ids.SrcIP == pool.Any || _ids.DestIP == pool.Any)
            return;
        const uint8_t src = Facts(_state, _ids.SrcMac), dest = Facts(_state, _ids.DestMAC);
        bool same = false;
        if (src & dest & tLoadState::cWANMac) {
            _ids.Direction = pool.WAN2WAN;
            same = true;
        }
        // When both MACs carry both bits, this later test wins and the direction becomes LAN2LAN.
        // In either case the direction is rewritten before the line is added, while the lookup
        // above has already used the original.
        if (src & dest & tLoadState::cLANMac) {
            _ids.Direction = pool.LAN2LAN;
            same = true;
        }
        if (same)
            add(_line);
    };
    const auto flush = [&] {
        for (int k = 0; k < filled; ++k) {
            hashes[k] = HashKey(_state.MatchKey(batch[k].Ids));
            first.PrefetchSlot(hashes[k]);
        }
        for (int k = 0; k < filled; ++k)
            if (const int c = first.Candidate(hashes[k]); c >= 0) {
                __builtin_prefetch(&_state.Entries[static_cast<size_t>(c)]);
                // The Added slot is prefetched for writing, since process adds to it on a hit.
                __builtin_prefetch(&_state.Added[static_cast<size_t>(c)], 1);
            }
        for (int k = 0; k < filled; ++k)
            process(batch[k], hashes[k]);
        filled = 0;
    };
    const tFieldSplitter split(QLatin1Char(','), true);
    _file.ForEach([&](tReadText _line) {
        if (!ParseLine(split, _line, _state.Pool, batch[filled]))
            return;
        // Any parsed line makes the result true, even one that ends up adding nothing.
        any = true;
        if (++filled == cLineBatch)
            flush();
    });
    flush();
    return any;
}

bool tNetlistModel::LoadAllNetlistFromFile(const QString& _folder)
{
    // The MACs are loaded first because the crossing test and the MAC facts of every later load
    // depend on them.
    LoadNetlistMACsFromFile(FolderFile(_folder, netlistfiles::MACs()));
    // One state for all loads, so the lists' index is built once and the texts are shared across
    // files; each file is read when its turn comes.
    tLoadState state(*this);
    bool any = false;
    {
        tLineReader connections(FolderFile(_folder, netlistfiles::Connections()));
        any = LoadConnections(connections, state);
    }
    for (const QString& name :
         {netlistfiles::WANIn(), netlistfiles::WANOut(), netlistfiles::LANIn(), netlistfiles::LANOut()}) {
        tLineReader list(FolderFile(_folder, name));
        // The load comes before "|| any", so every list file is read even after an earlier one has
        // already set any.
        any = LoadWANLAN(list, state) || any;
    }
    state.AddTraffic(NetList);
    // The return value still reflects only what the files held, even when the device fallback
    // replaces NetList.
    if (!CreateListsFromNetlist())
        DeviceOnlyFallback(_folder);
    return any;
}

void tNetlistModel::AddHost(bool _wan, const QString& _mac, const QString& _ip)
{
    // The first entry to name an address fixes its index and the MAC its device item keeps. The
    // index is the position in WANIPs or LANIPs, which can differ from the position in the device
    // list, because FindDeviceHosts adds LAN addresses without a device.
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
    // WAN2LAN, WAN2WAN and any unknown direction text keep the source as the WAN end; LAN2WAN and
    // LAN2LAN swap the ends.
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
    // LAN2LAN looks up its "WAN" end in the LAN index, and WAN2WAN looks up its "LAN" end in the
    // WAN index; an unknown address gives -1.
    const QHash<QString, int>& wanSide = _e.Direction == cLAN2LANText ? m_lanIPIndex : m_wanIPIndex;
    const QHash<QString, int>& lanSide = _e.Direction == cWAN2WANText ? m_wanIPIndex : m_lanIPIndex;
    c.WANID = wanSide.value(wanIP, -1);
    c.LANID = lanSide.value(lanIP, -1);
    // An unknown direction text leaves the connection's direction at its default.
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
    // The two address hashes are combined and then folded to 32 bits; the predicate compares the
    // exact addresses, so a hash collision never merges two pairs.
    const size_t full = qHash(added.WANIP) * 1000003u ^ qHash(added.LANIP);
    const uint32_t pairHash = static_cast<uint32_t>(full ^ (full >> 32));
    const int32_t pair = m_pairs.Find(pairHash, [&](int32_t _p) {
        const tIPList& p = IPList.at(_p);
        return p.WANIP == added.WANIP && p.LANIP == added.LANIP;
    });
    if (pair >= 0) {
        tIPList& p = IPList[pair];
        // A pair gathers the direction bits of all its connections, and ConnectionIDs holds
        // 0-based ConnList positions.
        p.Direction |= added.Direction;
        p.ConnectionIDs << conn;
        return;
    }
    tIPList p;
    // A pair's number is its 0-based position, unlike a connection's, which counts from 1.
    p.Nr = static_cast<int>(IPList.size());
    p.WANID = added.WANID;
    p.WANMac = added.WANMac;
    p.WANIP = added.WANIP;
    p.LANID = added.LANID;
    p.LANMac = added.LANMac;
    p.LANIP = added.LANIP;
    p.Direction = added.Direction;
    p.ConnectionIDs << conn;
    // Placed before the push, so IPList.size() is exactly where the new pair lands.
    m_pairs.Place(pairHash, static_cast<int32_t>(IPList.size()));
    IPList << std::move(p);
}

void tNetlistModel::BuildConnectionsAndPairs()
{
    // Connections are rebuilt from the host indexes as they stand now; a host missing from them
    // yields an ID of -1.
    ConnList.clear();
    IPList.clear();
    m_pairs.Clear();
    ConnList.reserve(NetList.size());
    for (const tNetlist& e : std::as_const(NetList))
        AppendConnection(e);
}

bool tNetlistModel::AddHostsOf(const tNetlist& _e)
{
    if (_e.Direction == cWAN2LANText) {
        AddHost(true, _e.SrcMac, _e.SrcIP);
        AddHost(false, _e.DestMAC, _e.DestIP);
    } else if (_e.Direction == cLAN2WANText) {
        AddHost(true, _e.DestMAC, _e.DestIP);
        AddHost(false, _e.SrcMac, _e.SrcIP);
    } else if (_e.Direction == cWAN2WANText) {
        AddHost(true, _e.SrcMac, _e.SrcIP);
        AddHost(true, _e.DestMAC, _e.DestIP);
    } else if (_e.Direction == cLAN2LANText) {
        AddHost(false, _e.SrcMac, _e.SrcIP);
        AddHost(false, _e.DestMAC, _e.DestIP);
    } else {
        // Any other direction text adds no host, and false tells the caller so.
        return false;
    }
    return true;
}

bool tNetlistModel::CreateListsFromNetlist()
{
    // An empty NetList returns at once and leaves the previous derived lists in place.
    if (NetList.isEmpty())
        return false;
    WANIPs.clear();
    LANIPs.clear();
    WANDeviceList.clear();
    LANDeviceList.clear();
    m_wanIPIndex.clear();
    m_lanIPIndex.clear();
    ConnList.clear();
    IPList.clear();
    m_pairs.Clear();
    ConnList.reserve(NetList.size());
    // One walk over the list, which a long list makes far larger than the cache: a host's index is
    // fixed by its first entry, so the hosts an entry's connection looks up are known once its own
    // are added. An entry of none of the four directions adds no host, and its connection may name a
    // host of a later entry: then the connections are made after all hosts.
    bool together = true;
    for (const tNetlist& e : std::as_const(NetList)) {
        // AddHostsOf is evaluated before the flag, so every entry still adds its hosts after the
        // first failure; only the connections stop and are rebuilt below.
        together = AddHostsOf(e) && together;
        if (together)
            AppendConnection(e);
    }
    if (!together)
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
    // WAN hosts come from the source ends in the WAN input list, and only from sources whose MAC
    // is a WAN MAC.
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
        // A LAN destination enters the address list only when the source has a private mask and
        // the destination lies in the source's network under that mask.
        const QString mask = GetPrivateMask(e.SrcIP);
        if (!mask.isEmpty() && e.DestIP != cAny && e.DestIP != broadcast &&
            !m_lanIPIndex.contains(e.DestIP) && IsLANMac(e.DestMAC) &&
            IsIPInNetwork(GetNetworkIP(e.SrcIP, mask), mask, e.DestIP)) {
            // A LAN address without a device of its own: only the address list knows it.
            m_lanIPIndex.insert(e.DestIP, static_cast<int>(LANIPs.size()));
            LANIPs << e.DestIP;
        }
    }
    // Finding only MACs still counts as success.
    return !LANIPs.isEmpty() || !WANIPs.isEmpty() || !WANMACs.isEmpty() || !LANMACs.isEmpty();
}

bool tNetlistModel::DeviceOnlyFallback(const QString& _folder)
{
    const bool found = FindDeviceHosts(_folder);
    // Without any device, NetList is left untouched.
    if (WANDeviceList.isEmpty() && LANDeviceList.isEmpty())
        return found;
    NetList.clear();
    // Each device becomes one DROP entry with wildcard ends. Host indexes were already filled by
    // FindDeviceHosts, so the connections built below resolve their device ends, while wildcard
    // ends give -1.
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
        // The default mask stays when GetPrivateMask returns nothing for the proposed address.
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
    // An index outside IPList gives an empty list, not an error.
    return _pair >= 0 && _pair < IPList.size() ? IPList.at(_pair).ConnectionIDs : QList<int>();
}

bool tNetlistModel::SetAction(int _entry, const QString& _action)
{
    if (_entry < 0 || _entry >= NetList.size())
        return false;
    NetList[_entry].Action = _action;
    // ConnList is built with one connection per NetList entry in the same order, so one index
    // addresses both; when ConnList is shorter, only the entry's text changes.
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
    // Only LAN2WAN swaps the sides; every other direction, WAN2WAN and LAN2LAN included, adds the
    // source as a WAN host and the destination as a LAN host.
    if (e.Direction == cLAN2WANText) {
        AddHost(true, e.DestMAC, e.DestIP);
        AddHost(false, e.SrcMac, e.SrcIP);
    } else {
        AddHost(true, e.SrcMac, e.SrcIP);
        AddHost(false, e.DestMAC, e.DestIP);
    }
    AppendConnection(e);
    // Returns the new entry's 0-based position, while its Nr counts from 1.
    return static_cast<int>(NetList.size()) - 1;
}
