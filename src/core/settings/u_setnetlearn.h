#pragma once
// Network learning ("netlearn" block).
// Not yet modelled: the record only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tSetNetlearn
{
    tStatusSettings Status;

    void SetDefault() {}
};
