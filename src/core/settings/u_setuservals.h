#pragma once
// The four device users (one "auth" block each).
// Not yet modelled: the record only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tSetUserVals
{
    tStatusSettings Status;

    void SetDefault() {}
};
