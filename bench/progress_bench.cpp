// Recording one verdict in the learner's store: one transaction, on a store of 100,000 replies,
// in the temporary folder (a disk: the rollback journal's syncs) and in /dev/shm (memory: the
// store's own work without them). The figure is the median of single recordings.

#include "progress/moment.h"
#include "progress/store.h"
#include "progressfill.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace varlenc;

constexpr std::int32_t Today = 20823;

const TNouns& BundledNouns() {
    static const TNouns nouns = [] {
        TNouns read;
        std::int32_t count = 0;
        std::int32_t nonRegular = 0;
        ReadNouns(std::filesystem::path(VARLENC_DATA_DIR) / "substantifs.txt", read, count,
                  nonRegular);
        return read;
    }();
    return nouns;
}

// Made once for all the repetitions, which each record one verdict.
TProgressStore& StoreIn(const std::filesystem::path& folder) {
    static std::map<std::filesystem::path, std::unique_ptr<TProgressStore>> stores;
    std::unique_ptr<TProgressStore>& store = stores[folder];
    if (!store) {
        const std::filesystem::path file = folder / "varlenc-bench-progress.sqlite";
        bench::WriteProgressStore(file, BundledNouns(), 100'000, Today);
        store = std::make_unique<TProgressStore>(file, false);
    }
    return *store;
}

void RecordVerdict(benchmark::State& state, const std::filesystem::path& folder) {
    TProgressStore& store = StoreIn(folder);
    static std::size_t n = 0;
    for (auto _ : state) {
        const TNoun& noun = BundledNouns()[n++ % BundledNouns().size()];
        const bool correct = n % 3 != 0;
        const TVerdict verdict{{noun.Masculine, noun.Code}, "+e", correct, "une " + noun.Masculine,
                               correct ? "" : "lettre",     "+e", ""};
        const auto start = std::chrono::steady_clock::now();
        store.Record(verdict, NoonOf(Today));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

std::filesystem::path TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

void BM_RecordVerdictOnDisk(benchmark::State& state) {
    RecordVerdict(state, TempFolder());
}
void BM_RecordVerdictInMemory(benchmark::State& state) {
    RecordVerdict(state, "/dev/shm");
}

BENCHMARK(BM_RecordVerdictOnDisk)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordVerdictInMemory)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::filesystem::path& folder : {TempFolder(), std::filesystem::path("/dev/shm")}) {
        std::filesystem::remove(folder / "varlenc-bench-progress.sqlite");
    }
    return 0;
}
