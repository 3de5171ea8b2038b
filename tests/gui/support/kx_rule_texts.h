#pragma once
// Packet-filter rules as "source>destination:port action", to compare rule lists in one line each.

#include "settings/u_pf.h"

#include <QStringList>

namespace kxtest {

inline QStringList RuleTexts(const tPFRules& _r)
{
    QStringList out;
    for (int i = 0; i < _r.RuleCount(); ++i) {
        const tPFItem& x = _r.List.at(i);
        out << x.SrcIP.value + QLatin1Char('>') + x.DstIP.value + QLatin1Char(':') + x.DstPort.value +
                   QLatin1Char(' ') + x.Filter.value;
    }
    return out;
}

} // namespace kxtest
