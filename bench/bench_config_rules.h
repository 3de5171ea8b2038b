#pragma once
// The generated rules of the large-configuration benchmarks (config_scale, online_scale): distinct
// addresses and ports, as a plant's filter lists have them.
#include "settings/u_pf.h"

#include <QString>

// The _i-th address of the made-up network 10._net.0.0/16.
inline QString BenchAddr(int _i, int _net)
{
    return QStringLiteral("10.%1.%2.%3").arg(_net).arg((_i / 250) % 250).arg(_i % 250 + 1);
}

inline tPFItem BenchPFRule(int _i)
{
    tPFItem r;
    r.SrcMAC.value = QStringLiteral("ANY");
    r.SrcIP.value = BenchAddr(_i, 1) + QStringLiteral("/32");
    r.SrcPort.value = QStringLiteral("ANY");
    r.DstMAC.value = QStringLiteral("ANY");
    r.DstIP.value = BenchAddr(_i, 2);
    r.DstPort.value = QString::number(1000 + _i % 60000);
    r.Protocol.value = QStringLiteral("TCP");
    r.Filter.value = QStringLiteral("ACCEPT");
    r.Comment.value = QStringLiteral("Rule %1 of line 4").arg(_i);
    r.Active.value = QStringLiteral("active");
    return r;
}
