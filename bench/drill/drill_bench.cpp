// The drill's start-up to its first painted window, against an empty Qt window started the same
// way (and one with a single label, which pays for the font database as any text does), and on
// to the lists' warning, which a check on a thread of its own finds; that check by itself, the
// cost a start-up that waited for it would pay; and the ask step when few of many nouns are
// eligible, or those of one rule.

#include "check/checker.h"
#include "check/drillwarning.h"
#include "exercise/exercise.h"
#include "listgen.h"
#ifdef VARLENC_BENCH_PROGRESS
#include "progress/moment.h"
#include "progressfill.h"
#endif

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace varlenc;
using Clock = std::chrono::steady_clock;

// Runs the probe in `dir` under the offscreen platform, with `dataHome` as XDG_DATA_HOME when
// given; gives the seconds from the fork to the probe's report of its first paint.
double TimeToFirstPaint(const char* mode, const std::filesystem::path& dir,
                        const std::filesystem::path& dataHome = {}) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe");
    }
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        dup2(pipeFds[1], STDOUT_FILENO);
        // Qt's notes about the offscreen platform would drown the figures.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        if (chdir(dir.c_str()) != 0) {
            _exit(2);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!dataHome.empty()) {
            setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        }
        execl(VARLENC_STARTUP_PROBE, VARLENC_STARTUP_PROBE, mode, static_cast<char*>(nullptr));
        _exit(3);
    }
    close(pipeFds[1]);
    char byte = 0;
    const ssize_t got = read(pipeFds[0], &byte, 1);
    const auto shown = Clock::now();
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the probe did not show its window");
    }
    return std::chrono::duration<double>(shown - start).count();
}

const std::filesystem::path& MillionDir() {
    static const std::filesystem::path dir =
        bench::WriteGeneratedLists("varlenc-bench-drill", 1'000'000, 10'000);
    return dir;
}

// 1,000,000 noun lines of which 686,000 repeat an earlier noun: a list pasted into itself, whose
// check finds as many "listed twice" and the warning nothing to say of them.
const std::filesystem::path& FindingsDir() {
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / "varlenc-bench-drill-findings";
        bench::WriteLists(path, bench::GenerateRepeatedLists(1'000'000, 314'000, 10'000));
        return path;
    }();
    return dir;
}

void StartUp(benchmark::State& state, const char* mode, const std::filesystem::path& dir,
             const std::filesystem::path& dataHome = {}) {
    for (auto _ : state) {
        state.SetIterationTime(TimeToFirstPaint(mode, dir, dataHome));
    }
}

void BM_StartUpEmptyWindow(benchmark::State& state) {
    StartUp(state, "empty", VARLENC_DATA_DIR);
}
void BM_StartUpOneLabel(benchmark::State& state) {
    StartUp(state, "label", VARLENC_DATA_DIR);
}
void BM_StartUpBundledLists(benchmark::State& state) {
    StartUp(state, "drill", VARLENC_DATA_DIR);
}
void BM_StartUpMillionNouns(benchmark::State& state) {
    StartUp(state, "drill", MillionDir());
}

#ifdef VARLENC_BENCH_PROGRESS
// A data folder with no store, and one whose store holds 100,000 replies of the bundled nouns.
const std::filesystem::path& DataHome(bool withStore) {
    static const std::filesystem::path empty = [] {
        auto dir = std::filesystem::temp_directory_path() / "varlenc-bench-no-store";
        std::filesystem::create_directories(dir);
        return dir;
    }();
    static const std::filesystem::path kept = [] {
        auto dir = std::filesystem::temp_directory_path() / "varlenc-bench-store";
        TNouns nouns;
        std::int32_t count = 0;
        std::int32_t nonRegular = 0;
        ReadNouns(std::filesystem::path(VARLENC_DATA_DIR) / NounFileName, nouns, count, nonRegular);
        std::filesystem::create_directories(dir / "varlenc");
        bench::WriteProgressStore(dir / "varlenc" / "progression.sqlite", nouns, 100'000,
                                  LocalNow().Day);
        return dir;
    }();
    return withStore ? kept : empty;
}

void BM_StartUpProgressOff(benchmark::State& state) {
    StartUp(state, "drill", VARLENC_DATA_DIR, DataHome(false));
}
void BM_StartUpProgressOn100kReplies(benchmark::State& state) {
    StartUp(state, "drill", VARLENC_DATA_DIR, DataHome(true));
}
void BM_StartUpProgressOn100kRepliesToTheStore(benchmark::State& state) {
    StartUp(state, "kept", VARLENC_DATA_DIR, DataHome(true));
}
#endif

void BM_StartUpFindingsList(benchmark::State& state) {
    StartUp(state, "drill", FindingsDir());
}
void BM_StartUpFindingsListToTheWarning(benchmark::State& state) {
    StartUp(state, "warned", FindingsDir());
}

void BM_StartUpBundledListsToTheWarning(benchmark::State& state) {
    StartUp(state, "warned", VARLENC_DATA_DIR);
}
void BM_StartUpMillionNounsToTheWarning(benchmark::State& state) {
    StartUp(state, "warned", MillionDir());
}

BENCHMARK(BM_StartUpEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpOneLabel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpBundledLists)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpMillionNouns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpFindingsList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpFindingsListToTheWarning)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_StartUpBundledListsToTheWarning)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_StartUpMillionNounsToTheWarning)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
#ifdef VARLENC_BENCH_PROGRESS
BENCHMARK(BM_StartUpProgressOff)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpProgressOn100kReplies)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_StartUpProgressOn100kRepliesToTheStore)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
#endif

// The warning's own walk of the lists, as the drill's worker runs it, against the warning of a
// whole check without the dictionary, which it gives the same.
void Warning(benchmark::State& state, const std::filesystem::path& dir) {
    for (auto _ : state) {
        const std::string warning = DrillWarning(dir);
        benchmark::DoNotOptimize(warning.data());
    }
}

void WarningOfTheCheck(benchmark::State& state, const std::filesystem::path& dir) {
    TCheckOptions options;
    options.Spell = false;
    for (auto _ : state) {
        const std::string warning = DrillWarning(CheckFolder(dir, options));
        benchmark::DoNotOptimize(warning.data());
    }
}

void BM_WarningBundledLists(benchmark::State& state) {
    Warning(state, VARLENC_DATA_DIR);
}
void BM_WarningMillionNouns(benchmark::State& state) {
    Warning(state, MillionDir());
}
void BM_WarningFindingsList(benchmark::State& state) {
    Warning(state, FindingsDir());
}
void BM_WarningOfTheCheckBundledLists(benchmark::State& state) {
    WarningOfTheCheck(state, VARLENC_DATA_DIR);
}
void BM_WarningOfTheCheckMillionNouns(benchmark::State& state) {
    WarningOfTheCheck(state, MillionDir());
}
void BM_WarningOfTheCheckFindingsList(benchmark::State& state) {
    WarningOfTheCheck(state, FindingsDir());
}

BENCHMARK(BM_WarningBundledLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarningOfTheCheckBundledLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarningMillionNouns)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WarningOfTheCheckMillionNouns)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WarningFindingsList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WarningOfTheCheckFindingsList)->Unit(benchmark::kMillisecond)->Iterations(5);

// 1,000,000 nouns of which `eligible` are not regular, spread over the list.
TNouns ManyNouns(int eligible) {
    TNouns nouns(1'000'000);
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        nouns[i] = {"ami" + std::to_string(i), '-'};
    }
    for (int k = 0; k < eligible; ++k) {
        nouns[static_cast<std::size_t>(k) * (nouns.size() / eligible) + 7].Code = 'C';
    }
    return nouns;
}

// Only the ask steps are timed; the evaluations and new exercises between them are not.
void TimeAskSteps(benchmark::State& state, TExercise& exercise) {
    for (auto _ : state) {
        if (exercise.QuestionNumber() == exercise.ExerciseQuestions()) {
            exercise.NewExercise();
        }
        const auto start = Clock::now();
        const TQuestionResult result = exercise.QuestionClick("");
        const auto end = Clock::now();
        benchmark::DoNotOptimize(result);
        exercise.QuestionClick("une");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void AskSteps(benchmark::State& state, bool exclude) {
    TExercise exercise(SeededPick(1));
    exercise.StartUp(ManyNouns(10), {});
    exercise.SetQuestionsFromText("10");
    if (exclude) {
        exercise.ToggleExcludeRegular();
    }
    exercise.NewExercise();
    TimeAskSteps(state, exercise);
}

void BM_AskStepTenEligibleOfAMillion(benchmark::State& state) {
    AskSteps(state, true);
}
void BM_AskStepAllOfAMillionEligible(benchmark::State& state) {
    AskSteps(state, false);
}

BENCHMARK(BM_AskStepTenEligibleOfAMillion)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AskStepAllOfAMillionEligible)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One rule practised: the 1,000 "même forme" nouns of the million, 1,000 questions. The new
// exercise, which makes the group's pool by a walk of the million, is timed apart from the ask
// step, and a fixed number of ask steps keeps the untimed new exercises between them few.
TExercise& OneRuleOfAMillion() {
    static TExercise exercise(SeededPick(1));
    static const bool ready = [] {
        exercise.StartUp(ManyNouns(1'000), {});
        exercise.SetQuestionsFromText("1000");
        exercise.ChooseRule(TRule::SameForm);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
    return exercise;
}

void BM_AskStepOneRuleOfAMillion(benchmark::State& state) {
    TExercise& exercise = OneRuleOfAMillion();
    exercise.NewExercise();
    TimeAskSteps(state, exercise);
}

void BM_NewExerciseOneRuleOfAMillion(benchmark::State& state) {
    TExercise& exercise = OneRuleOfAMillion();
    for (auto _ : state) {
        exercise.NewExercise();
    }
}

BENCHMARK(BM_AskStepOneRuleOfAMillion)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200'000);
BENCHMARK(BM_NewExerciseOneRuleOfAMillion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
