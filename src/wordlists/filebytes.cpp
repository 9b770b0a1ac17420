#include "wordlists/filebytes.h"

#include "wordlists/ioerror.h"
#include "wordlists/lines.h"

#include <algorithm>
#include <cerrno>

namespace varlenc {

namespace {

[[noreturn]] void ThrowIoError(int errorCode) {
    throw EInOutError(errorCode, IoErrorMessage(errorCode));
}

std::FILE* OpenForReading(const std::filesystem::path& file) {
#ifdef _WIN32
    // The wide name reaches every file; the narrow one only those of the ANSI code page.
    return _wfopen(file.c_str(), L"rb");
#else
    return std::fopen(file.c_str(), "rb");
#endif
}

} // namespace

TInputFile::TInputFile(const std::filesystem::path& file) {
    errno = 0;
    File_.reset(OpenForReading(file));
    if (!File_) {
        ThrowIoError(errno != 0 ? errno : EIO);
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    SizeHint_ = error ? 0 : static_cast<std::size_t>(size);
}

std::size_t TInputFile::ReadSome(char* buffer, std::size_t size) {
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, size, File_.get());
    if (got < size && std::ferror(File_.get())) {
        ThrowIoError(errno != 0 ? errno : EIO);
    }
    return got;
}

void ReadAllBytes(const TReadSome& source, std::size_t sizeHint, std::string& bytes) {
    // One byte over the hint lets the first read reach the end without growing the buffer.
    constexpr std::size_t MinimumRoom = 1 << 16;
    bytes.assign(std::max(sizeHint + 1, MinimumRoom), '\0');
    std::size_t used = 0;
    try {
        for (;;) {
            if (used == bytes.size()) {
                bytes.resize(bytes.size() * 2);
            }
            const std::size_t got = source(bytes.data() + used, bytes.size() - used);
            if (got == 0) {
                break;
            }
            used += got;
        }
    } catch (...) {
        bytes.resize(used);
        throw;
    }
    bytes.resize(used);
}

void ReadFileBytes(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    TInputFile input(file);
    ReadAllBytes([&](char* buffer, std::size_t size) { return input.ReadSome(buffer, size); },
                 input.SizeHint(), bytes);
}

void ReadListText(const TReadSome& source, std::size_t sizeHint,
                  const std::function<void(std::string_view)>& parse) {
    std::string bytes;
    try {
        ReadAllBytes(source, sizeHint, bytes);
    } catch (const EInOutError&) {
        // The lines read before the failure stay, as they would with a line-by-line read.
        parse(CompleteLines(bytes));
        throw;
    }
    parse(bytes);
}

} // namespace varlenc
