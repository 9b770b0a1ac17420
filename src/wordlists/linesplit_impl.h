#pragma once
// Header-only part of linesplit.h: the line loop is inlined into each reader.

#include <cstring>

namespace varlenc {

template <typename OnLine> void ForEachLine(std::string_view text, OnLine&& onLine) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::int64_t lineNumber = 0;
    while (p < end) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* lineEnd = lf ? lf : end;
        // A lone CR also ends a line, so a CR inside [p, lineEnd) splits it.
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', lineEnd - p));
        const char* next;
        if (cr && cr + 1 != lf) {
            lineEnd = cr;
            next = cr + 1;
        } else {
            if (cr) {
                lineEnd = cr;
            }
            next = lf ? lf + 1 : end;
        }
        onLine(std::string_view(p, static_cast<std::size_t>(lineEnd - p)), ++lineNumber);
        p = next;
    }
}

} // namespace varlenc
