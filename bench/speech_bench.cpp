// Speech: synthesising and phonemising one pair, the voice's first load (in a fresh process, as
// the drill meets it at its first reply), and every bundled pair compared by ear, which also
// reports the share of pairs heard the same.

#include "feminine/feminine.h"
#include "feminine/irregularlookup.h"
#include "speech/speech.h"
#include "speech/voice.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace varlenc;
using Clock = std::chrono::steady_clock;

// Shared by TimeFirstUse, which passes it to the child, and main, which looks for it.
constexpr std::string_view FirstUseArgument = "--first-use";

// Called before the timed loop, so that a voice not yet loaded in this process is loaded outside
// the figure. On true the caller must return at once, as the benchmark is already marked as
// skipped.
bool SkipWithoutVoice(benchmark::State& state) {
    if (!TVoice::Process().Available()) {
        state.SkipWithError("no voice: built without espeak-ng, or its French data missing");
        return true;
    }
    return false;
}

void BM_SynthesisePair(benchmark::State& state) {
    if (SkipWithoutVoice(state)) {
        return;
    }
    const std::string text = PairText("un chanteur", "une chanteuse");
    for (auto _ : state) {
        benchmark::DoNotOptimize(TVoice::Process().Synthesise(text));
    }
}

void BM_PhonemisePair(benchmark::State& state) {
    if (SkipWithoutVoice(state)) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(HeardSame(TVoice::Process(), "chanteur", "chanteuse"));
    }
}

// This program again, asked only to load the voice; it prints the seconds the load took.
double TimeFirstUse() {
    // The link names the running executable whatever the working directory or argv[0].
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // popen hands the command to a shell; the quotes keep a path with spaces in one piece.
    const std::string command = "'" + self + "' " + std::string(FirstUseArgument);
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        throw std::runtime_error("cannot start " + command);
    }
    double seconds = -1;
    const int read = std::fscanf(child, "%lf", &seconds);
    // pclose stands first so that it runs even after a failed read, closing the pipe and
    // collecting the child. Its status is not 0 when the child found no voice, because main then
    // returns 1.
    if (pclose(child) != 0 || read != 1 || seconds < 0) {
        throw std::runtime_error("the voice did not load in " + command);
    }
    return seconds;
}

void BM_FirstUse(benchmark::State& state) {
    if (SkipWithoutVoice(state)) {
        return;
    }
    for (auto _ : state) {
        // The child times the load itself, so starting the process and its shell is not counted.
        // The voice this process already holds makes no difference.
        state.SetIterationTime(TimeFirstUse());
    }
}

struct TPair {
    std::string Masculine; // without its note
    std::string Feminine;  // the first accepted reply, without its article
};

// Goes through the same reading and deriving steps as the drill's replies, leaving out nouns whose
// first answer says that there is no feminine; a second answer is ignored.
std::vector<TPair> BundledPairs() {
    const std::filesystem::path data = VARLENC_DATA_DIR;
    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    ReadNouns(data / NounFileName, nouns, nounCount, nonRegularCount);
    TIrregulars irregulars;
    ReadIrregulars(data / IrregularFileName, irregulars);
    const TIrregularLookup lookup(irregulars);
    std::vector<TPair> pairs;
    std::string answer1;
    std::string answer2;
    for (const TNoun& noun : nouns) {
        GetFeminine(noun, lookup, answer1, answer2);
        if (!IsNoFeminine(answer1)) {
            // Copied into strings of their own, because answer1 is overwritten for the next noun.
            pairs.push_back(
                {std::string(BareNoun(noun.Masculine)), std::string(WithoutArticle(answer1))});
        }
    }
    return pairs;
}

void BM_BundledPairsByEar(benchmark::State& state) {
    if (SkipWithoutVoice(state)) {
        return;
    }
    const std::vector<TPair> pairs = BundledPairs();
    int same = 0;
    int apart = 0;
    int apartSame = 0;
    for (auto _ : state) {
        // Reset each round, so the counters report one pass over the pairs and not a sum that
        // grows with the iterations.
        same = apart = apartSame = 0;
        for (const TPair& pair : pairs) {
            // A comparison that gives no result counts as heard apart.
            const bool heardSame =
                HeardSame(TVoice::Process(), pair.Masculine, pair.Feminine).value_or(false);
            const bool writtenApart = pair.Masculine != pair.Feminine;
            same += heardSame ? 1 : 0;
            apart += writtenApart ? 1 : 0;
            apartSame += writtenApart && heardSame ? 1 : 0;
        }
    }
    const auto count = static_cast<double>(pairs.size());
    state.counters["pairs"] = count;
    state.counters["heard_same"] = same;
    state.counters["same_%"] = 100.0 * same / count;
    // Without the nouns whose feminine is written as the masculine ("un élève, une élève"): the
    // silent letters alone.
    state.counters["written_apart"] = apart;
    state.counters["apart_same"] = apartSame;
    // With 200 pairs, 150 of them written apart and 80 of those heard the same, this gives 53.3;
    // if the other 50 are heard the same too, same_% is 65.
    state.counters["apart_same_%"] = 100.0 * apartSame / apart;
}

BENCHMARK(BM_SynthesisePair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhonemisePair)->Unit(benchmark::kMicrosecond);
// Each iteration starts a process, so their number is fixed instead of left to the library.
BENCHMARK(BM_FirstUse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BundledPairsByEar)->Unit(benchmark::kMillisecond);

} // namespace

// Written out in place of BENCHMARK_MAIN so that the child's argument is caught before the library
// starts. The child must print nothing but its seconds, which TimeFirstUse reads as the first
// thing on the pipe.
int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == FirstUseArgument) {
        const auto start = Clock::now();
        // Must be the first use of the voice in this process, or the load would fall outside the
        // measured time.
        const bool available = TVoice::Process().Available();
        std::printf("%.9f\n", std::chrono::duration<double>(Clock::now() - start).count());
        return available ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
