#pragma once
// Deterministic word lists of any size for the benchmarks: a realistic mix of code letters,
// accented nouns, notes, comments, and an irregular list that the irregular nouns use.

#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace varlenc::bench {

struct TGeneratedLists {
    std::string Nouns;      // content of substantifs.txt
    std::string Irregulars; // content of irreguliers.txt
};

// `nounCount` entry lines (plus a comment every 50 lines) and `irregularCount` irregular entries;
// the same arguments always give the same bytes.
TGeneratedLists GenerateLists(std::size_t nounCount, std::size_t irregularCount,
                              std::uint32_t seed = 2020);

// A list that repeats itself, as a teacher's list pasted again and again: `nounCount` entry lines
// that cycle through the `distinctNouns` lines of GenerateLists(distinctNouns, irregularCount),
// whose irregular list it keeps whole (so that most of its entries go unused).
TGeneratedLists GenerateRepeatedLists(std::size_t nounCount, std::size_t distinctNouns,
                                      std::size_t irregularCount);

// Writes both files into `dir` (created when missing).
void WriteLists(const std::filesystem::path& dir, const TGeneratedLists& lists);

// Generates both lists into the temporary folder `name` and gives its path.
std::filesystem::path WriteGeneratedLists(const std::string& name, std::size_t nounCount,
                                          std::size_t irregularCount);

// Both lists of `dir` as the drill reads them.
struct TLoadedLists {
    TNouns Nouns;
    std::int32_t NounCount = 0;
    std::int32_t NonRegularCount = 0;
    TIrregulars Irregulars;
};
TLoadedLists ReadLists(const std::filesystem::path& dir);

} // namespace varlenc::bench
