// kxbench netlist_scale: loading the learned traffic (connection list plus WAN and LAN lists of the
// same size) and building hosts, connections and host pairs, at 1 000, 10 000 and 100 000 lines, for
// the indexed model and for the plain line-by-line algorithms. Lines repeat connections, so the
// entries grow less than the lines (100 000 lines give about 6.8 times the entries of 10 000); the
// growth is therefore also given per entry: the time's growth scaled to ten times the entries.
// Goal: at most 11 per tenfold of entries, 100 000 lines under a second. "--once LINES" loads one
// size once (or "--once LINES TIMES" that many times), for a profiler.
#include "bench_registry.h"
#include "kx_netlist_gen.h"
#include "kx_netlist_plain.h"
#include "learning/u_netlist_model.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// Processor time of this process: the machine is shared, and waiting for a core is not the
// model's cost.
double CpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

template <typename Model> double Measure(const QString& _folder, int& _entries, double& _wall)
{
    QElapsedTimer t;
    t.start();
    const double start = CpuMs();
    double used = 0;
    {
        Model m;
        m.LoadAllNetlistFromFile(_folder);
        m.CreateListsFromNetlist();
        _entries = static_cast<int>(m.NetList.size());
        used = CpuMs() - start; // the model's teardown is not part of loading
    }
    _wall = t.nsecsElapsed() / 1e6;
    return used;
}

// One load of _lines lines, for a profiler (valgrind --tool=callgrind counts instructions, whatever
// the machine's load): the traffic is made as in the rounds, then loaded _times times (a sampling
// profiler wants more than one load).
int Once(int _lines, int _times)
{
    QTemporaryDir dir;
    if (_lines <= 0 || !kxtest::GenerateTraffic(kxtest::TrafficSpec(42, _lines, _lines, 60, 60))
                            .WriteProjectFiles(dir.path())) {
        std::printf("cannot write the traffic files\n");
        return 1;
    }
    int entries = 0;
    double wall = 0, ms = 0;
    for (int i = 0; i < std::max(1, _times); ++i)
        ms = Measure<tNetlistModel>(dir.path(), entries, wall);
    std::printf("netlist_scale once: lines=%d entries=%d cpu_ms=%.1f\n", _lines, entries, ms);
    return 0;
}

int Run(const std::vector<std::string>& _args)
{
    if ((_args.size() == 2 || _args.size() == 3) && _args.at(0) == "--once")
        return Once(std::atoi(_args.at(1).c_str()), _args.size() == 3 ? std::atoi(_args.at(2).c_str()) : 1);
    const bool skipPlain = !_args.empty() && _args.at(0) == "--no-plain";
    constexpr int kSizes = 3, kRounds = 9;
    const int sizes[kSizes] = {1000, 10000, 100000};

    // Runs per size in a round, best taken: the small sizes take a few milliseconds, where one
    // disturbed run would skew the growth most.
    const int repeats[kSizes] = {9, 3, 1};
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    for (int size : sizes) {
        // 60 hosts a side: a plant's worth.
        dirs.push_back(std::make_unique<QTemporaryDir>());
        if (!kxtest::GenerateTraffic(kxtest::TrafficSpec(42, size, size, 60, 60))
                 .WriteProjectFiles(dirs.back()->path())) {
            std::printf("cannot write the traffic files\n");
            return 1;
        }
    }
    std::printf("netlist_scale: load + CreateListsFromNetlist, processor milliseconds, median of %d rounds "
                "(wall in brackets)\n",
                kRounds);
    std::printf("  %8s %8s %18s %18s %8s\n", "lines", "entries", "indexed", "plain", "speedup");
    int entries[kSizes] = {0, 0, 0};
    double wall = 0;
    // One run of each size first, not counted: the first load of a size takes its memory fresh from
    // the system (page faults), later ones reuse what was freed, as a program that has loaded once.
    for (int i = 0; i < kSizes; ++i)
        Measure<tNetlistModel>(dirs[size_t(i)]->path(), entries[i], wall);
    // Alternating rounds: every size is measured in every round, so a busy spell of the shared
    // machine falls on all sizes alike; the growth is the median of the rounds' ratios.
    std::vector<double> ms[kSizes], walls[kSizes], steps[kSizes - 1];
    for (int r = 0; r < kRounds; ++r) {
        double round[kSizes];
        for (int i = 0; i < kSizes; ++i) {
            round[i] = 1e18;
            double bestWall = 1e18;
            for (int k = 0; k < repeats[i]; ++k) {
                round[i] =
                    std::min(round[i], Measure<tNetlistModel>(dirs[size_t(i)]->path(), entries[i], wall));
                bestWall = std::min(bestWall, wall);
            }
            ms[i].push_back(round[i]);
            walls[i].push_back(bestWall);
        }
        for (int i = 0; i + 1 < kSizes; ++i)
            steps[i].push_back(round[i + 1] / round[i]);
    }
    double indexed[kSizes], plain[kSizes] = {0, 0, 0};
    for (int i = 0; i < kSizes; ++i) {
        indexed[i] = Median(ms[i]);
        int plainEntries = entries[i];
        double plainWall = 0;
        if (!skipPlain)
            plain[i] = Measure<kxtest::PlainNetlistModel>(dirs[size_t(i)]->path(), plainEntries, plainWall);
        std::printf("  %8d %8d %8.1f (%7.1f) %8.1f (%7.1f) %8.1f\n", sizes[i], entries[i], indexed[i],
                    Median(walls[i]), plain[i], plainWall, plain[i] / indexed[i]);
        std::fflush(stdout);
        if (plainEntries != entries[i]) {
            std::printf("the plain algorithms gave %d entries, the model %d\n", plainEntries, entries[i]);
            return 1;
        }
    }
    std::printf("  growth per tenfold of lines (median of the rounds): %.1f from 1 000 to 10 000, %.1f from "
                "10 000 to 100 000\n",
                Median(steps[0]), Median(steps[1]));
    // Per entry: the step divided by the entries' growth, times ten (linear in the entries: 10.0).
    double perEntry[kSizes - 1];
    for (int i = 0; i + 1 < kSizes; ++i) {
        const double entryGrowth = entries[i] > 0 ? double(entries[i + 1]) / entries[i] : 0.0;
        perEntry[i] = entryGrowth > 0 ? Median(steps[i]) * 10.0 / entryGrowth : 0.0;
        std::printf(
            "  %d to %d lines: entries grow %.2fx, time per entry %.2f to %.2f us, growth per tenfold "
            "of entries %.1f (linear 10.0)\n",
            sizes[i], sizes[i + 1], entryGrowth, 1e3 * indexed[i] / std::max(1, entries[i]),
            1e3 * indexed[i + 1] / std::max(1, entries[i + 1]), perEntry[i]);
    }
    const double growth = std::max(Median(steps[0]), Median(steps[1]));
    const double growthPerEntry = std::max(perEntry[0], perEntry[1]);
    std::printf("netlist_scale summary: growth_10x_per_entry=%.1f growth_10x=%.1f ms_100k=%.0f "
                "speedup_vs_plain_100k=%.1f\n",
                growthPerEntry, growth, indexed[2], skipPlain ? 0.0 : plain[2] / indexed[2]);
    return 0;
}

} // namespace

KX_BENCH(netlist_scale, Run);
