#pragma once
// Every 1:1 NAT mapping needs an accept rule in the WAN-to-LAN packet filter, or the mapped device
// stays unreachable. These companion rules are kept in step with the mappings: they are added,
// follow the mapping's Active and Condition, and go when their mapping goes. A companion is known
// by its tag in the comment, "SimpleNAT:" + WAN address + "-" + LAN address; a comment that only
// mentions "SimpleNAT:" is the user's own rule and is left alone.

#include "settings/u_nat.h"
#include "settings/u_pf.h"

// The companion tag of mapping _s.
QString SimpleNATTag(const tSimpleNATItem& _s);
// True when _comment is a companion tag (of any mapping): exactly "SimpleNAT:<IPv4>-<IPv4>".
bool IsSimpleNATTag(const QString& _comment);
// Brings the companions in _filter in step with the mappings of _nat; the user's rules keep their
// order and new companions are appended. True when _filter changed.
bool SyncSimpleNATCompanions(const tSimpleNAT& _nat, tPFRules& _filter);
