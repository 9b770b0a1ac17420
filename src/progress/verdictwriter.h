#pragma once
// Records the verdicts on a thread of its own, so that the window never waits for the disk to
// sync the journal: one transaction per verdict, in the order handed over, and never more than
// one verdict not yet committed, so that a drill killed at any moment still loses at most the
// reply being written.

#include "progress/moment.h"
#include "progress/store.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace varlenc {

class TVerdictWriter {
public:
    // Called on the writer's thread: after each verdict is committed, with the number Record gave
    // it; and once, when recording fails, with the store's message, after which nothing more is
    // written.
    using TWritten = std::function<void(std::uint64_t number)>;
    using TFailed = std::function<void(const std::string& message)>;

    TVerdictWriter(std::unique_ptr<TProgressStore> store, TWritten written, TFailed failed);
    // Waits for the verdict being written.
    ~TVerdictWriter();
    TVerdictWriter(const TVerdictWriter&) = delete;
    TVerdictWriter& operator=(const TVerdictWriter&) = delete;

    // Hands the verdict over and gives its number (1, 2 …); waits only while the one before is
    // still being written. After a failure nothing is handed over, and it gives 0.
    std::uint64_t Record(TVerdict verdict, TMoment when);
    // Waits until the verdict handed over is committed or has failed.
    void Wait();
    // Waits likewise, then gives the store to read. It stays idle until the next Record, so that
    // Record and the reads must come from one thread.
    const TProgressStore& Store();

private:
    struct TPending {
        TVerdict Verdict;
        TMoment When;
        std::uint64_t Number = 0;
    };
    void Run();
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<TProgressStore> Store_;
    TWritten Written_;
    TFailed Failed_;
    std::mutex Mutex_;
    std::condition_variable Changed_;
    std::optional<TPending> Pending_; // handed over, not yet taken by the thread
    bool Busy_ = false;               // taken, being written
    bool HasFailed_ = false;
    bool Closing_ = false;
    std::uint64_t Handed_ = 0;
    std::thread Thread_; // last: it starts once the rest is ready
};

} // namespace varlenc
