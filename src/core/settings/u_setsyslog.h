#pragma once
// Remote syslog ("syslog" block).
// Not yet modelled: the record only carries its status until its values and text are added.

#include "settings/u_settings_core.h"

struct tSetSyslog
{
    tStatusSettings Status;

    void SetDefault() {}
};
