#pragma once
// Settings content for tests: packet-filter rules in the form the program's readers hold them
// ("ANY", "TCP"), and the names of the areas in which two configurations differ.

#include "settings/u_settings.h"

#include <QString>
#include <string>

namespace kxtest {

// An active TCP rule from _srcIP (any MAC, any port) to _dstIP:_dstPort (any MAC).
tPFItem TcpRule(const QString& _srcIP, const QString& _dstIP, const QString& _dstPort,
                const QString& _comment, const QString& _filter = QStringLiteral("ACCEPT"),
                const QString& _active = QStringLiteral("active"));

// An active TCP port forward from the WAN port _wanPort (any source) to _lanIP:_lanPort.
tDNATItemWAN2LAN PortForward(const QString& _wanPort, const QString& _lanIP, const QString& _lanPort,
                             const QString& _comment);

// An active TCP forward from the LAN port _lanPort (any source) to _wanIP:_wanPort.
tDNATItemLAN2WAN OutwardForward(const QString& _lanPort, const QString& _wanIP, const QString& _wanPort,
                                const QString& _comment);

// The https rule the online tests add: from anywhere to _dst:443, accepted.
tPFItem FilterRule(const QString& _dst);

// The change areas in which _a and _b differ, by name, for a failing test's output.
std::string Differing(const tSetSystem& _a, const tSetSystem& _b);

} // namespace kxtest
