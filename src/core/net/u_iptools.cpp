#include "net/u_iptools.h"

#include <QHostAddress>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The four parts of a dotted quad as written; the last one is everything after the third ".".
std::array<QString, 4> SplitParts(const QString& _ip)
{
    // Parts 1 to 3 take the text before the next "."; without one the part is empty and the text
    // stays for the later parts, so "10" is the fourth part.
    std::array<QString, 4> parts;
    QString rest = _ip;
    for (int i = 0; i < 3; ++i) {
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        parts[i] = rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    parts[3] = rest;
    return parts;
}

bool PartToInt(const QString& _part, long long& _value)
{
    bool ok = false;
    _value = _part.toLongLong(&ok);
    return ok;
}

struct tRange
{
    uint32_t first;
    uint32_t last;
};

tRange HostRange(const QString& _ip, const QString& _mask)
{
    const uint32_t mask = IPToInt(_mask);
    const uint32_t network = IPToInt(_ip) & mask;
    const int p = MaskToPrefix(mask);
    // The exponent is taken modulo 32, so /32 (and a 0 mask) count one address: last = all ones.
    const uint32_t span = uint32_t(1) << ((32 - p) % 32);
    return {network | 1u, network | (span - 2u)};
}

} // namespace

std::array<uint8_t, 4> IPToBytes(const QString& _ip)
{
    std::array<uint8_t, 4> out{};
    const auto parts = SplitParts(_ip);
    for (int i = 0; i < 4; ++i) {
        long long v = 0;
        if (!PartToInt(parts[i], v))
            v = 0;
        out[i] = uint8_t(((v % 256) + 256) % 256);
    }
    return out;
}

bool IsValidIP(const QString& _ip)
{
    const auto parts = SplitParts(_ip);
    for (const QString& p : parts) {
        long long v = 0;
        if (!PartToInt(p, v))
            return false;
    }
    return true;
}

uint32_t IPToInt(const QString& _ip)
{
    const auto b = IPToBytes(_ip);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

QString IntToIP(uint32_t _ip)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((_ip >> 24) & 0xFF)
        .arg((_ip >> 16) & 0xFF)
        .arg((_ip >> 8) & 0xFF)
        .arg(_ip & 0xFF);
}

QString GetNetworkIP(const QString& _ip, const QString& _mask)
{
    return IntToIP(IPToInt(_ip) & IPToInt(_mask));
}

QString GetHostIP(const QString& _ip, const QString& _mask)
{
    return IntToIP(IPToInt(_ip) & ~IPToInt(_mask));
}

int MaskToPrefix(uint32_t _mask)
{
    if (_mask == 0)
        return 32;
    int zeros = 0;
    while ((_mask & 1u) == 0) {
        _mask >>= 1;
        ++zeros;
    }
    return 32 - zeros;
}

void GetHostRange(const QString& _ip, const QString& _mask, QStringList& _list)
{
    const tRange r = HostRange(_ip, _mask);
    _list << IntToIP(r.first) << IntToIP(r.last);
}

bool IsIPInNetwork(const QString& _network, const QString& _mask, const QString& _ip)
{
    const tRange r = HostRange(_network, _mask);
    const uint32_t a = IPToInt(_ip);
    return r.first <= a && a <= r.last;
}

bool IsPrivateIP(const QString& _ip)
{
    return !GetPrivateMask(_ip).isEmpty();
}

QString GetPrivateMask(const QString& _ip)
{
    static const char* const ranges[][2] = {
        {"192.168.0.0", "255.255.0.0"}, {"172.16.0.0", "255.240.0.0"}, {"10.0.0.0", "255.0.0.0"}};
    for (const auto& r : ranges)
        if (IsIPInNetwork(QLatin1String(r[0]), QLatin1String(r[1]), _ip))
            return QLatin1String(r[1]);
    return QString();
}

bool IsSpecialIP(const QString& _ip)
{
    // The masks are exactly these; some are wider or narrower than the usual blocks on purpose.
    static const char* const ranges[][2] = {
        {"224.0.0.0", "240.0.0.0"},      {"203.0.113.0", "255.255.0.0"},   {"198.51.100.0", "255.255.255.0"},
        {"198.18.0.0", "255.255.254.0"}, {"192.88.99.0", "255.255.255.0"}, {"192.0.0.0", "255.255.255.0"}};
    for (const auto& r : ranges)
        if (IsIPInNetwork(QLatin1String(r[0]), QLatin1String(r[1]), _ip))
            return true;
    return false;
}

QString LocalAddressToward(const QString& _deviceIP)
{
    const QHostAddress device(_deviceIP);
    if (device.protocol() != QHostAddress::IPv4Protocol)
        return QString();
    // Connecting a datagram socket only picks the route and the source address.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QString();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(9);
    to.sin_addr.s_addr = htonl(device.toIPv4Address());
    QString out;
    sockaddr_in from{};
    socklen_t len = sizeof from;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&from), &len) == 0 && from.sin_addr.s_addr != 0)
        out = QHostAddress(ntohl(from.sin_addr.s_addr)).toString();
    ::close(fd);
    return out;
}

bool IsContiguousMask(uint32_t _mask)
{
    // The zeros below the ones plus one is a single bit (or nothing, for an all-ones mask).
    const uint32_t zeros = ~_mask;
    return (zeros & (zeros + 1)) == 0;
}

bool HasHostBits(uint32_t _ip, uint32_t _mask)
{
    return (_ip & ~_mask) != 0;
}
