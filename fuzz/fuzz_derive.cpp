// The derivation of every noun read from arbitrary bytes. The input is a noun file, then a NUL
// byte, then an irregular file; every noun that comes out is derived as the drill derives it.

#include "feminine/feminine.h"
#include "feminine/irregularlookup.h"
#include "feminine/rule.h"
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
    // substr cuts at the end of text, so a text shorter than the prefix compares unequal instead
    // of reading past its end.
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
    // Tries one upper-case and one lower-case letter on the same noun, whatever code the noun
    // itself carries, so the suffix rules are exercised for each noun that is read.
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

// The rule that GetRule names must be the one that the replies show.
void CheckRuleAgreesWithReplies(const TNoun& noun, std::string_view bare,
                                const std::string& answer1, const std::string& answer2) {
    // Both forms of GetRule must agree, whether the bare noun is passed in or not. The irregular
    // rule must go with an irregular code in both directions.
    const TRule rule = GetRule(noun);
    FUZZ_CHECK(rule == GetRule(noun, bare));
    FUZZ_CHECK((rule == TRule::Irregular) == IsIrregularCode(noun.Code));
    FUZZ_CHECK(!RuleText(rule).empty());
    // The articles are joined to the noun with nothing between, so they must bring their own space
    // or apostrophe.
    const std::string une = std::string(ArticleFeminine) + std::string(bare);
    const std::string un = std::string(ArticleMasculine) + std::string(bare);
    // The cases that return are rules whose replies can be spelled out here. Any other rule leaves
    // through default and must then pass as a row of the cascade, so a new rule without a row
    // needs its own case.
    switch (rule) {
    case TRule::Irregular:
        return;
    case TRule::NoFeminine:
        FUZZ_CHECK(answer1 == un && answer2 == un);
        return;
    case TRule::SameForm:
    case TRule::AlreadyE:
        FUZZ_CHECK(answer1 == une && answer2 == une);
        return;
    case TRule::SameFormOrE:
    case TRule::SameFormOrEure:
        // One check serves both rules, as -eure is -eur plus an e: "professeur" must give
        // "professeur" and "professeure", each after the feminine article.
        FUZZ_CHECK(answer1 == une && answer2 == une + "e");
        return;
    case TRule::Woman:
        FUZZ_CHECK(answer1 == un && answer2 == std::string(ArticleWoman) + std::string(bare));
        return;
    case TRule::PlusE:
        FUZZ_CHECK(answer1 == une + "e" && answer2 == answer1);
        return;
    case TRule::TeurTriceOrTeuse:
        FUZZ_CHECK(HasTeuseAlternative(bare));
        // The cascade itself names this noun's rule TeurTrice; only the second reply differs.
        // Dropping the 4 bytes of "teur" turns "chanteur" into "chan" and then "chanteuse".
        FUZZ_CHECK(SuffixRule(bare, noun.Masculine) == TRule::TeurTrice);
        FUZZ_CHECK(answer2 == std::string(ArticleFeminine) +
                                  std::string(bare.substr(0, bare.size() - 4)) + "teuse");
        return;
    default:
        break;
    }
    // A rule of the cascade: its row admits the noun, and the reply is the row's change.
    FUZZ_CHECK(IsSuffixCode(noun.Code));
    FUZZ_CHECK(rule == SuffixRule(bare, noun.Masculine));
    const TSuffixRow* row = SuffixRowOf(rule);
    // Compares addresses, not contents: the row found by rule and the row found by noun must be
    // the same element of the table.
    FUZZ_CHECK(row != nullptr && row->Rule == rule && &FindSuffixRow(bare, noun.Masculine) == row);
    // An ending that is present and a drop no longer than it keep bare.size() - DropBytes below
    // from wrapping around. The drop counts bytes, so an accented letter takes two.
    FUZZ_CHECK(EndsInRowEnding(*row, bare) && row->DropBytes <= row->Ending.size());
    // The exception lists are looked up with the whole masculine, note included, not with the bare
    // noun; an empty list restricts nothing.
    FUZZ_CHECK(row->Only.empty() || InList(row->Only, noun.Masculine));
    FUZZ_CHECK(row->Unless.empty() || !InList(row->Unless, noun.Masculine));
    // A row that adds nothing stands for no feminine, and its reply is the article alone. A row
    // dropping 4 bytes and adding "trice" would make "actrice" from "acteur".
    const std::string formed = row->Added.empty()
                                   ? std::string(ArticleFeminine)
                                   : std::string(ArticleFeminine) +
                                         std::string(bare.substr(0, bare.size() - row->DropBytes)) +
                                         std::string(row->Added);
    FUZZ_CHECK(answer1 == formed && answer2 == answer1);
    FUZZ_CHECK(IsNoFeminine(answer1) == row->Added.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    // Without a NUL, split is npos and the whole input is the noun file, with the irregular list
    // left empty. Only the first NUL separates; later ones belong to the irregular part.
    ParseNouns(bytes.substr(0, split), nouns, nounCount, nonRegularCount);
    TIrregulars irregulars;
    if (split != std::string_view::npos) {
        ParseIrregulars(bytes.substr(split + 1), irregulars);
    }
    const TIrregularLookup lookup(irregulars);

    // Starts with stale text and reuses both strings from noun to noun, so a GetFeminine that left
    // one unset would show up in the checks below.
    std::string answer1 = "left over";
    std::string answer2 = "from before";
    for (const TNoun& noun : nouns) {
        GetFeminine(noun, lookup, answer1, answer2);

        // The bare noun is the masculine without its note: "avocat (juridique)" must give
        // "avocat".
        const std::string_view bare = BareNoun(noun.Masculine);
        FUZZ_CHECK(StartsWith(noun.Masculine, bare));
        FUZZ_CHECK(bare.find(" (") == std::string_view::npos);

        const TIrregular* entry = FindIrregularByWalk(irregulars, noun.Masculine);
        // The lookup must give the very entry that the plain walk finds, by address, also when the
        // list holds a noun twice, and null when the walk finds none.
        FUZZ_CHECK(entry == lookup.Find(noun.Masculine));
        if (IsIrregularCode(noun.Code)) {
            if (entry) {
                FUZZ_CHECK(answer1 == std::string(ArticleFeminine) + entry->Feminine1);
                FUZZ_CHECK(answer2 == std::string(ArticleFeminine) + entry->Feminine2);
            } else {
                // An irregular noun without an entry must clear both replies, not keep those of
                // the noun before.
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
            // SuffixFeminine gives the first form without its article but the alternative as a
            // whole reply, hence the uneven comparison; with no alternative the first reply is
            // repeated.
            FUZZ_CHECK(answer2 == (alternative.empty() ? answer1 : alternative));
        }
        CheckSuffixLetters(bare, noun.Masculine);
        CheckRuleAgreesWithReplies(noun, bare, answer1, answer2);
        if (IsNoFeminine(answer1)) {
            // A reply that counts as no feminine must be an article with nothing after it.
            FUZZ_CHECK(answer1 == ArticleMasculine || answer1 == ArticleFeminine);
        }
    }
    return 0;
}
