#pragma once
// The column table of every rule list (u_rulecolumns.h). The lists read, write and compare their
// rules through these tables; the rule grids show and edit through them.

#include "settings/u_nat.h"
#include "settings/u_pf.h"
#include "settings/u_rulecolumns.h"
#include "settings/u_sr.h"

const tRuleTable<tSimpleNATItem>& SimpleNATColumns();
const tRuleTable<tNetNATItem>& NetNATColumns();
const tRuleTable<tDNATItemWAN2LAN>& DNATWAN2LANColumns();
const tRuleTable<tDNATItemLAN2WAN>& DNATLAN2WANColumns();
// The filter directions differ only in the networks their address columns belong to.
const tRuleTable<tPFItem>& PFWAN2LANColumns();
const tRuleTable<tPFItem>& PFLAN2WANColumns();
const tRuleTable<tSRItem>& SRColumns();
