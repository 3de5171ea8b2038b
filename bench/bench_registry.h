#pragma once
// Each benchmark file registers itself under a name: kxbench NAME runs it.

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

using BenchFn = std::function<int(const std::vector<std::string>& args)>;

std::map<std::string, BenchFn>& BenchRegistry();

struct BenchRegistrar
{
    BenchRegistrar(const std::string& name, BenchFn fn) { BenchRegistry()[name] = std::move(fn); }
};

#define KX_BENCH(name, fn) static BenchRegistrar kx_bench_reg_##name(#name, fn)

// The processor time of the calling thread: on a shared machine the time the benchmark waited for a
// processor is not counted, while cache misses and page faults still are.
class tCpuTimer
{
public:
    void start() { begin = Now(); }
    int64_t nsecsElapsed() const { return Now() - begin; }

private:
    static int64_t Now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    int64_t begin = 0;
};

// The median of a benchmark's per-round figures: one disturbed round moves it little.
inline double Median(std::vector<double> _v)
{
    std::sort(_v.begin(), _v.end());
    const size_t n = _v.size();
    return n == 0 ? 0 : (n % 2 ? _v[n / 2] : (_v[n / 2 - 1] + _v[n / 2]) / 2);
}
