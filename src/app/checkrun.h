#pragma once
// "Vérifier les listes…" on a thread of its own, so that the window answers while a long list is
// checked: the newest check wins, and one given up stops at its next noun.

#include "app/checkreport.h"

#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace varlenc {

// The check itself, on the worker: the folder's lists, told how far it got in `progress`. The
// drill gives ReportOnFolder; tests give their own.
using TCheckJob =
    std::function<TCheckReport(const std::filesystem::path& folder, TCheckProgress& progress)>;

class TCheckRun : public QObject {
    Q_OBJECT

public:
    TCheckRun(QObject* parent, TCheckJob job);
    explicit TCheckRun(QObject* parent);
    // Gives up a check that is running and waits for it.
    ~TCheckRun() override;
    TCheckRun(const TCheckRun&) = delete;
    TCheckRun& operator=(const TCheckRun&) = delete;

    void SetJob(TCheckJob job) { Job_ = std::move(job); }

    // Checks `folder` on the worker; `show` gets the report on this object's thread, unless a
    // later Start or an Abandon came first. Gives the progress the window shows meanwhile.
    std::shared_ptr<const TCheckProgress> Start(const std::filesystem::path& folder,
                                                std::function<void(TCheckReport)> show);
    // The running check stops at its next noun, and its report is never shown.
    void Abandon();
    // From a Start until its report has been shown or it was abandoned.
    bool Running() const { return Progress_ != nullptr; }

signals:
    // After a report has been given to `show`.
    void Finished();

private:
    TCheckJob Job_;
    QThreadPool Pool_;
    // Read and written on this object's thread only.
    std::uint64_t Started_ = 0;
    std::shared_ptr<TCheckProgress> Progress_;
};

} // namespace varlenc
