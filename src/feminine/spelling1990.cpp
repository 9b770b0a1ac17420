/*
 * Compares a typed reply with the accepted ones character by character, forgiving only the letter
 * pairs of a small table, and only once exact equality has failed.
 */
#include "feminine/spelling1990.h"

#include "text/utf8text.h"

#include <algorithm>
#include <array>

namespace varlenc {

namespace {

struct TCircumflex {
    std::string_view With;
    std::string_view Without;
};

// ô and ê have no row, so "hotesse" for "hôtesse" stays wrong.
constexpr std::array<TCircumflex, 4> Circumflexes = {{
    {"î", "i"},
    {"û", "u"},
    {"Î", "I"},
    {"Û", "U"},
}};

bool SameButCircumflex(std::string_view one, std::string_view other) {
    return std::ranges::any_of(Circumflexes, [&](const TCircumflex& pair) {
        return (one == pair.With && other == pair.Without) ||
               (one == pair.Without && other == pair.With);
    });
}

} // namespace

bool DiffersByCircumflexOnIOrU(std::string_view reply, std::string_view accepted) {
    bool differs = false;
    std::size_t at = 0;
    std::size_t other = 0;
    while (at < reply.size() && other < accepted.size()) {
        // Each text keeps its own index because "î" takes two bytes and "i" one: past that letter,
        // "une maitresse" is at 7 and "une maîtresse" at 8.
        const std::string_view typed = reply.substr(at, CharBytes(reply, at));
        const std::string_view expected = accepted.substr(other, CharBytes(accepted, other));
        if (typed != expected) {
            if (!SameButCircumflex(typed, expected)) {
                return false;
            }
            differs = true;
        }
        at += typed.size();
        other += expected.size();
    }
    // A leftover tail fails: "une maitress" runs out one "e" early.
    return differs && at == reply.size() && other == accepted.size();
}

TReplyMatch MatchReply(std::string_view reply, std::string_view answer1, std::string_view answer2) {
    // Both answers are tried exactly first, so a reply equal to answer2 is never marked as 1990
    // spelling for resembling answer1. Accepted views the caller's answer, which must outlive the
    // result.
    if (reply == answer1 || reply == answer2) {
        return {reply == answer1 ? answer1 : answer2, false};
    }
    for (const std::string_view answer : {answer1, answer2}) {
        if (DiffersByCircumflexOnIOrU(reply, answer)) {
            return {answer, true};
        }
    }
    return {};
}

} // namespace varlenc
