#include "net/u_adapterinfo.h"

#include "net/u_iptools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kNoAddress = QStringLiteral("0.0.0.0");

// Drivers of the USB networking classes the device's gadget shows up as on a Linux host.
const QStringList kGadgetDrivers = {QStringLiteral("rndis_host"), QStringLiteral("cdc_ether"),
                                    QStringLiteral("cdc_ncm"), QStringLiteral("cdc_eem")};

QString& DeclaredUsbAdapter()
{
    static QString name;
    return name;
}

// The whole file as text, empty when it cannot be read. sysfs and procfs files report no useful
// size, so this reads to the end.
QString ReadAll(const QString& _path)
{
    QFile f(_path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString ReadValue(const QString& _path)
{
    return ReadAll(_path).trimmed();
}

QList<tLinkInfo> SystemLinks()
{
    QList<tLinkInfo> links;
    for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces()) {
        tLinkInfo l;
        l.Name = nif.name();
        l.Index = nif.index();
        l.Loopback = nif.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& e : nif.addressEntries()) {
            if (e.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            l.IP = e.ip().toString();
            l.Mask = e.netmask().toString();
            break;
        }
        links.append(l);
    }
    return links;
}

// ---- description -------------------------------------------------------------------------------

// The USB device's own names: walks up from the interface's device (a USB interface) to the USB
// device (the first folder with an "idVendor"), without leaving the sysfs tree. Stopping there
// keeps a nameless gadget from being described by its host controller's names.
QString UsbProductName(const QString& _deviceLink, const QString& _sysRoot)
{
    QString dir = QFileInfo(_deviceLink).canonicalFilePath();
    const QString canonicalRoot = QFileInfo(_sysRoot).canonicalFilePath();
    const QString sysRoot = canonicalRoot.isEmpty() ? _sysRoot : canonicalRoot;
    for (int depth = 0; depth < 4 && !dir.isEmpty() && dir.startsWith(sysRoot + QLatin1Char('/')); ++depth) {
        if (QFileInfo::exists(dir + QStringLiteral("/idVendor"))) {
            const QString manufacturer = ReadValue(dir + QStringLiteral("/manufacturer"));
            const QString product = ReadValue(dir + QStringLiteral("/product"));
            if (manufacturer.isEmpty() || product.contains(manufacturer, Qt::CaseInsensitive))
                return product;
            if (product.isEmpty())
                return manufacturer;
            return manufacturer + QLatin1Char(' ') + product;
        }
        const qsizetype slash = dir.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        dir = dir.left(slash);
    }
    return QString();
}

QString DriverName(const QString& _deviceLink)
{
    const QFileInfo driver(_deviceLink + QStringLiteral("/driver"));
    if (!driver.isSymLink())
        return QString();
    return QFileInfo(driver.symLinkTarget()).fileName();
}

QString Describe(const tLinkInfo& _link, const tAdapterSource& _source, const QString& _root)
{
    if (!_source.UsbAdapter.isEmpty() && _link.Name == _source.UsbAdapter)
        return QStringLiteral("USB KORVEX (%1)").arg(_link.Name);
    const QString sys = _root + QStringLiteral("/sys");
    const QString device = sys + QStringLiteral("/class/net/") + _link.Name + QStringLiteral("/device");
    const QString driver = DriverName(device);
    const QString product = QFileInfo::exists(device) ? UsbProductName(device, sys) : QString();
    if (kGadgetDrivers.contains(driver)) {
        if (product.isEmpty())
            return QStringLiteral("USB Ethernet/RNDIS (%1)").arg(_link.Name);
        return QStringLiteral("%1 (USB Ethernet/RNDIS, %2)").arg(product, _link.Name);
    }
    if (!product.isEmpty())
        return QStringLiteral("%1 (%2)").arg(product, _link.Name);
    if (!driver.isEmpty())
        return QStringLiteral("%1 (%2)").arg(driver, _link.Name);
    return _link.Name;
}

// ---- gateway -----------------------------------------------------------------------------------

// The kernel writes IPv4 addresses in /proc/net/route as the 32-bit value in host byte order;
// every Linux host this runs on is little-endian, so the first octet is the lowest byte.
QString RouteHexToIP(const QString& _hex)
{
    bool ok = false;
    const uint32_t v = _hex.toUInt(&ok, 16);
    if (!ok)
        return QString();
    return IntToIP(((v & 0xffu) << 24) | ((v & 0xff00u) << 8) | ((v >> 8) & 0xff00u) | (v >> 24));
}

// Interface name -> gateway of its default route with the lowest metric.
QHash<QString, QString> DefaultGateways(const QString& _routeFile)
{
    QHash<QString, QString> gateways;
    QHash<QString, long long> metrics;
    const QStringList lines = ReadAll(_routeFile).split(QLatin1Char('\n'));
    static const QRegularExpression ws(QStringLiteral("\\s+"));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(ws, Qt::SkipEmptyParts);
        if (f.size() < 8)
            continue;
        const QString gateway = RouteHexToIP(f.at(2));
        if (RouteHexToIP(f.at(1)) != kNoAddress || RouteHexToIP(f.at(7)) != kNoAddress || gateway.isEmpty() ||
            gateway == kNoAddress)
            continue;
        const long long metric = f.at(6).toLongLong();
        if (!gateways.contains(f.at(0)) || metric < metrics.value(f.at(0))) {
            gateways.insert(f.at(0), gateway);
            metrics.insert(f.at(0), metric);
        }
    }
    return gateways;
}

// ---- DHCP server -------------------------------------------------------------------------------

struct tLease
{
    QString Address; // the address the lease gave, empty when the file does not say
    QString Server;
};

// "KEY=value" lease files (systemd-networkd, NetworkManager's internal client).
tLease ReadKeyValueLease(const QString& _path)
{
    tLease lease;
    for (const QString& line : ReadAll(_path).split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (l.startsWith(QLatin1String("ADDRESS=")))
            lease.Address = l.mid(8);
        else if (l.startsWith(QLatin1String("SERVER_ADDRESS=")))
            lease.Server = l.mid(15);
    }
    return lease;
}

// The "lease { … }" blocks of a dhclient file for interface _ifname, newest (last) first. With
// _anyInterface a block without an interface statement counts too (NetworkManager names the
// interface in the file name instead).
QList<tLease> ReadDhclientLeases(const QString& _path, const QString& _ifname, bool _anyInterface)
{
    QList<tLease> leases;
    static const QRegularExpression iface(QStringLiteral("^interface\\s+\"([^\"]*)\"\\s*;"));
    static const QRegularExpression fixed(QStringLiteral("^fixed-address\\s+([0-9.]+)\\s*;"));
    static const QRegularExpression server(
        QStringLiteral("^option\\s+dhcp-server-identifier\\s+([0-9.]+)\\s*;"));
    bool inLease = false;
    QString blockIf;
    tLease cur;
    for (const QString& line : ReadAll(_path).split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (!inLease) {
            if (l.startsWith(QLatin1String("lease")) && l.endsWith(QLatin1Char('{'))) {
                inLease = true;
                blockIf.clear();
                cur = tLease();
            }
            continue;
        }
        if (l.startsWith(QLatin1Char('}'))) {
            inLease = false;
            if (!cur.Server.isEmpty() && (blockIf == _ifname || (_anyInterface && blockIf.isEmpty())))
                leases.prepend(cur);
            continue;
        }
        QRegularExpressionMatch m = iface.match(l);
        if (m.hasMatch()) {
            blockIf = m.captured(1);
            continue;
        }
        m = fixed.match(l);
        if (m.hasMatch()) {
            cur.Address = m.captured(1);
            continue;
        }
        m = server.match(l);
        if (m.hasMatch())
            cur.Server = m.captured(1);
    }
    return leases;
}

QStringList FilesIn(const QString& _dir, const QString& _pattern)
{
    const QDir dir(_dir);
    QStringList out;
    for (const QString& f : dir.entryList({_pattern}, QDir::Files, QDir::Name))
        out << dir.filePath(f);
    return out;
}

// The leases the usual DHCP clients keep for the interface, in the order they are trusted:
// systemd-networkd (by interface index), NetworkManager (interface in the file name), dhclient.
QList<tLease> LeasesFor(const tLinkInfo& _link, const QString& _root)
{
    QList<tLease> leases;
    const QString networkd =
        _root + QStringLiteral("/run/systemd/netif/leases/") + QString::number(_link.Index);
    if (QFileInfo::exists(networkd))
        leases << ReadKeyValueLease(networkd);

    const QString suffix = QLatin1Char('-') + _link.Name + QStringLiteral(".lease");
    for (const QString& f :
         FilesIn(_root + QStringLiteral("/var/lib/NetworkManager"), QStringLiteral("*.lease"))) {
        if (!f.endsWith(suffix))
            continue;
        // NetworkManager keeps the internal client's KEY=value file, or dhclient's own format.
        if (ReadAll(f).contains(QLatin1String("lease {")))
            leases << ReadDhclientLeases(f, _link.Name, true);
        else
            leases << ReadKeyValueLease(f);
    }

    for (const QString& dir : {QStringLiteral("/var/lib/dhcp"), QStringLiteral("/var/lib/dhclient")})
        for (const QString& f : FilesIn(_root + dir, QStringLiteral("dhclient*.leases")))
            leases << ReadDhclientLeases(f, _link.Name, false);
    return leases;
}

// A lease only says something about an adapter that has an address; one that gave the current
// address wins over an older one.
QString DhcpServer(const tLinkInfo& _link, const QString& _root)
{
    if (_link.IP.isEmpty())
        return QString();
    const QList<tLease> leases = LeasesFor(_link, _root);
    for (const tLease& l : leases)
        if (!l.Server.isEmpty() && l.Address == _link.IP)
            return l.Server;
    for (const tLease& l : leases)
        if (!l.Server.isEmpty() && l.Address.isEmpty())
            return l.Server;
    return QString();
}

} // namespace

tAdapterSource tAdapterSource::System()
{
    tAdapterSource s;
    s.UsbAdapter = UsbAdapterSetting();
    return s;
}

bool GetAdapterList(tNetworkInterfaceList& _list)
{
    return GetAdapterList(_list, tAdapterSource::System());
}

bool GetAdapterList(tNetworkInterfaceList& _list, const tAdapterSource& _source)
{
    _list.clear();
    QList<tLinkInfo> links = _source.Links ? _source.Links() : SystemLinks();
    if (links.isEmpty())
        return false;
    std::stable_sort(links.begin(), links.end(),
                     [](const tLinkInfo& a, const tLinkInfo& b) { return a.Index < b.Index; });

    const QString root = QDir::cleanPath(_source.Root.isEmpty() ? QString() : _source.Root);
    const QHash<QString, QString> gateways = DefaultGateways(root + QStringLiteral("/proc/net/route"));
    for (const tLinkInfo& link : links) {
        // Loopback is never a way to a device, unless it was declared to stand for the USB one.
        if (link.Loopback && link.Name != _source.UsbAdapter)
            continue;
        tNetworkInterface a;
        a.Description = Describe(link, _source, root);
        a.Adaptername = link.Name;
        a.AddrIP = link.IP.isEmpty() ? kNoAddress : link.IP;
        a.SubnetMask = link.IP.isEmpty() || link.Mask.isEmpty() ? kNoAddress : link.Mask;
        const uint32_t mask = IPToInt(a.SubnetMask);
        a.Broadcast = IntToIP((IPToInt(a.AddrIP) & mask) | ~mask);
        a.Gateway = gateways.value(link.Name);
        a.DHCPServer = DhcpServer(link, root);
        _list.append(a);
    }
    return true;
}

bool IsDeviceUsbAdapter(const tNetworkInterface& _adapter)
{
    return _adapter.Description.contains(QLatin1String("USB Ethernet/RNDIS")) ||
           _adapter.Description.contains(QLatin1String("USB KORVEX"));
}

QString ResolveUsbAdapter(const QStringList& _args)
{
    for (int i = 0; i < _args.size(); ++i) {
        const QString& a = _args.at(i);
        if (a == QLatin1String("--usb-adapter") && i + 1 < _args.size())
            return _args.at(i + 1);
        if (a.startsWith(QLatin1String("--usb-adapter=")))
            return a.mid(14);
    }
    return qEnvironmentVariable("KXMANAGER_USB_ADAPTER");
}

void SetUsbAdapterSetting(const QString& _name)
{
    DeclaredUsbAdapter() = _name;
}

QString UsbAdapterSetting()
{
    return DeclaredUsbAdapter();
}
