// Reading the noun list against the cheapest possible pass over the same bytes.

#include "listgen.h"
#include "wordlists/nounlist.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace varlenc;

constexpr std::size_t Nouns = 1'000'000;

const bench::TGeneratedLists& Lists() {
    static const bench::TGeneratedLists lists = bench::GenerateLists(Nouns, 100'000);
    return lists;
}

const std::filesystem::path& ListDir() {
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / "varlenc-bench-read";
        bench::WriteLists(path, Lists());
        return path;
    }();
    return dir;
}

// The floor: find every line end with memchr and touch each line once.
void BM_MemchrLineScan(benchmark::State& state) {
    const std::string& bytes = Lists().Nouns;
    for (auto _ : state) {
        std::size_t lines = 0;
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        while (p < end) {
            const auto* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            ++lines;
            p = lf ? lf + 1 : end;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemchrLineScan)->Unit(benchmark::kMillisecond);

// Parsing the same bytes in memory into the list and its counts.
void BM_ParseNouns(benchmark::State& state) {
    const std::string& bytes = Lists().Nouns;
    for (auto _ : state) {
        TNouns nouns;
        std::int32_t nounCount = 0;
        std::int32_t nonRegularCount = 0;
        ParseNouns(bytes, nouns, nounCount, nonRegularCount);
        benchmark::DoNotOptimize(nouns.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseNouns)->Unit(benchmark::kMillisecond);

// The whole of ReadNouns, from the file (in the page cache after the first round).
void BM_ReadNouns(benchmark::State& state) {
    const auto file = ListDir() / NounFileName;
    for (auto _ : state) {
        TNouns nouns;
        std::int32_t nounCount = 0;
        std::int32_t nonRegularCount = 0;
        ReadNouns(file, nouns, nounCount, nonRegularCount);
        benchmark::DoNotOptimize(nouns.data());
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}
BENCHMARK(BM_ReadNouns)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
