#pragma once
// The packet filter, one rule list per direction; each direction is an area of its own.
// Not yet modelled: each direction only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tPFWAN2LAN
{
    tStatusSettings Status;
    void SetDefault() {}
};

struct tPFLAN2WAN
{
    tStatusSettings Status;
    void SetDefault() {}
};

struct tPF
{
    tPFWAN2LAN WAN2LAN;
    tPFLAN2WAN LAN2WAN;
};
