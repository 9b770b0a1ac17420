/*
 * Builds the benchmark word lists as two strings, writes them to disk and reads them back.
 * GenerateLists takes its random choices from one generator seeded at its start, so the bytes
 * depend on the order of the draws: adding or moving one changes what follows.
 * GenerateRepeatedLists copies the lines of such a list in cycles, and WriteGeneratedLists puts
 * one into the temporary folder, where ReadLists can load it.
 */
#include "listgen.h"

#include "feminine/codeletter.h"
#include "testing/nounline.h"

#include <array>
#include <fstream>
#include <random>
#include <string_view>

namespace varlenc::bench {

namespace {

// Percent is the width of the code's slice of a draw from 0 to 99. The slices in CodeShares add up
// to 100, so each draw lands in exactly one; keep that sum when changing a share.
struct TCodeShare {
    char Code;
    int Percent;
};

// Roughly the shares of a hand-made teaching list: half regular, a fifth by suffix rule.
constexpr std::array<TCodeShare, 11> CodeShares = {{{'-', 52},
                                                    {'R', 12},
                                                    {'L', 8},
                                                    {'I', 8},
                                                    {'C', 6},
                                                    {'M', 4},
                                                    {'m', 3},
                                                    {'P', 2},
                                                    {'N', 2},
                                                    {'r', 2},
                                                    {'l', 1}}};

// Two characters each, so that four of them spell 40^4 different stems of one length.
constexpr std::array<std::string_view, 40> Syllables = {
    "ba", "ce", "dé", "fa", "ge", "lu", "ma", "né", "po", "ra", "sé", "ti", "vo", "bè",
    "co", "pê", "te", "mi", "gâ", "lé", "fo", "da", "ro", "çu", "ni", "bo", "ca", "dî",
    "pa", "la", "ve", "mo", "sa", "gu", "ri", "to", "cé", "pu", "bû", "ja"};
// 2,560,000, or 2^12 * 5^4. A multiplier that is odd and no multiple of 5 has no factor in common
// with it, which is what makes nounStem a permutation.
constexpr std::size_t StemCount = std::size_t{40} * 40 * 40 * 40;
constexpr std::array<std::string_view, 12> RuleEndings = {"teur", "eur", "er", "f",  "x",  "el",
                                                          "eau",  "at",  "on", "an", "in", "p"};
constexpr std::array<std::string_view, 8> RegularEndings = {"ant", "ot",  "é",   "ais",
                                                            "ard", "ien", "and", "is"};
constexpr std::array<std::string_view, 4> Notes = {" (juridique)", " (poétique)", " (vieilli)",
                                                   " (familier)"};

} // namespace

TGeneratedLists GenerateLists(std::size_t nounCount, std::size_t irregularCount,
                              std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<std::size_t> anyStem(0, StemCount - 1);

    // Stem number n in four syllables; the nouns take their stems from a permutation of the
    // numbers, so that a list of up to 40^4 nouns, like a real one, lists each noun once.
    const auto stemOf = [](std::size_t n) {
        std::string s;
        // Writes n in base 40, lowest digit first, always with four digits: 41 gives the digits 1,
        // 1, 0, 0 and so "cecebaba". The fixed length in characters keeps stems distinct whatever
        // ending follows.
        for (int digit = 0; digit < 4; ++digit, n /= Syllables.size()) {
            s.append(Syllables[n % Syllables.size()]);
        }
        return s;
    };
    const auto stem = [&] { return stemOf(anyStem(random)); };
    // Noun 1 gets stem number 2654435761 % 2560000 = 2275761, whose digits 1, 14, 22, 35 spell
    // "cecoroto". Numbers i that differ by 2,560,000 share a stem.
    const auto nounStem = [&](std::size_t i) { return stemOf((i * 2654435761U) % StemCount); };
    std::size_t irregularNouns = 0;
    // Irregular nouns are numbered so that the noun list can name entries that exist.
    const auto irregularNoun = [](std::size_t i) { return "irrég" + std::to_string(i); };

    TGeneratedLists lists;
    // An estimate of the bytes per line that spares regrowth; a longer list still fits, by
    // reallocating.
    lists.Nouns.reserve(nounCount * 33);
    for (std::size_t i = 0; i < nounCount; ++i) {
        if (i % 50 == 0) {
            lists.Nouns.append("# section ").append(std::to_string(i / 50)).append("\n");
        }
        int p = percent(random);
        char code = '-';
        // Walks the slices, taking each width off p until p falls inside one: a draw of 70 leaves
        // 18 after '-', then 6 after 'R', which is below 8 and gives 'L'.
        for (const TCodeShare& share : CodeShares) {
            if (p < share.Percent) {
                code = share.Code;
                break;
            }
            p -= share.Percent;
        }
        std::string noun;
        const TCodeKind kind = CodeLetterOf(code).Kind;
        if (kind == TCodeKind::Irregular) {
            // Cycles through the entries in order, so with three entries the fourth irregular noun
            // is "irrég0" again. Without entries the modulo would divide by zero, so the noun is a
            // bare stem instead.
            noun = irregularCount ? irregularNoun(irregularNouns++ % irregularCount) : nounStem(i);
        } else if (kind == TCodeKind::Suffix) {
            noun = nounStem(i).append(
                RuleEndings[static_cast<std::size_t>(percent(random)) % RuleEndings.size()]);
        } else {
            noun = nounStem(i).append(
                RegularEndings[static_cast<std::size_t>(percent(random)) % RegularEndings.size()]);
        }
        if (percent(random) < 3) {
            noun.append(Notes[static_cast<std::size_t>(percent(random)) % Notes.size()]);
        }
        // The code is a lone char with no NUL after it, so the view needs its length of 1.
        lists.Nouns.append(testing::NounLine(noun, std::string_view(&code, 1))).push_back('\n');
    }

    lists.Irregulars.reserve(irregularCount * 40);
    lists.Irregulars.append("# irréguliers\n");
    for (std::size_t i = 0; i < irregularCount; ++i) {
        // The same irregularNoun numbering as in the noun list makes the two match; the feminines
        // are random stems and may repeat.
        lists.Irregulars.append(irregularNoun(i)).append(" - ").append(stem()).append("esse");
        if (percent(random) < 20) {
            lists.Irregulars.append(", ").append(stem()).append("ine");
        }
        lists.Irregulars.push_back('\n');
    }
    return lists;
}

TGeneratedLists GenerateRepeatedLists(std::size_t nounCount, std::size_t distinctNouns,
                                      std::size_t irregularCount) {
    // Needs at least one distinct noun when nounCount is not 0: the outer loop ends only once
    // enough entry lines have been copied.
    TGeneratedLists distinct = GenerateLists(distinctNouns, irregularCount);
    TGeneratedLists lists;
    lists.Irregulars = std::move(distinct.Irregulars);
    lists.Nouns.reserve(nounCount * 34);
    std::size_t entries = 0;
    while (entries < nounCount) {
        for (std::size_t at = 0; at < distinct.Nouns.size() && entries < nounCount;) {
            // GenerateLists ends each line with '\n', so the search succeeds and end lies just
            // past it; the copied line keeps its line end.
            const std::size_t end = distinct.Nouns.find('\n', at) + 1;
            const std::string_view line(distinct.Nouns.data() + at, end - at);
            lists.Nouns.append(line);
            // Comment lines are copied but not counted. With 50 distinct nouns and 120 asked, the
            // third pass stops after 20 entries, leaving 120 entries and 3 comment lines.
            entries += line.front() == '#' ? 0 : 1;
            at = end;
        }
    }
    return lists;
}

void WriteLists(const std::filesystem::path& dir, const TGeneratedLists& lists) {
    std::filesystem::create_directories(dir);
    // Binary mode keeps '\n' as one byte on every platform. The stream is a temporary, so the file
    // is closed at the end of the statement and can be read as soon as WriteLists returns.
    std::ofstream(dir / "substantifs.txt", std::ios::binary) << lists.Nouns;
    std::ofstream(dir / "irreguliers.txt", std::ios::binary) << lists.Irregulars;
}

std::filesystem::path WriteGeneratedLists(const std::string& name, std::size_t nounCount,
                                          std::size_t irregularCount) {
    auto dir = std::filesystem::temp_directory_path() / name;
    WriteLists(dir, GenerateLists(nounCount, irregularCount));
    return dir;
}

TLoadedLists ReadLists(const std::filesystem::path& dir) {
    TLoadedLists lists;
    // The file names come from the word list headers, while WriteLists spells them out; both must
    // agree for a written folder to load.
    ReadNouns(dir / NounFileName, lists.Nouns, lists.NounCount, lists.NonRegularCount);
    ReadIrregulars(dir / IrregularFileName, lists.Irregulars);
    return lists;
}

} // namespace varlenc::bench
