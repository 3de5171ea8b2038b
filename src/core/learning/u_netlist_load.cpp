// The network list model's line parsing and field normal forms (u_netlist_load_p.h).
#include "device/u_netlists.h"
#include "learning/u_netlist_load_p.h"
#include "net/u_iptools.h"

namespace netlistload {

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

qint64 Count(QStringView _text)
{
    bool ok = false;
    const qint64 n = _text.toLongLong(&ok);
    return ok ? n : 0;
}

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
    tEntryIds& ids = _out.Ids;
    ids.Direction = f[0] == QLatin1String("1") ? _pool.WAN2LAN : _pool.LAN2WAN;
    ids.SrcMac = _pool.Mac(f[1]);
    ids.SrcIP = _pool.Address(f[2]);
    ids.SrcPort = _pool.Port(f[3]);
    ids.DestMAC = _pool.Mac(f[4]);
    ids.DestIP = _pool.Address(f[5]);
    ids.DestPort = _pool.Port(f[6]);
    ids.Protocol = _pool.Protocol(f[7]);
    _out.Traffic = Count(f[8]);
    _out.Frames = Count(f[9]);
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
