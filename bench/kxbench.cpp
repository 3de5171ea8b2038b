// kxbench NAME [ARGS]: runs one benchmark and prints its figures.
#include "bench_registry.h"

#include <QApplication>
#include <cstdio>

std::map<std::string, BenchFn>& BenchRegistry()
{
    static std::map<std::string, BenchFn> reg;
    return reg;
}

int main(int argc, char* argv[])
{
    // Widgets are drawn offscreen unless a platform was chosen: benchmarks run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2 || BenchRegistry().count(argv[1]) == 0) {
        std::printf("usage: kxbench <benchmark> [args]\nbenchmarks:\n");
        for (const auto& [name, fn] : BenchRegistry())
            std::printf("  %s\n", name.c_str());
        return argc < 2 ? 0 : 1;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    return BenchRegistry()[argv[1]](args);
}
