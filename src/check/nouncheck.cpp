#include "check/nouncheck.h"

#include "check/dictionary.h"
#include "check/textfindings.h"
#include "feminine/feminine.h"
#include "feminine/rule.h"

#include <algorithm>

namespace varlenc {

namespace {

// The words of a reply that the dictionary spells: all but its article, and but the "femme" of
// "une femme X". A compound with a hyphen or an apostrophe stays one word, as Hunspell takes it.
template <typename OnWord>
void ForEachSpelledWord(std::string_view reply, bool womanPattern, OnWord&& onWord) {
    std::size_t index = 0;
    while (!reply.empty()) {
        const std::size_t space = reply.find(' ');
        const std::string_view word = reply.substr(0, space);
        reply = space == std::string_view::npos ? std::string_view() : reply.substr(space + 1);
        if (word.empty()) {
            continue;
        }
        const bool article = index == 0 && (word == "un" || word == "une");
        const bool woman = index == 1 && womanPattern && word == "femme";
        if (!article && !woman) {
            onWord(word);
        }
        ++index;
    }
}

void SpellReplies(const TNoun& noun, TDictionary& dictionary, TNounCheck& check) {
    const bool woman = GetRule(noun) == TRule::Woman;
    std::vector<std::string>& unknown = check.Problems.Unknown;
    const auto spell = [&](std::string_view word) {
        if (!dictionary.Knows(word) &&
            std::find(unknown.begin(), unknown.end(), word) == unknown.end()) {
            unknown.emplace_back(word);
        }
    };
    ForEachSpelledWord(check.Answer1, woman, spell);
    if (check.Answer2 != check.Answer1) {
        ForEachSpelledWord(check.Answer2, woman, spell);
    }
}

} // namespace

void TNounProblems::Clear() {
    Derivation = {};
    Untypable.clear();
    UntypableInMasculine = false;
    Unknown.clear();
}

void CheckNoun(const TNoun& noun, const TIrregularLookup& lookup, TDictionary* dictionary,
               TNounCheck& check) {
    GetFeminine(noun, lookup, check.Answer1, check.Answer2);
    TNounProblems& found = check.Problems;
    found.Clear();
    check.Entry = nullptr;
    if (IsIrregularCode(noun.Code)) {
        check.Entry = lookup.Find(noun.Masculine);
        if (!check.Entry) {
            found.Derivation = "missing irregular";
        }
    }
    if (found.Derivation.empty() && IsNoFeminine(check.Answer1)) {
        found.Derivation = "no feminine";
    }
    found.Untypable = UntypableText(noun.Masculine);
    found.UntypableInMasculine = !found.Untypable.empty();
    // Other replies are the bare noun with a fixed ending: only an irregular entry brings
    // letters of its own.
    if (found.Untypable.empty() && IsIrregularCode(noun.Code)) {
        found.Untypable = UntypableText(check.Answer1);
        if (found.Untypable.empty()) {
            found.Untypable = UntypableText(check.Answer2);
        }
    }
    if (dictionary) {
        SpellReplies(noun, *dictionary, check);
    }
}

void AppendUnknown(std::string& out, const std::vector<std::string>& words) {
    out.append("unknown word: ");
    for (std::size_t i = 0; i < words.size(); ++i) {
        out.append(i == 0 ? "" : ", ").append(words[i]);
    }
}

void AppendProblems(std::string& out, const TNounProblems& problems) {
    const std::size_t start = out.size();
    const auto separate = [&] {
        if (out.size() > start) {
            out.append("; ");
        }
    };
    out.append(problems.Derivation);
    if (!problems.Untypable.empty()) {
        separate();
        out.append(problems.Untypable);
    }
    if (!problems.Unknown.empty()) {
        separate();
        AppendUnknown(out, problems.Unknown);
    }
}

} // namespace varlenc
