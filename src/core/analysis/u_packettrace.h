#pragma once
// Which rule decides a packet. The device first translates the destination of a packet that
// reaches one of its own addresses (port forwarding, then 1:1 NAT, then network NAT, each list in
// its order, the first active rule that matches), then filters the translated packet with the
// direction's list: the first active rule that matches decides, else the mode. Source NAT works
// after the filter and does not change its decision.

#include "analysis/u_rulespace.h"

struct tSetSystem;

enum class tTraceDirection
{
    WAN2LAN,
    LAN2WAN
};

enum class tTraceResult
{
    Ok,
    BadPacket // BadField names the field that cannot be read
};

enum class tTranslation
{
    None,
    PortForward,
    OneToOne,
    NetworkNAT
};

struct tTrace
{
    tTraceResult Result = tTraceResult::Ok;
    tPacketField BadField = tPacketField::None;
    tTranslation Nat = tTranslation::None;
    int NatRule = -1;     // position in its list
    tPacketText Filtered; // the packet as the filter saw it
    int Rule = -1;        // the deciding filter rule's position; -1: the mode decides
    bool FilterOff = false;
    tRuleAction Action = tRuleAction::Drop;
};

tTrace TracePacket(const tSetSystem& _system, tTraceDirection _direction, const tPacketText& _packet);

// The first active, readable rule of _rules that matches _packet; -1 for none.
int FirstMatchingRule(const tPFRules& _rules, const tPacketPoint& _packet);
