#pragma once
// HOME and the XDG folders pointed into a temporary folder for the life of the object, so that a
// test sees everything the drill writes for the user, and nothing reaches the real home.

#include "testing/tempdir.h"

#include <QByteArray>

#include <filesystem>
#include <map>

namespace varlenc::testing {

class THomeDir {
public:
    THomeDir();
    THomeDir(const THomeDir&) = delete;
    THomeDir& operator=(const THomeDir&) = delete;
    ~THomeDir();

    const std::filesystem::path& Path() const { return Dir_.Path(); }

private:
    TTempDir Dir_;
    std::map<const char*, std::pair<bool, QByteArray>> Previous_;
};

} // namespace varlenc::testing
