// kxbench rule_analysis: the whole analysis of packet-filter lists of 1k, 4k, 10k and 16k rules,
// random and structured, and the re-analysis after editing one rule of 16k. The last line is
// "rule_analysis summary: ms_10k=X growth_4x=Y": X the slower kind's full analysis of 10 000
// rules in ms, Y the larger of the two kinds' time ratios from 4k to 16k rules (a linear cost
// gives 4). Times are the thread's processor time, the median of a few rounds.
#include "analysis/u_ruleanalysis.h"
#include "bench_registry.h"

#include <cstdio>
#include <random>

namespace {

tPFItem Make(const QString& _src, const QString& _dst, const QString& _dport, const char* _proto,
             const char* _action, const QString& _smac = QStringLiteral("ANY"))
{
    tPFItem r;
    r.SrcMAC.value = _smac;
    r.SrcIP.value = _src;
    r.SrcPort.value = QStringLiteral("ANY");
    r.DstMAC.value = QStringLiteral("ANY");
    r.DstIP.value = _dst;
    r.DstPort.value = _dport;
    r.Protocol.value = QLatin1String(_proto);
    r.Filter.value = QLatin1String(_action);
    r.Active.value = QStringLiteral("active");
    return r;
}

const char* kActions[] = {"ACCEPT", "ACCEPT", "DROP", "REJECT"};
const char* kProtos[] = {"TCP", "TCP", "UDP", "ANY", "ICMP"};
const int kServices[] = {20,  21,  22,  23,  25,  53,   80,   102,  110, 123,
                         143, 161, 443, 502, 993, 1883, 3306, 4840, 8080};

// Hosts, networks and ports drawn from pools the size of a plant: most rules name a host and a
// service, some a network, a port range or any port, a few any address.
tPFWAN2LAN RandomList(int _n, uint32_t _seed)
{
    std::mt19937 g(_seed);
    const auto pct = [&g]() {
        return std::uniform_int_distribution<int>(0, 99)(g);
    };
    // The plant grows with the list: twice the rules, twice the hosts and networks. A plant has a
    // few dozen rules for any source or destination whatever its size, not a share of the list.
    const uint32_t hosts = uint32_t(std::max(256, _n / 2));
    const auto address = [&](uint32_t _base) -> QString {
        if (std::uniform_int_distribution<int>(0, _n - 1)(g) < 30)
            return QStringLiteral("ANY");
        const uint32_t h = _base + std::uniform_int_distribution<uint32_t>(0, hosts - 1)(g);
        const QString ip = QStringLiteral("%1.%2.%3.").arg(h >> 24).arg(h >> 16 & 255).arg(h >> 8 & 255);
        return QString(pct() < 10 ? ip + QStringLiteral("0/24") : ip + QString::number(h & 255));
    };
    tPFWAN2LAN l;
    l.SetDefault();
    for (int i = 0; i < _n; ++i) {
        const int p = pct();
        const int svc = kServices[std::uniform_int_distribution<size_t>(0, std::size(kServices) - 1)(g)];
        const QString port = p < 70   ? QString::number(svc)
                             : p < 80 ? QStringLiteral("%1-%2").arg(svc).arg(svc + 100)
                                      : QStringLiteral("ANY");
        const char* proto = kProtos[std::uniform_int_distribution<size_t>(0, std::size(kProtos) - 1)(g)];
        const QString smac = pct() < 5 ? QStringLiteral("00-1B-1B-%1-%2-%3")
                                             .arg(pct(), 2, 16, QLatin1Char('0'))
                                             .arg(pct(), 2, 16, QLatin1Char('0'))
                                             .arg(pct(), 2, 16, QLatin1Char('0'))
                                       : QStringLiteral("ANY");
        l.AppendRule(Make(address(0x0A000000), address(0xC0A80000), port,
                          std::string(proto) == "ICMP" ? "ICMP" : proto,
                          kActions[std::uniform_int_distribution<size_t>(0, 3)(g)], smac));
        if (std::string(proto) == "ICMP")
            l.List.last().DstPort.value = QStringLiteral("ANY");
    }
    return l;
}

// A list as engineers grow it: per cell of the plant a block of host and service rules, a rule for
// the cell's network, repeated rules, and now and then a broad DROP in front of later blocks.
tPFWAN2LAN StructuredList(int _n)
{
    tPFWAN2LAN l;
    l.SetDefault();
    int cell = 0;
    while (l.Count < _n) {
        const QString net = QStringLiteral("172.%1.%2.").arg(16 + cell / 256).arg(cell % 256);
        const QString plant = QStringLiteral("10.%1.%2.").arg(cell / 256).arg(cell % 256);
        for (int h = 1; h <= 12 && l.Count < _n; ++h)
            for (int s = 0; s < 3 && l.Count < _n; ++s)
                l.AppendRule(Make(plant + QString::number(h), net + QString::number(h),
                                  QString::number(kServices[(h + s) % std::size(kServices)]), "TCP",
                                  "ACCEPT"));
        if (l.Count < _n) // the same as a host rule above: redundant
            l.AppendRule(Make(plant + QStringLiteral("1"), net + QStringLiteral("1"),
                              QString::number(kServices[1]), "TCP", "ACCEPT"));
        if (l.Count < _n) // the cell's network to its historian
            l.AppendRule(Make(plant + QStringLiteral("0/24"), net + QStringLiteral("200"),
                              QStringLiteral("ANY"), "ANY", "ACCEPT"));
        if (l.Count < _n && cell % 10 == 9) // a cell taken off the network: shadows later rules of it
            l.AppendRule(
                Make(QStringLiteral("ANY"),
                     QStringLiteral("172.%1.%2.0/24").arg(16 + (cell + 1) / 256).arg((cell + 1) % 256),
                     QStringLiteral("ANY"), "ANY", "DROP"));
        ++cell;
    }
    return l;
}

double Ms(int64_t _ns)
{
    return _ns / 1e6;
}

double FullMs(const tPFWAN2LAN& _l, int _rounds, int* _findings = nullptr)
{
    std::vector<double> t;
    for (int r = 0; r < _rounds; ++r) {
        tRuleAnalyser a;
        tCpuTimer c;
        c.start();
        const tRuleAnalysis& res = a.Analyse(_l);
        t.push_back(Ms(c.nsecsElapsed()));
        if (_findings)
            *_findings = res.FindingCount();
    }
    return Median(t);
}

int Run(const std::vector<std::string>&)
{
    std::printf("rule_analysis: whole analysis (ms) of random and structured packet-filter lists\n");
    const int sizes[] = {1000, 4000, 10000, 16000};
    double ms[2][4] = {};
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < 4; ++i) {
            const tPFWAN2LAN l = kind ? StructuredList(sizes[i]) : RandomList(sizes[i], 31);
            int findings = 0;
            ms[kind][i] = FullMs(l, 9, &findings);

            std::printf("  %-10s %6d rules: %8.2f ms  (%d findings)\n", kind ? "structured" : "random",
                        sizes[i], ms[kind][i], findings);
        }
    // One edit at 16k: a host rule's port in the middle of the list, analysed in place.
    std::vector<double> edits;
    for (int kind = 0; kind < 2; ++kind) {
        tPFWAN2LAN l = kind ? StructuredList(16000) : RandomList(16000, 31);
        tRuleAnalyser a;
        a.Analyse(l);
        for (int e = 0; e < 9; ++e) {
            const int pos = 8000 + e * 97;
            l.List[pos].DstPort.value = QString::number(1000 + e);
            tCpuTimer c;
            c.start();
            a.Edited(l, pos);
            edits.push_back(Ms(c.nsecsElapsed()));
        }
    }
    const double edit = Median(edits);
    std::printf("  one edit's re-analysis at 16000 rules: %.2f ms (median of %zu)\n", edit, edits.size());
    const double ms10k = std::max(ms[0][2], ms[1][2]);
    const double growth = std::max(ms[0][3] / ms[0][1], ms[1][3] / ms[1][1]);
    std::printf("rule_analysis summary: ms_10k=%.1f growth_4x=%.2f\n", ms10k, growth);
    return 0;
}

} // namespace

KX_BENCH(rule_analysis, Run);
