// varlenc-check end to end against reading the same two files, and against the floor of
// floorcheck.h on four lists, in one run so that their ratios hold on a noisy machine.

#include "check/checker.h"
#include "check/dictionary.h"
#include "floorcheck.h"
#include "listgen.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <streambuf>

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

// The whole check, its report written to /dev/null as a shell redirection would. Without
// spelling: a million made-up nouns are a million unknown words, whose cost BM_SpellWord gives.
void BM_CheckLists(benchmark::State& state) {
    TCheckOptions options;
    options.Spell = false;
    std::ofstream out("/dev/null");
    std::ofstream err("/dev/null");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckLists(ListDir(), options, out, err));
    }
}
BENCHMARK(BM_CheckLists)->Unit(benchmark::kMillisecond);

// A list that repeats 2,000 nouns (about the bundled list's size) to 1,000,000 lines, with
// 90,000 irregular entries of which few are used: every line past the first 2,000 is a duplicate,
// every made-up noun an unknown word, and most irregular entries unused, so that standard error
// takes about two million findings.
const std::filesystem::path& RepeatedListDir() {
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / "varlenc-bench-check-repeated";
        bench::WriteLists(path, bench::GenerateRepeatedLists(1'000'000, 2'000, 90'000));
        return path;
    }();
    return dir;
}

// Standard error to a file, where an unbuffered stream would make a write call per line.
void BM_CheckManyFindings(benchmark::State& state) {
    TCheckOptions options;
    options.Spell = state.range(0) != 0;
    if (options.Spell && !HaveDictionarySupport()) {
        state.SkipWithError("built without a dictionary");
        return;
    }
    std::ofstream out("/dev/null");
    const auto errFile = std::filesystem::temp_directory_path() / "varlenc-bench-check.err";
    for (auto _ : state) {
        std::ofstream err(errFile, std::ios::trunc);
        benchmark::DoNotOptimize(CheckLists(RepeatedListDir(), options, out, err));
    }
    std::filesystem::remove(errFile);
}
BENCHMARK(BM_CheckManyFindings)
    ->ArgName("dictionary")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The dictionary's own cost: opening it, spelling a word it has not seen (a made-up one, which
// Hunspell takes longest to reject), and a word of the cache.
void BM_OpenDictionary(benchmark::State& state) {
    if (!HaveDictionarySupport()) {
        state.SkipWithError("built without a dictionary");
        return;
    }
    for (auto _ : state) {
        TDictionary dictionary(DefaultDictionary);
        benchmark::DoNotOptimize(&dictionary);
    }
}
BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMillisecond);

// The bundled lists checked with the dictionary, to hold against its opening alone: the check
// opens it on a thread of its own while the lists are read, then spells each distinct word once.
void BM_CheckBundledListsWithTheDictionary(benchmark::State& state) {
    if (!HaveDictionarySupport()) {
        state.SkipWithError("built without a dictionary");
        return;
    }
    std::ofstream out("/dev/null");
    std::ofstream err("/dev/null");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckLists(VARLENC_DATA_DIR, TCheckOptions{}, out, err));
    }
}
BENCHMARK(BM_CheckBundledListsWithTheDictionary)->Unit(benchmark::kMillisecond);

// The four lists the checker is held against the floor on: each a million noun lines.
struct TWorkload {
    const char* Name;
    std::size_t Distinct; // nouns; 0: as many as lines, no repeats
    std::size_t Irregulars;
};
constexpr std::array<TWorkload, 4> Workloads = {{
    // 686,000 nouns listed twice: a list pasted into itself.
    {"varlenc-bench-floor-findings", 314'000, 10'000},
    // Every noun once; most of the irregular entries used.
    {"varlenc-bench-floor-distinct", 0, 100'000},
    // Ten copies of 100,000 nouns whose irregular entries are all used.
    {"varlenc-bench-floor-repeated", 100'000, 8'000},
    // The list of BM_CheckManyFindings: 2,000 nouns repeated, 90,000 entries.
    {"varlenc-bench-check-repeated", 2'000, 90'000},
}};

const std::filesystem::path& WorkloadDir(std::int64_t which) {
    static std::array<std::filesystem::path, Workloads.size()> dirs;
    std::filesystem::path& dir = dirs[static_cast<std::size_t>(which)];
    if (dir.empty()) {
        const TWorkload& load = Workloads[static_cast<std::size_t>(which)];
        dir = std::filesystem::temp_directory_path() / load.Name;
        bench::WriteLists(dir, load.Distinct == 0 ? bench::GenerateLists(1'000'000, load.Irregulars)
                                                  : bench::GenerateRepeatedLists(
                                                        1'000'000, load.Distinct, load.Irregulars));
    }
    return dir;
}

// Counts what is written and keeps none of it: both checkers pay for their formatting, neither
// for the system's writes.
class TCountingBuffer : public std::streambuf {
public:
    std::int64_t Count = 0;

protected:
    std::streamsize xsputn(const char* /*text*/, std::streamsize size) override {
        Count += size;
        return size;
    }
    int_type overflow(int_type c) override {
        ++Count;
        return traits_type::not_eof(c);
    }
};

template <typename Check> void Workload(benchmark::State& state, Check&& check) {
    const std::filesystem::path& dir = WorkloadDir(state.range(0));
    TCountingBuffer outBuffer;
    TCountingBuffer errBuffer;
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    for (auto _ : state) {
        benchmark::DoNotOptimize(check(dir, out, err));
    }
    // The report sizes, to see that the floor writes as much as the checker.
    state.counters["out_bytes"] =
        static_cast<double>(outBuffer.Count) / static_cast<double>(state.iterations());
    state.counters["err_bytes"] =
        static_cast<double>(errBuffer.Count) / static_cast<double>(state.iterations());
}

void BM_CheckWorkload(benchmark::State& state) {
    TCheckOptions options;
    options.Spell = false;
    Workload(state, [&options](const std::filesystem::path& dir, std::ostream& out,
                               std::ostream& err) { return CheckLists(dir, options, out, err); });
}

void BM_FloorWorkload(benchmark::State& state) {
    Workload(state, bench::FloorCheck);
}

// Interleaved, checker then floor on each list.
void WorkloadArgs(benchmark::internal::Benchmark* bench) {
    bench->ArgName("list")->DenseRange(0, static_cast<int>(Workloads.size()) - 1);
    bench->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_CheckWorkload)->Apply(WorkloadArgs);
BENCHMARK(BM_FloorWorkload)->Apply(WorkloadArgs);

void BM_SpellWord(benchmark::State& state) {
    if (!HaveDictionarySupport()) {
        state.SkipWithError("built without a dictionary");
        return;
    }
    TDictionary dictionary(DefaultDictionary);
    const bool cached = state.range(0) != 0;
    std::size_t n = 0;
    for (auto _ : state) {
        const std::string word = "bacedé" + std::to_string(cached ? 0 : n++) + "euse";
        benchmark::DoNotOptimize(dictionary.Knows(word));
    }
}
BENCHMARK(BM_SpellWord)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
