// kxbench rulelists [RULES]: full write, read and changes write of a packet-filter list of RULES rules
// (default 10 000) at two sizes, so a step that grows faster than the list shows in the per-rule time.
// The read is also timed with a reference reader that splits every line into a list of token
// texts and changes the letter case of each copy (the way rules were read before the column
// tables), so both figures come from the same run. Times are the thread's processor time.
#include "bench_registry.h"
#include "settings/u_settings.h"

#include <algorithm>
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

// The reference reader: a token list per line, a case-changed copy per field.
void ReadWithTokenLists(const QStringList& _text, QList<tPFItem>& _rules)
{
    _rules.clear();
    int count = 0;
    ReadBlockLines(count, _text, [&_rules](const QStringList& _t) {
        if (_t.value(0).toLower() != QLatin1String("rule"))
            return;
        tPFItem r;
        r.SrcMAC.value = _t.value(2).toUpper();
        r.SrcIP.value = _t.value(3).toUpper();
        r.SrcPort.value = _t.value(4).toUpper();
        r.DstMAC.value = _t.value(5).toUpper();
        r.DstIP.value = _t.value(6).toUpper();
        r.DstPort.value = _t.value(7).toUpper();
        r.Protocol.value = _t.value(8).toUpper();
        r.Filter.value = _t.value(9).toUpper();
        r.Comment.value = _t.value(10);
        r.Active.value = _t.value(11).toLower();
        r.Option.value = _t.value(12).toUpper();
        r.Condition.value = _t.value(13);
        _rules.append(r);
    });
}

void Measure(int _rules)
{
    const tPFWAN2LAN f = Filter(_rules);
    tCpuTimer t;
    QStringList text;
    t.start();
    f.WriteToList(text);
    const qint64 write = t.nsecsElapsed();

    // Both readers in turn, best of five each.
    tPFWAN2LAN back;
    QList<tPFItem> reference;
    qint64 read = -1;
    qint64 refRead = -1;
    for (int round = 0; round < 5; ++round) {
        back.SetDefault();
        int count = 0;
        t.start();
        back.ReadFromList(count, text);
        const qint64 r = t.nsecsElapsed();
        read = read < 0 ? r : std::min(read, r);
        t.start();
        ReadWithTokenLists(text, reference);
        const qint64 rr = t.nsecsElapsed();
        refRead = refRead < 0 ? rr : std::min(refRead, rr);
    }
    if (reference.size() != back.List.size() || !tPFRules::ComparePFItem(reference.last(), back.List.last()))
        std::printf("  the reference reader read other rules\n");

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
    std::printf("  %7s        reference read (token lists) %6.3f us/rule: %4.2f times the column read\n", "",
                refRead / 1000.0 / _rules, read > 0 ? double(refRead) / read : 0.0);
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
