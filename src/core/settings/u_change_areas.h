#pragma once
// The sixteen device areas: one table entry per area with its defaults, its reader, its comparison,
// its writers (full, changes, upload), its changed flags, a copy of its record and who may write
// it. Reading and writing a whole configuration (u_settings_io), the comparison (u_compare), the
// changes-only list and the per-area lines (u_changes), the online write and the session's copies
// are loops over this table, so an area is added in one place.

#include "settings/u_settings.h"

#include <functional>
#include <vector>

// Who may write an area to the device.
enum class tAreaAccess
{
    AdminOnly,      // device, extra settings, syslog, netlearn, time, mode, users, network
    AdminOrOperator // NAT, packet filter, static routes
};

struct tChangeArea
{
    QString Name; // the field path in tSetSystem, e.g. "NAT.SNAT"
    tAreaAccess Access = tAreaAccess::AdminOnly;

    std::function<void(tSetSystem&)> SetDefault;
    // Offers the cursor to the area's reader(s) (the users' four, the network's five); they may move it.
    std::function<void(tSetSystem&, int&, const QStringList&)> ReadFromList;

    std::function<tStatusSettings&(tSetSystem&)> Status;
    std::function<const tStatusSettings&(const tSetSystem&)> ConstStatus;

    // The comparison of CompareSettings: true when the first differs from the second (exact,
    // case-sensitive; only the fields the comparison names).
    std::function<bool(const tSetSystem&, const tSetSystem&)> Differs;

    // The area's complete lines.
    std::function<void(const tSetSystem&, QStringList&)> WriteToList;

    // The area's changes writer against the device's copy _CompareSets: only what differs, and the
    // device's copy receives what was written. Appends nothing without _CompareSets. The users have
    // no changes writer: their whole blocks are written, and (with _CompareSets) the device's copy
    // receives them too, so it never lags behind what was sent.
    std::function<void(tSetSystem&, QStringList&, tSettings*)> WriteChangesToList;

    // The area's part of the changes-only (upload) list: the complete lines for most areas, the
    // changes writer for port forwarding LAN to WAN and the packet filter, and for the network the
    // interfaces in full with the global part's changes. Whatever is written also goes to the
    // device's copy _CompareSets (when given): afterwards it holds what the device will hold.
    std::function<void(tSetSystem&, QStringList&, tSettings*)> WriteUpload;

    // Copies the area's whole record (status included) from one tSetSystem to another: the
    // snapshot of the device's copy before a write, and its restoring after a failed one.
    std::function<void(const tSetSystem& _from, tSetSystem& _to)> CopyArea;
};

// The sixteen areas in the order of the configuration text: the order in which lines are offered
// to the readers, a full configuration is written and the changes-only list is built.
const std::vector<tChangeArea>& ChangeAreas();

// The entry of the area named _name (e.g. "Packetfilter.WAN2LAN"); null when there is none.
const tChangeArea* FindChangeArea(const QString& _name);

// The parts of an area that a view writes one by one: "Network.LAN", "Network.WAN",
// "Network.Bridge", "Network.USB" and "Network.Global" (the interfaces view writes each interface on
// its own, so a rejected line of one does not hold back the others), and "Users.admin",
// "Users.operator", "Users.viewer", "Users.factoryreset" (the access view sends the one account it
// changed, its whole "auth" block). They are not in the table:
// upload, comparison and the difference handling go by whole areas. Each part writes and copies only
// its own record; its status is the whole area's.
const std::vector<tChangeArea>& ChangeAreaParts();
// An area of the table or one of its parts; null when there is none.
const tChangeArea* FindWriteArea(const QString& _name);

// Whether the device user _user may write the area: "admin" every area, "operator" the NAT,
// packet-filter and static-route areas, anyone else none. Names compared exactly.
bool UserMayWriteArea(const QString& _user, const tChangeArea& _area);
