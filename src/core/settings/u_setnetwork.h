#pragma once
// LAN, WAN, bridge and USB interfaces, default gateway and name server.
// Not yet modelled: the record only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tSetNetwork
{
    tStatusSettings Status;

    void SetDefault() {}
};
