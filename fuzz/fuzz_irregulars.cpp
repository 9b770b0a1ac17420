// The irregular reader on arbitrary file bytes: each part comes out trimmed, and a line with
// the separator splits where the first " - " and the first comma after it stand.

#include "fuzzcheck.h"
#include "text/utf8text.h"
#include "wordlists/irregularlist.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace varlenc;

namespace {

bool IsTrimmed(std::string_view text) {
    return Utf8Trim(text) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TIrregulars irregulars;
    std::size_t entryLines = 0;
    ParseIrregulars(bytes, irregulars, [&](std::int64_t, bool) { ++entryLines; });
    FUZZ_CHECK(entryLines == irregulars.size());

    for (const TIrregular& entry : irregulars) {
        FUZZ_CHECK(IsTrimmed(entry.Masculine));
        FUZZ_CHECK(IsTrimmed(entry.Feminine1));
        FUZZ_CHECK(IsTrimmed(entry.Feminine2));
    }

    // One line on its own, checked against its parts.
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n\x1A"));
    if (line.empty() || line.front() == '#') {
        return 0;
    }
    const TIrregular entry = ParseIrregularLine(line);
    FUZZ_CHECK(!irregulars.empty());
    FUZZ_CHECK(irregulars.front().Masculine == entry.Masculine);
    FUZZ_CHECK(irregulars.front().Feminine1 == entry.Feminine1);
    FUZZ_CHECK(irregulars.front().Feminine2 == entry.Feminine2);
    const std::size_t separator = line.find(" - ");
    if (separator != std::string_view::npos) {
        FUZZ_CHECK(entry.Masculine == Utf8Trim(line.substr(0, separator)));
        const std::string_view rest = line.substr(separator + 3);
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            FUZZ_CHECK(entry.Feminine1 == Utf8Trim(rest));
            FUZZ_CHECK(entry.Feminine2 == entry.Feminine1);
        } else {
            FUZZ_CHECK(entry.Feminine1 == Utf8Trim(rest.substr(0, comma)));
            FUZZ_CHECK(entry.Feminine2 == Utf8Trim(rest.substr(comma + 1)));
        }
    }
    return 0;
}
