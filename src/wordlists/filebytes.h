#pragma once
// Reading a list file whole into memory, with the errors a learner is shown.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace varlenc {

// Puts up to `size` bytes of a source at `buffer` and gives how many, 0 at its end. Throws
// EInOutError when the read fails.
using TReadSome = std::function<std::size_t(char* buffer, std::size_t size)>;

// Throws EInOutError naming the file when `file` (a link followed to what it names) is there
// but is not a regular file (a pipe, a device, a socket, a folder), or is larger than
// MaxFileBytes. It opens nothing, so a pipe cannot make it wait. A file that is missing or out of
// reach passes: opening it says why.
void CheckFileToRead(const std::filesystem::path& file);

// A regular file open for reading, closed with the object.
class TInputFile {
public:
    // Throws EInOutError ("File not found", "Access denied", ..., or what CheckFileToRead
    // refuses), with the file. `beforeOpen` runs between the check of the name and the open,
    // where another program may put something else at the name; the open file is checked again.
    explicit TInputFile(const std::filesystem::path& file,
                        const std::function<void()>& beforeOpen = {});
    // The size the file had when it was opened.
    std::size_t SizeHint() const { return SizeHint_; }
    // Throws EInOutError once the file has grown past MaxFileBytes while it was read.
    std::size_t ReadSome(char* buffer, std::size_t size);

private:
    struct TClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::filesystem::path Path_;
    std::unique_ptr<std::FILE, TClose> File_;
    std::size_t SizeHint_ = 0;
    std::uintmax_t Read_ = 0;
};

// Reads `source` to its end into `bytes`, with room for `sizeHint` bytes at first and more as
// they come (a file may grow while it is read). On failure rethrows; `bytes` then holds what
// was read before the failure.
void ReadAllBytes(const TReadSome& source, std::size_t sizeHint, std::string& bytes);

// Runs `read`, which reads `file`: a lack of memory on the way becomes an EInOutError naming the
// file, so that the learner is told which file, not "std::bad_alloc".
void ReadNamingFile(const std::filesystem::path& file, const std::function<void()>& read);

// The whole file; on failure `bytes` holds what was read before it (nothing when the file could
// not be opened).
void ReadFileBytes(const std::filesystem::path& file, std::string& bytes);

// What both list readers do with a source: `parse` gets its whole text or, when a read fails,
// the complete lines read before the failure, and the error is raised after that.
void ReadListText(const TReadSome& source, std::size_t sizeHint,
                  const std::function<void(std::string_view)>& parse);

} // namespace varlenc
