#pragma once
// A packet-filter rule as the set of packets it matches. A packet has seven fields: source MAC,
// source address, source port, destination MAC, destination address, destination port and
// protocol. Every field of a rule is an interval (a value, a network, a range or the whole field),
// so the set a rule matches is a box in the seven-dimensional packet space.
//
// Ports belong to UDP and TCP only: an ICMP packet carries port 0 in both port fields, a UDP or
// TCP packet ports 1 to 65535. A rule is therefore at most two boxes: its ICMP part (only when
// both its ports are ANY, since no ICMP packet has a port) and its UDP/TCP part. A rule of protocol
// ICMP with a port matches no packet at all.

#include "settings/u_pf.h"

#include <array>
#include <cstdint>
#include <vector>

enum tRuleDim : int
{
    dSrcMAC,
    dSrcIP,
    dSrcPort,
    dDstMAC,
    dDstIP,
    dDstPort,
    dProtocol,
    cRuleDims
};

// Protocol values on their axis.
enum tRuleProtocol : uint64_t
{
    pICMP = 0,
    pUDP = 1,
    pTCP = 2
};

// The largest value of each axis.
uint64_t RuleDimMax(int _dim);

struct tRuleBox
{
    std::array<uint64_t, cRuleDims> Lo{};
    std::array<uint64_t, cRuleDims> Hi{};

    bool Intersects(const tRuleBox& _b) const
    {
        for (int d = 0; d < cRuleDims; ++d)
            if (Lo[d] > _b.Hi[d] || _b.Lo[d] > Hi[d])
                return false;
        return true;
    }
    bool Contains(const tRuleBox& _b) const
    {
        for (int d = 0; d < cRuleDims; ++d)
            if (_b.Lo[d] < Lo[d] || _b.Hi[d] > Hi[d])
                return false;
        return true;
    }
    // The common part; only meaningful when Intersects.
    tRuleBox Clip(const tRuleBox& _b) const;
    // The number of packets, as a floating-point figure (a quick bound, never a decision alone).
    double Volume() const;
    bool operator==(const tRuleBox& _b) const { return Lo == _b.Lo && Hi == _b.Hi; }
};

enum class tRuleAction
{
    Accept,
    Drop,
    Reject
};

// The action of a rule's Filter text: "ACCEPT", "REJECT", anything else drops (as the converter).
tRuleAction RuleAction(const QString& _filter);

// What a direction's mode does with the packets no rule matches.
struct tModeDecision
{
    bool FilterOff = false; // "off": no rule is looked at, everything passes
    tRuleAction Action = tRuleAction::Drop;
};
tModeDecision ModeDecision(const tPFRules& _rules);

struct tRuleShape
{
    bool Active = false;
    bool Readable = false;       // every field holds a value the grid accepts
    std::vector<tRuleBox> Boxes; // 0 to 2 disjoint boxes; none: the rule matches no packet
    tRuleAction Action = tRuleAction::Drop;
    bool AlwaysOpen = false; // ACCEPT from any source to any destination and port
};

// The rule's packet set. An unreadable field makes the whole rule unreadable (no boxes).
tRuleShape ReadRuleShape(const tPFItem& _rule);

// ---- one packet ------------------------------------------------------------------------------

// A packet as text, as the tracer takes it. MACs may be empty: a MAC no rule names.
struct tPacketText
{
    QString SrcMAC;
    QString SrcIP;
    QString SrcPort;
    QString DstMAC;
    QString DstIP;
    QString DstPort;
    QString Protocol; // "ICMP", "UDP" or "TCP"
};

// The field of a packet that cannot be read.
enum class tPacketField
{
    None,
    SrcMAC,
    SrcIP,
    SrcPort,
    DstMAC,
    DstIP,
    DstPort,
    Protocol
};

struct tPacketPoint
{
    std::array<uint64_t, cRuleDims> V{};
    bool SrcMACKnown = false;
    bool DstMACKnown = false;

    bool In(const tRuleBox& _b) const;
};

// Reads a packet; ports are needed for UDP and TCP and ignored for ICMP.
tPacketField ReadPacket(const tPacketText& _text, tPacketPoint& _point);
