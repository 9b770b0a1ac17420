/*
 * Turns the bytes of a noun list into entries and keeps two running counts, one of all entries and
 * one of those whose code is not RegularCode. The three ReadNouns overloads hand over to one
 * another, from the default file name to a path to a byte source, and the last passes the text on
 * to ParseNouns. Reading replaces the caller's list and counts, while parsing only adds to them.
 */
#include "wordlists/nounlist.h"

#include "text/utf8text.h"

namespace varlenc {

namespace {

constexpr std::size_t FieldChars = 30;

} // namespace

void ParseNouns(std::string_view bytes, TNouns& nouns, std::int32_t& nounCount,
                std::int32_t& nonRegularCount, const TOnEntryLine& onEntryLine) {
    const std::string_view text = TextBeforeEof(bytes);
    // An entry line takes at least 32 bytes with its line end: one reservation instead of
    // repeated growth, never larger than the text can fill, and no extra pass to count lines.
    nouns.reserve(nouns.size() + text.size() / 32 + 1);
    ForEachLine(text, [&](std::string_view line, std::int64_t lineNumber) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        const std::size_t code = Utf8ByteOffset(line, FieldChars);
        // In a line of exactly 30 characters the offset is the line's end, so there is no code to
        // read and the line makes no entry.
        const bool wellFormed = code < line.size();
        if (onEntryLine) {
            onEntryLine(lineNumber, wellFormed);
        }
        if (!wellFormed) {
            return;
        }
        TNoun& noun = nouns.emplace_back();
        noun.Masculine.assign(Utf8Trim(line.substr(0, code)));
        noun.Code = line[code];
        ++nounCount;
        if (noun.Code != RegularCode) {
            ++nonRegularCount;
        }
    });
}

void ReadNouns(const TReadSome& source, std::size_t sizeHint, TNouns& nouns,
               std::int32_t& nounCount, std::int32_t& nonRegularCount) {
    nouns.clear();
    nounCount = 0;
    nonRegularCount = 0;
    ReadListText(source, sizeHint, [&](std::string_view text) {
        ParseNouns(text, nouns, nounCount, nonRegularCount);
    });
}

void ReadNouns(const std::filesystem::path& file, TNouns& nouns, std::int32_t& nounCount,
               std::int32_t& nonRegularCount) {
    // Emptied before the file is opened, so a missing file cannot leave old entries behind. The
    // overload called below clears too, but is not reached in that case.
    nouns.clear();
    nounCount = 0;
    nonRegularCount = 0;
    ReadNamingFile(file, [&] {
        TInputFile input(file);
        ReadNouns([&](char* buffer, std::size_t size) { return input.ReadSome(buffer, size); },
                  input.SizeHint(), nouns, nounCount, nonRegularCount);
    });
}

void ReadNouns(TNouns& nouns, std::int32_t& nounCount, std::int32_t& nonRegularCount) {
    ReadNouns(NounFileName, nouns, nounCount, nonRegularCount);
}

} // namespace varlenc
