#pragma once
// Address translation: source NAT switches, 1:1 NAT, network NAT and port forwarding both ways.
// Each part is an area of its own; tNAT and tDNAT only group them.
// Not yet modelled: each part only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tSNAT
{
    tStatusSettings Status;
    void SetDefault() {}
};

struct tSimpleNAT
{
    tStatusSettings Status;
    void SetDefault() {}
};

struct tNetNAT
{
    tStatusSettings Status;
    void SetDefault() {}
};

struct tDNATWAN2LAN
{
    tStatusSettings Status;
    void SetDefault() {}
};

struct tDNATLAN2WAN
{
    tStatusSettings Status;
    void SetDefault() {}
};

struct tDNAT
{
    tDNATWAN2LAN WAN2LAN;
    tDNATLAN2WAN LAN2WAN;
};

struct tNAT
{
    tSNAT SNAT;
    tSimpleNAT SimpleNAT;
    tNetNAT NetworkNAT;
    tDNAT DNAT;
};
