#pragma once
// Each benchmark file registers itself under a name: kxbench NAME runs it.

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
