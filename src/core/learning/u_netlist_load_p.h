#pragma once
// What the network list model's loaders share (learning/ only): the normal forms of a line's
// fields, the ids of the field texts and one shared copy of each, a list file read line by line,
// the first-entry index with its prefetch hints, and the state the loads of one call share. docs/learning.md
// ("Indexes instead of scans") describes them.

#include "learning/u_netlist_model.h"
#include "learning/u_slottable.h"

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

// ReadFileBytes
#include "io/u_textfile.h"

namespace netlistload {

inline const QString cAny = QStringLiteral("ANY");
inline const QString cWAN2LANText = QStringLiteral("WAN > LAN");
inline const QString cLAN2WANText = QStringLiteral("LAN > WAN");
inline const QString cWAN2WANText = QStringLiteral("WAN <> WAN");
inline const QString cLAN2LANText = QStringLiteral("LAN <> LAN");

// A line's text is looked at either as read from the file (Latin-1 bytes, one character each) or as
// a string; the parsing is the same for both.
inline char16_t CodeAt(QStringView _text, qsizetype _i)
{
    return _text.utf16()[_i];
}
inline char16_t CodeAt(QLatin1String _text, qsizetype _i)
{
    return static_cast<uchar>(_text.data()[_i]);
}
// _text as a string view; a Latin-1 text is converted into _buffer (only for the rare general way).
inline QStringView Utf16(QStringView _text, QString&)
{
    return _text;
}
inline QStringView Utf16(QLatin1String _text, QString& _buffer)
{
    _buffer = QString(_text);
    return _buffer;
}

// Four dotted groups of one to three digits, converted without the general helpers' allocations;
// false for anything else.
bool PlainDotted(QStringView _ip, uint32_t& _value);
bool PlainDotted(QLatin1String _ip, uint32_t& _value);
QString DottedText(uint32_t _ip);
// What IntToIP(IPToInt(_ip)) gives, "ANY" for 0.0.0.0.
QString NormalIP(QStringView _ip);
// IsSpecialIP with its ranges worked out once.
bool IsSpecialAddress(const QString& _ip);

// Ids for texts: equal ids for equal texts, whatever field or file they come from, so the indexes
// compare and hash small integers instead of the entries' strings. Ids start at 1; 0 stands for a
// field a key ignores.
using tTextId = uint32_t;
constexpr tTextId cNoId = 0;

class tTextIds
{
public:
    tTextId Of(const QString& _text)
    {
        const auto it = m_ids.constFind(_text);
        if (it != m_ids.cend())
            return *it;
        m_texts.push_back(_text);
        const auto id = static_cast<tTextId>(m_texts.size());
        m_ids.insert(_text, id);
        return id;
    }
    const QString& Text(tTextId _id) const { return m_texts[_id - 1]; }
    size_t Count() const { return m_texts.size(); }

private:
    QHash<QString, tTextId> m_ids;
    std::vector<QString> m_texts;
};

// The id of each distinct raw value of one field kind, found through a slot table so a lookup
// touches little memory even with many values.
class tIdCache
{
public:
    tIdCache() { m_slots.Reserve(128); }
    // The id stored for _hash when _same(index) holds; else _make() is stored and returned.
    template <typename Same, typename Make> tTextId Get(uint32_t _hash, Same _same, Make _make)
    {
        const int32_t hit = m_slots.Find(_hash, _same);
        if (hit >= 0)
            return m_ids[size_t(hit)];
        m_slots.Place(_hash, static_cast<int32_t>(m_ids.size()));
        m_ids.push_back(_make());
        return m_ids.back();
    }

private:
    tSlotTable m_slots;
    std::vector<tTextId> m_ids;
};

// The field texts of the loads of one model with their ids: the lists repeat a few hosts, MACs,
// ports and protocols thousands of times. A line's raw fields become ids without a string being
// made; the entries made share one copy of each text (a copy is only a reference count). Each
// field kind looks its raw text up in a cache of its own, so the many source ports do not spread
// the few hosts over memory; the ids come from one table, so equal texts of different kinds still
// get one id.
class tTextPool
{
    tTextIds m_ids; // first: the ids below are taken from it

public:
    tTextPool()
        : Any(m_ids.Of(cAny)), WAN2LAN(m_ids.Of(cWAN2LANText)), LAN2WAN(m_ids.Of(cLAN2WANText)),
          WAN2WAN(m_ids.Of(cWAN2WANText)), LAN2LAN(m_ids.Of(cLAN2LANText)),
          TCP(m_ids.Of(QStringLiteral("TCP"))), UDP(m_ids.Of(QStringLiteral("UDP"))),
          ICMP(m_ids.Of(QStringLiteral("ICMP")))
    {}
    // The ids of texts the loaders test for.
    const tTextId Any, WAN2LAN, LAN2WAN, WAN2WAN, LAN2LAN, TCP, UDP, ICMP;

    tTextId Id(const QString& _text) { return m_ids.Of(_text); }
    const QString& Text(tTextId _id) const { return m_ids.Text(_id); }
    size_t Count() const { return m_ids.Count(); }

    // The ids of the normal forms of a line's fields: "00-00-00-00-00-00" and port "0" are "ANY",
    // an address is what IntToIP(IPToInt()) gives, a protocol number is its name.
    template <typename View> tTextId Mac(View _raw) { return Cached(m_macs, m_macRaw, _raw, &NormalMac); }
    template <typename View> tTextId Port(View _raw) { return Cached(m_ports, m_portRaw, _raw, &NormalPort); }
    template <typename View> tTextId Protocol(View _raw)
    {
        return Cached(m_protocols, m_protocolRaw, _raw, &ProtocolText);
    }
    template <typename View> tTextId Address(View _ip)
    {
        uint32_t value = 0;
        QString buffer;
        if (!PlainDotted(_ip, value))
            return m_ids.Of(NormalIP(Utf16(_ip, buffer)));
        // Keyed by the number: "010.0.0.1" and "10.0.0.1" are one text.
        std::vector<uint32_t>& values = m_addressValues;
        return m_addresses.Get(
            static_cast<uint32_t>((value * 0x9E3779B97F4A7C15ull) >> 32),
            [&](int32_t _i) { return values[size_t(_i)] == value; },
            [&] {
                values.push_back(value);
                return m_ids.Of(value == 0 ? cAny : DottedText(value));
            });
    }

    static QString NormalMac(QStringView _mac);
    static QString NormalPort(QStringView _port);
    static QString ProtocolText(QStringView _number);

private:
    // A raw field of up to 24 Latin-1 characters packed into three words, so a lookup hashes and
    // compares integers instead of strings. Fields never hold a control character (they split
    // there), so the zero padding cannot be confused with a character.
    struct tRawKey
    {
        uint64_t W[3];
        bool operator==(const tRawKey& _o) const
        {
            return W[0] == _o.W[0] && W[1] == _o.W[1] && W[2] == _o.W[2];
        }
    };
    // Built in registers: bytes copied into the words would be read back at once as words, which
    // the processor cannot forward from the small stores and waits for.
    template <typename View> static bool Pack(View _raw, tRawKey& _key)
    {
        _key = tRawKey{{0, 0, 0}};
        if (_raw.size() > 24)
            return false;
        for (qsizetype i = 0; i < _raw.size(); ++i) {
            const char16_t c = CodeAt(_raw, i);
            if (c == 0 || c > 255)
                return false;
            _key.W[i / 8] |= uint64_t(c) << (8 * (i % 8));
        }
        return true;
    }
    // _keys holds the packed raw text of each value of _table.
    template <typename View>
    tTextId Cached(tIdCache& _table, std::vector<tRawKey>& _keys, View _raw, QString (*_normal)(QStringView))
    {
        tRawKey key;
        QString buffer;
        if (!Pack(_raw, key))
            return m_ids.Of(_normal(Utf16(_raw, buffer)));
        const uint64_t h = key.W[0] * 0x9E3779B97F4A7C15ull ^ key.W[1] * 0xC2B2AE3D27D4EB4Full ^
                           key.W[2] * 0x165667B19E3779F9ull;
        std::vector<tRawKey>& keys = _keys;
        return _table.Get(
            static_cast<uint32_t>(h >> 32), [&](int32_t _i) { return keys[size_t(_i)] == key; },
            [&] {
                keys.push_back(key);
                return m_ids.Of(_normal(Utf16(_raw, buffer)));
            });
    }

    tIdCache m_macs, m_ports, m_protocols, m_addresses;
    std::vector<tRawKey> m_macRaw, m_portRaw, m_protocolRaw;
    std::vector<uint32_t> m_addressValues;
};

// The ids of the fields an entry is matched on, kept densely beside the entries: a lookup compares
// 32 bytes instead of reaching into the entry and its strings.
struct tEntryIds
{
    tTextId SrcMac, SrcIP, SrcPort, Direction, DestMAC, DestIP, DestPort, Protocol;
};

inline tEntryIds IdsOf(tTextPool& _pool, const tNetlist& _e)
{
    return {_pool.Id(_e.SrcMac),  _pool.Id(_e.SrcIP),  _pool.Id(_e.SrcPort),  _pool.Id(_e.Direction),
            _pool.Id(_e.DestMAC), _pool.Id(_e.DestIP), _pool.Id(_e.DestPort), _pool.Id(_e.Protocol)};
}

// A line as the loaders need it: the fields' ids and the counters. The texts are only made for a
// line that becomes an entry (most lines add to an entry or are dropped).
struct tParsedLine
{
    tEntryIds Ids;
    qint64 Traffic, Frames;
};

// ParseNetlistLine into ids, through _pool; the line as a string, or as read from the file.
bool ParseLine(QStringView _line, QChar _separator, bool _keyValue, tTextPool& _pool, tParsedLine& _out);
bool ParseLine(QLatin1String _line, QChar _separator, bool _keyValue, tTextPool& _pool, tParsedLine& _out);

// The entry of a parsed line, its texts taken from _pool.
inline void MakeEntry(const tTextPool& _pool, const tParsedLine& _line, int _nr, const QString& _origin,
                      tNetlist& _e)
{
    const tEntryIds& ids = _line.Ids;
    _e.Nr = _nr;
    _e.Action = QStringLiteral("DROP");
    _e.SrcMac = _pool.Text(ids.SrcMac);
    _e.SrcIP = _pool.Text(ids.SrcIP);
    _e.SrcPort = _pool.Text(ids.SrcPort);
    _e.Direction = _pool.Text(ids.Direction);
    _e.DestMAC = _pool.Text(ids.DestMAC);
    _e.DestIP = _pool.Text(ids.DestIP);
    _e.DestPort = _pool.Text(ids.DestPort);
    _e.Protocol = _pool.Text(ids.Protocol);
    _e.Traffic = _line.Traffic;
    _e.Frames = _line.Frames;
    _e.Comment = _origin;
}

// A list file read as ReadTextFile reads it (Latin-1; CR, LF or CR LF end a line), one line at a
// time as a view of the bytes read: no string per line and no copy of the whole file as text.
class tLineReader
{
public:
    explicit tLineReader(const QString& _file)
    {
        if (!QFileInfo::exists(_file) || !ReadFileBytes(_file, m_data))
            m_data.clear();
    }
    qsizetype Count() const
    {
        qsizetype lines = 0;
        Split([&](qsizetype, qsizetype) { ++lines; });
        return lines;
    }
    template <typename F> void ForEach(F _f)
    {
        const char* bytes = m_data.constData();
        Split([&](qsizetype _start, qsizetype _end) { _f(QLatin1String(bytes + _start, _end - _start)); });
    }

private:
    // The start and end of each line, as SplitLines parts the text. The next CR and the next LF are
    // each searched once (memchr) and kept until passed, so a file with only one kind of line end
    // is not searched to its end for the other at every line.
    template <typename F> void Split(F _line) const
    {
        const char* bytes = m_data.constData();
        const char* end = bytes + m_data.size();
        const auto next = [end](const char* _from, char _c) {
            const void* at = std::memchr(_from, _c, size_t(end - _from));
            return at ? static_cast<const char*>(at) : end;
        };
        if (bytes == end)
            return;
        const char* cr = next(bytes, '\r');
        const char* lf = next(bytes, '\n');
        for (const char* p = bytes; p < end;) {
            if (cr < p)
                cr = next(p, '\r');
            if (lf < p)
                lf = next(p, '\n');
            const char* stop = std::min(cr, lf);
            _line(p - bytes, stop - bytes);
            if (stop == end)
                break;
            p = stop + 1;
            if (*stop == '\r' && p < end && *p == '\n')
                ++p;
        }
    }

    QByteArray m_data;
};

// The first entry of each key: only half the key's hash is stored beside the entry's number, the
// key is compared on a hit, so nothing is built per line. A key is a few text ids.
template <size_t N> using tIdKey = std::array<tTextId, N>;

template <size_t N> uint64_t HashKey(const tIdKey<N>& _k)
{
    uint64_t h = 0;
    for (tTextId v : _k)
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

template <size_t N, typename KeyOf> class tFirstIndex
{
public:
    using tKey = tIdKey<N>;
    explicit tFirstIndex(KeyOf _keyOf) : m_keyOf(std::move(_keyOf)) {}
    void Reserve(qsizetype _n) { m_slots.Reserve(static_cast<size_t>(_n)); }
    int Find(const tKey& _k) const { return Find(_k, HashKey(_k)); }
    // The same with the key's HashKey worked out before.
    int Find(const tKey& _k, uint64_t _hash) const
    {
        return m_slots.Find(Short(_hash), [&](int32_t _i) { return m_keyOf(_i) == _k; });
    }
    // Hints for a lookup to come, so that a batch of lookups waits for memory once instead of once
    // each: the slot of _hash, and then the entry its first slot of the same hash names (-1: none).
    void PrefetchSlot(uint64_t _hash) const { m_slots.Prefetch(Short(_hash)); }
    int Candidate(uint64_t _hash) const { return m_slots.First(Short(_hash)); }
    // Remembers entry _i unless an earlier one has its key; gives the one remembered.
    int Add(int _i)
    {
        const tKey k = m_keyOf(_i);
        const uint64_t h = HashKey(k);
        const int found = Find(k, h);
        if (found >= 0)
            return found;
        m_slots.Place(Short(h), _i);
        return _i;
    }

private:
    static uint32_t Short(uint64_t _h) { return static_cast<uint32_t>(_h ^ (_h >> 32)); }

    KeyOf m_keyOf;
    tSlotTable m_slots;
};

// Lines parsed in batches of this many: their lookups are hinted together before they are done
// one by one in order, which keeps the results those of a line-by-line run.
constexpr int cLineBatch = 32;

template <size_t N, typename KeyOf> tFirstIndex<N, KeyOf> MakeIndex(KeyOf _keyOf)
{
    return tFirstIndex<N, KeyOf>(std::move(_keyOf));
}

class tLoadState;
// The key a WAN/LAN list line is matched on: the MACs and the source port only when they count.
struct tMatchKeyOf
{
    const tLoadState* State;
    tIdKey<8> operator()(int _i) const;
};

// What the loads of one model share while reading: the texts and their ids, the key ids of every
// entry (same order as NetList), what is known of each value, the traffic the lists add to entries
// (written back once at the end, so a hit does not reach into the entry), and the lists' index.
class tLoadState
{
public:
    explicit tLoadState(const tNetlistModel& _model)
        : Broadcast(Pool.Id(QStringLiteral("255.255.255.255"))),
          BroadcastMac(Pool.Id(QStringLiteral("FF-FF-FF-FF-FF-FF"))), m_filter(_model.NetlistFilter)
    {
        Reserve(_model.NetList.size());
        for (const tNetlist& e : _model.NetList)
            Append(IdsOf(Pool, e));
    }
    tTextPool Pool;
    const tTextId Broadcast, BroadcastMac;
    std::vector<tEntryIds> Entries;
    std::vector<std::pair<qint64, qint64>> Added; // traffic and frames per entry
    // The WAN/LAN lists' first-entry index, made at the first list and kept for the next ones;
    // MatchIndexed entries are in it.
    std::optional<tFirstIndex<8, tMatchKeyOf>> Match;
    int MatchIndexed = 0;

    void Reserve(qsizetype _entries)
    {
        Entries.reserve(static_cast<size_t>(_entries));
        Added.reserve(static_cast<size_t>(_entries));
    }
    void Append(const tEntryIds& _ids)
    {
        Entries.push_back(_ids);
        Added.push_back({0, 0});
    }
    bool SrcPortFolds(tTextId _protocol) const
    {
        return (_protocol == Pool.UDP && m_filter.IgnoreSrcPortUDP) ||
               (_protocol == Pool.TCP && m_filter.IgnoreSrcPortTCP) || _protocol == Pool.ICMP;
    }
    tIdKey<8> MatchKey(const tEntryIds& _e) const
    {
        return {m_filter.IgnoreSrcMAC ? cNoId : _e.SrcMac,
                _e.SrcIP,
                SrcPortFolds(_e.Protocol) ? cNoId : _e.SrcPort,
                _e.Direction,
                m_filter.IgnoreDstMAC ? cNoId : _e.DestMAC,
                _e.DestIP,
                _e.DestPort,
                _e.Protocol};
    }
    // What is known of a value, worked out once by _facts(text) on first use.
    enum : uint8_t
    {
        cWANMac = 1,
        cLANMac = 2,
        cSpecial = 4,
        cKnown = 0x80
    };
    template <typename Facts> uint8_t FactsOf(tTextId _id, Facts _facts)
    {
        if (_id >= m_facts.size())
            m_facts.resize(std::max<size_t>(_id + 1, Pool.Count() + 1), 0);
        uint8_t& f = m_facts[_id];
        if (!f)
            f = cKnown | _facts(Pool.Text(_id));
        return f;
    }
    // The lists' traffic into the entries.
    void AddTraffic(QList<tNetlist>& _list) const
    {
        for (size_t i = 0; i < Added.size(); ++i)
            if (Added[i].first || Added[i].second) {
                _list[static_cast<qsizetype>(i)].Traffic += Added[i].first;
                _list[static_cast<qsizetype>(i)].Frames += Added[i].second;
            }
    }

private:
    tNetlistFilter m_filter;
    std::vector<uint8_t> m_facts;
};

inline tIdKey<8> tMatchKeyOf::operator()(int _i) const
{
    return State->MatchKey(State->Entries[static_cast<size_t>(_i)]);
}

} // namespace netlistload
