#pragma once
// What the network list model's loaders share (learning/ only): the normal forms of a line's
// fields, one shared copy of each field text, a list file read line by line, and the first-entry
// index with its prefetch hints. docs/learning.md ("Indexes instead of scans") describes them.

#include "learning/u_netlist_model.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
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

// Four dotted groups of one to three digits, converted without the general helpers' allocations;
// false for anything else.
bool PlainDotted(QStringView _ip, uint32_t& _value);
QString DottedText(uint32_t _ip);
// What IntToIP(IPToInt(_ip)) gives, "ANY" for 0.0.0.0.
QString NormalIP(QStringView _ip);
// IsSpecialIP with its ranges worked out once.
bool IsSpecialAddress(const QString& _ip);

// One shared copy of each distinct value: a compact open-addressing table of (key hash, index)
// pairs in front of the values, so a lookup touches little memory even with many values.
class tSharedTexts
{
public:
    tSharedTexts() : m_slots(256, tSlot{0, -1}) {}
    // The text stored for _hash when _same(text) holds; else _make() is stored and returned.
    template <typename Same, typename Make> QString Get(uint32_t _hash, Same _same, Make _make)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = _hash & mask;
        for (; m_slots[i].Index >= 0; i = (i + 1) & mask)
            if (m_slots[i].Hash == _hash && _same(m_slots[i].Index))
                return m_texts[size_t(m_slots[i].Index)];
        m_slots[i] = {_hash, static_cast<int32_t>(m_texts.size())};
        m_texts.push_back(_make());
        if (m_texts.size() * 2 > m_slots.size())
            Grow();
        return m_texts.back();
    }
    const QString& At(int32_t _i) const { return m_texts[size_t(_i)]; }

private:
    struct tSlot
    {
        uint32_t Hash;
        int32_t Index;
    };
    void Grow()
    {
        std::vector<tSlot> grown(m_slots.size() * 2, tSlot{0, -1});
        const size_t mask = grown.size() - 1;
        for (const tSlot& s : m_slots) {
            if (s.Index < 0)
                continue;
            size_t i = s.Hash & mask;
            while (grown[i].Index >= 0)
                i = (i + 1) & mask;
            grown[i] = s;
        }
        m_slots.swap(grown);
    }

    std::vector<tSlot> m_slots;
    std::vector<QString> m_texts;
};

// The field texts of one load, shared: the lists repeat a few hosts, MACs, ports and protocols
// thousands of times. Sharing keeps those texts in the cache, lets equal fields compare by pointer
// and saves an allocation per field (a copy is only a reference count). Addresses, MACs and ports
// have tables of their own, so the many source ports do not spread the few hosts over memory.
class tTextPool
{
public:
    QString Mac(QStringView _mac) { return Text(m_macs, _mac); }
    QString Port(QStringView _port) { return Text(m_ports, _port); }
    // The normal form of an address (NormalIP).
    QString Address(QStringView _ip)
    {
        uint32_t value = 0;
        if (!PlainDotted(_ip, value))
            return NormalIP(_ip);
        // Keyed by the number: "010.0.0.1" and "10.0.0.1" are one text.
        std::vector<uint32_t>& values = m_addressValues;
        return m_addresses.Get(
            static_cast<uint32_t>((value * 0x9E3779B97F4A7C15ull) >> 32),
            [&](int32_t _i) { return values[size_t(_i)] == value; },
            [&] {
                values.push_back(value);
                return value == 0 ? cAny : DottedText(value);
            });
    }

private:
    static QString Text(tSharedTexts& _table, QStringView _text)
    {
        return _table.Get(
            static_cast<uint32_t>(qHash(_text)), [&](int32_t _i) { return _table.At(_i) == _text; },
            [&] { return _text.toString(); });
    }

    tSharedTexts m_macs, m_ports, m_addresses;
    std::vector<uint32_t> m_addressValues;
};

// ParseNetlistLine, with the field texts shared through _pool when there is one.
bool ParseLine(QStringView _line, QChar _separator, bool _keyValue, const QString& _origin, tNetlist& _out,
               tTextPool* _pool);

// A list file read as ReadTextFile reads it (Latin-1; CR, LF or CR LF end a line), one line at a
// time in a reused buffer: no string per line and no copy of the whole file as text.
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
        Split([&](qsizetype _start, qsizetype _end) {
            m_line.resize(_end - _start);
            char16_t* out = reinterpret_cast<char16_t*>(m_line.data());
            for (qsizetype i = _start; i < _end; ++i)
                *out++ = static_cast<uchar>(bytes[i]);
            _f(QStringView(m_line));
        });
    }

private:
    // The start and end of each line, as SplitLines parts the text.
    template <typename F> void Split(F _line) const
    {
        const char* bytes = m_data.constData();
        const qsizetype n = m_data.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char c = bytes[i];
            if (c == '\r' || c == '\n') {
                _line(start, i);
                if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                    ++i;
                start = i + 1;
            }
        }
        if (start < n)
            _line(start, n);
    }

    QByteArray m_data;
    QString m_line;
};

// The first entry of each field tuple: only the tuple's hash is stored, the fields are compared
// on a hit, so no key text is built per line.
using tFieldKey = std::array<QStringView, 8>;

inline size_t HashKey(const tFieldKey& _k)
{
    size_t h = 0;
    for (QStringView v : _k)
        h = h * 1000003u ^ qHash(v);
    return h;
}

template <typename KeyOf> class tFirstIndex
{
public:
    explicit tFirstIndex(KeyOf _keyOf) : m_keyOf(std::move(_keyOf)) { Grow(64); }
    void Reserve(qsizetype _n)
    {
        size_t want = 64;
        while (want < static_cast<size_t>(_n) * 2)
            want *= 2;
        if (want > m_slots.size())
            Grow(want);
    }
    int Find(const tFieldKey& _k) const { return FindShort(_k, Short(HashKey(_k))); }
    // The same with the key's HashKey worked out before.
    int Find(const tFieldKey& _k, size_t _hash) const { return FindShort(_k, Short(_hash)); }
    // Hints for a lookup to come, so that a batch of lookups waits for memory once instead of once
    // each: the slot of _hash, and then the entry its first slot of the same hash names (-1: none).
    void PrefetchSlot(size_t _hash) const
    {
        __builtin_prefetch(&m_slots[Short(_hash) & (m_slots.size() - 1)]);
    }
    int Candidate(size_t _hash) const
    {
        const uint32_t h = Short(_hash);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = h & mask; m_slots[i].second >= 0; i = (i + 1) & mask)
            if (m_slots[i].first == h)
                return m_slots[i].second;
        return -1;
    }
    // Remembers entry _i unless an earlier one has its fields; gives the one remembered.
    int Add(int _i)
    {
        const tFieldKey k = m_keyOf(_i);
        const uint32_t h = Short(HashKey(k));
        const int found = FindShort(k, h);
        if (found >= 0)
            return found;
        if ((m_used + 1) * 2 > m_slots.size())
            Grow(m_slots.size() * 2);
        Place(h, _i);
        return _i;
    }

private:
    // Half the hash beside the entry's number: eight bytes a slot, so the table takes little
    // cache; the fields are compared on a hit anyway.
    static uint32_t Short(size_t _h) { return static_cast<uint32_t>(_h ^ (_h >> 32)); }
    // Open addressing with linear probing: no allocation per entry.
    int FindShort(const tFieldKey& _k, uint32_t _h) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = _h & mask; m_slots[i].second >= 0; i = (i + 1) & mask)
            if (m_slots[i].first == _h && m_keyOf(m_slots[i].second) == _k)
                return m_slots[i].second;
        return -1;
    }
    void Place(uint32_t _h, int _i)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = _h & mask;
        while (m_slots[i].second >= 0)
            i = (i + 1) & mask;
        m_slots[i] = {_h, _i};
        ++m_used;
    }
    void Grow(size_t _size)
    {
        std::vector<std::pair<uint32_t, int32_t>> old(_size, {0u, -1});
        old.swap(m_slots);
        m_used = 0;
        for (const auto& s : old)
            if (s.second >= 0)
                Place(s.first, s.second);
    }

    KeyOf m_keyOf;
    std::vector<std::pair<uint32_t, int32_t>> m_slots;
    size_t m_used = 0;
};

// Asks for the cache lines of an object that is about to be compared.
template <typename T> void PrefetchObject(const T& _object)
{
    const char* p = reinterpret_cast<const char*>(&_object);
    for (size_t off = 0; off < sizeof(T); off += 64)
        __builtin_prefetch(p + off);
}

// Lines parsed in batches of this many: their lookups are hinted together before they are done
// one by one in order, which keeps the results those of a line-by-line run.
constexpr int cLineBatch = 32;

template <typename KeyOf> tFirstIndex<KeyOf> MakeIndex(KeyOf _keyOf)
{
    return tFirstIndex<KeyOf>(std::move(_keyOf));
}

} // namespace netlistload
