// kxbench rulelists [RULES]: full write, read and changes write of a packet-filter list of RULES rules
// (default 10 000) at two sizes, so a step that grows faster than the list shows in the per-rule time.
#include "bench_registry.h"
#include "settings/u_settings.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

tPFWAN2LAN Filter(int _rules)
{
    tPFWAN2LAN f;
    f.SetDefault();
    for (int i = 0; i < _rules; ++i) {
        tPFItem r;
        r.SrcMAC.value = QStringLiteral("ANY");
        r.SrcIP.value = QStringLiteral("10.0.%1.%2").arg(i / 256).arg(i % 256);
        r.SrcPort.value = QStringLiteral("ANY");
        r.DstIP.value = QStringLiteral("192.168.0.10");
        r.DstPort.value = QString::number(i % 65536);
        r.Protocol.value = QStringLiteral("TCP");
        r.Filter.value = QStringLiteral("ACCEPT");
        r.Comment.value = QStringLiteral("rule %1").arg(i);
        r.Active.value = QStringLiteral("active");
        f.AppendRule(r);
    }
    return f;
}

void Measure(int _rules)
{
    const tPFWAN2LAN f = Filter(_rules);
    QElapsedTimer t;
    QStringList text;
    t.start();
    f.WriteToList(text);
    const qint64 write = t.nsecsElapsed();

    tPFWAN2LAN back;
    back.SetDefault();
    int count = 0;
    t.start();
    back.ReadFromList(count, text);
    const qint64 read = t.nsecsElapsed();

    // Every rule new against an empty device, then every position removed but the first.
    tSettings onl;
    onl.System.Packetfilter.WAN2LAN.SetDefault();
    QStringList changes;
    t.start();
    back.WriteChangesToList(changes, &onl);
    back.List.resize(1);
    back.Count = 1;
    back.WriteChangesToList(changes, &onl);
    const qint64 change = t.nsecsElapsed();

    std::printf("  %7d rules: write %6.3f us/rule, read %6.3f us/rule, changes %6.3f us/rule\n", _rules,
                write / 1000.0 / _rules, read / 1000.0 / _rules, change / 1000.0 / _rules);
}

int Run(const std::vector<std::string>& _args)
{
    int rules = 10000;
    if (!_args.empty()) {
        bool ok = false;
        rules = QString::fromStdString(_args.at(0)).toInt(&ok);
        if (!ok || rules < 1) {
            std::printf("usage: kxbench rulelists [RULES]\n");
            return 1;
        }
    }
    std::printf("rulelists: per-rule times should stay flat from %d to %d rules\n", rules, rules * 4);
    Measure(rules);
    Measure(rules * 4);
    return 0;
}

} // namespace

KX_BENCH(rulelists, Run);
