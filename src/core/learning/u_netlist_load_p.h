#pragma once
// What the network list model's loaders share (learning/ only): the normal forms of a line's
// fields, the ids of the field texts and one shared copy of each, a list file read line by line,
// the first-entry index with its prefetch hints, and the state the loads of one call share. docs/learning.md
// ("Indexes instead of scans") describes them.

#include "learning/u_netlist_model.h"
#include "learning/u_slottable.h"

#include <QByteArray>
#include <QFile>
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

// Bytes read from a list file are followed by cReadSlack zero bytes that the reader keeps after the
// file's end, so a line or field of them is scanned up to a stop byte and loaded a word at a time
// without a bound check per byte. A tReadText is a view of such bytes; nothing else may be one.
constexpr qsizetype cReadSlack = 32;
struct tReadText
{
    QLatin1String Text;
};
inline QStringView Utf16(tReadText _text, QString& _buffer)
{
    _buffer = QString(_text.Text);
    return _buffer;
}

// Four dotted groups of one to three digits, converted without the general helpers' allocations;
// false for anything else.
bool PlainDotted(QStringView _ip, uint32_t& _value);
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
    template <typename Same, typename Make>
    Q_ALWAYS_INLINE tTextId Get(uint32_t _hash, Same _same, Make _make)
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
    // Most ports are plain decimal numbers, looked up by their value in a table of all 65,536: the
    // many source ports would spread a cache of raw texts over memory.
    template <typename View> tTextId Port(View _raw)
    {
        const int value = PlainPort(_raw);
        if (value < 0)
            return Cached(m_ports, m_portRaw, _raw, &NormalPort);
        if (m_portIds.empty())
            m_portIds.assign(65536, cNoId);
        tTextId& id = m_portIds[size_t(value)];
        if (id == cNoId)
            id = m_ids.Of(value == 0 ? cAny : QString::number(value));
        return id;
    }
    template <typename View> tTextId Protocol(View _raw)
    {
        return Cached(m_protocols, m_protocolRaw, _raw, &ProtocolText);
    }
    // Keyed by the raw text: "010.0.0.1" and "10.0.0.1" are two raw keys with one id, since the
    // ids are given to the normal forms.
    template <typename View> tTextId Address(View _ip)
    {
        return Cached(m_addresses, m_addressRaw, _ip, &NormalIP);
    }

    static QString NormalMac(QStringView _mac);
    static QString NormalPort(QStringView _port);
    static QString ProtocolText(QStringView _number);

private:
    // The value of a port written as QString::number writes it (no sign, no leading zero); -1 for
    // any other text, whose normal form the general way finds.
    template <typename Text> static int PlainPortOf(Text _raw)
    {
        const qsizetype n = _raw.size();
        if (n < 1 || n > 5 || (n > 1 && CodeAt(_raw, 0) == u'0'))
            return -1;
        int value = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = CodeAt(_raw, i);
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value <= 65535 ? value : -1;
    }
    static int PlainPort(QStringView _raw) { return PlainPortOf(_raw); }
    static int PlainPort(tReadText _raw) { return PlainPortOf(_raw.Text); }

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
    // Read bytes a word at a time: the slack after them is readable, and the bytes past the field
    // are masked off. The same words as the loop above gives on this (little-endian) processor.
    static bool Pack(tReadText _raw, tRawKey& _key)
    {
        const qsizetype n = _raw.Text.size();
        _key = tRawKey{{0, 0, 0}};
        if (n > 24)
            return false;
        if (n == 0)
            return true; // an empty view may have no bytes at all
        const char* bytes = _raw.Text.data();
        for (qsizetype w = 0; w < 3 && 8 * w < n; ++w) {
            uint64_t word;
            std::memcpy(&word, bytes + 8 * w, sizeof word);
            const qsizetype left = n - 8 * w;
            _key.W[w] = left >= 8 ? word : word & ((uint64_t(1) << (8 * left)) - 1);
        }
        return true;
    }
    // _keys holds the packed raw text of each value of _table.
    template <typename View>
    Q_ALWAYS_INLINE tTextId Cached(tIdCache& _table, std::vector<tRawKey>& _keys, View _raw,
                                   QString (*_normal)(QStringView))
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
    std::vector<tRawKey> m_macRaw, m_portRaw, m_protocolRaw, m_addressRaw;
    std::vector<tTextId> m_portIds; // by value, made at the first plain port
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

// The fields of a line without quotes as ParseNetlistLine splits it (the separator and every
// control or blank character separate; blanks around a separator belong to it); the value of a
// key=value field is found in the same pass. Lines read from a file are split on their bytes, each
// field's end found in a bitmap of the line's stop bytes (or, for a very long line, by a table
// lookup per byte).
class tFieldSplitter
{
public:
    tFieldSplitter(QChar _separator, bool _keyValue);
    // The fields (values only for key=value lines), at most eleven, the eleventh only telling of too
    // many; false for a line with quotes, which only the general split takes.
    bool Split(QLatin1String _line, QLatin1String (&_out)[11], int& _count) const; // read bytes
    bool Split(QStringView _line, QStringView (&_out)[11], int& _count) const;
    QChar Separator() const { return m_separator; }
    bool KeyValue() const { return m_keyValue; }

private:
    QChar m_separator;
    bool m_keyValue;
    std::array<uint8_t, 256> m_class{}; // what each byte is to the split
};

// ParseNetlistLine into ids, through _pool; the line as a string, or as read from the file.
bool ParseLine(QStringView _line, QChar _separator, bool _keyValue, tTextPool& _pool, tParsedLine& _out);
bool ParseLine(const tFieldSplitter& _split, tReadText _line, tTextPool& _pool, tParsedLine& _out);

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
// time as a view of the bytes read (a tReadText: the slack follows them): no string per line and
// no copy of the whole file. The file is read a chunk at a time into one buffer, and each chunk's
// lines are handed out while the read has left its bytes in the cache; a long file read whole
// would be out of the cache again before its lines were looked at.
class tLineReader
{
public:
    explicit tLineReader(const QString& _file) : m_file(_file) {}
    // The lines ForEach gives (the file is read for it).
    qsizetype Count()
    {
        qsizetype lines = 0;
        Read([&](const char*, qsizetype) { ++lines; });
        return lines;
    }
    template <typename F> void ForEach(F _f)
    {
        Read([&](const char* _start, qsizetype _size) { _f(tReadText{QLatin1String(_start, _size)}); });
    }

private:
    static constexpr qsizetype cChunk = 128 * 1024;

    // Each line's start and size, as SplitLines parts the text: a line ends at CR, LF or CR LF, and
    // a last line without an end counts when it has a byte. A line a chunk leaves unfinished (or a
    // CR whose LF may come next) is moved to the buffer's start and finished with the next chunk.
    // A file that cannot be opened has no lines; a read that fails ends the file there.
    template <typename F> void Read(F _line)
    {
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly))
            return;
        qsizetype kept = 0;
        for (bool end = false; !end;) {
            if (m_buffer.size() < kept + cChunk + cReadSlack)
                m_buffer.resize(kept + cChunk + cReadSlack);
            char* data = m_buffer.data();
            const qint64 got = file.read(data + kept, cChunk);
            end = got <= 0;
            const char* last = data + kept + (end ? 0 : got);
            std::memset(const_cast<char*>(last), 0, cReadSlack);
            const char* p = Lines(data, last, end, _line);
            kept = last - p;
            std::memmove(data, p, size_t(kept));
        }
    }
    // The lines of [_from, _last), up to the last finished one unless _end; gives where the rest
    // begins. The next CR and the next LF are each searched once (memchr) and kept until passed, so
    // a file with only one kind of line end is not searched to its end for the other at every line.
    template <typename F> static const char* Lines(const char* _from, const char* _last, bool _end, F& _line)
    {
        const auto next = [_last](const char* _at, char _c) {
            const void* found = std::memchr(_at, _c, size_t(_last - _at));
            return found ? static_cast<const char*>(found) : _last;
        };
        const char* p = _from;
        const char* cr = next(p, '\r');
        const char* lf = next(p, '\n');
        while (p < _last) {
            if (cr < p)
                cr = next(p, '\r');
            if (lf < p)
                lf = next(p, '\n');
            const char* stop = std::min(cr, lf);
            if (!_end && (stop == _last || (*stop == '\r' && stop + 1 == _last)))
                break;
            _line(p, stop - p);
            if (stop == _last)
                return _last;
            p = stop + 1;
            if (*stop == '\r' && p < _last && *p == '\n')
                ++p;
        }
        return p;
    }

    QString m_file;
    QByteArray m_buffer; // a chunk, the unfinished line before it, and the slack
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
