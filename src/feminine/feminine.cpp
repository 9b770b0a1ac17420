/*
 * Turns a noun and its code letter into the two accepted replies. GetFeminine cuts the note off,
 * asks GetRule for the rule and lets FormReplies build both strings from the bare noun; an
 * irregular noun takes them from its list instead. Where one form is accepted, both replies are
 * equal. CanBeAsked runs the same path and judges the result.
 */
#include "feminine/feminine.h"

#include "feminine/suffixrules.h"
#include "text/utf8checks.h"

namespace varlenc {

namespace {

// The article brings its own blank. The spare byte leaves room for the "e" that callers may
// append.
void Compose(std::string_view article, std::string_view noun, std::string& out) {
    out.reserve(article.size() + noun.size() + 1);
    out.assign(article);
    out.append(noun);
}

// The rule must have a suffix row, because the pointer is used unchecked.
void ComposeRow(TRule rule, std::string_view bareNoun, std::string& out) {
    out.assign(ArticleFeminine);
    AppendRowFeminine(*SuffixRowOf(rule), bareNoun, out);
}

} // namespace

void FormReplies(TRule rule, std::string_view bareNoun, std::string& answer1,
                 std::string& answer2) {
    switch (rule) {
    case TRule::Irregular:
    case TRule::Compound:
        answer1.clear();
        answer2.clear();
        return;
    case TRule::NoFeminine:
        Compose(ArticleMasculine, bareNoun, answer1);
        answer2 = answer1;
        return;
    case TRule::SameForm:
    case TRule::AlreadyE:
        Compose(ArticleFeminine, bareNoun, answer1);
        answer2 = answer1;
        return;
    // "professeur" gives "une professeur", then "une professeure".
    case TRule::SameFormOrE:
    case TRule::SameFormOrEure:
        Compose(ArticleFeminine, bareNoun, answer1);
        Compose(ArticleFeminine, bareNoun, answer2);
        answer2 += 'e';
        return;
    case TRule::Woman:
        Compose(ArticleMasculine, bareNoun, answer1);
        Compose(ArticleWoman, bareNoun, answer2);
        return;
    case TRule::PlusE:
        Compose(ArticleFeminine, bareNoun, answer1);
        answer1 += 'e';
        answer2 = answer1;
        return;
    // The order is fixed, -trice before -teuse: "inventeur" gives "une inventrice", then "une
    // inventeuse".
    case TRule::TeurTriceOrTeuse:
        ComposeRow(TRule::TeurTrice, bareNoun, answer1);
        ComposeRow(TRule::TeurTeuse, bareNoun, answer2);
        return;
    default:
        ComposeRow(rule, bareNoun, answer1);
        answer2 = answer1;
        return;
    }
}

TRule GetFeminine(const TNoun& noun, const TIrregularLookup& irregulars, std::string& answer1,
                  std::string& answer2) {
    const std::string_view bare = BareNoun(noun.Masculine);
    const TRule rule = GetRule(noun, bare);
    if (rule != TRule::Irregular) {
        FormReplies(rule, bare, answer1, answer2);
        return rule;
    }
    // Cleared first, so that a noun missing from the list leaves no earlier reply behind.
    answer1.clear();
    answer2.clear();
    // The search takes the whole Masculine, so an entry with a note is distinct from one without.
    if (const TIrregular* entry = irregulars.Find(noun.Masculine)) {
        Compose(ArticleFeminine, entry->Feminine1, answer1);
        Compose(ArticleFeminine, entry->Feminine2, answer2);
    }
    return rule;
}

bool IsNoFeminine(std::string_view answer1) {
    return answer1 == ArticleMasculine || answer1 == ArticleFeminine;
}

bool CanBeAsked(const TNoun& noun, const TIrregularLookup& irregulars) {
    if (!IsUtf8(noun.Masculine)) {
        return false;
    }
    std::string answer1;
    std::string answer2;
    // The first reply decides: an empty noun under 'M' gives "une " and "une e", and is refused.
    GetFeminine(noun, irregulars, answer1, answer2);
    // Two empty replies: an irregular noun that the irregular list lacks.
    return !answer1.empty() && !IsNoFeminine(answer1) && IsUtf8(answer1) && IsUtf8(answer2);
}

} // namespace varlenc
