#pragma once
// The irregular list, irreguliers.txt: "masculin - féminin" or "masculin - féminin1, féminin2".

#include "wordlists/filebytes.h"
#include "wordlists/ioerror.h"
#include "wordlists/lines.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

inline constexpr const char* IrregularFileName = "irreguliers.txt";

struct TIrregular {
    std::string Masculine;
    std::string Feminine1;
    std::string Feminine2; // equal to Feminine1 when the line has no comma
    bool operator==(const TIrregular&) const = default;
};
using TIrregulars = std::vector<TIrregular>;

// Reads irreguliers.txt from the working directory. Throws EInOutError; after a failure the
// list holds the entries read before it.
void ReadIrregulars(TIrregulars& irregulars);
void ReadIrregulars(const std::filesystem::path& file, TIrregulars& irregulars);
// The same from any source of the file's bytes.
void ReadIrregulars(const TReadSome& source, std::size_t sizeHint, TIrregulars& irregulars);

// Appends the entries of `bytes` (a whole file's content). `onEntryLine` hears of every line
// that is neither empty nor a comment; a line without " - " is not well formed, but still makes
// an entry.
void ParseIrregulars(std::string_view bytes, TIrregulars& irregulars,
                     const TOnEntryLine& onEntryLine = {});

// One entry line split into its parts (the line is neither empty nor a comment).
TIrregular ParseIrregularLine(std::string_view line);

} // namespace varlenc
