/*
 * Opens an existing file with share mode 0 on Windows, and closes the handle on destruction.
 */
#include "testing/heldfile.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace varlenc::testing {

THeldFile::THeldFile(const std::filesystem::path& file)
    : Handle_(::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}

THeldFile::~THeldFile() {
    if (Held()) {
        ::CloseHandle(Handle_);
    }
}

bool THeldFile::Held() const {
    // CreateFileW reports a failed open with this value, not with null.
    return Handle_ != INVALID_HANDLE_VALUE;
}

} // namespace varlenc::testing
#endif
