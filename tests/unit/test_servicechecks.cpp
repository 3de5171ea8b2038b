// What the service pages may store: a switched-on service names a server, numbers stay in their
// ranges, and the first field that fails is named with why.
#include "settings/u_servicechecks.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

// Protocol is always UDP and level defaults to "0", so each case changes only the switch, server,
// port or level.
tSetSyslogVals Syslog(const char* _enable, const char* _server, const char* _port, const char* _level = "0")
{
    tSetSyslogVals v;
    v.enable.value = S(_enable);
    v.server.value = S(_server);
    v.port.value = S(_port);
    v.protocol.value = S("UDP");
    v.level.value = S(_level);
    return v;
}

} // namespace

TEST(ServiceChecks, SyslogNeedsAServerWhileOnAndAPort)
{
    using F = tServiceField;
    using W = tServiceFault;
    const struct
    {
        tSetSyslogVals Values;
        F Field;
        W Fault;
    } cases[] = {
        {Syslog("off", "0.0.0.0", "514"), F::None, W::None}, // the defaults
        {Syslog("on", "192.168.0.20", "514"), F::None, W::None},
        {Syslog("on", "192.168.0.20", "65535", "7"), F::None, W::None},
        {Syslog("on", "0.0.0.0", "514"), F::Server, W::NoServer},
        {Syslog("off", "10.0.0.999", "514"), F::Server, W::NotAddress},
        {Syslog("on", "10.0..1", "514"), F::Server, W::NotAddress},
        {Syslog("off", "0.0.0.0", "0"), F::Port, W::OutOfRange},
        {Syslog("on", "10.0.0.1", "65536"), F::Port, W::OutOfRange},
        {Syslog("on", "10.0.0.1", ""), F::Port, W::OutOfRange},
        {Syslog("on", "10.0.0.1", "514", "8"), F::Level, W::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QString(c.Values.enable.value + S(" ") + c.Values.server.value + S(":") + c.Values.port.value)
                .toStdString());
        const tServiceCheck r = CheckSyslog(c.Values);
        EXPECT_EQ(r.Field, c.Field);
        EXPECT_EQ(r.Fault, c.Fault);
        // Port faults also carry the allowed range, 1 to 65535.
        if (c.Fault == W::OutOfRange && c.Field == F::Port) {
            EXPECT_EQ(r.Min, 1);
            EXPECT_EQ(r.Max, 65535);
        }
    }
}

TEST(ServiceChecks, NTPNeedsAServerWhileActiveAndNetLearnStaysInRange)
{
    tSetNTPVals n;
    n.enable.value = S("active");
    n.server.value = S("pool.ntp.org");
    // No fault converts to false.
    EXPECT_FALSE(CheckNTP(n));
    // A server of only a space counts as none.
    n.server.value = S(" ");
    EXPECT_EQ(CheckNTP(n).Fault, tServiceFault::NoServer);
    n.enable.value = S("inactive");
    n.server.value.clear();
    EXPECT_FALSE(CheckNTP(n)); // switched off, no server is needed
    // A space inside the name, or bytes beyond ASCII, make it no host name even while off.
    n.server.value = S("pool ntp.org");
    EXPECT_EQ(CheckNTP(n).Fault, tServiceFault::NotHostName);
    n.server.value = S("ntp\xc4\x8a.org");
    EXPECT_EQ(CheckNTP(n).Fault, tServiceFault::NotHostName);

    tSetNetLearnVals l;
    l.enable.value = S("on");
    l.level.value = S("9");
    l.listlimit.value = S("100000");
    EXPECT_FALSE(CheckNetLearn(l));
    // Above the limit the fault names Listlimit and reports the maximum; 100000 passes and 0 is
    // out of range. Level 9 passes, 10 does not.
    l.listlimit.value = S("9999999");
    EXPECT_EQ(CheckNetLearn(l).Field, tServiceField::Listlimit);
    EXPECT_EQ(CheckNetLearn(l).Max, kMaxNetLearnListlimit);
    l.listlimit.value = S("0");
    EXPECT_EQ(CheckNetLearn(l).Fault, tServiceFault::OutOfRange);
    l.listlimit.value = S("1");
    l.level.value = S("10");
    EXPECT_EQ(CheckNetLearn(l).Field, tServiceField::Level);
}
