// "Vérifier les listes…" on 1,000,000 nouns: the time from the request to the report in the
// window, and the peak memory of a process that shows it, beside the checker's own peak on the
// same lists. Each runs in a child process, so that nothing of the benchmark is counted.

#include "app/checkrun.h"
#include "app/checkwindow.h"
#include "check/checker.h"
#include "listgen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace varlenc;
using Clock = std::chrono::steady_clock;

// The generator's realistic million, whose limited vocabulary repeats nouns: most of its
// findings are nouns listed twice.
const std::filesystem::path& ListDir() {
    static const std::filesystem::path dir =
        bench::WriteGeneratedLists("varlenc-bench-checkwindow", 1'000'000, 100'000);
    return dir;
}

struct TChildResult {
    double Seconds = 0;
    double PeakMiB = 0;
    long Rows = 0;
};

// Runs `work` in a child, which writes its seconds and its count of rows to the pipe.
template <typename Work> TChildResult InChild(Work work) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        TChildResult result = work();
        const ssize_t written = write(fds[1], &result, sizeof result);
        _exit(written == sizeof result ? 0 : 1);
    }
    close(fds[1]);
    TChildResult result;
    const ssize_t got = read(fds[0], &result, sizeof result);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got != sizeof result || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child did not report");
    }
    result.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}

// `use` given the check window of an offscreen application of the child's own.
template <typename TUse> TChildResult InCheckWindow(TUse use) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "checkwindow_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    TfCheck check;
    return use(check);
}

// The check window shown with an empty report: what Qt and the window cost before any check.
TChildResult EmptyWindow() {
    return InCheckWindow([](TfCheck& check) {
        check.ShowReport(ListDir(), TCheckReport());
        QApplication::processEvents();
        return TChildResult{};
    });
}

void BM_CheckWindowMillionNouns(benchmark::State& state) {
    ListDir();
    TChildResult window;
    TChildResult checker;
    TChildResult empty;
    for (auto _ : state) {
        empty = InChild(EmptyWindow);
        window = InChild([] {
            return InCheckWindow([](TfCheck& check) {
                TCheckRun run(nullptr);
                TChildResult result;
                const auto start = Clock::now();
                check.ShowChecking(ListDir(), run.Start(ListDir(), [&](TCheckReport report) {
                    result.Rows = static_cast<long>(report.RowCount());
                    check.ShowReport(ListDir(), std::move(report));
                    // The report is in the window once it has been laid out and painted.
                    QApplication::processEvents();
                    result.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
                    QApplication::quit();
                }));
                QApplication::exec();
                return result;
            });
        });
        checker = InChild([] {
            std::ofstream out("/dev/null");
            std::ofstream err("/dev/null");
            const auto start = Clock::now();
            CheckLists(ListDir(), out, err);
            return TChildResult{std::chrono::duration<double>(Clock::now() - start).count()};
        });
        state.SetIterationTime(window.Seconds);
    }
    state.counters["report_s"] = window.Seconds;
    state.counters["rows"] = static_cast<double>(window.Rows);
    state.counters["window_peak_MiB"] = window.PeakMiB;
    state.counters["empty_window_MiB"] = empty.PeakMiB;
    state.counters["checker_s"] = checker.Seconds;
    state.counters["checker_peak_MiB"] = checker.PeakMiB;
}
BENCHMARK(BM_CheckWindowMillionNouns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
