#pragma once
// Reading a list file whole and cutting it into lines.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

// Reads the whole file into `bytes`. On failure throws EInOutError; `bytes` then holds what
// was read before the failure (nothing when the file could not be opened).
void ReadFileBytes(const std::filesystem::path& file, std::string& bytes);

// The part of `bytes` that counts: everything before the first Ctrl-Z (0x1A).
std::string_view TextBeforeEof(std::string_view bytes);

// The part of `bytes` up to and including the last line end; what a failed read may keep.
std::string_view CompleteLines(std::string_view bytes);

// Calls `onLine(line, lineNumber)` for every line of `text` (without its line end), numbered
// from 1. Lines end at LF, CRLF or a lone CR; the last line needs no line end, and a text that
// ends with a line end has no empty line after it.
template <typename OnLine> void ForEachLine(std::string_view text, OnLine&& onLine);

// A line that a reader skipped, or took although it is not in the expected form.
struct TSkippedLine {
    std::int64_t LineNumber = 0;
    std::string Reason;
};

// Where each entry of a list came from, and which lines were skipped or malformed; for the
// list checker.
struct TListLines {
    std::vector<std::int64_t> EntryLines;
    std::vector<TSkippedLine> Skipped;
    std::vector<TSkippedLine> Malformed;
};

} // namespace varlenc

#include "wordlists/linesplit_impl.h"
