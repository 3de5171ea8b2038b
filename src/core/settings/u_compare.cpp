/*
 * Decides, area by area, whether two configurations differ, and keeps the per-area flags. Each
 * AreaDiffers compares only chosen fields, as exact text through Same; the rule lists leave it to
 * their own DiffersFrom. CompareSettings runs each table entry's Differs and stores the result in
 * the first configuration's Differ flags. SetSettingsChangedWhenDiffer copies those flags into
 * Changed, which GetSettingsChanged reads.
 */
#include "settings/u_compare.h"

#include "settings/u_change_areas.h"

namespace {

// Plain QString equality: case and spaces count, so "Yes" differs from "yes" and "eth0 " differs
// from "eth0".
bool Same(const QString& _a, const QString& _b)
{
    return _a == _b;
}

// By the time the key check is reached the authmethods are already equal, so both sides log in by
// key; with "password" on both sides the keys are ignored however much they differ.
bool UserDiffers(const tSetUser& _a, const tSetUser& _b, bool _withEnabled, bool _withKey)
{
    if (!Same(_a.authmethod.value, _b.authmethod.value))
        return true;
    if (_withEnabled && !Same(_a.enabled.value, _b.enabled.value))
        return true;
    // Only a key that is used for the login counts; key files end in a line feed, the device's
    // copy does not.
    return _withKey && _a.authmethod.value == QLatin1String("key") &&
           !Same(tSetUserKey::WithoutFirstLineFeed(_a.key.value),
                 tSetUserKey::WithoutFirstLineFeed(_b.key.value));
}

bool AddressDiffers(const tSetNWIPAddress& _ip1, const tSetNWIPAddress& _mask1, const tSetNWIPAddress& _ip2,
                    const tSetNWIPAddress& _mask2)
{
    return !Same(_ip1.value, _ip2.value) || !Same(_mask1.value, _mask2.value);
}

} // namespace

bool AreaDiffers(const tSetDevice& _set1, const tSetDevice& _set2)
{
    return !Same(_set1.Name.value, _set2.Name.value) ||
           !Same(_set1.Description.value, _set2.Description.value) ||
           !Same(_set1.CFGLevelUSB.value, _set2.CFGLevelUSB.value) ||
           !Same(_set1.CFGLevelLAN.value, _set2.CFGLevelLAN.value) ||
           !Same(_set1.CFGLevelWAN.value, _set2.CFGLevelWAN.value) ||
           !Same(_set1.CFGLevelBridge.value, _set2.CFGLevelBridge.value);
}

bool AreaDiffers(const tExtraSets& _set1, const tExtraSets& _set2)
{
    return !Same(_set1.Configured.value, _set2.Configured.value) ||
           !Same(_set1.Serviceaccess.value, _set2.Serviceaccess.value);
}

bool AreaDiffers(const tSetSyslog& _set1, const tSetSyslog& _set2)
{
    const tSetSyslogVals& a = _set1.values;
    const tSetSyslogVals& b = _set2.values;
    return !Same(a.enable.value, b.enable.value) || !Same(a.level.value, b.level.value) ||
           !Same(a.server.value, b.server.value) || !Same(a.port.value, b.port.value) ||
           !Same(a.protocol.value, b.protocol.value);
}

bool AreaDiffers(const tSetTime& _set1, const tSetTime& _set2)
{
    const tSetNTPVals& a = _set1.NTP;
    const tSetNTPVals& b = _set2.NTP;
    return !Same(a.enable.value, b.enable.value) || !Same(a.server.value, b.server.value) ||
           !Same(a.interval.value, b.interval.value) || !Same(a.retry.value, b.retry.value) ||
           !Same(_set1.Timeset.Zone.value, _set2.Timeset.Zone.value) ||
           !Same(_set1.Timeset.Default.value, _set2.Timeset.Default.value);
}

bool AreaDiffers(const tSetNetlearn& _set1, const tSetNetlearn& _set2)
{
    const tSetNetLearnVals& a = _set1.values;
    const tSetNetLearnVals& b = _set2.values;
    return !Same(a.enable.value, b.enable.value) || !Same(a.level.value, b.level.value) ||
           !Same(a.listlimit.value, b.listlimit.value);
}

bool AreaDiffers(const tSetSystemOPMode& _set1, const tSetSystemOPMode& _set2)
{
    return !Same(_set1.value, _set2.value);
}

bool AreaDiffers(const tSetUserVals& _set1, const tSetUserVals& _set2)
{
    const tSetUsers& a = _set1.values;
    const tSetUsers& b = _set2.values;
    // Names are fixed to the accounts; factoryreset logs in by password only and cannot be
    // switched off, so neither its switch nor its key is compared.
    return UserDiffers(a.admin, b.admin, true, true) || UserDiffers(a.operator_, b.operator_, true, true) ||
           UserDiffers(a.viewer, b.viewer, true, true) ||
           UserDiffers(a.factoryreset, b.factoryreset, false, false);
}

bool AreaDiffers(const tSetNetwork& _set1, const tSetNetwork& _set2)
{
    // Only the LAN interfaces that are written: one the device holds but the project never writes
    // could not be brought into line by any upload and would be reported on every connect.
    const int lanCount = qBound(0, _set1.LAN.IFCount, 3);
    // lanCount is clamped to 0..3, so IntF is never indexed past three: IFCount 5 gives 3 and -1
    // gives 0. Only _set1's count is used, so extra interfaces on the other side are not compared.
    for (int n = 0; n < lanCount; ++n) {
        const tSetNWIF& a = _set1.LAN.IntF[n];
        const tSetNWIF& b = _set2.LAN.IntF[n];
        if (AddressDiffers(a.IP, a.MASK, b.IP, b.MASK) || a.HWIFCount != b.HWIFCount)
            return true;
        // All three port slots are compared whatever HWIFCount says, so a leftover name in an
        // unused slot still counts.
        for (int i = 0; i < 3; ++i) {
            if (!Same(a.HWIF[i].value, b.HWIF[i].value))
                return true;
        }
    }
    // Example: project iCount 0 and device 1 give false != false, so no difference; project 2 and
    // device 1 give true != false, a difference.
    const tSetNWGlobal& g1 = _set1.Global;
    const tSetNWGlobal& g2 = _set2.Global;
    // The name-server count matters only as "more than one": a project that was never read counts
    // 0 lines, the device's copy 1 for the same single server, and that is no difference.
    return AddressDiffers(_set1.WAN.IP, _set1.WAN.MASK, _set2.WAN.IP, _set2.WAN.MASK) ||
           AddressDiffers(_set1.Bridge.IP, _set1.Bridge.MASK, _set2.Bridge.IP, _set2.Bridge.MASK) ||
           AddressDiffers(_set1.USB.IP, _set1.USB.MASK, _set2.USB.IP, _set2.USB.MASK) ||
           !Same(g1.Gateway.value, g2.Gateway.value) || !Same(g1.DNS.value, g2.DNS.value) ||
           (g1.DNS.iCount > 1) != (g2.DNS.iCount > 1);
}

bool AreaDiffers(const tSNAT& _set1, const tSNAT& _set2)
{
    // The rule-list areas leave the comparison to the type's own DiffersFrom.
    return _set1.DiffersFrom(_set2);
}

bool AreaDiffers(const tSimpleNAT& _set1, const tSimpleNAT& _set2)
{
    return _set1.DiffersFrom(_set2);
}

bool AreaDiffers(const tNetNAT& _set1, const tNetNAT& _set2)
{
    return _set1.DiffersFrom(_set2);
}

bool AreaDiffers(const tDNATWAN2LAN& _set1, const tDNATWAN2LAN& _set2)
{
    return _set1.DiffersFrom(_set2);
}

bool AreaDiffers(const tDNATLAN2WAN& _set1, const tDNATLAN2WAN& _set2)
{
    return _set1.DiffersFrom(_set2);
}

bool AreaDiffers(const tPFRules& _set1, const tPFRules& _set2)
{
    return _set1.DiffersFrom(_set2);
}

bool AreaDiffers(const tSR& _set1, const tSR& _set2)
{
    return _set1.DiffersFrom(_set2);
}

bool CompareSettings(tSetSystem& _set1, const tSetSystem& _set2)
{
    // Every area is compared, with no early return, so each Differ flag is rewritten on every
    // call.
    bool equal = true;
    for (const tChangeArea& a : ChangeAreas()) {
        const bool differ = a.Differs(_set1, _set2);
        // Only _set1's flags change; _set2 is only read.
        a.Status(_set1).Differ = differ;
        equal = equal && !differ;
    }
    return equal;
}

bool GetSettingsChanged(const tSettings& _settings)
{
    // Stops at the first Changed area; the wizard's local flag is not looked at.
    for (const tChangeArea& a : ChangeAreas()) {
        if (a.ConstStatus(_settings.System).Changed)
            return true;
    }
    return false;
}

bool SetSettingsChangedWhenDiffer(tSettings& _settings)
{
    for (const tChangeArea& a : ChangeAreas()) {
        tStatusSettings& s = a.Status(_settings.System);
        // This overwrites rather than adds: an area that was edited earlier but now equals the
        // other side loses its Changed flag.
        s.Changed = s.Differ;
    }
    return GetSettingsChanged(_settings);
}

bool GetLocalSettingsChanged(const tSettings& _settings)
{
    // Kept apart from the device areas: only the wizard's Changed flag.
    return _settings.System.LocalSettings.Wizard.Status.Changed;
}
