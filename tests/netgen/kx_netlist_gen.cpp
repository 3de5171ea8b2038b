/*
 * Builds reproducible fake network traffic for tests and writes it out in the device's raw list
 * form or in the project's normalised form. GenerateTraffic seeds a Mersenne Twister from the
 * spec, so one seed always yields the same hosts, MAC table, connection list and per-port lists.
 * The raw lines live in the NetTraffic fields; the *File methods pass them through
 * NormaliseNetListLine, and the two Write methods store either the raw or the normalised lines,
 * one file per list.
 */
#include "kx_netlist_gen.h"

#include "device/u_netlists.h"
#include "io/u_textfile.h"

#include <random>

namespace kxtest {

namespace {

// One side's host: a MAC in dash form and an address built from the spec's network pattern.
struct Host
{
    QString Mac, IP;
};

QString Mac(int _side, int _i)
{
    // Side in decimal, host index split into two hex bytes; e.g. Mac(1, 300) gives 300>>8 = 1 and
    // 300&0xff = 0x2C, so "02-00-01-00-01-2C".
    return QStringLiteral("02-00-%1-00-%2-%3")
        .arg(_side, 2, 10, QLatin1Char('0'))
        .arg((_i >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(_i & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString Connection(int _dir, const QString& _smac, const QString& _sip, int _sport, const QString& _dmac,
                   const QString& _dip, int _dport, int _proto, qint64 _bytes, qint64 _frames)
{
    // The two-argument arg calls fill two placeholders at once, giving ten '|'-separated fields:
    // direction, source MAC, IP, port, destination MAC, IP, port, protocol, bytes, frames.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(_dir)
        .arg(_smac, _sip)
        .arg(_sport)
        .arg(_dmac, _dip)
        .arg(_dport)
        .arg(_proto)
        .arg(_bytes)
        .arg(_frames);
}

// The key=value form of a list line, with the leading number the download drops.
QString ListLine(int _n, const QString& _conn)
{
    // Expects exactly the ten fields Connection produces; the keys follow the same order.
    const QStringList f = _conn.split(QLatin1Char('|'));
    static const char* keys[] = {"dir", "smac",  "sip",   "sport", "dmac",
                                 "dip", "dport", "proto", "bytes", "frames"};
    QString out = QString::number(_n);
    for (int i = 0; i < 10; ++i)
        out += QStringLiteral(",%1=%2").arg(QLatin1String(keys[i]), f.at(i));
    return out;
}

QStringList Normalised(const QStringList& _lines, tNetListKind _kind)
{
    QStringList out;
    for (const QString& l : _lines) {
        const QString n = NormaliseNetListLine(l, _kind);
        // Lines the normaliser turns into empty text are left out of the result.
        if (!n.isEmpty())
            out << n;
    }
    return out;
}

bool WriteLines(const QString& _file, const QStringList& _lines)
{
    // Ends with a newline after the last line as well.
    return WriteFileAtomic(_file, (_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

NetTraffic GenerateTraffic(const NetTrafficSpec& _spec)
{
    // pick(n) yields 0..n-1 from the raw generator output, so every later choice depends only on
    // the seed and the order of calls.
    std::mt19937 rng(_spec.Seed);
    const auto pick = [&rng](int _n) {
        return static_cast<int>(rng() % static_cast<uint32_t>(_n));
    };
    NetTraffic t;
    QList<Host> wan, lan;
    for (int i = 0; i < _spec.WANHosts; ++i)
        wan << Host{Mac(0, i), _spec.WANNet.arg(1 + i / 250).arg(1 + i % 250)};
    for (int i = 0; i < _spec.LANHosts; ++i)
        lan << Host{Mac(1, i), _spec.LANNet.arg(1 + i / 250).arg(10 + i % 240)};
    // The switch's MAC table: WAN hosts on port 1, LAN hosts on ports 2 to 4, one stale entry.
    for (int i = 0; i < wan.size(); ++i)
        t.MACs << QStringLiteral("1|%1|yes")
                      .arg(QString(wan.at(i).Mac).replace(QLatin1Char('-'), QLatin1Char(':')).toLower());
    // LAN MACs keep upper case with colons while WAN MACs are lowered, so the normaliser sees both
    // spellings.
    for (int i = 0; i < lan.size(); ++i)
        t.MACs << QStringLiteral("%1|%2|yes")
                      .arg(2 + i % 3)
                      .arg(QString(lan.at(i).Mac).replace(QLatin1Char('-'), QLatin1Char(':')));
    // The "no" flag marks this entry as stale; its MAC belongs to no generated host.
    t.MACs << QStringLiteral("2|%1|no").arg(Mac(9, 1));
    const Host stranger{Mac(9, 2), QStringLiteral("10.9.9.9")}; // not in the MAC table

    static const int services[] = {80, 443, 22, 53, 502, 123, 161, 8080};
    const auto ephemeral = [&] {
        return 32768 + pick(4000);
    };
    QStringList pool; // connections the WAN/LAN lists repeat
    const auto addLine = [&](const QString& _line) {
        t.Connections << _line;
        pool << _line;
    };
    // Each round adds zero to two lines, so the list can overshoot and is trimmed below; at least
    // one host on each side is expected.
    while (t.Connections.size() < _spec.Connections) {
        const Host& w = wan.at(pick(wan.size()));
        const Host& l = lan.at(pick(lan.size()));
        const int service = services[pick(8)];
        // DNS, NTP and SNMP ports get protocol 17, the rest 6.
        const int proto = service == 53 || service == 123 || service == 161 ? 17 : 6;
        const int eph = ephemeral();
        const qint64 bytes = 60 + pick(20000);
        // Ten equal outcomes: two in ten WAN-started exchanges, three in ten LAN-started, one each
        // for ping, broadcast, same side and stranger, and two for a repeated client.
        switch (pick(10)) {
        case 0: // WAN asks, LAN answers
        case 1:
            // Frames grow with bytes; e.g. 1260 bytes gives 1 + 1260/600 = 3 frames.
            addLine(Connection(1, w.Mac, w.IP, eph, l.Mac, l.IP, service, proto, bytes, 1 + bytes / 600));
            addLine(Connection(2, l.Mac, l.IP, service, w.Mac, w.IP, eph, proto, bytes * 3, 1 + bytes / 200));
            break;
        case 2: // LAN asks, WAN answers
        case 3:
        case 4:
            addLine(Connection(2, l.Mac, l.IP, eph, w.Mac, w.IP, service, proto, bytes, 1 + bytes / 600));
            addLine(Connection(1, w.Mac, w.IP, service, l.Mac, l.IP, eph, proto, bytes * 2, 1 + bytes / 300));
            break;
        case 5: // ping
            addLine(Connection(2, l.Mac, l.IP, 0, w.Mac, w.IP, 0, 1, 84, 1));
            break;
        case 6: // broadcast and multicast
            addLine(Connection(2, l.Mac, l.IP, 68, QStringLiteral("FF-FF-FF-FF-FF-FF"),
                               QStringLiteral("255.255.255.255"), 67, 17, 342, 1));
            addLine(Connection(1, w.Mac, w.IP, 5353, QStringLiteral("01-00-5E-00-00-FB"),
                               QStringLiteral("224.0.0.251"), 5353, 17, 120, 1));
            break;
        case 7: { // same side
            const Host& l2 = lan.at(pick(lan.size()));
            // Same-side lines are skipped when the second pick lands on the same host, which is
            // why a round can add nothing.
            if (l2.IP != l.IP)
                addLine(Connection(2, l.Mac, l.IP, eph, l2.Mac, l2.IP, 502, 6, bytes, 2));
            const Host& w2 = wan.at(pick(wan.size()));
            if (w2.IP != w.IP)
                addLine(Connection(1, w.Mac, w.IP, eph, w2.Mac, w2.IP, 443, 6, bytes, 2));
            break;
        }
        case 8: // a host the MAC table does not know
            addLine(Connection(1, stranger.Mac, stranger.IP, eph, l.Mac, l.IP, 22, 6, bytes, 3));
            break;
        default: // the same client again, another source port
            addLine(Connection(2, l.Mac, l.IP, eph, w.Mac, w.IP, 443, 6, bytes, 4));
            addLine(Connection(2, l.Mac, l.IP, eph + 1, w.Mac, w.IP, 443, 6, bytes, 4));
            break;
        }
    }
    while (t.Connections.size() > _spec.Connections)
        t.Connections.removeLast();
    // The per-port lists: mostly connections seen already, some only there.
    for (int n = 0; n < _spec.ListLines; ++n) {
        // Two in three lines repeat a pooled connection; the pool includes lines trimmed off the
        // connection list.
        const bool known = pick(3) != 0 && !pool.isEmpty();
        const Host& w = wan.at(pick(wan.size()));
        const Host& l = lan.at(pick(lan.size()));
        const QString in =
            known ? pool.at(pick(pool.size()))
                  : Connection(1, w.Mac, w.IP, ephemeral(), l.Mac, l.IP, services[pick(8)], 6, 500, 2);
        t.WANIn << ListLine(n, in);
        const QString out =
            known ? pool.at(pick(pool.size()))
                  : Connection(2, l.Mac, l.IP, ephemeral(), w.Mac, w.IP, services[pick(8)], 6, 700, 3);
        t.LANIn << ListLine(n, out);
    }
    return t;
}

// The project-side files hold normalised lines; the device files below keep the raw ones.
QStringList NetTraffic::ConnectionFile() const
{
    return Normalised(Connections, tNetListKind::Connections);
}
QStringList NetTraffic::WANInFile() const
{
    return Normalised(WANIn, tNetListKind::WANLAN);
}
QStringList NetTraffic::LANInFile() const
{
    return Normalised(LANIn, tNetListKind::WANLAN);
}
QStringList NetTraffic::MACFile() const
{
    return Normalised(MACs, tNetListKind::MACs);
}

bool NetTraffic::WriteProjectFiles(const QString& _folder) const
{
    // The && chain stops at the first failed write, so later files are then not written.
    return WriteLines(_folder + QStringLiteral("/netlist.txt"), ConnectionFile()) &&
           WriteLines(_folder + QStringLiteral("/netlist_wanin.txt"), WANInFile()) &&
           WriteLines(_folder + QStringLiteral("/netlist_lanin.txt"), LANInFile()) &&
           WriteLines(_folder + QStringLiteral("/netlist_macs.txt"), MACFile());
}

bool NetTraffic::WriteDeviceFiles(const QString& _dataFolder) const
{
    return WriteLines(_dataFolder + QStringLiteral("/show-netlearn-list.txt"), Connections) &&
           WriteLines(_dataFolder + QStringLiteral("/show-netlearn-list-wan-in.txt"), WANIn) &&
           WriteLines(_dataFolder + QStringLiteral("/show-netlearn-list-lan-in.txt"), LANIn) &&
           WriteLines(_dataFolder + QStringLiteral("/show-macs.txt"), MACs);
}

} // namespace kxtest
