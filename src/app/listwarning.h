#pragma once
// The warning about nouns the drill leaves out, found by a check on a thread of its own so
// that a long list neither delays the first window nor freezes it.

#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace varlenc {

// What the drill warns of in the lists of a folder: what a check without the dictionary would
// say of them, found by DrillWarning's own walk of the files. Empty when there is nothing, or
// when a list cannot be read (its read tells why).
std::string FolderWarning(const std::filesystem::path& folder);

using TFolderWarning = std::function<std::string(const std::filesystem::path& folder)>;

class TListWarning : public QObject {
    Q_OBJECT

public:
    // `warn` runs on the worker thread; tests give their own.
    explicit TListWarning(QObject* parent, TFolderWarning warn = FolderWarning);
    // Waits for a check that is running; one not yet started is dropped.
    ~TListWarning() override;
    TListWarning(const TListWarning&) = delete;
    TListWarning& operator=(const TListWarning&) = delete;

    // Finds the warning about the lists of `folder` on the worker. `show` gets it (empty: none)
    // on this object's thread, unless a later Start came first: an older check never speaks of
    // lists that are no longer in use.
    void Start(const std::filesystem::path& folder, std::function<void(const std::string&)> show);
    // From a Start until its warning has been given to `show`.
    bool Running() const { return Shown_ != Started_; }

signals:
    // After the latest check's warning has been given to `show`.
    void Finished();

private:
    const TFolderWarning Warn_;
    QThreadPool Pool_;
    // Read and written on this object's thread only.
    std::uint64_t Started_ = 0;
    std::uint64_t Shown_ = 0;
};

} // namespace varlenc
