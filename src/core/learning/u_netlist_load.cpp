// The network list model's line parsing and field normal forms (u_netlist_load_p.h).
#include "device/u_netlists.h"
#include "learning/u_netlist_load_p.h"
#include "net/u_iptools.h"

#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace netlistload {

namespace {

template <typename View> bool Dotted(View _ip, uint32_t& _value)
{
    uint32_t value = 0;
    int groups = 0, digits = 0, part = 0;
    for (qsizetype i = 0; i < _ip.size(); ++i) {
        const char16_t c = CodeAt(_ip, i);
        if (c >= u'0' && c <= u'9' && digits < 3) {
            part = part * 10 + (c - u'0');
            ++digits;
        } else if (c == u'.' && digits > 0 && groups < 3) {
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

} // namespace

bool PlainDotted(QStringView _ip, uint32_t& _value)
{
    return Dotted(_ip, _value);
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

QString tTextPool::NormalMac(QStringView _mac)
{
    return _mac == QLatin1String("00-00-00-00-00-00") ? cAny : _mac.toString();
}

QString tTextPool::NormalPort(QStringView _port)
{
    return _port == QLatin1String("0") ? cAny : _port.toString();
}

QString tTextPool::ProtocolText(QStringView _number)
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

namespace {

// A counter field as QString::toLongLong reads it (0 when it cannot): plain digits directly, anything
// else (a sign, blanks, too many digits to be sure of no overflow) the general way.
template <typename View> qint64 Count(View _text)
{
    if (!_text.isEmpty() && _text.size() <= 18) {
        qint64 n = 0;
        qsizetype i = 0;
        for (; i < _text.size(); ++i) {
            const char16_t c = CodeAt(_text, i);
            if (c < u'0' || c > u'9')
                break;
            n = n * 10 + (c - u'0');
        }
        if (i == _text.size())
            return n;
    }
    QString buffer;
    bool ok = false;
    const qint64 n = Utf16(_text, buffer).toLongLong(&ok);
    return ok ? n : 0;
}

// A field's value: in a key=value line what follows the first "=".
QStringView ValueOf(QStringView _field, bool _keyValue)
{
    if (!_keyValue)
        return _field;
    const qsizetype at = _field.indexOf(QLatin1Char('='));
    return at < 0 ? _field : _field.mid(at + 1);
}

// A field as the pool looks it up: Latin-1 fields only come from lines read from a file
// (tFieldSplitter's byte split), so they are read bytes with the slack after them.
QStringView Raw(QStringView _field)
{
    return _field;
}
tReadText Raw(QLatin1String _field)
{
    return tReadText{_field};
}

// The ids and counters of a line's ten fields.
template <typename View> void FieldIds(const View (&_f)[11], tTextPool& _pool, tParsedLine& _out)
{
    tEntryIds& ids = _out.Ids;
    ids.Direction = _f[0] == QLatin1String("1") ? _pool.WAN2LAN : _pool.LAN2WAN;
    ids.SrcMac = _pool.Mac(Raw(_f[1]));
    ids.SrcIP = _pool.Address(Raw(_f[2]));
    ids.SrcPort = _pool.Port(Raw(_f[3]));
    ids.DestMAC = _pool.Mac(Raw(_f[4]));
    ids.DestIP = _pool.Address(Raw(_f[5]));
    ids.DestPort = _pool.Port(Raw(_f[6]));
    ids.Protocol = _pool.Protocol(Raw(_f[7]));
    _out.Traffic = Count(_f[8]);
    _out.Frames = Count(_f[9]);
}

// The ten fields of a line (values only for key=value lines); false for any other count. _storage
// keeps the fields of a line with quotes, which goes the general way.
bool TenFields(QStringView _line, QChar _separator, bool _keyValue, QStringView (&_f)[11],
               QStringList& _storage)
{
    int count = 0;
    if (tFieldSplitter(_separator, _keyValue).Split(_line.trimmed(), _f, count))
        return count == 10;
    _storage = SplitDelimitedText(_line.trimmed().toString(), _separator);
    count = static_cast<int>(std::min<qsizetype>(_storage.size(), 11));
    if (count != 10)
        return false;
    for (int i = 0; i < count; ++i)
        _f[i] = ValueOf(_storage.at(i), _keyValue);
    return true;
}

} // namespace

bool ParseLine(QStringView _line, QChar _separator, bool _keyValue, tTextPool& _pool, tParsedLine& _out)
{
    QStringView f[11];
    QStringList storage;
    if (!TenFields(_line, _separator, _keyValue, f, storage))
        return false;
    FieldIds(f, _pool, _out);
    return true;
}

namespace {
// QString::trimmed on Latin-1 bytes: QLatin1String::trimmed takes only ASCII blanks, a string also
// NEL and the no-break space.
QLatin1String Trimmed(QLatin1String _line)
{
    qsizetype from = 0, to = _line.size();
    while (from < to && QChar::isSpace(CodeAt(_line, from)))
        ++from;
    while (to > from && QChar::isSpace(CodeAt(_line, to - 1)))
        --to;
    return _line.mid(from, to - from);
}
} // namespace

namespace {
enum : uint8_t
{
    cEndsField = 1, // a blank, a control character or the separator
    cQuote = 2,
    cEquals = 4 // only in key=value lines
};
} // namespace

tFieldSplitter::tFieldSplitter(QChar _separator, bool _keyValue)
    : m_separator(_separator), m_keyValue(_keyValue)
{
    for (int c = 0; c <= 32; ++c)
        m_class[size_t(c)] = cEndsField;
    // A separator beyond Latin-1 never matches a byte.
    if (_separator.unicode() < 256)
        m_class[_separator.unicode()] |= cEndsField;
    m_class['"'] |= cQuote;
    if (_keyValue)
        m_class['='] |= cEquals;
}

namespace {

// The state machine of the split, on a finder of the next character from a position that may end
// a field's scan (a blank or control character, the separator, a quote, "=" in key=value lines); a
// finder may answer any position at or past the line's end when none is left. _class tells what
// a character below 256 is; above, only the separator means anything.
template <typename View, typename Next>
Q_ALWAYS_INLINE bool SplitFields(const std::array<uint8_t, 256>& _class, bool _keyValue, char16_t _separator,
                                 View _line, View (&_out)[11], int& _count, Next _next)
{
    const qsizetype n = _line.size();
    const auto blank = [&](qsizetype _p) {
        return CodeAt(_line, _p) <= 32;
    };
    const auto what = [&](qsizetype _p) -> uint8_t {
        const char16_t c = CodeAt(_line, _p);
        if constexpr (std::is_same_v<View, QLatin1String>)
            return _class[c];
        else
            return c < 256 ? _class[c] : c == _separator ? uint8_t(cEndsField) : uint8_t(0);
    };
    qsizetype p = 0;
    _count = 0;
    while (p < n && blank(p))
        ++p;
    while (p < n) {
        // Up to the field's end; the first "=" of a key=value field starts its value, later ones
        // belong to the value.
        qsizetype value = p;
        for (bool inValue = !_keyValue;;) {
            p = _next(p);
            if (p >= n) {
                p = n;
                break;
            }
            if (what(p) & cEndsField)
                break;
            if (what(p) & cQuote)
                return false;
            if (!inValue) {
                value = p + 1;
                inValue = true;
            }
            ++p;
        }
        if (_count == 11)
            return true; // too many fields: the caller only needs to know it
        _out[_count++] = View(_line.data() + value, p - value); // not mid(): its bound checks cost
        while (p < n && blank(p))
            ++p;
        if (p < n && CodeAt(_line, p) == _separator) {
            if (p + 1 >= n && _count < 11)
                _out[_count++] = View();
            do
                ++p;
            while (p < n && blank(p));
        }
    }
    return true;
}

#ifdef __SSE2__
// Lines up to this long get the bitmap of their stop bytes (the usual: a list line is about a
// hundred bytes); longer ones are scanned byte by byte.
constexpr qsizetype cBitmapBytes = 512;
#endif

} // namespace

bool tFieldSplitter::Split(QLatin1String _line, QLatin1String (&_out)[11], int& _count) const
{
    const auto* b = reinterpret_cast<const uchar*>(_line.data());
    const qsizetype n = _line.size();
    const char16_t separator = m_separator.unicode();
#ifdef __SSE2__
    if (n <= cBitmapBytes) {
        // The stop bytes of the whole line as bits, sixteen bytes at a time (the slack after the
        // bytes read covers the last block), so finding a field's end costs a few instructions and
        // no mispredicted branch per byte. Bits past the line's end only ever answer "the end".
        uint64_t bits[cBitmapBytes / 64];
        const qsizetype words = (n + 63) / 64;
        std::fill(bits, bits + words, 0);
        const __m128i space = _mm_set1_epi8(32);
        const __m128i sep = _mm_set1_epi8(static_cast<char>(separator < 256 ? separator : 32));
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i equals = _mm_set1_epi8(m_keyValue ? '=' : '"');
        for (qsizetype i = 0; i < n; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            const __m128i stops =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(v, space), v), _mm_cmpeq_epi8(v, sep)),
                             _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, equals)));
            bits[i >> 6] |= uint64_t(uint32_t(_mm_movemask_epi8(stops))) << (i & 63);
        }
        return SplitFields(m_class, m_keyValue, separator, _line, _out, _count, [&](qsizetype _p) {
            qsizetype w = _p >> 6;
            if (w >= words)
                return n;
            uint64_t m = bits[w] & (~uint64_t(0) << (_p & 63));
            while (!m) {
                if (++w >= words)
                    return n;
                m = bits[w];
            }
            return (w << 6) + __builtin_ctzll(m);
        });
    }
#endif
    // A scan may pass the line's end, into the trimmed blanks or the slack, whose zeros stop it.
    return SplitFields(m_class, m_keyValue, separator, _line, _out, _count, [&](qsizetype _p) {
        while (!(m_class[b[_p]] & (cEndsField | cQuote | cEquals)))
            ++_p;
        return _p;
    });
}

bool tFieldSplitter::Split(QStringView _line, QStringView (&_out)[11], int& _count) const
{
    const char16_t separator = m_separator.unicode();
    return SplitFields(m_class, m_keyValue, separator, _line, _out, _count, [&](qsizetype _p) {
        const qsizetype n = _line.size();
        for (; _p < n; ++_p) {
            const char16_t c = _line.utf16()[_p];
            if (c < 256 ? (m_class[c] & (cEndsField | cQuote | cEquals)) != 0 : c == separator)
                break;
        }
        return _p;
    });
}

bool ParseLine(const tFieldSplitter& _split, tReadText _line, tTextPool& _pool, tParsedLine& _out)
{
    // The bytes as read are the characters (Latin-1); only a line with quotes is made a string, for
    // the general split.
    QLatin1String f[11];
    int count = 0;
    if (!_split.Split(Trimmed(_line.Text), f, count)) {
        const QString line(_line.Text);
        return ParseLine(QStringView(line), _split.Separator(), _split.KeyValue(), _pool, _out);
    }
    if (count != 10)
        return false;
    FieldIds(f, _pool, _out);
    return true;
}

} // namespace netlistload

bool ParseNetlistLine(const QString& _line, QChar _separator, bool _keyValue, const QString& _origin,
                      tNetlist& _out)
{
    using namespace netlistload;
    QStringView f[11];
    QStringList storage;
    if (!TenFields(_line, _separator, _keyValue, f, storage))
        return false;
    tNetlist e;
    e.Direction = f[0] == QLatin1String("1") ? cWAN2LANText : cLAN2WANText;
    e.SrcMac = tTextPool::NormalMac(f[1]);
    e.SrcIP = NormalIP(f[2]);
    e.SrcPort = tTextPool::NormalPort(f[3]);
    e.DestMAC = tTextPool::NormalMac(f[4]);
    e.DestIP = NormalIP(f[5]);
    e.DestPort = tTextPool::NormalPort(f[6]);
    e.Protocol = tTextPool::ProtocolText(f[7]);
    e.Traffic = Count(f[8]);
    e.Frames = Count(f[9]);
    e.Action = QStringLiteral("DROP");
    e.Comment = _origin;
    _out = std::move(e);
    return true;
}
