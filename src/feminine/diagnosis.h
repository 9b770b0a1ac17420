#pragma once
// What is wrong with a reply that the drill did not accept: its kind, a short French sentence
// for the learner, and the reply aligned with the nearest accepted reply.

#include "feminine/irregularlookup.h"
#include "text/textdiff.h"
#include "wordlists/nounlist.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

// In the order in which they are tried: the first that holds is the diagnosis.
enum class TMistakeKind {
    NoReply, // nothing typed, or blanks only
    Article, // the noun is right, the article another word, missing or typed twice, or no noun
    Capital, // equal but for letter case
    Space,   // equal but for spaces (leading, trailing, doubled, no-break, tab)
    Accent,  // equal accents aside, or once an accent typed as its own mark is composed
    Rule,    // what another rule would give for this noun
    Letter,  // anything else
};

struct TDiagnosis {
    TMistakeKind Kind = TMistakeKind::Letter;
    std::string Sentence; // starts with MistakeWord(Kind): "article : « une » attendu"
    std::string Accepted; // the accepted reply the reply is compared with
    std::vector<TDiffSegment> Difference; // the reply aligned with Accepted
    std::string AppliedRule; // for a slip of rule, the rule the reply followed: "-teur → -teuse"
};

// The word that each kind's sentence starts with: "aucune réponse", "article", "majuscule",
// "espace", "accent", "règle", "lettre".
std::string_view MistakeWord(TMistakeKind kind);

// Of a reply far longer than both accepted replies (a paste), the diagnosis compares this many
// bytes at most: its difference then gives the reply's first bytes, cut at a character, and an
// Extra segment "…" for the rest. No reply the drill's box takes is that long.
inline constexpr std::size_t MaxComparedReplyBytes = 1024;

// Nothing when the reply is one of the noun's accepted replies (GetFeminine), else what is wrong.
// A reply far longer than both accepted replies is a Letter mistake at once, compared with the
// first, whatever its length.
std::optional<TDiagnosis> Diagnose(const TNoun& noun, const TIrregularLookup& lookup,
                                   std::string_view reply);

} // namespace varlenc
