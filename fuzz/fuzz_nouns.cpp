// The noun reader on arbitrary file bytes: every entry and count must follow from the lines.

#include "fuzzcheck.h"
#include "text/utf8text.h"
#include "wordlists/nounlist.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace varlenc;

// Parses the bytes as a noun file and checks the entries against the counts and against the line
// numbers reported through the callback. The input is then cut at its first Ctrl-Z and parsed
// again, which must give the same nouns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    std::vector<std::int64_t> entryLines;
    // Keeps only the well-formed lines, so entryLines[i] is the line that nouns[i] came from.
    ParseNouns(bytes, nouns, nounCount, nonRegularCount, [&](std::int64_t line, bool wellFormed) {
        if (wellFormed) {
            entryLines.push_back(line);
        }
    });

    // The sign is tested first, since a negative count would turn into a huge size_t.
    FUZZ_CHECK(nounCount >= 0 && static_cast<std::size_t>(nounCount) == nouns.size());
    FUZZ_CHECK(entryLines.size() == nouns.size());
    std::int32_t notRegular = 0;
    std::int64_t previousLine = 0;
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const TNoun& noun = nouns[i];
        notRegular += noun.Code != RegularCode ? 1 : 0;
        // The field is at most 30 characters and comes out trimmed.
        FUZZ_CHECK(Utf8Length(noun.Masculine) <= 30);
        FUZZ_CHECK(Utf8Trim(noun.Masculine) == noun.Masculine);
        // Starting from 0, this demands line numbers of at least 1 that strictly rise, so no line
        // gives two entries.
        FUZZ_CHECK(entryLines[i] > previousLine);
        previousLine = entryLines[i];
    }
    FUZZ_CHECK(notRegular == nonRegularCount);
    // Nothing after a Ctrl-Z counts.
    const std::size_t eof = bytes.find('\x1A');
    if (eof != std::string_view::npos) {
        TNouns before;
        std::int32_t count = 0;
        std::int32_t nonRegular = 0;
        ParseNouns(bytes.substr(0, eof), before, count, nonRegular);
        // Compared before the loop, which indexes both lists with the same i.
        FUZZ_CHECK(count == nounCount && nonRegular == nonRegularCount);
        for (std::size_t i = 0; i < nouns.size(); ++i) {
            FUZZ_CHECK(before[i].Masculine == nouns[i].Masculine &&
                       before[i].Code == nouns[i].Code);
        }
    }
    return 0;
}
