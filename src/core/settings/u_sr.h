#pragma once
// Static routes ("ip-route" block).
// Not yet modelled: the record only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tSR
{
    tStatusSettings Status;

    void SetDefault() {}
};
