#include "wordlists/filebytes.h"

#include "wordlists/ioerror.h"
#include "wordlists/lines.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace varlenc {

namespace {

[[noreturn]] void ThrowIoError(int errorCode, const std::filesystem::path& file) {
    throw EInOutError(errorCode, IoErrorMessage(errorCode), file);
}

void RefuseUnlessList(const std::filesystem::path& file, bool regular, bool directory,
                      std::uintmax_t size) {
    if (!regular) {
        throw EInOutError(directory ? EISDIR : EINVAL, NotRegularFileMessage(file), file);
    }
    if (size > MaxFileBytes) {
        throw EInOutError(EFBIG, FileTooLargeMessage(file), file);
    }
}

#ifdef _WIN32
std::FILE* OpenForReading(const std::filesystem::path& file) {
    // The wide name reaches every file; the narrow one only those of the ANSI code page.
    std::FILE* opened = _wfopen(file.c_str(), L"rb");
    if (opened == nullptr) {
        ThrowIoError(errno != 0 ? errno : EIO, file);
    }
    return opened;
}

// What the open file is, whatever the name came to mean since it was checked.
std::uintmax_t CheckOpenFile(std::FILE* opened, const std::filesystem::path& file) {
    struct _stat64 info {};
    if (_fstat64(_fileno(opened), &info) != 0) {
        ThrowIoError(errno != 0 ? errno : EIO, file);
    }
    RefuseUnlessList(file, (info.st_mode & _S_IFMT) == _S_IFREG,
                     (info.st_mode & _S_IFMT) == _S_IFDIR,
                     static_cast<std::uintmax_t>(info.st_size));
    return static_cast<std::uintmax_t>(info.st_size);
}
#else
std::FILE* OpenForReading(const std::filesystem::path& file) {
    // Without waiting: a pipe put in place of the file after the check must not block the open.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        ThrowIoError(errno != 0 ? errno : EIO, file);
    }
    std::FILE* opened = ::fdopen(descriptor, "rb");
    if (opened == nullptr) {
        const int error = errno != 0 ? errno : EIO;
        ::close(descriptor);
        ThrowIoError(error, file);
    }
    return opened;
}

std::uintmax_t CheckOpenFile(std::FILE* opened, const std::filesystem::path& file) {
    const int descriptor = ::fileno(opened);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        ThrowIoError(errno != 0 ? errno : EIO, file);
    }
    RefuseUnlessList(file, S_ISREG(info.st_mode), S_ISDIR(info.st_mode),
                     static_cast<std::uintmax_t>(info.st_size));
    // A regular file's reads never wait; the flag was for the open only.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return static_cast<std::uintmax_t>(info.st_size);
}
#endif

} // namespace

void CheckFileToRead(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        return;
    }
    const bool regular = std::filesystem::is_regular_file(status);
    const std::uintmax_t size = regular ? std::filesystem::file_size(file, error) : 0;
    RefuseUnlessList(file, regular, std::filesystem::is_directory(status), error ? 0 : size);
}

TInputFile::TInputFile(const std::filesystem::path& file, const std::function<void()>& beforeOpen)
    : Path_(file) {
    CheckFileToRead(file);
    if (beforeOpen) {
        beforeOpen();
    }
    errno = 0;
    File_.reset(OpenForReading(file));
    SizeHint_ = static_cast<std::size_t>(CheckOpenFile(File_.get(), file));
}

std::size_t TInputFile::ReadSome(char* buffer, std::size_t size) {
    // One byte past the cap is enough to know that the file grew beyond it.
    const std::uintmax_t room = MaxFileBytes + 1 - Read_;
    size = static_cast<std::size_t>(std::min<std::uintmax_t>(size, room));
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, size, File_.get());
    if (got < size && std::ferror(File_.get())) {
        ThrowIoError(errno != 0 ? errno : EIO, Path_);
    }
    Read_ += got;
    if (Read_ > MaxFileBytes) {
        throw EInOutError(EFBIG, FileTooLargeMessage(Path_), Path_);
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

void ReadNamingFile(const std::filesystem::path& file, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::bad_alloc&) {
        throw EInOutError(ENOMEM, OutOfMemoryMessage(file), file);
    }
}

void ReadFileBytes(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    ReadNamingFile(file, [&] {
        TInputFile input(file);
        ReadAllBytes([&](char* buffer, std::size_t size) { return input.ReadSome(buffer, size); },
                     input.SizeHint(), bytes);
    });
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
