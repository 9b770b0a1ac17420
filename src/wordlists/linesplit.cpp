#include "wordlists/linesplit.h"

#include "wordlists/ioerror.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varlenc {

namespace {

[[noreturn]] void ThrowIoError(int errorCode) {
    throw EInOutError(errorCode, IoErrorMessage(errorCode));
}

// Closes the descriptor however the read ends.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : Fd_(fd) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    ~TFileDescriptor() {
        if (Fd_ >= 0) {
            ::close(Fd_);
        }
    }
    int Get() const { return Fd_; }

private:
    int Fd_;
};

} // namespace

void ReadFileBytes(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    const TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowIoError(errno);
    }
    // The size is only a hint (the file may change meanwhile); one more byte lets the first read
    // see the end of the file without growing the buffer.
    constexpr std::size_t BlockSize = 1 << 20;
    struct stat info {};
    std::size_t capacity = BlockSize;
    if (::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    }
    bytes.resize(capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            bytes.resize(used);
            ThrowIoError(error);
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
}

std::string_view TextBeforeEof(std::string_view bytes) {
    if (bytes.empty()) {
        return bytes; // memchr must not see the null data of an empty view
    }
    const auto* eof = static_cast<const char*>(std::memchr(bytes.data(), 0x1A, bytes.size()));
    return eof ? bytes.substr(0, static_cast<std::size_t>(eof - bytes.data())) : bytes;
}

std::string_view CompleteLines(std::string_view bytes) {
    const std::size_t last = bytes.find_last_of("\r\n");
    return last == std::string_view::npos ? std::string_view{} : bytes.substr(0, last + 1);
}

} // namespace varlenc
