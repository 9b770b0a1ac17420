#include "feminine/suffixrules.h"

#include "feminine/codeletter.h"

#include <algorithm>
#include <array>

namespace varlenc {

namespace {

constexpr TExceptionList Any{};
constexpr std::uint8_t AccentBytes = std::string_view("é").size();

// The rows of one step come the more particular first. A list row's ending holds for every noun
// of its list (the tests derive each entry), so "deur" for the one noun of ExceptDeur is exact.
constexpr auto Rows = std::to_array<TSuffixRow>({
    {1, "f", Any, Any, TRule::FVe, 1, "ve", "-f → -ve", "veuf → veuve"},
    {2, "p", Any, Any, TRule::PVe, 1, "ve", "-p → -ve", "loup → louve"},
    {3, "el", Any, Any, TRule::ElElle, 0, "le", "-el → -elle", "criminel → criminelle"},
    {4, "x", Any, Any, TRule::XSe, 1, "se", "-x → -se", "époux → épouse"},
    {5, "er", Any, Any, TRule::ErEre, 2, "ère", "-er → -ère", "boulanger → boulangère"},
    {6, "eau", Any, Any, TRule::EauElle, 3, "elle", "-eau → -elle", "chameau → chamelle"},
    // The nouns in -eresse pass the -teur rows by, for step 8 ("enchanteur").
    {7, "teur", ExceptTeur, ExceptEresse, TRule::TeurTeuse, 4, "teuse", "-teur → -teuse (liste)",
     "chanteur → chanteuse"},
    {7, "teur", Any, ExceptEresse, TRule::TeurTrice, 4, "trice", "-teur → -trice",
     "acteur → actrice"},
    // The "e" of "eur" goes, "rice" follows the "d".
    {8, "deur", ExceptDeur, Any, TRule::DeurDrice, 3, "rice", "-deur → -drice (liste)",
     "ambassadeur → ambassadrice"},
    {8, "eur", ExceptEresse, Any, TRule::EurEresse, 3, "eresse", "-eur → -eresse (liste)",
     "pécheur → pécheresse"},
    {8, "eur", ExceptEure, Any, TRule::EurEure, 0, "e", "-eur → -eure (liste)",
     "supérieur → supérieure"},
    {8, "eur", Any, Any, TRule::EurEuse, 3, "euse", "-eur → -euse", "vendeur → vendeuse"},
    {9, "t", ExceptT, Any, TRule::TTe, 0, "e", "-t → -te (liste)", "avocat → avocate"},
    {9, "t", Any, Any, TRule::TTte, 0, "te", "-t → -tte", "chat → chatte"},
    {10, "in", Any, Any, TRule::InIne, 0, "e", "-in → -ine", "cousin → cousine"},
    {10, "n", ExceptN, Any, TRule::NNe, 0, "e", "-n → -ne (liste)", "Persan → Persane"},
    {10, "n", Any, Any, TRule::NNne, 0, "ne", "-n → -nne", "lion → lionne"},
    {11, "e", ExceptEsse, Any, TRule::EEsse, 1, "esse", "-e → -esse (liste)", "maître → maîtresse"},
    {11, "é", ExceptEsse, Any, TRule::EAccentEsse, AccentBytes, "esse", "-é → -esse (liste)",
     "abbé → abbesse"},
    {11, "e", Any, Any, TRule::ENone, 0, "", "aucune règle pour -e", "élève"},
    {11, "é", Any, Any, TRule::EAccentNone, 0, "", "aucune règle pour -é", "employé"},
    {12, "", Any, Any, TRule::None, 0, "", "aucune règle", "héros"},
});

constexpr std::size_t NoRow = Rows.size();

constexpr std::array<std::size_t, static_cast<std::size_t>(TRule::None) + 1> RowOfRule = [] {
    std::array<std::size_t, static_cast<std::size_t>(TRule::None) + 1> rowOf{};
    rowOf.fill(NoRow);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        rowOf[static_cast<std::size_t>(Rows[i].Rule)] = i;
    }
    return rowOf;
}();

// Every ending is valid UTF-8, and a valid sequence at the end of a text is always its last
// characters by the lists' character rule, so comparing bytes is comparing characters here.
// From the last byte back: most rows fail on the first byte compared.
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.rbegin(), ending.rend(), text.rbegin());
}

bool Admits(const TSuffixRow& row, std::string_view bareNoun, std::string_view masculine) {
    return EndsWith(bareNoun, row.Ending) && (row.Only.empty() || InList(row.Only, masculine)) &&
           (row.Unless.empty() || !InList(row.Unless, masculine));
}

} // namespace

std::span<const TSuffixRow> SuffixRows() {
    return Rows;
}

const TSuffixRow& FindSuffixRow(std::string_view bareNoun, std::string_view masculine) {
    for (const TSuffixRow& row : Rows) {
        if (Admits(row, bareNoun, masculine)) {
            return row;
        }
    }
    return Rows.back();
}

const TSuffixRow* SuffixRowOf(TRule rule) {
    const std::size_t i = RowOfRule[static_cast<std::size_t>(rule)];
    return i == NoRow ? nullptr : &Rows[i];
}

bool EndsInRowEnding(const TSuffixRow& row, std::string_view bareNoun) {
    return EndsWith(bareNoun, row.Ending);
}

void AppendRowFeminine(const TSuffixRow& row, std::string_view bareNoun, std::string& out) {
    if (row.Added.empty()) {
        return;
    }
    out.append(bareNoun.substr(0, bareNoun.size() - row.DropBytes));
    out.append(row.Added);
}

int SuffixRow(std::string_view bareNoun, std::string_view masculine) {
    return FindSuffixRow(bareNoun, masculine).Step;
}

TRule SuffixRule(std::string_view bareNoun, std::string_view masculine) {
    return FindSuffixRow(bareNoun, masculine).Rule;
}

bool HasTeuseAlternative(std::string_view bareNoun) {
    return bareNoun == "inventeur" || bareNoun == "reporteur";
}

TRule SuffixLetterRule(std::string_view bareNoun, std::string_view masculine, char code) {
    const TRule rule = SuffixRule(bareNoun, masculine);
    return CodeLetterOf(code).TeuseAlternative && rule == TRule::TeurTrice &&
                   HasTeuseAlternative(bareNoun)
               ? TRule::TeurTriceOrTeuse
               : rule;
}

void SuffixFeminine(std::string_view bareNoun, std::string_view masculine, char code,
                    std::string& bareFeminine, std::string& alternative) {
    bareFeminine.clear();
    alternative.clear();
    const TRule rule = SuffixLetterRule(bareNoun, masculine, code);
    if (rule == TRule::TeurTriceOrTeuse) {
        AppendRowFeminine(*SuffixRowOf(TRule::TeurTrice), bareNoun, bareFeminine);
        alternative = "une ";
        AppendRowFeminine(*SuffixRowOf(TRule::TeurTeuse), bareNoun, alternative);
    } else {
        AppendRowFeminine(*SuffixRowOf(rule), bareNoun, bareFeminine);
    }
}

} // namespace varlenc
