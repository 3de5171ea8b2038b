#pragma once
// One complete device configuration: the areas in their fixed order, and the pair of working
// copy and snapshot that a project keeps for its own and for the device's configuration.

#include "settings/u_extrasets.h"
#include "settings/u_localsettings.h"
#include "settings/u_nat.h"
#include "settings/u_opmode.h"
#include "settings/u_pf.h"
#include "settings/u_setdevice.h"
#include "settings/u_setnetlearn.h"
#include "settings/u_setnetwork.h"
#include "settings/u_setsyslog.h"
#include "settings/u_settime.h"
#include "settings/u_setuservals.h"
#include "settings/u_sr.h"

// The project's settings key storage; only the store needs to know it.
class tKeyStorage;

struct tSetSystem
{
    tSetDevice Device;
    tExtraSets ExtraSets;
    tSetSyslog Syslog;
    tSetTime Time;
    tSetNetlearn NetCap;
    tSetSystemOPMode Mode;
    tSetUserVals Users;
    tSetNetwork Network;
    tNAT NAT;
    tPF Packetfilter;
    tSR Staticroutes;
    tLocalSettings LocalSettings;
    tLiveSettings LiveSettings;
};

struct tSettings
{
    tKeyStorage* SettingsStore = nullptr; // not owned; absent until the project is unlocked
    tSetSystem System;                    // the working configuration
    tSetSystem Backup;                    // per-area snapshot to restore from
};
