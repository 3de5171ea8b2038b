// The network list model: loaders, derived lists and the proposal of addresses.
#include "learning/u_netlist_model.h"

#include "device/u_netlists.h"
#include "io/u_textfile.h"
#include "net/u_iptools.h"

#include <QFileInfo>
#include <QStringBuilder>
#include <array>
#include <functional>
#include <unordered_map>

namespace {

const QString cAny = QStringLiteral("ANY");
const QString cWAN2LANText = QStringLiteral("WAN > LAN");
const QString cLAN2WANText = QStringLiteral("LAN > WAN");
const QString cWAN2WANText = QStringLiteral("WAN <> WAN");
const QString cLAN2LANText = QStringLiteral("LAN <> LAN");

// Four dotted groups of one to three digits: the common case, converted without the general
// helpers' allocations. Gives what IntToIP(IPToInt(_ip)) gives.
bool PlainDotted(QStringView _ip, uint32_t& _value)
{
    uint32_t value = 0;
    int groups = 0, digits = 0, part = 0;
    for (QChar c : _ip) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < 3) {
            part = part * 10 + (c.unicode() - '0');
            ++digits;
        } else if (c == QLatin1Char('.') && digits > 0 && groups < 3) {
            value = (value << 8) | static_cast<uint32_t>(part % 256);
            ++groups;
            digits = part = 0;
        } else {
            return false;
        }
    }
    if (groups != 3 || digits == 0)
        return false;
    _value = (value << 8) | static_cast<uint32_t>(part % 256);
    return true;
}

QString DottedText(uint32_t _ip)
{
    QString out;
    out.reserve(15);
    for (int shift = 24; shift >= 0; shift -= 8) {
        const uint32_t octet = (_ip >> shift) & 0xff;
        if (octet >= 100)
            out += QLatin1Char(char('0' + octet / 100));
        if (octet >= 10)
            out += QLatin1Char(char('0' + octet / 10 % 10));
        out += QLatin1Char(char('0' + octet % 10));
        if (shift)
            out += QLatin1Char('.');
    }
    return out;
}

QString NormalIP(QStringView _ip)
{
    uint32_t value = 0;
    if (!PlainDotted(_ip, value))
        value = IPToInt(_ip.toString());
    return value == 0 ? cAny : DottedText(value);
}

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

// IsSpecialIP with its ranges worked out once.
bool IsSpecialAddress(const QString& _ip)
{
    struct tRange
    {
        uint32_t First, Last;
    };
    static const std::vector<tRange> ranges = [] {
        std::vector<tRange> r;
        const char* nets[][2] = {{"224.0.0.0", "240.0.0.0"},        {"203.0.113.0", "255.255.0.0"},
                                 {"198.51.100.0", "255.255.255.0"}, {"198.18.0.0", "255.255.254.0"},
                                 {"192.88.99.0", "255.255.255.0"},  {"192.0.0.0", "255.255.255.0"}};
        for (const auto& n : nets) {
            QStringList bounds;
            GetHostRange(QLatin1String(n[0]), QLatin1String(n[1]), bounds);
            r.push_back({IPToInt(bounds.value(0)), IPToInt(bounds.value(1))});
        }
        return r;
    }();
    uint32_t ip = 0;
    if (!PlainDotted(_ip, ip))
        return IsSpecialIP(_ip);
    for (const tRange& r : ranges)
        if (ip >= r.First && ip <= r.Last)
            return true;
    return false;
}

QString NormalMac(QStringView _mac)
{
    return _mac == QLatin1String("00-00-00-00-00-00") ? cAny : _mac.toString();
}

QString NormalPort(QStringView _port)
{
    return _port == QLatin1String("0") ? cAny : _port.toString();
}

QString ProtocolText(QStringView _number)
{
    bool ok = false;
    const int p = _number.toInt(&ok);
    if (!ok)
        return QStringLiteral("0");
    switch (p) {
    case 6:
        return QStringLiteral("TCP");
    case 17:
        return QStringLiteral("UDP");
    case 1:
        return QStringLiteral("ICMP");
    default:
        return QString::number(p);
    }
}

qint64 Count(QStringView _text)
{
    bool ok = false;
    const qint64 n = _text.toLongLong(&ok);
    return ok ? n : 0;
}

// The first entry of each field tuple: only the tuple's hash is stored, the fields are compared
// on a hit, so no key text is built per line.
using tFieldKey = std::array<QStringView, 8>;

size_t HashKey(const tFieldKey& _k)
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
        std::vector<std::pair<size_t, int>> old(_size, {0, -1});
        old.swap(m_slots);
        m_used = 0;
        for (const auto& s : old)
            if (s.second >= 0)
                Place(s.first, s.second);
    }

    KeyOf m_keyOf;
    std::vector<std::pair<size_t, int>> m_slots;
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

QStringList ReadLines(const QString& _file)
{
    QStringList lines;
    if (!QFileInfo::exists(_file) || !ReadTextFile(_file, lines))
        return {};
    return lines;
}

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

namespace {

// The fields of a line as views, split as SplitDelimitedText splits a line without quotes (the
// separator and every control or blank character separate; blanks around a separator belong to
// it). False for a line with quotes, which goes the general way.
bool SplitPlain(QStringView _line, QChar _sep, QStringView* _out, int& _count)
{
    const auto blank = [](QChar _c) {
        return _c.unicode() <= 32;
    };
    const int n = static_cast<int>(_line.size());
    int p = 0;
    _count = 0;
    while (p < n && blank(_line[p]))
        ++p;
    while (p < n) {
        const int start = p;
        while (p < n && !blank(_line[p]) && _line[p] != _sep) {
            if (_line[p] == QLatin1Char('"'))
                return false;
            ++p;
        }
        if (_count == 11)
            return true; // too many fields: the caller only needs to know it
        _out[_count++] = _line.mid(start, p - start);
        while (p < n && blank(_line[p]))
            ++p;
        if (p < n && _line[p] == _sep) {
            if (p + 1 >= n && _count < 11)
                _out[_count++] = QStringView();
            do
                ++p;
            while (p < n && blank(_line[p]));
        }
    }
    return true;
}

QStringView ValueOf(QStringView _field, bool _keyValue)
{
    if (!_keyValue)
        return _field;
    const auto eq = _field.indexOf(QLatin1Char('='));
    return eq < 0 ? _field : _field.mid(eq + 1);
}

// ParseNetlistLine, with the field texts shared through _pool when there is one.
bool ParseLine(QStringView _line, QChar _separator, bool _keyValue, const QString& _origin, tNetlist& _out,
               tTextPool* _pool)
{
    QStringView f[11];
    int count = 0;
    QStringList general;
    if (!SplitPlain(_line.trimmed(), _separator, f, count)) {
        general = SplitDelimitedText(_line.trimmed().toString(), _separator);
        count = static_cast<int>(std::min<qsizetype>(general.size(), 11));
        for (int i = 0; i < count; ++i)
            f[i] = general.at(i);
    }
    if (count != 10)
        return false;
    const auto v = [&](int _i) {
        return ValueOf(f[_i], _keyValue);
    };
    const auto mac = [&](QStringView _mac) {
        return !_pool || _mac == QLatin1String("00-00-00-00-00-00") ? NormalMac(_mac) : _pool->Mac(_mac);
    };
    const auto ip = [&](QStringView _ip) {
        return _pool ? _pool->Address(_ip) : NormalIP(_ip);
    };
    const auto port = [&](QStringView _port) {
        return !_pool || _port == QLatin1String("0") ? NormalPort(_port) : _pool->Port(_port);
    };
    tNetlist& e = _out;
    e = tNetlist();
    e.Direction = v(0) == QLatin1String("1") ? cWAN2LANText : cLAN2WANText;
    e.SrcMac = mac(v(1));
    e.SrcIP = ip(v(2));
    e.SrcPort = port(v(3));
    e.DestMAC = mac(v(4));
    e.DestIP = ip(v(5));
    e.DestPort = port(v(6));
    e.Protocol = ProtocolText(v(7));
    e.Traffic = Count(v(8));
    e.Frames = Count(v(9));
    e.Action = QStringLiteral("DROP");
    e.Comment = _origin;
    return true;
}

} // namespace

bool ParseNetlistLine(const QString& _line, QChar _separator, bool _keyValue, const QString& _origin,
                      tNetlist& _out)
{
    tNetlist e;
    if (!ParseLine(_line, _separator, _keyValue, _origin, e, nullptr))
        return false;
    _out = std::move(e);
    return true;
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
    m_pairIndex.clear();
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
    const size_t pairHash = qHash(added.WANIP) * 1000003u ^ qHash(added.LANIP);
    const auto range = m_pairIndex.equal_range(pairHash);
    for (auto it = range.first; it != range.second; ++it) {
        tIPList& p = IPList[it->second];
        if (p.WANIP == added.WANIP && p.LANIP == added.LANIP) {
            p.Direction |= added.Direction;
            p.ConnectionIDs << conn;
            return;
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
    m_pairIndex.emplace(pairHash, static_cast<int>(IPList.size()));
    IPList << std::move(p);
}

void tNetlistModel::BuildConnectionsAndPairs()
{
    ConnList.clear();
    IPList.clear();
    m_pairIndex.clear();
    m_pairIndex.reserve(static_cast<size_t>(NetList.size()));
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
