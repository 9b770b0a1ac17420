/*
 * Hands verdicts one at a time from the calling thread to a writing thread. Record waits until the
 * slot is empty and the writer idle, fills the slot and wakes the thread; Run empties it, writes
 * with the mutex released, reports through a callback and only then becomes idle. One condition
 * variable serves waiters on both sides, each rechecking its own condition.
 */
#include "progress/verdictwriter.h"

#include <exception>
#include <utility>

namespace varlenc {

TVerdictWriter::TVerdictWriter(std::unique_ptr<TProgressStore> store, TWritten written,
                               TFailed failed)
    : Store_(std::move(store)), Written_(std::move(written)), Failed_(std::move(failed)),
      Thread_([this] { Run(); }) {}

TVerdictWriter::~TVerdictWriter() {
    {
        const std::scoped_lock lock(Mutex_);
        Closing_ = true;
    }
    Changed_.notify_all();
    Thread_.join();
}

void TVerdictWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
    Changed_.wait(lock, [this] { return !Pending_ && !Busy_; });
}

std::uint64_t TVerdictWriter::Record(TVerdict verdict, TMoment when) {
    std::unique_lock lock(Mutex_);
    WaitIdle(lock);
    if (HasFailed_) {
        return 0;
    }
    Pending_ = TPending{std::move(verdict), std::move(when), ++Handed_};
    const std::uint64_t number = Handed_;
    lock.unlock();
    Changed_.notify_all();
    return number;
}

void TVerdictWriter::Wait() {
    std::unique_lock lock(Mutex_);
    WaitIdle(lock);
}

const TProgressStore& TVerdictWriter::Store() {
    Wait();
    return *Store_;
}

void TVerdictWriter::Run() {
    std::unique_lock lock(Mutex_);
    for (;;) {
        Changed_.wait(lock, [this] { return Pending_ || Closing_; });
        // Closing ends the loop only once the slot is empty, so a verdict handed over just before
        // destruction is still written.
        if (!Pending_) {
            return;
        }
        TPending pending = std::move(*Pending_);
        Pending_.reset();
        // Set under the lock that emptied the slot; otherwise WaitIdle could find the writer idle
        // before the write began.
        Busy_ = true;
        lock.unlock();
        std::optional<std::string> error;
        try {
            Store_->Record(pending.Verdict, pending.When);
        } catch (const EProgressError& failure) {
            error = failure.what();
        } catch (const std::exception& failure) {
            // Nothing may leave the thread; the store's transaction was rolled back.
            error = "Le fichier de progression «\u00A0" + Store_->File().string() +
                    "\u00A0» ne peut pas être écrit (" + failure.what() + ").";
        }
        // Said before the next verdict is taken, so that what is said committed always is.
        if (error) {
            // Busy_ is still set here, so a callback that called Record or Wait would wait for
            // itself forever.
            Failed_(*error);
        } else {
            Written_(pending.Number);
        }
        lock.lock();
        Busy_ = false;
        HasFailed_ = HasFailed_ || error.has_value();
        Changed_.notify_all();
    }
}

} // namespace varlenc
