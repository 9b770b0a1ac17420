// varlenc-check end to end against reading the same two files.

#include "check/checker.h"
#include "listgen.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

using namespace varlenc;

const std::filesystem::path& ListDir() {
    static const std::filesystem::path dir =
        bench::WriteGeneratedLists("varlenc-bench-check", 1'000'000, 100'000);
    return dir;
}

void BM_ReadBothLists(benchmark::State& state) {
    for (auto _ : state) {
        const bench::TLoadedLists lists = bench::ReadLists(ListDir());
        benchmark::DoNotOptimize(lists.Nouns.data());
        benchmark::DoNotOptimize(lists.Irregulars.data());
    }
}
BENCHMARK(BM_ReadBothLists)->Unit(benchmark::kMillisecond);

// The whole check, its report written to /dev/null as a shell redirection would.
void BM_CheckLists(benchmark::State& state) {
    std::ofstream out("/dev/null");
    std::ofstream err("/dev/null");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckLists(ListDir(), out, err));
    }
}
BENCHMARK(BM_CheckLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
