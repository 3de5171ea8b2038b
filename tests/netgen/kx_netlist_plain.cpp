/*
 * Rebuilds the learned network list from a project folder's text files with plain linear scans.
 * The MAC list sorts known MACs into WAN (port 1) and LAN (higher ports). The connection list
 * keeps entries that cross between the sides, once per request/reply pair, and the "in"/"out"
 * lists either add traffic to a matching entry or add new crossing or same-side entries.
 * CreateListsFromNetlist then collects each side's hosts and groups the entries into connections
 * and WAN/LAN IP pairs. When nothing was learned, DeviceOnlyFallback makes one DROP entry per host
 * found in the in-lists. The MAC list must be loaded first, because the side checks read WANMACs
 * and LANMACs.
 */
#include "kx_netlist_plain.h"

#include "io/u_textfile.h"
#include "net/u_iptools.h"

#include <QFileInfo>

namespace kxtest {

namespace {

// A missing or unreadable file gives an empty list, so each loader loops zero times instead of
// failing.
QStringList Lines(const QString& _file)
{
    QStringList l;
    if (!QFileInfo::exists(_file) || !ReadTextFile(_file, l))
        return {};
    return l;
}

// True when the source port of protocol _p is merged away: for UDP or TCP only with their filter
// flag set, for ICMP always.
bool Folds(const tNetlistFilter& _f, const QString& _p)
{
    return (_p == QLatin1String("UDP") && _f.IgnoreSrcPortUDP) ||
           (_p == QLatin1String("TCP") && _f.IgnoreSrcPortTCP) || _p == QLatin1String("ICMP");
}

// Case-insensitive match of the action text; any other text, including an empty one, gives 0.
unsigned Action(const QString& _a)
{
    if (_a.compare(QLatin1String("Ignore"), Qt::CaseInsensitive) == 0)
        return cIgnored;
    if (_a.compare(QLatin1String("DROP"), Qt::CaseInsensitive) == 0)
        return cDROP;
    if (_a.compare(QLatin1String("REJECT"), Qt::CaseInsensitive) == 0)
        return cReject;
    if (_a.compare(QLatin1String("ACCEPT"), Qt::CaseInsensitive) == 0)
        return cAccept;
    return 0;
}

} // namespace

// Compares without regard to letter case, so MACs that differ only in case still match.
bool PlainNetlistModel::InList(const QStringList& _l, const QString& _mac) const
{
    for (const QString& m : _l)
        if (m.compare(_mac, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool PlainNetlistModel::CrossesProperly(const tNetlist& _e) const
{
    if (_e.SrcIP == QLatin1String("ANY") || _e.DestIP == QLatin1String("ANY") ||
        _e.DestIP == QLatin1String("255.255.255.255"))
        return false;
    if (_e.SrcMac == QLatin1String("FF-FF-FF-FF-FF-FF") || _e.DestMAC == QLatin1String("FF-FF-FF-FF-FF-FF"))
        return false;
    const bool a = _e.Direction == QLatin1String("WAN > LAN") && InList(WANMACs, _e.SrcMac) &&
                   InList(LANMACs, _e.DestMAC);
    const bool b = _e.Direction == QLatin1String("LAN > WAN") && InList(WANMACs, _e.DestMAC) &&
                   InList(LANMACs, _e.SrcMac);
    return (a || b) && !IsSpecialIP(_e.DestIP);
}

// Each call replaces both MAC lists rather than adding to them.
void PlainNetlistModel::LoadNetlistMACsFromFile(const QString& _file)
{
    WANMACs.clear();
    LANMACs.clear();
    for (const QString& line : Lines(_file)) {
        // Lines hold three '|' fields (port, MAC, flag). A line with any other field count, or
        // with "no" as the third field, is skipped.
        const QStringList f = line.trimmed().split(QLatin1Char('|'));
        if (f.size() != 3 || f.at(2).trimmed() == QLatin1String("no"))
            continue;
        const int port = f.at(0).trimmed().toInt();
        // Colons become dashes and letters become upper case, so "aa:bb:…" and "AA-BB-…" give the
        // same entry.
        const QString mac = f.at(1).trimmed().replace(QLatin1Char(':'), QLatin1Char('-')).toUpper();
        // A port of 0, or a port field that is not a number (toInt gives 0), puts the MAC on
        // neither side.
        if (port == 1)
            WANMACs << mac;
        else if (port > 1)
            LANMACs << mac;
    }
}

// Appends to NetList instead of replacing it. Returns true when at least one line survived
// parsing, the crossing check and the reply check, even if folding later merges all of them away.
bool PlainNetlistModel::LoadNetlistFromFile(const QString& _file)
{
    QList<tNetlist> taken;
    for (const QString& line : Lines(_file)) {
        tNetlist e;
        if (!ParseNetlistLine(line, QLatin1Char('|'), false, QStringLiteral("@1"), e) || !CrossesProperly(e))
            continue;
        bool reverse = false;
        for (const tNetlist& t : taken)
            if (t.SrcIP == e.DestIP && t.DestIP == e.SrcIP && t.SrcPort == e.DestPort &&
                t.DestPort == e.SrcPort && t.Direction != e.Direction) {
                reverse = true;
                break;
            }
        if (reverse)
            continue;
        // The number is 1-based within the kept lines. The folding branch renumbers entries again
        // as it adds them.
        e.Nr = taken.size() + 1;
        taken << e;
    }
    if (NetlistFilter.IgnoreSrcPortTCP || NetlistFilter.IgnoreSrcPortUDP) {
        // Loops over copies, so setting SrcPort does not change taken.
        for (tNetlist e : taken) {
            const bool folds = Folds(NetlistFilter, e.Protocol);
            bool held = false;
            for (const tNetlist& n : NetList)
                if (n.SrcIP == e.SrcIP && n.DestIP == e.DestIP && n.DestPort == e.DestPort &&
                    n.Protocol == e.Protocol && n.Direction == e.Direction) {
                    held = true;
                    break;
                }
            if (folds && held)
                continue;
            if (folds)
                e.SrcPort = QStringLiteral("ANY");
            e.Nr = NetList.size() + 1;
            NetList << e;
        }
    } else {
        NetList += taken;
    }
    return !taken.isEmpty();
}

// Returns true when any line parsed, whether or not it was added or merged. A missing file gives
// false at once.
bool PlainNetlistModel::LoadNetlistWANLANFromFile(const QString& _file)
{
    if (!QFileInfo::exists(_file))
        return false;
    bool any = false;
    for (const QString& line : Lines(_file)) {
        tNetlist e;
        if (!ParseNetlistLine(line, QLatin1Char(','), true, QStringLiteral("@2"), e))
            continue;
        any = true;
        const bool crosses = CrossesProperly(e);
        // The first NetList entry that matches on every field takes this line's traffic and
        // frames. MACs are not compared when their Ignore flag is set, and the source port is not
        // compared when the protocol folds, so lines with any source port add up into an entry
        // that holds "ANY".
        bool merged = false;
        for (tNetlist& n : NetList) {
            if ((n.SrcMac == e.SrcMac || NetlistFilter.IgnoreSrcMAC) && n.SrcIP == e.SrcIP &&
                (n.SrcPort == e.SrcPort || Folds(NetlistFilter, e.Protocol)) && n.Direction == e.Direction &&
                (n.DestMAC == e.DestMAC || NetlistFilter.IgnoreDstMAC) && n.DestIP == e.DestIP &&
                n.DestPort == e.DestPort && n.Protocol == e.Protocol) {
                n.Traffic += e.Traffic;
                n.Frames += e.Frames;
                merged = true;
                break;
            }
        }
        // A crossing line that matched nothing is appended. Any other line with concrete IPs
        // becomes same-side traffic when both MACs sit on one side. If a MAC is in neither list,
        // nothing is added. If a MAC is in both lists, the LAN check runs second and wins.
        if (crosses && !merged) {
            e.Nr = NetList.size();
            NetList << e;
        } else if (e.SrcIP != QLatin1String("ANY") && e.DestIP != QLatin1String("ANY")) {
            bool set = false;
            if (InList(WANMACs, e.SrcMac) && InList(WANMACs, e.DestMAC)) {
                e.Direction = QStringLiteral("WAN <> WAN");
                set = true;
            }
            if (InList(LANMACs, e.SrcMac) && InList(LANMACs, e.DestMAC)) {
                e.Direction = QStringLiteral("LAN <> LAN");
                set = true;
            }
            if (set) {
                e.Nr = NetList.size();
                NetList << e;
            }
        }
    }
    return any;
}

// The order matters: MACs first for the side checks, then the connection list, so the in/out lists
// can merge into it. Files that are missing simply add nothing.
bool PlainNetlistModel::LoadAllNetlistFromFile(const QString& _folder)
{
    LoadNetlistMACsFromFile(_folder + QStringLiteral("/netlist_macs.txt"));
    bool any = LoadNetlistFromFile(_folder + QStringLiteral("/netlist.txt"));
    for (const char* f :
         {"netlist_wanin.txt", "netlist_wanout.txt", "netlist_lanin.txt", "netlist_lanout.txt"})
        if (LoadNetlistWANLANFromFile(_folder + QLatin1Char('/') + QLatin1String(f)))
            any = true;
    // CreateListsFromNetlist fails only on an empty NetList. In that case the hosts come from the
    // in-lists alone.
    if (!CreateListsFromNetlist())
        DeviceOnlyFallback(_folder);
    return any;
}

// Rebuilds ConnList and IPList from NetList so that the WAN fields hold the host on the WAN side.
// For "WAN <> WAN" both IDs index WANIPs. For "LAN <> LAN" the destination fills the WAN fields,
// and both IDs index LANIPs.
void PlainNetlistModel::BuildConnections()
{
    ConnList.clear();
    IPList.clear();
    for (const tNetlist& e : NetList) {
        tConnList c;
        c.Nr = ConnList.size() + 1;
        c.Protocol = e.Protocol;
        c.Traffic = e.Traffic;
        c.Frames = e.Frames;
        c.Action = Action(e.Action);
        const QStringList* wanList = &WANIPs;
        const QStringList* lanList = &LANIPs;
        bool srcWAN = true;
        if (e.Direction == QLatin1String("WAN > LAN")) {
            c.Direction = cWAN2LAN;
        } else if (e.Direction == QLatin1String("LAN > WAN")) {
            srcWAN = false;
            c.Direction = cLAN2WAN;
        } else if (e.Direction == QLatin1String("WAN <> WAN")) {
            lanList = &WANIPs;
            c.Direction = cWAN2WAN;
        } else if (e.Direction == QLatin1String("LAN <> LAN")) {
            srcWAN = false;
            wanList = &LANIPs;
            c.Direction = cLAN2LAN;
        }
        c.WANMac = srcWAN ? e.SrcMac : e.DestMAC;
        c.WANIP = srcWAN ? e.SrcIP : e.DestIP;
        c.WANPort = srcWAN ? e.SrcPort : e.DestPort;
        c.LANMac = srcWAN ? e.DestMAC : e.SrcMac;
        c.LANIP = srcWAN ? e.DestIP : e.SrcIP;
        c.LANPort = srcWAN ? e.DestPort : e.SrcPort;
        // indexOf gives -1 for an IP the list lacks. An example is the "ANY" destination of the
        // fallback entries, which gives a LANID of -1 for a WAN host.
        c.WANID = wanList->indexOf(c.WANIP);
        c.LANID = lanList->indexOf(c.LANIP);
        ConnList << c;
    }
    // Groups connections by their (WANIP, LANIP) pair, in the order first seen. Direction codes
    // are combined with bitwise OR. ConnectionIDs hold 0-based ConnList indices, while ConnList
    // numbers are 1-based.
    for (int i = 0; i < ConnList.size(); ++i) {
        const tConnList& c = ConnList.at(i);
        bool found = false;
        for (tIPList& p : IPList)
            if (p.WANIP == c.WANIP && p.LANIP == c.LANIP) {
                p.Direction |= c.Direction;
                p.ConnectionIDs << i;
                found = true;
                break;
            }
        if (found)
            continue;
        tIPList p;
        p.Nr = IPList.size();
        p.WANID = c.WANID;
        p.WANMac = c.WANMac;
        p.WANIP = c.WANIP;
        p.LANID = c.LANID;
        p.LANMac = c.LANMac;
        p.LANIP = c.LANIP;
        p.Direction = c.Direction;
        p.ConnectionIDs << i;
        IPList << p;
    }
}

// Returns false on an empty NetList and leaves the lists untouched. Otherwise it collects each
// side's hosts in first-seen order; the lists must be filled before BuildConnections, whose WANID
// and LANID index them.
bool PlainNetlistModel::CreateListsFromNetlist()
{
    if (NetList.isEmpty())
        return false;
    WANIPs.clear();
    LANIPs.clear();
    WANDeviceList.clear();
    LANDeviceList.clear();
    // Skips "ANY" and any IP already listed, so the first MAC seen with an IP is the one its
    // device item keeps.
    const auto offer = [this](bool _wan, const QString& _mac, const QString& _ip) {
        QStringList& ips = _wan ? WANIPs : LANIPs;
        if (_ip == QLatin1String("ANY") || ips.contains(_ip))
            return;
        ips << _ip;
        (_wan ? WANDeviceList : LANDeviceList) << tDeviceItem{_mac, _ip};
    };
    for (const tNetlist& e : NetList) {
        if (e.Direction == QLatin1String("WAN > LAN")) {
            offer(true, e.SrcMac, e.SrcIP);
            offer(false, e.DestMAC, e.DestIP);
        } else if (e.Direction == QLatin1String("LAN > WAN")) {
            offer(true, e.DestMAC, e.DestIP);
            offer(false, e.SrcMac, e.SrcIP);
        } else if (e.Direction == QLatin1String("WAN <> WAN")) {
            offer(true, e.SrcMac, e.SrcIP);
            offer(true, e.DestMAC, e.DestIP);
        } else if (e.Direction == QLatin1String("LAN <> LAN")) {
            offer(false, e.SrcMac, e.SrcIP);
            offer(false, e.DestMAC, e.DestIP);
        }
    }
    BuildConnections();
    return true;
}

// Finds hosts from the in-lists alone, without a network list. WAN hosts are sources of "wan in"
// lines whose MAC is a known WAN MAC. LAN hosts are sources with a known LAN MAC.
bool PlainNetlistModel::FindDeviceHosts(const QString& _folder)
{
    WANIPs.clear();
    LANIPs.clear();
    WANDeviceList.clear();
    LANDeviceList.clear();
    LoadNetlistMACsFromFile(_folder + QStringLiteral("/netlist_macs.txt"));
    for (const QString& line : Lines(_folder + QStringLiteral("/netlist_wanin.txt"))) {
        tNetlist e;
        if (ParseNetlistLine(line, QLatin1Char(','), true, QString(), e) && e.SrcIP != QLatin1String("ANY") &&
            !WANIPs.contains(e.SrcIP) && InList(WANMACs, e.SrcMac)) {
            WANIPs << e.SrcIP;
            WANDeviceList << tDeviceItem{e.SrcMac, e.SrcIP};
        }
    }
    for (const QString& line : Lines(_folder + QStringLiteral("/netlist_lanin.txt"))) {
        tNetlist e;
        if (!ParseNetlistLine(line, QLatin1Char(','), true, QString(), e) ||
            e.SrcIP == QLatin1String("ANY") || e.SrcIP == QLatin1String("255.255.255.255"))
            continue;
        if (!LANIPs.contains(e.SrcIP) && InList(LANMACs, e.SrcMac)) {
            LANIPs << e.SrcIP;
            LANDeviceList << tDeviceItem{e.SrcMac, e.SrcIP};
        }
        // A destination is also taken as a LAN host when it has a LAN MAC and lies in the source's
        // network, using the mask from GetPrivateMask. It gets an IP but no device item.
        const QString mask = GetPrivateMask(e.SrcIP);
        if (!mask.isEmpty() && e.DestIP != QLatin1String("ANY") &&
            e.DestIP != QLatin1String("255.255.255.255") && !LANIPs.contains(e.DestIP) &&
            InList(LANMACs, e.DestMAC) && IsIPInNetwork(GetNetworkIP(e.SrcIP, mask), mask, e.DestIP))
            LANIPs << e.DestIP;
    }
    // Finding only MACs, with no hosts, still counts as success.
    return !LANIPs.isEmpty() || !WANIPs.isEmpty() || !WANMACs.isEmpty() || !LANMACs.isEmpty();
}

// Replaces NetList with one DROP entry per found device, WAN hosts first as "WAN > LAN" and LAN
// hosts as "LAN > WAN", with all other fields "ANY". If no device is found, NetList is kept as it
// was.
void PlainNetlistModel::DeviceOnlyFallback(const QString& _folder)
{
    FindDeviceHosts(_folder);
    if (WANDeviceList.isEmpty() && LANDeviceList.isEmpty())
        return;
    NetList.clear();
    for (int side = 0; side < 2; ++side)
        for (const tDeviceItem& d : side == 0 ? WANDeviceList : LANDeviceList) {
            tNetlist e;
            e.Nr = NetList.size() + 1;
            e.Action = QStringLiteral("DROP");
            e.SrcMac = d.Mac;
            e.SrcIP = d.IP;
            e.SrcPort = e.DestMAC = e.DestIP = e.DestPort = e.Protocol = QStringLiteral("ANY");
            e.Direction = side == 0 ? QStringLiteral("WAN > LAN") : QStringLiteral("LAN > WAN");
            e.Comment = QStringLiteral("@3");
            NetList << e;
        }
    BuildConnections();
}

} // namespace kxtest
