// The derivation of every noun read from arbitrary bytes. The input is a noun file, then a NUL
// byte, then an irregular file; every noun that comes out is derived as the drill derives it.

#include "feminine/feminine.h"
#include "feminine/irregularlookup.h"
#include "feminine/suffixrules.h"
#include "fuzzcheck.h"
#include "text/utf8text.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace varlenc;

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool HasArticle(std::string_view reply) {
    return StartsWith(reply, ArticleMasculine) || StartsWith(reply, ArticleFeminine);
}

void CheckSuffixLetters(std::string_view bare, std::string_view masculine) {
    std::string upper;
    std::string upperAlternative;
    std::string lower;
    std::string lowerAlternative;
    SuffixFeminine(bare, masculine, 'R', upper, upperAlternative);
    SuffixFeminine(bare, masculine, 'l', lower, lowerAlternative);
    // The letter's case only ever adds an alternative reply; the bare feminine is the same.
    FUZZ_CHECK(upper == lower);
    FUZZ_CHECK(upperAlternative.empty());
    FUZZ_CHECK(lowerAlternative.empty() || StartsWith(lowerAlternative, ArticleFeminine));
    const int row = SuffixRow(bare, masculine);
    FUZZ_CHECK(row >= 1 && row <= 12);
    // Rows 1-10 always form a feminine, row 12 never; row 11 only for its exception list.
    if (row <= 10) {
        FUZZ_CHECK(!upper.empty());
    } else if (row == 12) {
        FUZZ_CHECK(upper.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    ParseNouns(bytes.substr(0, split), nouns, nounCount, nonRegularCount);
    TIrregulars irregulars;
    if (split != std::string_view::npos) {
        ParseIrregulars(bytes.substr(split + 1), irregulars);
    }
    const TIrregularLookup lookup(irregulars);

    std::string answer1 = "left over";
    std::string answer2 = "from before";
    for (const TNoun& noun : nouns) {
        GetFeminine(noun, lookup, answer1, answer2);

        const std::string_view bare = BareNoun(noun.Masculine);
        FUZZ_CHECK(StartsWith(noun.Masculine, bare));
        FUZZ_CHECK(Utf8Pos(" (", bare) == 0);

        const TIrregular* entry = FindIrregularByWalk(irregulars, noun.Masculine);
        FUZZ_CHECK(entry == lookup.Find(noun.Masculine));
        if (IsIrregularCode(noun.Code)) {
            if (entry) {
                FUZZ_CHECK(answer1 == std::string(ArticleFeminine) + entry->Feminine1);
                FUZZ_CHECK(answer2 == std::string(ArticleFeminine) + entry->Feminine2);
            } else {
                FUZZ_CHECK(answer1.empty() && answer2.empty());
            }
        } else {
            // Every other letter gives two whole replies, each with its article.
            FUZZ_CHECK(HasArticle(answer1) && HasArticle(answer2));
        }
        if (IsSuffixCode(noun.Code)) {
            std::string bareFeminine;
            std::string alternative;
            SuffixFeminine(bare, noun.Masculine, noun.Code, bareFeminine, alternative);
            FUZZ_CHECK(answer1 == std::string(ArticleFeminine) + bareFeminine);
            FUZZ_CHECK(answer2 == (alternative.empty() ? answer1 : alternative));
        }
        CheckSuffixLetters(bare, noun.Masculine);
        if (IsNoFeminine(answer1)) {
            FUZZ_CHECK(answer1 == ArticleMasculine || answer1 == ArticleFeminine);
        }
    }
    return 0;
}
