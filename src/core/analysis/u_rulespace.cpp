/*
 * Turns the text fields of filter rules and of one test packet into numbers on the seven axes of
 * the packet space. ReadRuleShape reads each field of a rule into an interval and splits the
 * result into an ICMP box and a UDP/TCP box. ModeDecision maps a direction's mode to the fate of
 * unmatched packets. ReadPacket reads a packet into a single point, which tPacketPoint::In tests
 * against a box. The port wildcard covers 1 to 65535 only, because port 0 on both axes is kept for
 * the ICMP box, so the two boxes of a rule never overlap.
 */
#include "analysis/u_rulespace.h"

#include "settings/u_rulecolumns.h"

namespace {

// All 48 bits of a MAC set: the top of both MAC axes and the upper bound of the MAC wildcard.
constexpr uint64_t kMACMax = (uint64_t(1) << 48) - 1;

// Empty text counts as the wildcard, as does "ANY" in any letter case, so a blank rule field
// matches the whole axis.
bool IsAny(const QString& _text)
{
    return _text.isEmpty() || _text.compare(QLatin1String("ANY"), Qt::CaseInsensitive) == 0;
}

// A single MAC becomes a one-value interval (_lo equals _hi), and the wildcard becomes 0 to
// kMACMax; returns false when MACValue refuses the text.
bool ReadMAC(const QString& _text, uint64_t& _lo, uint64_t& _hi)
{
    if (IsAny(_text)) {
        _lo = 0;
        _hi = kMACMax;
        return true;
    }
    uint64_t v = 0;
    if (!MACValue(_text, v))
        return false;
    _lo = _hi = v;
    return true;
}

bool ReadIP(const QString& _text, uint64_t& _lo, uint64_t& _hi)
{
    if (IsAny(_text)) {
        _lo = 0;
        _hi = 0xFFFFFFFFu;
        return true;
    }
    uint32_t first = 0;
    uint32_t last = 0;
    if (!IPv4RangeBounds(_text, first, last))
        return false;
    _lo = first;
    _hi = last;
    return true;
}

// A port field; _any says it was the wildcard.
bool ReadPort(const QString& _text, uint64_t& _lo, uint64_t& _hi, bool& _any)
{
    // The wildcard starts at 1, not 0, because port 0 belongs to the ICMP box.
    _any = IsAny(_text);
    if (_any) {
        _lo = 1;
        _hi = 65535;
        return true;
    }
    long first = 0;
    long last = 0;
    if (!PortRangeBounds(_text, first, last))
        return false;
    _lo = uint64_t(first);
    _hi = uint64_t(last);
    return true;
}

// -1 for text that is no protocol.
int ProtocolValue(const QString& _text)
{
    // The index of each name equals its tRuleProtocol value (ICMP 0, UDP 1, TCP 2), which is why
    // the loop index is returned as it is.
    static const char* const names[] = {"ICMP", "UDP", "TCP"};
    for (int p = 0; p < 3; ++p)
        if (_text.compare(QLatin1String(names[p]), Qt::CaseInsensitive) == 0)
            return p;
    return -1;
}

} // namespace

// The protocol axis has no case of its own and falls to the default, whose top is pTCP.
uint64_t RuleDimMax(int _dim)
{
    switch (_dim) {
    case dSrcMAC:
    case dDstMAC:
        return kMACMax;
    case dSrcIP:
    case dDstIP:
        return 0xFFFFFFFFu;
    case dSrcPort:
    case dDstPort:
        return 65535;
    default:
        return pTCP;
    }
}

// For each axis, takes the larger low and the smaller high. For disjoint boxes some axis ends with
// Lo above Hi, so Intersects must be checked first.
tRuleBox tRuleBox::Clip(const tRuleBox& _b) const
{
    tRuleBox c;
    for (int d = 0; d < cRuleDims; ++d) {
        c.Lo[d] = std::max(Lo[d], _b.Lo[d]);
        c.Hi[d] = std::min(Hi[d], _b.Hi[d]);
    }
    return c;
}

// Uses a double because the product overflows 64 bits: the two MAC axes alone give 2^48 · 2^48.
// Each axis counts Hi − Lo + 1 values, so an axis with a single value contributes 1.
double tRuleBox::Volume() const
{
    double v = 1;
    for (int d = 0; d < cRuleDims; ++d)
        v *= double(Hi[d] - Lo[d]) + 1;
    return v;
}

// Maps the tPFFilter index: 0 accepts, 2 rejects, and every other index, including unknown text,
// drops.
tRuleAction RuleAction(const QString& _filter)
{
    switch (tPFFilter::GetFromString(_filter)) {
    case 0:
        return tRuleAction::Accept;
    case 2:
        return tRuleAction::Reject;
    default:
        return tRuleAction::Drop;
    }
}

// Mode index 1 lets unmatched packets pass, and index 2 is the "off" case, which also sets
// FilterOff. Every other index blocks them: it rejects when the decline mode's index is 1 and
// drops otherwise.
tModeDecision ModeDecision(const tPFRules& _rules)
{
    tModeDecision m;
    switch (tPFMode::GetFromString(_rules.Mode.value)) {
    case 1:
        m.Action = tRuleAction::Accept;
        break;
    case 2:
        m.FilterOff = true;
        m.Action = tRuleAction::Accept;
        break;
    default:
        m.Action = tPFDeclineMode::GetFromString(_rules.DeclineMode.value) == 1 ? tRuleAction::Reject
                                                                                : tRuleAction::Drop;
    }
    return m;
}

// The && chain stops at the first field that fails, so later fields stay unread. An unreadable
// rule returns with Readable false and no boxes.
tRuleShape ReadRuleShape(const tPFItem& _rule)
{
    tRuleShape s;
    s.Active = tActiveValue::GetFromString(_rule.Active.value);
    s.Action = RuleAction(_rule.Filter.value);
    tRuleBox b;
    bool srcAny = false;
    bool dstAny = false;
    const QString& proto = _rule.Protocol.value;
    // -2 stands for the protocol wildcard and -1 for text that names no protocol; only -1 makes
    // the rule unreadable.
    const int p = IsAny(proto) ? -2 : ProtocolValue(proto);
    s.Readable = ReadMAC(_rule.SrcMAC.value, b.Lo[dSrcMAC], b.Hi[dSrcMAC]) &&
                 ReadIP(_rule.SrcIP.value, b.Lo[dSrcIP], b.Hi[dSrcIP]) &&
                 ReadPort(_rule.SrcPort.value, b.Lo[dSrcPort], b.Hi[dSrcPort], srcAny) &&
                 ReadMAC(_rule.DstMAC.value, b.Lo[dDstMAC], b.Hi[dDstMAC]) &&
                 ReadIP(_rule.DstIP.value, b.Lo[dDstIP], b.Hi[dDstIP]) &&
                 ReadPort(_rule.DstPort.value, b.Lo[dDstPort], b.Hi[dDstPort], dstAny) && p != -1;
    if (!s.Readable)
        return s;
    // The ICMP part: only a rule without ports matches ICMP, at port 0.
    if ((p == -2 || p == int(pICMP)) && srcAny && dstAny) {
        tRuleBox icmp = b;
        icmp.Lo[dSrcPort] = icmp.Hi[dSrcPort] = 0;
        icmp.Lo[dDstPort] = icmp.Hi[dDstPort] = 0;
        icmp.Lo[dProtocol] = icmp.Hi[dProtocol] = pICMP;
        s.Boxes.push_back(icmp);
    }
    // Protocol ANY with both ports ANY gives two boxes: the ICMP one (ports 0, protocol 0) and
    // this one (ports 1 to 65535, protocol 1 to 2). TCP gives only this box, with protocol 2 to 2.
    // ICMP with a port gives no box.
    if (p != int(pICMP)) {
        b.Lo[dProtocol] = p == -2 ? pUDP : uint64_t(p);
        b.Hi[dProtocol] = p == -2 ? pTCP : uint64_t(p);
        s.Boxes.push_back(b);
    }
    // The test reads the UDP/TCP box's fields: all MAC and address axes must be full and the
    // destination port the wildcard. The source port and the protocol are not checked.
    s.AlwaysOpen = s.Action == tRuleAction::Accept && b.Lo[dSrcMAC] == 0 && b.Hi[dSrcMAC] == kMACMax &&
                   b.Lo[dDstMAC] == 0 && b.Hi[dDstMAC] == kMACMax && b.Lo[dSrcIP] == 0 &&
                   b.Hi[dSrcIP] == 0xFFFFFFFFu && b.Lo[dDstIP] == 0 && b.Hi[dDstIP] == 0xFFFFFFFFu && dstAny;
    return s;
}

bool tPacketPoint::In(const tRuleBox& _b) const
{
    for (int d = 0; d < cRuleDims; ++d) {
        // A MAC the packet does not name is one no rule names: only the wildcard takes it.
        if ((d == dSrcMAC && !SrcMACKnown) || (d == dDstMAC && !DstMACKnown)) {
            if (_b.Lo[d] != 0 || _b.Hi[d] != kMACMax)
                return false;
            continue;
        }
        if (V[d] < _b.Lo[d] || V[d] > _b.Hi[d])
            return false;
    }
    return true;
}

// The point is reset first so that a failed read leaves no values from an earlier packet. The
// protocol is read first because the port reader depends on it, and the first field that fails is
// reported.
tPacketField ReadPacket(const tPacketText& _text, tPacketPoint& _point)
{
    _point = tPacketPoint();
    const int p = ProtocolValue(_text.Protocol);
    if (p < 0)
        return tPacketField::Protocol;
    _point.V[dProtocol] = uint64_t(p);
    const auto mac = [](const QString& _t, uint64_t& _v, bool& _known) {
        // Empty or wildcard MAC text is no failure: the MAC is marked unknown and its value stays
        // 0.
        _known = !_t.isEmpty() && !IsAny(_t);
        return !_known || MACValue(_t, _v);
    };
    const auto ip = [](const QString& _t, uint64_t& _v) {
        uint32_t v = 0;
        // IsIPv4Text must accept the text before it is read, and both bounds go into one variable,
        // so the result is one address.
        const bool ok = IsIPv4Text(_t) && IPv4RangeBounds(_t, v, v);
        _v = v;
        return ok;
    };
    const auto port = [p](const QString& _t, uint64_t& _v) {
        // An ICMP packet takes port 0 whatever the text says, which places it in a rule's ICMP
        // box.
        if (p == int(pICMP)) {
            _v = 0;
            return true;
        }
        long v = 0;
        const bool ok = IsPortText(_t) && PortRangeBounds(_t, v, v);
        _v = uint64_t(v);
        return ok;
    };
    if (!mac(_text.SrcMAC, _point.V[dSrcMAC], _point.SrcMACKnown))
        return tPacketField::SrcMAC;
    if (!ip(_text.SrcIP, _point.V[dSrcIP]))
        return tPacketField::SrcIP;
    if (!port(_text.SrcPort, _point.V[dSrcPort]))
        return tPacketField::SrcPort;
    if (!mac(_text.DstMAC, _point.V[dDstMAC], _point.DstMACKnown))
        return tPacketField::DstMAC;
    if (!ip(_text.DstIP, _point.V[dDstIP]))
        return tPacketField::DstIP;
    if (!port(_text.DstPort, _point.V[dDstPort]))
        return tPacketField::DstPort;
    return tPacketField::None;
}
