/*
 * Derives a noun's replies and records up to three kinds of problem in a TNounCheck that the
 * caller reuses: a failed derivation, letters that can't be typed, unknown words. CheckNoun fills
 * the replies and the rule first, since the later steps read them, and spells last, only when
 * given a dictionary. Findings then turns the stored problems into a list, which AppendProblems
 * writes out. UnreadableEntries prepares, ahead of the nouns, the recoded entries that tell an
 * unreadable irregular from a missing one.
 */
#include "check/nouncheck.h"

#include "check/dictionary.h"
#include "check/textfindings.h"
#include "feminine/feminine.h"
#include "feminine/rule.h"
#include "text/utf8checks.h"

#include <algorithm>

namespace varlenc {

namespace {

// The words of a reply that the dictionary spells: all but its article, and but the "femme" of
// "une femme X". A compound with a hyphen or an apostrophe stays one word, as Hunspell takes it.
template <typename OnWord>
void ForEachSpelledWord(std::string_view reply, bool womanPattern, OnWord&& onWord) {
    // Counts non-empty words only, so doubled spaces don't shift the positions tested below. With
    // womanPattern, "une femme médecin" passes on just "médecin".
    std::size_t index = 0;
    while (!reply.empty()) {
        const std::size_t space = reply.find(' ');
        const std::string_view word = reply.substr(0, space);
        // The last word needs its own case: npos + 1 wraps to 0, which would give the same text
        // again and loop forever.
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

void SpellReplies(TDictionary& dictionary, TNounCheck& check) {
    const bool woman = check.Rule == TRule::Woman;
    std::vector<std::string>& unknown = check.Problems.Unknown;
    const auto spell = [&](std::string_view word) {
        // A word found in both replies, or twice in one, is listed once, in order of first
        // appearance.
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

TFinding UnknownFinding(const std::vector<std::string>& words) {
    TFinding finding{TFindingKind::UnknownWords, {}, static_cast<int>(words.size())};
    for (std::size_t i = 0; i < words.size(); ++i) {
        finding.Detail.append(i == 0 ? "" : ", ").append(words[i]);
    }
    return finding;
}

} // namespace

void TNounProblems::Clear() {
    Derivation.reset();
    Untypable.reset();
    UntypableInMasculine = false;
    Unknown.clear();
}

// The order of the tests is the order of the column. No problems gives an empty list.
std::vector<TFinding> TNounProblems::Findings() const {
    std::vector<TFinding> findings;
    if (Derivation) {
        findings.emplace_back(*Derivation);
    }
    if (Untypable) {
        findings.push_back(*Untypable);
    }
    if (!Unknown.empty()) {
        findings.push_back(UnknownFinding(Unknown));
    }
    return findings;
}

void CheckNoun(const TNoun& noun, const TIrregularLookup& lookup,
               const TIrregularLookup& unreadable, TDictionary* dictionary, TNounCheck& check) {
    check.Rule = GetFeminine(noun, lookup, check.Answer1, check.Answer2);
    TNounProblems& found = check.Problems;
    found.Clear();
    // Reset for each noun, or a regular noun would keep the entry of an irregular one before it.
    check.Entry = nullptr;
    check.UnreadableEntry = nullptr;
    if (IsIrregularCode(noun.Code)) {
        check.Entry = lookup.Find(noun.Masculine);
        if (!check.Entry) {
            check.UnreadableEntry = unreadable.Find(noun.Masculine);
            found.Derivation = check.UnreadableEntry ? TFindingKind::UnreadableIrregular
                                                     : TFindingKind::MissingIrregular;
        }
    }
    // Only one derivation problem is kept: a missing or unreadable entry takes precedence over
    // having no feminine.
    if (!found.Derivation && IsNoFeminine(check.Answer1)) {
        found.Derivation = TFindingKind::NoFeminine;
    }
    found.Untypable = FindUntypable(noun.Masculine);
    // Set before the replies are searched, so it stays false when the fault lies in the feminine
    // alone.
    found.UntypableInMasculine = found.Untypable.has_value();
    // Other replies are the bare noun with a fixed ending: only an irregular entry brings
    // letters of its own.
    if (!found.Untypable && IsIrregularCode(noun.Code)) {
        found.Untypable = FindUntypable(check.Answer1);
        if (!found.Untypable) {
            found.Untypable = FindUntypable(check.Answer2);
        }
    }
    if (dictionary) {
        SpellReplies(*dictionary, check);
    }
}

TUnreadableEntries UnreadableEntries(const TIrregulars& irregulars) {
    TUnreadableEntries unreadable;
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        const std::string& masculine = irregulars[i].Masculine;
        if (IsUtf8(masculine)) {
            continue;
        }
        // Latin-1, the usual other encoding of French text: each byte is its code point.
        TIrregular& entry = unreadable.Entries.emplace_back(irregulars[i]);
        entry.Masculine.clear();
        for (const char c : masculine) {
            // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test
            // without this cast.
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                entry.Masculine.push_back(c);
            } else {
                // Two UTF-8 bytes hold the top two and low six bits: E9 (é) becomes C3 A9.
                entry.Masculine.push_back(static_cast<char>(0xC0 | (byte >> 6)));
                entry.Masculine.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
            }
        }
        // Pushed once per recoded entry, so Positions[k] belongs to Entries[k].
        unreadable.Positions.push_back(i);
    }
    return unreadable;
}

void AppendUnknown(std::string& out, const std::vector<std::string>& words, TLanguage language) {
    AppendFinding(out, UnknownFinding(words), language);
}

void AppendProblems(std::string& out, const TNounProblems& problems, TLanguage language) {
    AppendFindings(out, problems.Findings(), language);
}

} // namespace varlenc
