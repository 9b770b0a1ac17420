#include "app/listwarning.h"

#include "check/drillwarning.h"

#include <exception>
#include <utility>

namespace varlenc {

std::string FolderWarning(const std::filesystem::path& folder) {
    try {
        return DrillWarning(folder);
    } catch (const std::exception&) {
        // Nothing may leave the worker; a check that ran out of memory has nothing to say.
        return {};
    }
}

TListWarning::TListWarning(QObject* parent, TFolderWarning warn)
    : QObject(parent), Warn_(std::move(warn)) {
    // One check at a time; a newer one makes an older queued one pointless.
    Pool_.setMaxThreadCount(1);
}

TListWarning::~TListWarning() {
    Pool_.clear();
    Pool_.waitForDone();
}

void TListWarning::Start(const std::filesystem::path& folder,
                         std::function<void(const std::string&)> show) {
    const std::uint64_t run = ++Started_;
    Pool_.clear();
    Pool_.start([this, folder, run, show = std::move(show)]() mutable {
        std::string warning = Warn_(folder);
        // The worker touches no counter and no widget: the warning goes to this object's thread
        // as a queued call, which a destroyed object never receives.
        QMetaObject::invokeMethod(
            this,
            [this, run, show = std::move(show), warning = std::move(warning)] {
                if (run != Started_) {
                    return;
                }
                Shown_ = run;
                show(warning);
                emit Finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace varlenc
