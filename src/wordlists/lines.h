#pragma once
// Cutting a list's bytes into lines.

#include <cstdint>
#include <functional>
#include <string_view>

namespace varlenc {

// The part of `bytes` that counts: everything before the first Ctrl-Z (0x1A).
std::string_view TextBeforeEof(std::string_view bytes);

// The part of `bytes` up to and including the last line end: what a line-by-line read would have
// taken of a file whose read failed after these bytes.
std::string_view CompleteLines(std::string_view bytes);

// Calls `onLine(line, lineNumber)` for every line of `text` (without its line end), numbered
// from 1. Lines end at LF, CRLF or a lone CR; the last line needs no line end, and a text that
// ends with a line end has no empty line after it.
template <typename OnLine> void ForEachLine(std::string_view text, OnLine&& onLine) {
    std::int64_t lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
            ++end;
        }
        onLine(text.substr(at, end - at), ++lineNumber);
        const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        at = end + (crLf ? 2 : 1);
    }
}

// Told of each line of a list that is neither empty nor a comment: its number, and whether it
// has the form the list expects.
using TOnEntryLine = std::function<void(std::int64_t lineNumber, bool wellFormed)>;

} // namespace varlenc
