/*
 * Traces one packet through the device's settings, giving the translation rule (if any) and the
 * filter rule or mode that decides it. TracePacket first reads the packet's text into a point,
 * then tries port forwarding, then for WAN to LAN 1:1 NAT and network NAT, and stops at the first
 * match. It then filters the translated point with the direction's list through FirstMatchingRule.
 * NatMatches turns a translation rule's match fields into a filter rule, so both kinds of rule
 * share ReadRuleShape's boxes.
 */
#include "analysis/u_packettrace.h"

#include "net/u_iptools.h"
#include "settings/u_settings.h"

namespace {

// A translation rule's match as a filter rule: the same fields mean the same packets.
bool NatMatches(const QString& _srcIP, const QString& _srcPort, const QString& _dstIP,
                const QString& _dstPort, const QString& _protocol, const QString& _active,
                const tPacketPoint& _packet)
{
    // Only the match fields are filled in; the rest of the item keeps its defaults, since only the
    // boxes and the Active and Readable flags are used.
    tPFItem r;
    r.SrcIP.value = _srcIP;
    r.SrcPort.value = _srcPort;
    r.DstIP.value = _dstIP;
    r.DstPort.value = _dstPort;
    r.Protocol.value = _protocol;
    r.Active.value = _active;
    const tRuleShape s = ReadRuleShape(r);
    if (!s.Active || !s.Readable)
        return false;
    for (const tRuleBox& b : s.Boxes)
        if (_packet.In(b))
            return true;
    return false;
}

// An empty field counts as ANY, so a caller can pass QString() to keep a field unchanged.
bool IsAnyText(const QString& _text)
{
    return _text.isEmpty() || _text.compare(QLatin1String("ANY"), Qt::CaseInsensitive) == 0;
}

// The new destination of a translated packet: an address and a port unless ANY (kept).
void Translate(tPacketText& _packet, const QString& _ip, const QString& _port)
{
    if (!IsAnyText(_ip))
        _packet.DstIP = _ip;
    if (!IsAnyText(_port))
        _packet.DstPort = _port;
}

} // namespace

int FirstMatchingRule(const tPFRules& _rules, const tPacketPoint& _packet)
{
    // Rules are scanned in list order, so the lowest position wins when several rules match.
    const int n = _rules.RuleCount();
    for (int r = 0; r < n; ++r) {
        const tRuleShape s = ReadRuleShape(_rules.List.at(r));
        if (!s.Active || !s.Readable)
            continue;
        for (const tRuleBox& b : s.Boxes)
            if (_packet.In(b))
                return r;
    }
    return -1;
}

tTrace TracePacket(const tSetSystem& _system, tTraceDirection _direction, const tPacketText& _packet)
{
    tTrace t;
    tPacketPoint p;
    // Every later step compares against p, so an unreadable field stops the trace before any
    // translation.
    t.BadField = ReadPacket(_packet, p);
    if (t.BadField != tPacketField::None) {
        t.Result = tTraceResult::BadPacket;
        return t;
    }
    t.Filtered = _packet;
    // Mode 0 is handled as bridge mode, where one bridge address serves both directions. Otherwise
    // the side comes from the direction, and the LAN side uses its first interface.
    const bool bridge = tSetSystemOPMode::GetFromString(_system.Mode.value) == 0;
    const tSetNetwork& net = _system.Network;
    const bool wan = _direction == tTraceDirection::WAN2LAN;
    // The device's own address on the side the packet comes from.
    const QString own = bridge ? net.Bridge.IP.value : (wan ? net.WAN.IP.value : net.LAN.IntF[0].IP.value);
    // Each forwarding rule matches packets addressed to the device's own address on that side, at
    // the rule's outside port. The rule's inside address and port become the new destination.
    const auto forwarded = [&](const auto& _list, const auto& _dstPort, const auto& _newIP,
                               const auto& _newPort) {
        for (int i = 0; i < _list.RuleCount(); ++i) {
            const auto& r = _list.List.at(i);
            if (NatMatches(r.SrcIP.value, r.SrcPort.value, own, _dstPort(r), r.Protocol.value, r.Active.value,
                           p)) {
                t.Nat = tTranslation::PortForward;
                t.NatRule = i;
                Translate(t.Filtered, _newIP(r), _newPort(r));
                return true;
            }
        }
        return false;
    };
    // Without an address of its own on that side the device forwards nothing.
    bool done = false;
    if (IsIPv4Text(own) && wan) {
        done = forwarded(
            _system.NAT.DNAT.WAN2LAN, [](const tDNATItemWAN2LAN& _r) { return _r.WANPort.value; },
            [](const tDNATItemWAN2LAN& _r) { return _r.LANIP.value; },
            [](const tDNATItemWAN2LAN& _r) { return _r.LANPort.value; });
    } else if (IsIPv4Text(own)) {
        done = forwarded(
            _system.NAT.DNAT.LAN2WAN, [](const tDNATItemLAN2WAN& _r) { return _r.LANPort.value; },
            [](const tDNATItemLAN2WAN& _r) { return _r.WANIP.value; },
            [](const tDNATItemLAN2WAN& _r) { return _r.WANPort.value; });
    }
    // 1:1 NAT and network NAT map WAN addresses into the LAN.
    if (wan && !done) {
        const tSimpleNAT& simple = _system.NAT.SimpleNAT;
        // The loop condition ends the scan at the first match, so list order decides between
        // overlapping rules.
        for (int i = 0; i < simple.RuleCount() && !done; ++i) {
            const tSimpleNATItem& r = simple.List.at(i);
            if (tActiveValue::GetFromString(r.Active.value) && IsIPv4Text(r.WANIP.value) &&
                IPToInt(r.WANIP.value) == uint32_t(p.V[dDstIP])) {
                t.Nat = tTranslation::OneToOne;
                t.NatRule = i;
                Translate(t.Filtered, r.LANIP.value, QString());
                done = true;
            }
        }
        const tNetNAT& netnat = _system.NAT.NetworkNAT;
        const uint32_t mask = IPToInt(net.LAN.IntF[0].MASK.value);
        for (int i = 0; i < netnat.RuleCount() && !done; ++i) {
            const tNetNATItem& r = netnat.List.at(i);
            const uint32_t dst = uint32_t(p.V[dDstIP]);
            if (tActiveValue::GetFromString(r.Active.value) && IsIPv4Text(r.VIPRange.value) &&
                (IPToInt(r.VIPRange.value) & mask) == (dst & mask)) {
                t.Nat = tTranslation::NetworkNAT;
                t.NatRule = i;
                const uint32_t lan = IPToInt(net.LAN.IntF[0].IP.value) & mask;
                Translate(t.Filtered, IntToIP(lan | (dst & ~mask)), QString());
                done = true;
            }
        }
    }
    // A translation to a text that is no address (a rule the grid would refuse) leaves the packet.
    tPacketPoint filtered;
    // The filter is checked against the untranslated packet if the translated text cannot be read.
    if (ReadPacket(t.Filtered, filtered) != tPacketField::None) {
        filtered = p;
        t.Filtered = _packet;
    }
    const tPFRules& rules = wan ? static_cast<const tPFRules&>(_system.Packetfilter.WAN2LAN)
                                : static_cast<const tPFRules&>(_system.Packetfilter.LAN2WAN);
    const tModeDecision mode = ModeDecision(rules);
    t.FilterOff = mode.FilterOff;
    t.Action = mode.Action;
    // With the filter off, no rule is checked and Rule stays -1.
    if (mode.FilterOff)
        return t;
    t.Rule = FirstMatchingRule(rules, filtered);
    // The rule's Filter text gives the action. When no rule matches, the mode's action set above
    // stays in place.
    if (t.Rule >= 0)
        t.Action = RuleAction(rules.List.at(t.Rule).Filter.value);
    return t;
}
