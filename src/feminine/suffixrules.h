#pragma once
// The cascade of French suffix rules for the code letters R, L, r and l: one table of rows.

#include "feminine/exceptionlists.h"
#include "feminine/ruleid.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varlenc {

// One ending change. The first row whose ending and lists admit a noun decides its feminine:
// the bare noun less DropBytes, then Added. An empty Added forms no feminine.
struct TSuffixRow {
    int Step;                // the cascade step, 1-12, by the ending tested (tests, the checker)
    std::string_view Ending; // the bare noun ends in it ("" for the last row: every noun)
    TExceptionList Only;     // when not empty, only the nouns of this list take the row
    TExceptionList Unless;   // the nouns of this list pass the row by
    TRule Rule;
    std::uint8_t DropBytes;
    std::string_view Added;
    std::string_view Text;    // the rule's wording (RuleText)
    std::string_view Example; // a noun of the row, "acteur → actrice"
};

// Every row, in the order in which they are tried.
std::span<const TSuffixRow> SuffixRows();

// The row that decides a bare noun; the last row takes any noun the others leave.
const TSuffixRow& FindSuffixRow(std::string_view bareNoun, std::string_view masculine);

// The row of a rule of the cascade, or none for the rules outside it.
const TSuffixRow* SuffixRowOf(TRule rule);

// True when the row's change is tried on this bare noun: it ends in the row's ending, whatever
// the exception lists say.
bool EndsInRowEnding(const TSuffixRow& row, std::string_view bareNoun);

// Appends the row's change applied to the bare noun: nothing for a row that forms nothing.
void AppendRowFeminine(const TSuffixRow& row, std::string_view bareNoun, std::string& out);

// The cascade step that decides a bare noun (1-12), for tests and the list checker.
int SuffixRow(std::string_view bareNoun, std::string_view masculine);

// The rule of that row, told apart by the exception lists (not the code letter's alternative).
TRule SuffixRule(std::string_view bareNoun, std::string_view masculine);

// True for the two nouns whose lower-case letters also accept the form in -teuse.
bool HasTeuseAlternative(std::string_view bareNoun);

// The rule of a suffix-rule letter: the cascade's, or for a letter with TeuseAlternative ("r",
// "l") the -trice form together with the -teuse one for the two nouns that have it.
TRule SuffixLetterRule(std::string_view bareNoun, std::string_view masculine, char code);

// Forms the bare feminine (empty when no rule applies) and the alternative reply (a whole reply
// with its article, or empty; only "l" and "r" ever give one).
void SuffixFeminine(std::string_view bareNoun, std::string_view masculine, char code,
                    std::string& bareFeminine, std::string& alternative);

} // namespace varlenc
