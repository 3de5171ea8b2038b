#include "settings/u_servicechecks.h"

#include "io/u_textfile.h"
#include "settings/u_rulecolumns.h"

namespace {

// A whole number from _min to _max written in decimal digits (leading zeros allowed).
bool InRange(const QString& _text, long _min, long _max)
{
    if (_text.isEmpty() || _text.size() > 9)
        return false;
    for (QChar c : _text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const long v = _text.toLong();
    return v >= _min && v <= _max;
}

tServiceCheck Range(tServiceField _field, const QString& _text, long _min, long _max)
{
    if (InRange(_text, _min, _max))
        return {};
    return {_field, tServiceFault::OutOfRange, _min, _max};
}

} // namespace

tServiceCheck CheckSyslog(const tSetSyslogVals& _v)
{
    const QString& server = _v.server.value;
    if (!IsIPv4Text(server))
        return {tServiceField::Server, tServiceFault::NotAddress};
    // Switched off, the default 0.0.0.0 stays: there is nowhere to send to, and nothing is sent.
    if (tSetSyslogEnable::GetFromString(_v.enable.value) && server == QLatin1String("0.0.0.0"))
        return {tServiceField::Server, tServiceFault::NoServer};
    if (tServiceCheck c = Range(tServiceField::Port, _v.port.value, 1, 65535))
        return c;
    return Range(tServiceField::Level, _v.level.value, 0, 7);
}

tServiceCheck CheckNTP(const tSetNTPVals& _v)
{
    const QString& server = _v.server.value;
    if (tSetNTPEnable::GetFromString(_v.enable.value) && server.trimmed().isEmpty())
        return {tServiceField::Server, tServiceFault::NoServer};
    // A host name or an address has no blank; the configuration line reads its values by place.
    for (QChar c : server) {
        if (c.isSpace())
            return {tServiceField::Server, tServiceFault::NotHostName};
    }
    if (FirstNonConfigChar(server) >= 0)
        return {tServiceField::Server, tServiceFault::NotHostName};
    return {};
}

tServiceCheck CheckNetLearn(const tSetNetLearnVals& _v)
{
    if (tServiceCheck c = Range(tServiceField::Level, _v.level.value, 0, 9))
        return c;
    return Range(tServiceField::Listlimit, _v.listlimit.value, 1, kMaxNetLearnListlimit);
}
