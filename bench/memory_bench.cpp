// Peak memory of a process that holds 1,000,000 nouns, measured in a child process so that
// nothing of the benchmark itself is counted; the baseline child loads nothing.

#include "feminine/irregularlookup.h"
#include "listgen.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace varlenc;

const std::filesystem::path& ListDir() {
    static const std::filesystem::path dir =
        bench::WriteGeneratedLists("varlenc-bench-memory", 1'000'000, 100'000);
    return dir;
}

// Runs `load` in a child and gives the child's peak resident size in MiB.
template <typename Load> double ChildPeakMiB(Load load) {
    const pid_t child = ::fork();
    if (child == 0) {
        load();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PeakMemoryWithMillionNouns(benchmark::State& state) {
    ListDir();
    double loaded = 0;
    double baseline = 0;
    for (auto _ : state) {
        baseline = ChildPeakMiB([] {});
        loaded = ChildPeakMiB([] {
            const bench::TLoadedLists lists = bench::ReadLists(ListDir());
            const TIrregularLookup lookup(lists.Irregulars);
            benchmark::DoNotOptimize(&lookup);
        });
    }
    state.counters["peak_MiB"] = loaded;
    state.counters["baseline_MiB"] = baseline;
    state.counters["lists_MiB"] = loaded - baseline;
}
BENCHMARK(BM_PeakMemoryWithMillionNouns)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
