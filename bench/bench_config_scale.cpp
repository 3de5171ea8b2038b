// kxbench config_scale [ROUNDS]: a large configuration (10 000 packet-filter rules per direction,
// 2 000 NAT rules, 1 000 static routes) at 1x, 2x, 4x and 8x that size: reading the text, writing it
// whole, comparing it with an equal device's copy (the comparison's worst case: every rule is
// looked at), and building the changes-only upload against a copy that differs in every tenth rule
// and lacks the last ones. Prints milliseconds (best of
// ROUNDS, default 5; processor time of the thread) and the growth of each doubling. From 2x on the text no
// longer fits the processor's caches, so 4x against 2x and 8x against 4x show the growth past that knee;
// linear growth keeps each within 2.2.
#include "bench_config_rules.h"
#include "bench_registry.h"
#include "settings/u_changes.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

template <typename Item> void SetDNAT(Item& _r, int _i)
{
    _r.SrcIP.value = QStringLiteral("ANY");
    _r.SrcPort.value = QStringLiteral("ANY");
    _r.WANPort.value = QString::number(2000 + _i % 60000);
    _r.LANPort.value = QString::number(80 + _i % 100);
    _r.Protocol.value = QStringLiteral("TCP");
    _r.Comment.value = QStringLiteral("forward %1").arg(_i);
    _r.Active.value = QStringLiteral("active");
}

// The project at _scale times the base size.
tSetSystem Project(int _scale)
{
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    s.Device.Name.value = QStringLiteral("Scale test");
    s.Mode.value = QStringLiteral("gateway");
    for (int i = 0; i < 10000 * _scale; ++i) {
        s.Packetfilter.WAN2LAN.AppendRule(BenchPFRule(i));
        s.Packetfilter.LAN2WAN.AppendRule(BenchPFRule(i + 7));
    }
    // 2 000 NAT rules: 1:1 NAT, network NAT and port forwarding both ways.
    for (int i = 0; i < 500 * _scale; ++i) {
        s.NAT.SimpleNAT.AppendRule({{BenchAddr(i, 3)},
                                    {BenchAddr(i, 4)},
                                    {QStringLiteral("host %1").arg(i)},
                                    {},
                                    {QStringLiteral("active")}});
        s.NAT.NetworkNAT.AppendRule({{BenchAddr(i, 5) + QStringLiteral("/24")},
                                     {QStringLiteral("net %1").arg(i)},
                                     {QStringLiteral("active")}});
        tDNATItemWAN2LAN w;
        SetDNAT(w, i);
        w.LANIP.value = BenchAddr(i, 6);
        s.NAT.DNAT.WAN2LAN.AppendRule(w);
        tDNATItemLAN2WAN l;
        SetDNAT(l, i);
        l.WANIP.value = BenchAddr(i, 7);
        s.NAT.DNAT.LAN2WAN.AppendRule(l);
    }
    for (int i = 0; i < 1000 * _scale; ++i)
        s.Staticroutes.AppendRule({{BenchAddr(i, 8)},
                                   {QStringLiteral("255.255.255.255")},
                                   {QStringLiteral("192.168.0.254")},
                                   {QStringLiteral("route %1").arg(i)},
                                   {QStringLiteral("active")}});
    return s;
}

// The device's copy: every tenth rule differs, the last ten rules of each list are missing.
template <typename List, typename Edit> void Disturb(List& _l, Edit _edit)
{
    for (int i = 0; i < _l.RuleCount(); i += 10)
        _edit(_l.List[i]);
    const int keep = std::max(0, _l.RuleCount() - 10);
    _l.List.resize(keep);
    _l.Count = keep;
}

tSetSystem DeviceCopy(const tSetSystem& _project)
{
    tSetSystem d = _project;
    d.Syslog.values.server.value = QStringLiteral("10.0.0.9");
    auto comment = [](auto& _r) {
        _r.Comment.value += QStringLiteral(" old");
    };
    Disturb(d.Packetfilter.WAN2LAN, comment);
    Disturb(d.Packetfilter.LAN2WAN, comment);
    Disturb(d.NAT.SimpleNAT, comment);
    Disturb(d.NAT.NetworkNAT, [](tNetNATItem& _r) { _r.Active.value = QStringLiteral("inactive"); });
    Disturb(d.NAT.DNAT.WAN2LAN, comment);
    Disturb(d.NAT.DNAT.LAN2WAN, comment);
    Disturb(d.Staticroutes, comment);
    // As read from the device: no text shared with the project.
    QStringList text;
    WriteSettingsToList(d, text);
    tSetSystem read;
    ReadSettingsFromList(text, read);
    return read;
}

struct tFigures
{
    qsizetype lines = 0;
    double read = 0, write = 0, compare = 0, changes = 0;
};

double BestMs(int _rounds, const std::function<void()>& _prepare, const std::function<void()>& _run)
{
    qint64 best = -1;
    for (int r = 0; r < _rounds; ++r) {
        _prepare();
        tCpuTimer t;
        t.start();
        _run();
        const qint64 ns = t.nsecsElapsed();
        best = best < 0 ? ns : std::min(best, ns);
    }
    return best / 1e6;
}

tFigures Measure(int _scale, int _rounds)
{
    tFigures f;
    const tSetSystem project = Project(_scale);
    const tSetSystem device = DeviceCopy(project);
    QStringList text;
    WriteSettingsToList(project, text);
    f.lines = text.size();

    tSetSystem read;
    f.read = BestMs(
        _rounds, [] {}, [&] { ReadSettingsFromList(text, read); });
    QStringList out;
    f.write = BestMs(
        _rounds, [] {}, [&] { WriteSettingsToList(read, out); });
    // The comparison's worst case: everything equal, so every rule is looked at.
    tSetSystem equal;
    ReadSettingsFromList(text, equal);
    tSetSystem marked = read;
    f.compare = BestMs(
        _rounds, [] {}, [&] { CompareSettings(marked, equal); });

    tSettings prj;
    tSettings dev;
    QStringList lines;
    f.changes = BestMs(
        _rounds,
        [&] {
            prj.System = read;
            prj.System.LiveSettings.user = QStringLiteral("admin");
            dev.System = device;
            CompareSettings(prj.System, dev.System);
        },
        [&] { WriteChangesOnlyToList(prj, &dev, lines); });
    return f;
}

int Run(const std::vector<std::string>& _args)
{
    int rounds = 5;
    if (!_args.empty()) {
        rounds = std::atoi(_args.at(0).c_str());
        if (rounds < 1) {
            std::printf("usage: kxbench config_scale [ROUNDS]\n");
            return 1;
        }
    }
    const int scales[] = {1, 2, 4, 8};
    const int n = 4;
    tFigures figures[n];
    std::printf(
        "config_scale: 10000 filter rules per direction, 2000 NAT rules, 1000 routes per 1x; best of %d\n",
        rounds);
    std::printf("  size  lines     read ms  write ms  compare ms  changes ms\n");
    // The sizes in turn, round after round, so a change in the machine's load reaches every size
    // alike; each figure is the best of its rounds.
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < n; ++k) {
            const tFigures f = Measure(scales[k], 1);
            tFigures& best = figures[k];
            best.lines = f.lines;
            best.read = r == 0 ? f.read : std::min(best.read, f.read);
            best.write = r == 0 ? f.write : std::min(best.write, f.write);
            best.compare = r == 0 ? f.compare : std::min(best.compare, f.compare);
            best.changes = r == 0 ? f.changes : std::min(best.changes, f.changes);
        }
    }
    for (int k = 0; k < n; ++k) {
        const tFigures& f = figures[k];
        std::printf("  %dx  %8lld  %9.1f  %8.1f  %10.1f  %10.1f\n", scales[k],
                    static_cast<long long>(f.lines), f.read, f.write, f.compare, f.changes);
    }
    const double goal = 2.2;
    std::printf("  growth per doubling (linear: 2.0; goal past the cache knee: at most %.1f):\n", goal);
    const char* names[] = {"read", "write", "compare", "changes"};
    bool ok = true;
    for (int m = 0; m < 4; ++m) {
        auto pick = [m](const tFigures& _f) {
            const double v[] = {_f.read, _f.write, _f.compare, _f.changes};
            return v[m];
        };
        auto ratio = [&](int _k) {
            const double b = pick(figures[_k - 1]);
            return b > 0 ? pick(figures[_k]) / b : 0.0;
        };
        const double r42 = ratio(2);
        const double r84 = ratio(3);
        const bool within = r42 <= goal && r84 <= goal;
        ok = ok && within;
        std::printf("    %-8s 2x against 1x %4.2f   4x against 2x %4.2f   8x against 4x %4.2f%s\n", names[m],
                    ratio(1), r42, r84, within ? "" : "  (above the goal)");
    }
    std::printf("  %s\n", ok ? "every phase within the goal" : "a phase grows faster than the goal");
    return 0;
}

} // namespace

KX_BENCH(config_scale, Run);
