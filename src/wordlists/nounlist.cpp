#include "wordlists/nounlist.h"

#include "text/utf8text.h"

namespace varlenc {

namespace {

constexpr std::size_t FieldChars = 30;

} // namespace

void ParseNouns(std::string_view bytes, TNouns& nouns, std::int32_t& nounCount,
                std::int32_t& nonRegularCount, TListLines* lines) {
    const std::string_view text = TextBeforeEof(bytes);
    // An entry line takes at least 32 bytes with its line end: one reservation instead of
    // repeated growth, never larger than the text can fill, and no extra pass to count lines.
    nouns.reserve(nouns.size() + text.size() / 32 + 1);
    ForEachLine(text, [&](std::string_view line, std::int64_t lineNumber) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        const std::size_t code = Utf8ByteOffset(line, FieldChars);
        if (code >= line.size()) {
            if (lines) {
                lines->Skipped.push_back({lineNumber, "entry shorter than 31 characters"});
            }
            return;
        }
        TNoun& noun = nouns.emplace_back();
        noun.Masculine.assign(Utf8Trim(line.substr(0, code)));
        noun.Code = line[code];
        ++nounCount;
        if (noun.Code != RegularCode) {
            ++nonRegularCount;
        }
        if (lines) {
            lines->EntryLines.push_back(lineNumber);
        }
    });
}

void ReadNouns(const std::filesystem::path& file, TNouns& nouns, std::int32_t& nounCount,
               std::int32_t& nonRegularCount, TListLines* lines) {
    nouns.clear();
    nounCount = 0;
    nonRegularCount = 0;
    if (lines) {
        *lines = {};
    }
    std::string bytes;
    try {
        ReadFileBytes(file, bytes);
    } catch (const EInOutError&) {
        // The lines read before the failure stay, as they would with a line-by-line read.
        ParseNouns(CompleteLines(bytes), nouns, nounCount, nonRegularCount, lines);
        throw;
    }
    ParseNouns(bytes, nouns, nounCount, nonRegularCount, lines);
}

void ReadNouns(TNouns& nouns, std::int32_t& nounCount, std::int32_t& nonRegularCount) {
    ReadNouns(NounFileName, nouns, nounCount, nonRegularCount);
}

} // namespace varlenc
