/*
 * Cuts bytes short at the first Ctrl-Z or after the last line end, returning views into them.
 */
#include "wordlists/lines.h"

namespace varlenc {

std::string_view TextBeforeEof(std::string_view bytes) {
    // Without a Ctrl-Z, find gives npos and substr keeps everything.
    return bytes.substr(0, bytes.find('\x1A'));
}

std::string_view CompleteLines(std::string_view bytes) {
    const std::size_t last = bytes.find_last_of("\r\n");
    return last == std::string_view::npos ? std::string_view{} : bytes.substr(0, last + 1);
}

} // namespace varlenc
