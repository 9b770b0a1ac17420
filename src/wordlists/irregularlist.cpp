/*
 * Turns an irregular list into entries. The file overload opens the file and passes its bytes as a
 * source to the source overload, which has ReadListText gather the text and hand it to
 * ParseIrregulars. That cuts the text at Ctrl-Z, skips empty lines and comments, and appends an
 * entry for each line left.
 */
#include "wordlists/irregularlist.h"

#include "text/utf8text.h"

namespace varlenc {

namespace {

constexpr std::string_view Separator = " - ";

} // namespace

TIrregular ParseIrregularLine(std::string_view line) {
    TIrregular entry;
    std::string_view rest;
    const std::size_t separator = line.find(Separator);
    if (separator != std::string_view::npos) {
        entry.Masculine = Utf8Trim(line.substr(0, separator));
        rest = line.substr(separator + Separator.size());
    } else {
        // Without a separator the line is still an entry: the whole line is the masculine and,
        // as the separator would have stood after it, the feminines start at its third character.
        entry.Masculine = Utf8Trim(line);
        // The offset counts characters, not bytes: "roi" leaves "i", while "é", one character in
        // two bytes, leaves nothing.
        rest = line.substr(Utf8ByteOffset(line, 2));
    }
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
        entry.Feminine1 = Utf8Trim(rest);
        entry.Feminine2 = entry.Feminine1;
    } else {
        entry.Feminine1 = Utf8Trim(rest.substr(0, comma));
        // A comma with nothing after it gives an empty second feminine, not a copy of the first.
        entry.Feminine2 = Utf8Trim(rest.substr(comma + 1));
    }
    return entry;
}

void ParseIrregulars(std::string_view bytes, TIrregulars& irregulars,
                     const TOnEntryLine& onEntryLine) {
    ForEachLine(TextBeforeEof(bytes), [&](std::string_view line, std::int64_t lineNumber) {
        // The raw line is tested before trimming, so " #roi - reine" is an entry.
        if (line.empty() || line.front() == '#') {
            return;
        }
        irregulars.push_back(ParseIrregularLine(line));
        if (onEntryLine) {
            onEntryLine(lineNumber, line.find(Separator) != std::string_view::npos);
        }
    });
}

void ReadIrregulars(const TReadSome& source, std::size_t sizeHint, TIrregulars& irregulars) {
    irregulars.clear();
    ReadListText(source, sizeHint,
                 [&](std::string_view text) { ParseIrregulars(text, irregulars); });
}

void ReadIrregulars(const std::filesystem::path& file, TIrregulars& irregulars) {
    // Cleared before the open, which may throw before the source overload gets to clear the list.
    irregulars.clear();
    ReadNamingFile(file, [&] {
        TInputFile input(file);
        ReadIrregulars([&](char* buffer, std::size_t size) { return input.ReadSome(buffer, size); },
                       input.SizeHint(), irregulars);
    });
}

void ReadIrregulars(TIrregulars& irregulars) {
    ReadIrregulars(IrregularFileName, irregulars);
}

} // namespace varlenc
