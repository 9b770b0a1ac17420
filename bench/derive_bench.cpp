// Deriving the accepted replies of every noun of a large list; the diagnosis of a wrong reply,
// from one the reply box takes to a paste of 100 MB.

#include "feminine/diagnosis.h"
#include "feminine/feminine.h"
#include "listgen.h"

#include <benchmark/benchmark.h>

namespace {

using namespace varlenc;

struct TLoaded {
    TNouns Nouns;
    TIrregulars Irregulars;
};

// Generated and parsed on the first call and kept for the run, so both benchmarks share one copy
// and the library can enter them again to settle its iteration count without paying for the
// million nouns each time.
const TLoaded& Loaded() {
    static const TLoaded loaded = [] {
        const bench::TGeneratedLists lists = bench::GenerateLists(1'000'000, 100'000);
        TLoaded result;
        std::int32_t nounCount = 0;
        std::int32_t nonRegularCount = 0;
        ParseNouns(lists.Nouns, result.Nouns, nounCount, nonRegularCount);
        ParseIrregulars(lists.Irregulars, result.Irregulars);
        return result;
    }();
    return loaded;
}

void BM_DeriveAllNouns(benchmark::State& state) {
    const TLoaded& loaded = Loaded();
    // Built before the timed loop, so the figure holds the derivations alone;
    // BM_BuildIrregularLookup times this step.
    const TIrregularLookup lookup(loaded.Irregulars);
    std::string answer1;
    std::string answer2;
    for (auto _ : state) {
        for (const TNoun& noun : loaded.Nouns) {
            GetFeminine(noun, lookup, answer1, answer2);
            benchmark::DoNotOptimize(answer1.data());
            benchmark::DoNotOptimize(answer2.data());
        }
    }
    // Counted in nouns, so the reported rate is nouns per second: 3 rounds over 1,000,000 nouns
    // make 3,000,000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * loaded.Nouns.size()));
}
BENCHMARK(BM_DeriveAllNouns)->Unit(benchmark::kMillisecond);

// Done once per run, before the first noun is derived.
void BM_BuildIrregularLookup(benchmark::State& state) {
    const TLoaded& loaded = Loaded();
    for (auto _ : state) {
        // Lives for one round, so the time covers its destruction as well as its construction.
        const TIrregularLookup lookup(loaded.Irregulars);
        benchmark::DoNotOptimize(&lookup);
    }
    state.SetItemsProcessed(
        static_cast<std::int64_t>(state.iterations() * loaded.Irregulars.size()));
}
BENCHMARK(BM_BuildIrregularLookup)->Unit(benchmark::kMillisecond);

// A reply of `range(0)` bytes: a near miss of the accepted reply padded with letters, as the
// drill's window would pass it, or a paste.
void BM_DiagnoseReply(benchmark::State& state) {
    const TIrregulars none;
    const TIrregularLookup lookup(none);
    const TNoun noun{"acteur", 'R'};
    std::string reply = "une actrise";
    reply.resize(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        benchmark::DoNotOptimize(Diagnose(noun, lookup, reply));
    }
}
BENCHMARK(BM_DiagnoseReply)
    ->ArgName("bytes")
    ->Arg(20)
    ->Arg(200)
    ->Arg(800)
    ->Arg(1'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
