// kxbench netlist_scale: loading the learned traffic (connection list plus WAN and LAN lists of the
// same size) and building hosts, connections and host pairs, at 1 000, 10 000 and 100 000 lines, for
// the indexed model and for the plain line-by-line algorithms. Goal: at most 11 times the time per
// tenfold, 100 000 lines under a second.
#include "bench_registry.h"
#include "kx_netlist_gen.h"
#include "kx_netlist_plain.h"
#include "learning/u_netlist_model.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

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

int Run(const std::vector<std::string>& _args)
{
    const bool skipPlain = !_args.empty() && _args.at(0) == "--no-plain";
    std::printf("netlist_scale: load + CreateListsFromNetlist, processor milliseconds (wall in brackets)\n");
    std::printf("  %8s %8s %18s %18s %8s\n", "lines", "entries", "indexed", "plain", "speedup");
    double indexed[3] = {0, 0, 0}, plain[3] = {0, 0, 0};
    const int sizes[3] = {1000, 10000, 100000};
    for (int i = 0; i < 3; ++i) {
        kxtest::NetTrafficSpec spec;
        spec.Seed = 42;
        spec.Connections = spec.ListLines = sizes[i];
        spec.WANHosts = spec.LANHosts = 60; // a plant's worth of hosts per side
        QTemporaryDir dir;
        if (!kxtest::GenerateTraffic(spec).WriteProjectFiles(dir.path())) {
            std::printf("cannot write the traffic files\n");
            return 1;
        }
        int entries = 0, plainEntries = 0;
        double wall = 0, bestWall = 1e18, plainWall = 0;
        // The best of several runs of the indexed model: the figure is its cost, not the machine's
        // noise. The small sizes take a few milliseconds, where one disturbed run skews the growth
        // most, so they get more runs. One run first, not counted: the first load of a size takes
        // its memory fresh from the system (page faults), later ones reuse the freed memory, as a
        // program that has loaded once does; without it the sizes would differ in how many of
        // their runs pay that.
        Measure<tNetlistModel>(dir.path(), entries, wall);
        indexed[i] = 1e18;
        const int runs = i == 0 ? 30 : i == 1 ? 15 : 5;
        for (int r = 0; r < runs; ++r) {
            indexed[i] = std::min(indexed[i], Measure<tNetlistModel>(dir.path(), entries, wall));
            bestWall = std::min(bestWall, wall);
        }
        plain[i] = skipPlain ? 0 : Measure<kxtest::PlainNetlistModel>(dir.path(), plainEntries, plainWall);
        std::printf("  %8d %8d %8.1f (%7.1f) %8.1f (%7.1f) %8.1f\n", sizes[i], entries, indexed[i], bestWall,
                    plain[i], plainWall, indexed[i] > 0 ? plain[i] / indexed[i] : 0.0);
        std::fflush(stdout);
        if (!skipPlain && plainEntries != entries) {
            std::printf("the plain algorithms gave %d entries, the model %d\n", plainEntries, entries);
            return 1;
        }
    }
    const double growth = std::max(indexed[1] / indexed[0], indexed[2] / indexed[1]);
    std::printf("netlist_scale summary: growth_10x=%.1f ms_100k=%.0f speedup_vs_plain_100k=%.1f\n", growth,
                indexed[2], skipPlain ? 0.0 : plain[2] / indexed[2]);
    return 0;
}

} // namespace

KX_BENCH(netlist_scale, Run);
