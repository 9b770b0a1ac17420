#pragma once
// A file held open by another program that shares it with no one: on Windows nobody else can
// open it, whatever their rights, until it is let go.

#include <filesystem>

namespace varlenc::testing {

#ifdef _WIN32
class THeldFile {
public:
    // The file must exist.
    explicit THeldFile(const std::filesystem::path& file);
    THeldFile(const THeldFile&) = delete;
    THeldFile& operator=(const THeldFile&) = delete;
    ~THeldFile();

    bool Held() const;

private:
    void* Handle_;
};
#endif

} // namespace varlenc::testing
