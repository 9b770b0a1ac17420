#pragma once
// The irregular list, irreguliers.txt: "masculin - féminin" or "masculin - féminin1, féminin2".

#include "wordlists/ioerror.h"
#include "wordlists/linesplit.h"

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
};
using TIrregulars = std::vector<TIrregular>;

// Reads irreguliers.txt from the working directory. Throws EInOutError; after a failure the
// list holds the entries read before it.
void ReadIrregulars(TIrregulars& irregulars);
void ReadIrregulars(const std::filesystem::path& file, TIrregulars& irregulars,
                    TListLines* lines = nullptr);

// Appends the entries of `bytes` (a whole file's content).
void ParseIrregulars(std::string_view bytes, TIrregulars& irregulars, TListLines* lines = nullptr);

// One entry line split into its parts (the line is neither empty nor a comment).
TIrregular ParseIrregularLine(std::string_view line);

} // namespace varlenc
