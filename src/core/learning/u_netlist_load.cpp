// The network list model's line parsing and field normal forms (u_netlist_load_p.h).
#include "device/u_netlists.h"
#include "learning/u_netlist_load_p.h"
#include "net/u_iptools.h"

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

bool PlainDotted(QLatin1String _ip, uint32_t& _value)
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

// The fields of a line as views, split as SplitDelimitedText splits a line without quotes (the
// separator and every control or blank character separate; blanks around a separator belong to
// it). False for a line with quotes, which goes the general way.
template <typename View> bool SplitPlain(View _line, QChar _separator, View* _out, int& _count)
{
    const char16_t sep = _separator.unicode();
    const auto blank = [&](int _i) {
        return CodeAt(_line, _i) <= 32;
    };
    const auto at = [&](int _i) {
        return CodeAt(_line, _i);
    };
    const int n = static_cast<int>(_line.size());
    int p = 0;
    _count = 0;
    while (p < n && blank(p))
        ++p;
    while (p < n) {
        const int start = p;
        while (p < n && !blank(p) && at(p) != sep) {
            if (at(p) == u'"')
                return false;
            ++p;
        }
        if (_count == 11)
            return true; // too many fields: the caller only needs to know it
        _out[_count++] = _line.mid(start, p - start);
        while (p < n && blank(p))
            ++p;
        if (p < n && at(p) == sep) {
            if (p + 1 >= n && _count < 11)
                _out[_count++] = View();
            do
                ++p;
            while (p < n && blank(p));
        }
    }
    return true;
}

template <typename View> View ValueOf(View _field, bool _keyValue)
{
    if (!_keyValue)
        return _field;
    for (qsizetype i = 0; i < _field.size(); ++i)
        if (CodeAt(_field, i) == u'=')
            return _field.mid(i + 1);
    return _field;
}

// The ids and counters of a line's ten fields.
template <typename View> void FieldIds(const View (&_f)[11], tTextPool& _pool, tParsedLine& _out)
{
    tEntryIds& ids = _out.Ids;
    ids.Direction = _f[0] == QLatin1String("1") ? _pool.WAN2LAN : _pool.LAN2WAN;
    ids.SrcMac = _pool.Mac(_f[1]);
    ids.SrcIP = _pool.Address(_f[2]);
    ids.SrcPort = _pool.Port(_f[3]);
    ids.DestMAC = _pool.Mac(_f[4]);
    ids.DestIP = _pool.Address(_f[5]);
    ids.DestPort = _pool.Port(_f[6]);
    ids.Protocol = _pool.Protocol(_f[7]);
    _out.Traffic = Count(_f[8]);
    _out.Frames = Count(_f[9]);
}

// The ten fields of a line (values only for key=value lines); false for any other count. _storage
// keeps the fields of a line with quotes, which goes the general way.
bool TenFields(QStringView _line, QChar _separator, bool _keyValue, QStringView (&_f)[11],
               QStringList& _storage)
{
    int count = 0;
    if (!SplitPlain(_line.trimmed(), _separator, _f, count)) {
        _storage = SplitDelimitedText(_line.trimmed().toString(), _separator);
        count = static_cast<int>(std::min<qsizetype>(_storage.size(), 11));
        for (int i = 0; i < count; ++i)
            _f[i] = _storage.at(i);
    }
    if (count != 10)
        return false;
    for (QStringView& field : _f)
        field = ValueOf(field, _keyValue);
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

bool ParseLine(QLatin1String _line, QChar _separator, bool _keyValue, tTextPool& _pool, tParsedLine& _out)
{
    // The bytes as read are the characters (Latin-1); only a line with quotes is made a string, for
    // the general split.
    QLatin1String f[11];
    int count = 0;
    if (!SplitPlain(Trimmed(_line), _separator, f, count)) {
        const QString line(_line);
        return ParseLine(QStringView(line), _separator, _keyValue, _pool, _out);
    }
    if (count != 10)
        return false;
    for (QLatin1String& field : f)
        field = ValueOf(field, _keyValue);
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
