#pragma once
// Header-only part of linesplit.h: the line loop is inlined into each reader.

#include <cstring>

namespace varlenc {

template <typename OnLine> void ForEachLine(std::string_view text, OnLine&& onLine) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // The next CR is looked for only once it has been passed, so a file without CRs costs one
    // search in all.
    const char* cr = p < end ? static_cast<const char*>(std::memchr(p, '\r', end - p)) : nullptr;
    std::int64_t lineNumber = 0;
    // The next line feed is searched once and kept: searching it again for every line of a file
    // cut by lone CRs would scan the rest of the file per line.
    const char* lf = nullptr;
    bool lfKnown = false;
    while (p < end) {
        if (!lfKnown || (lf && lf < p)) {
            lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            lfKnown = true;
        }
        const char* lineEnd = lf ? lf : end;
        const char* next = lf ? lf + 1 : end;
        if (cr && cr < p) {
            cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
        }
        if (cr && cr < lineEnd) {
            // A CR ends the line too: alone, or as the first half of CRLF.
            next = cr + 1 == lf ? lf + 1 : cr + 1;
            lineEnd = cr;
        }
        onLine(std::string_view(p, static_cast<std::size_t>(lineEnd - p)), ++lineNumber);
        p = next;
    }
}

} // namespace varlenc
