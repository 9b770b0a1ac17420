// The text helpers on arbitrary bytes, their results checked against each other.

#include "fuzzcheck.h"
#include "text/utf8text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace varlenc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string other = provider.ConsumeRandomLengthString(8);
    const std::string text = provider.ConsumeRemainingBytesAsString();

    // The characters as CharBytes cuts them cover the text exactly.
    std::vector<std::size_t> offsets; // byte offset of each character
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = CharBytes(text, at);
        FUZZ_CHECK(n >= 1 && n <= 4 && at + n <= text.size());
        offsets.push_back(at);
        at += n;
    }
    FUZZ_CHECK(CharBytes(text, text.size()) == 0);
    const std::size_t length = Utf8Length(text);
    FUZZ_CHECK(length == offsets.size());
    FUZZ_CHECK(Utf8ByteOffset(text, length) == text.size());
    FUZZ_CHECK(Utf8ByteOffset(text, length + 1) == text.size());
    for (std::size_t i = 0; i < length; ++i) {
        FUZZ_CHECK(Utf8ByteOffset(text, i) == offsets[i]);
    }

    // Trimming: a run of the text that neither starts nor ends with a trim-set character, and
    // what it removed at either end is made only of them.
    for (const std::string_view piece : {std::string_view(text), std::string_view(other)}) {
        const std::string_view trimmed = Utf8Trim(piece);
        FUZZ_CHECK(trimmed.data() >= piece.data() &&
                   trimmed.data() + trimmed.size() <= piece.data() + piece.size());
        const auto begin = static_cast<std::size_t>(trimmed.data() - piece.data());
        const std::size_t end = begin + trimmed.size();
        std::size_t at = 0;
        while (at < begin) {
            const std::size_t n = CharBytes(piece, at);
            FUZZ_CHECK(IsTrimChar(piece.substr(at, n)));
            at += n;
        }
        FUZZ_CHECK(at == begin);
        std::size_t lastChar = std::string_view::npos;
        while (at < end) {
            const std::size_t n = CharBytes(trimmed, at - begin);
            if (at == begin) {
                FUZZ_CHECK(!IsTrimChar(trimmed.substr(0, n)));
            }
            lastChar = at;
            at += n;
        }
        if (lastChar != std::string_view::npos) {
            FUZZ_CHECK(!IsTrimChar(piece.substr(lastChar, end - lastChar)));
        }
        FUZZ_CHECK(at == end);
        while (at < piece.size()) {
            const std::size_t n = CharBytes(piece, at);
            FUZZ_CHECK(IsTrimChar(piece.substr(at, n)));
            at += n;
        }
        FUZZ_CHECK(Utf8Trim(trimmed) == trimmed);
    }
    return 0;
}
