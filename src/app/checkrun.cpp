#include "app/checkrun.h"

#include <exception>
#include <utility>

namespace varlenc {

TCheckRun::TCheckRun(QObject* parent)
    : TCheckRun(parent, [](const std::filesystem::path& folder, TCheckProgress& progress) {
          return ReportOnFolder(folder, progress);
      }) {}

TCheckRun::TCheckRun(QObject* parent, TCheckJob job) : QObject(parent), Job_(std::move(job)) {
    // One check at a time: the one given up ends at its next noun, before the newer one starts.
    Pool_.setMaxThreadCount(1);
}

TCheckRun::~TCheckRun() {
    Abandon();
    Pool_.clear();
    Pool_.waitForDone();
}

std::shared_ptr<const TCheckProgress> TCheckRun::Start(const std::filesystem::path& folder,
                                                       std::function<void(TCheckReport)> show) {
    Abandon();
    Pool_.clear();
    const std::uint64_t run = ++Started_;
    auto progress = std::make_shared<TCheckProgress>();
    Progress_ = progress;
    Pool_.start([this, job = Job_, folder, run, progress, show = std::move(show)]() mutable {
        auto report = std::make_shared<TCheckReport>();
        try {
            *report = job(folder, *progress);
        } catch (const ECheckAbandoned&) {
            return;
        } catch (const std::exception&) {
            // Nothing may leave the worker; a check that ran out of memory says so.
            report->Summary = "Vérification impossible\u00a0: la mémoire a manqué.";
        }
        // The worker touches no counter and no widget: the report goes to this object's thread
        // as a queued call, which a destroyed object never receives.
        QMetaObject::invokeMethod(
            this,
            [this, run, show = std::move(show), report = std::move(report)] {
                if (run != Started_ || Progress_ == nullptr) {
                    return;
                }
                Progress_.reset();
                show(std::move(*report));
                emit Finished();
            },
            Qt::QueuedConnection);
    });
    return progress;
}

void TCheckRun::Abandon() {
    if (Progress_ != nullptr) {
        Progress_->Abandoned = true;
        Progress_.reset();
    }
}

} // namespace varlenc
