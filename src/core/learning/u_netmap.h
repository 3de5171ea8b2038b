#pragma once
// What the learned-connections map decides from the model, without drawing anything: the colour
// class of a host pair, the state of the host filter buttons, the actions they set, the
// descriptions of a pointed-at line, and the entry a host dropped onto another host makes. The
// page draws from these answers; docs/learning.md.
//
// Hosts are named by side and index: a WAN host indexes WANIPs, a LAN host LANIPs.

#include "learning/u_netlist_model.h"

#include <QList>
#include <QString>

struct tMapHost
{
    bool WAN = true;
    int Index = -1;

    bool IsValid() const { return Index >= 0; }
};

// The text of an action set: "DROP", "REJECT", "ACCEPT" or "Ignore"; " ??? " when empty.
QString MapActionText(unsigned _actions);

// The colour class of a host pair in the device view.
enum class tPairColour
{
    Grey,     // no connection
    DarkBlue, // a same-side connection ("WAN <> WAN" or "LAN <> LAN")
    Green,    // every crossing connection accepted
    Red,      // none accepted
    Orange    // some accepted
};
// _sameSide false leaves out the dark-blue case (the colours after a host filter button).
tPairColour PairColour(const tNetlistModel& _model, int _pair, bool _sameSide = true);

// The host pairs that have _host at one end, in IPList order.
QList<int> PairsOfHost(const tNetlistModel& _model, tMapHost _host);
// Whether a pair has traffic between the sides.
bool PairCrosses(const tIPList& _pair);
// The MAC of a host ("" when the host has no device item).
QString HostMac(const tNetlistModel& _model, tMapHost _host);
QString HostIP(const tNetlistModel& _model, tMapHost _host);

// A host filter button of one crossing direction (cWAN2LAN or cLAN2WAN) for a selected host.
// Connections set to "Ignore" count for neither the state nor the press.
enum class tHostButton
{
    Hidden, // the host has no traffic in that direction
    Tick,   // at least one such connection is accepted
    Stop    // there is such traffic, none accepted
};
tHostButton HostButtonState(const tNetlistModel& _model, tMapHost _host, unsigned _direction);
// The button pressed: a tick drops every connection of the host in that direction, anything else
// accepts them; then every entry's action is written from its connection. Returns the new state
// (Hidden when nothing was changed: no host, or no such connection).
tHostButton PressHostButton(tNetlistModel& _model, tMapHost _host, unsigned _direction);

// The position text of a pointed-at connection (connection view) or host pair (device view).
// _frames is the translated "[Frames: %1, Bytes: %2]".
QString ConnectionDescription(const tConnList& _c, const QString& _frames);
QString PairDescription(const tIPList& _p);
// The arrow of a direction set: " <> " both crossing directions, " > " WAN to LAN, " < " otherwise.
QString DirectionArrow(unsigned _directions);

// Drag and drop: whether a drag may start at _host (it has a crossing pair), and whether the dragged
// host may be dropped onto _target.
bool MayDragHost(const tNetlistModel& _model, tMapHost _host);
bool MayDropOn(const tNetlistModel& _model, tMapHost _dragged, tMapHost _target);
// The "@4" entry that dropping _dragged onto _target appends (not yet appended); false when the
// dragged host has no crossing pair to another host than the target.
bool DropEntry(const tNetlistModel& _model, tMapHost _dragged, tMapHost _target, tNetlist& _out);
