#pragma once
// Change detection: which areas of a configuration differ from another (the project from the
// device's copy, or the project from its state before a download), and the unsaved-edit flags.

#include "settings/u_settings.h"

// The comparison of one area: true when _set1 differs from _set2. Exact, case-sensitive text
// comparison of the fields that decide whether the device must be written; rule lists compare
// their counts and rule i with rule i.
bool AreaDiffers(const tSetDevice& _set1, const tSetDevice& _set2); // not Version
bool AreaDiffers(const tExtraSets& _set1, const tExtraSets& _set2);
bool AreaDiffers(const tSetSyslog& _set1, const tSetSyslog& _set2);
bool AreaDiffers(const tSetTime& _set1, const tSetTime& _set2);
bool AreaDiffers(const tSetNetlearn& _set1, const tSetNetlearn& _set2);
bool AreaDiffers(const tSetSystemOPMode& _set1, const tSetSystemOPMode& _set2);
// authmethod and enabled of admin, operator, viewer; authmethod of factoryreset; the key of each
// of admin, operator, viewer that logs in by key in _set1 (without its first line feed).
bool AreaDiffers(const tSetUserVals& _set1, const tSetUserVals& _set2);
// The LAN interfaces that are written (IFCount of _set1): address, mask, port names and their
// count; address and mask of WAN, bridge, USB; gateway and name server; and whether either side
// counted more than one name-server line.
bool AreaDiffers(const tSetNetwork& _set1, const tSetNetwork& _set2);
bool AreaDiffers(const tSNAT& _set1, const tSNAT& _set2);
bool AreaDiffers(const tSimpleNAT& _set1, const tSimpleNAT& _set2);
bool AreaDiffers(const tNetNAT& _set1, const tNetNAT& _set2); // not the comments
bool AreaDiffers(const tDNATWAN2LAN& _set1, const tDNATWAN2LAN& _set2);
bool AreaDiffers(const tDNATLAN2WAN& _set1, const tDNATLAN2WAN& _set2);
bool AreaDiffers(const tPFRules& _set1, const tPFRules& _set2); // not PFOptions, PFCondition
bool AreaDiffers(const tSR& _set1, const tSR& _set2);

// Sets Status.Differ of every device area of _set1 by comparing it with _set2; true when no area
// differs.
bool CompareSettings(tSetSystem& _set1, const tSetSystem& _set2);

// True when any device area of _settings.System holds unsaved edits (Status.Changed).
bool GetSettingsChanged(const tSettings& _settings);

// Changed := Differ for every device area (after a download: the areas it changed are unsaved);
// returns GetSettingsChanged.
bool SetSettingsChangedWhenDiffer(tSettings& _settings);

// Unsaved local settings (the wizard's state in local.cfg).
bool GetLocalSettingsChanged(const tSettings& _settings);
