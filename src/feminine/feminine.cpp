#include "feminine/feminine.h"

#include "feminine/suffixrules.h"

namespace varlenc {

namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void Compose(std::string_view article, std::string_view noun, std::string& out) {
    out.reserve(article.size() + noun.size() + 1);
    out.assign(article);
    out.append(noun);
}

} // namespace

void GetFeminine(const TNoun& noun, const TIrregularLookup& irregulars, std::string& answer1,
                 std::string& answer2) {
    answer1.clear();
    answer2.clear();
    const std::string_view bare = BareNoun(noun.Masculine);
    switch (UpperAscii(noun.Code)) {
    case 'I':
        if (const TIrregular* entry = irregulars.Find(noun.Masculine)) {
            Compose(ArticleFeminine, entry->Feminine1, answer1);
            Compose(ArticleFeminine, entry->Feminine2, answer2);
        }
        return;
    case 'N':
        Compose(ArticleMasculine, bare, answer1);
        answer2 = answer1;
        return;
    case 'C':
        Compose(ArticleFeminine, bare, answer1);
        answer2 = answer1;
        return;
    case 'P':
        Compose(ArticleMasculine, bare, answer1);
        Compose(ArticleWoman, bare, answer2);
        return;
    case 'M':
        Compose(ArticleFeminine, bare, answer1);
        answer2 = answer1;
        // Only the capital accepts the form with a final "e" as well.
        if (noun.Code == 'M' && answer1.back() != 'e') {
            answer2 += 'e';
        }
        return;
    case 'R':
    case 'L': {
        std::string bareFeminine;
        SuffixFeminine(bare, noun.Masculine, noun.Code, bareFeminine, answer2);
        Compose(ArticleFeminine, bareFeminine, answer1);
        if (answer2.empty()) {
            answer2 = answer1;
        }
        return;
    }
    default:
        Compose(ArticleFeminine, bare, answer1);
        if (bare.empty() || bare.back() != 'e') {
            answer1 += 'e';
        }
        answer2 = answer1;
        return;
    }
}

std::string_view BareNoun(std::string_view masculine) {
    // " (" is ASCII, so its first byte match is also its first character match.
    return masculine.substr(0, masculine.find(" ("));
}

bool IsSuffixCode(char code) {
    return code == 'R' || code == 'L' || code == 'r' || code == 'l';
}

bool IsIrregularCode(char code) {
    return code == 'I' || code == 'i';
}

bool IsNoFeminine(std::string_view answer1) {
    return answer1 == ArticleMasculine || answer1 == ArticleFeminine;
}

} // namespace varlenc
