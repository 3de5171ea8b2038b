#pragma once
// NTP peer, time zone and default time ("ntp peer" line, "clock" block).
// Not yet modelled: the record only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tSetTime
{
    tStatusSettings Status;

    void SetDefault() {}
};
