/*
 * Builds settings items as the program's readers would hold them, setting each field's value
 * string, and names the change areas in which two tSetSystem values differ. TcpRule fills every
 * field of a packet-filter item; PortForward and OutwardForward start from one template for the
 * fields both forward kinds share and then set their direction-specific ones; FilterRule is a
 * TcpRule with a fixed port and comment.
 */
#include "kx_settings.h"

#include "settings/u_change_areas.h"

#include <QStringList>

namespace kxtest {

tPFItem TcpRule(const QString& _srcIP, const QString& _dstIP, const QString& _dstPort,
                const QString& _comment, const QString& _filter, const QString& _active)
{
    // "ANY" is the wildcard text used here for both MAC addresses and the source port.
    const QString any = QStringLiteral("ANY");
    tPFItem r;
    r.SrcMAC.value = any;
    r.SrcIP.value = _srcIP;
    r.SrcPort.value = any;
    r.DstMAC.value = any;
    r.DstIP.value = _dstIP;
    r.DstPort.value = _dstPort;
    r.Protocol.value = QStringLiteral("TCP");
    r.Filter.value = _filter;
    r.Comment.value = _comment;
    r.Active.value = _active;
    return r;
}

namespace {

// A forward in either direction from any source with what both directions share: TCP, active.
template <typename Item> Item TcpForward(const QString& _comment)
{
    // Item only needs SrcIP, SrcPort, Protocol, Comment and Active fields with a value member; any
    // field not set here keeps Item's default.
    Item r;
    r.SrcIP.value = QStringLiteral("ANY");
    r.SrcPort.value = QStringLiteral("ANY");
    r.Protocol.value = QStringLiteral("TCP");
    r.Comment.value = _comment;
    r.Active.value = QStringLiteral("active");
    return r;
}

} // namespace

tDNATItemWAN2LAN PortForward(const QString& _wanPort, const QString& _lanIP, const QString& _lanPort,
                             const QString& _comment)
{
    auto r = TcpForward<tDNATItemWAN2LAN>(_comment);
    r.WANPort.value = _wanPort;
    r.LANIP.value = _lanIP;
    r.LANPort.value = _lanPort;
    return r;
}

tDNATItemLAN2WAN OutwardForward(const QString& _lanPort, const QString& _wanIP, const QString& _wanPort,
                                const QString& _comment)
{
    auto r = TcpForward<tDNATItemLAN2WAN>(_comment);
    r.LANPort.value = _lanPort;
    r.WANIP.value = _wanIP;
    r.WANPort.value = _wanPort;
    return r;
}

tPFItem FilterRule(const QString& _dst)
{
    // _filter and _active take their defaults, ACCEPT and active, so the rule is an accepted,
    // active one.
    return TcpRule(QStringLiteral("ANY"), _dst, QStringLiteral("443"), QStringLiteral("https"));
}

std::string Differing(const tSetSystem& _a, const tSetSystem& _b)
{
    QStringList names;
    for (const tChangeArea& area : ChangeAreas()) {
        // Each area's Differs decides which fields it compares; the names come out space-separated
        // in ChangeAreas order, and an empty string means no area differs.
        if (area.Differs(_a, _b))
            names << area.Name;
    }
    return names.join(QLatin1Char(' ')).toStdString();
}

} // namespace kxtest
