#pragma once
// What the service pages may store. A view checks the values its controls would store before it
// stores them and refuses the first field that fails, naming it; reading stays tolerant, so a
// value read from a file or the device is kept as it is until the person edits the page.

#include "settings/u_setnetlearn.h"
#include "settings/u_setsyslog.h"
#include "settings/u_settime.h"

enum class tServiceField
{
    None,
    Server,
    Port,
    Level,
    Listlimit
};

enum class tServiceFault
{
    None,
    NotAddress,  // not an IPv4 address (four parts 0..255)
    NoServer,    // the service is switched on with no server (empty, or 0.0.0.0)
    NotHostName, // a server name with a blank or a character the configuration cannot hold
    OutOfRange   // not a whole number from Min to Max
};

struct tServiceCheck
{
    tServiceField Field = tServiceField::None;
    tServiceFault Fault = tServiceFault::None;
    long Min = 0;
    long Max = 0;

    explicit operator bool() const { return Fault != tServiceFault::None; }
};

// The largest list of learned connections the program lets the device keep.
constexpr long kMaxNetLearnListlimit = 100000;

// Syslog: the server an IPv4 address, not 0.0.0.0 while syslog is on; the port 1..65535; the
// severity 0..7.
tServiceCheck CheckSyslog(const tSetSyslogVals& _v);
// NTP: while it is active a server is named; a server name holds no blank.
tServiceCheck CheckNTP(const tSetNTPVals& _v);
// Network learning: the capture mode 0..9, the list limit 1..kMaxNetLearnListlimit.
tServiceCheck CheckNetLearn(const tSetNetLearnVals& _v);
