// varlenc-check end to end against reading the same two files.

#include "check/checker.h"
#include "check/dictionary.h"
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
