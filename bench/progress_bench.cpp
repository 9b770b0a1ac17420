// Recording one verdict in the learner's store: one transaction, on a store of 100,000 replies,
// in the temporary folder (a disk: the rollback journal's syncs) and in /dev/shm (memory: the
// store's own work without them); and what the window pays, handing the verdict over to the
// store's own thread at a learner's pace (the one before committed). The figures are medians of
// single recordings.

#include "progress/moment.h"
#include "progress/store.h"
#include "progress/verdictwriter.h"
#include "progressfill.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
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

constexpr const char* StoreName = "varlenc-bench-progress.sqlite";
constexpr const char* WriterStoreName = "varlenc-bench-progress-writer.sqlite";

std::unique_ptr<TProgressStore> FilledStore(const std::filesystem::path& file) {
    bench::WriteProgressStore(file, BundledNouns(), 100'000, Today);
    return std::make_unique<TProgressStore>(file, false);
}

// Made once for all the repetitions, which each record one verdict.
TProgressStore& StoreIn(const std::filesystem::path& folder) {
    static std::map<std::filesystem::path, std::unique_ptr<TProgressStore>> stores;
    std::unique_ptr<TProgressStore>& store = stores[folder];
    if (!store) {
        store = FilledStore(folder / StoreName);
    }
    return *store;
}

TVerdict NextVerdict() {
    static std::size_t n = 0;
    const TNoun& noun = BundledNouns()[n++ % BundledNouns().size()];
    const bool correct = n % 3 != 0;
    return {{noun.Masculine, noun.Code}, "+e", correct, "une " + noun.Masculine,
            correct ? "" : "lettre",     "+e", ""};
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RecordVerdict(benchmark::State& state, const std::filesystem::path& folder) {
    TProgressStore& store = StoreIn(folder);
    for (auto _ : state) {
        const TVerdict verdict = NextVerdict();
        const auto start = std::chrono::steady_clock::now();
        store.Record(verdict, NoonOf(Today));
        state.SetIterationTime(SecondsSince(start));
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

// The window's part: the hand-over; the commit on the writer's thread is waited for untimed, as a
// learner's next reply comes long after it.
void BM_HandOverVerdictOnDisk(benchmark::State& state) {
    static TVerdictWriter writer(
        FilledStore(TempFolder() / WriterStoreName), [](std::uint64_t) {},
        [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
    for (auto _ : state) {
        writer.Wait();
        const TVerdict verdict = NextVerdict();
        const auto start = std::chrono::steady_clock::now();
        writer.Record(verdict, NoonOf(Today));
        state.SetIterationTime(SecondsSince(start));
    }
    writer.Wait();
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
BENCHMARK(BM_HandOverVerdictOnDisk)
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
    for (const std::filesystem::path& file :
         {TempFolder() / StoreName, TempFolder() / WriterStoreName,
          std::filesystem::path("/dev/shm") / StoreName}) {
        std::filesystem::remove(file);
    }
    return 0;
}
