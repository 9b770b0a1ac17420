#pragma once
// The rectified spellings of 1990, which many schools teach: no circumflex on i and u in nouns
// (une maitresse, une entraineuse). A reply so written is as right as the traditional one.

#include <string_view>

namespace varlenc {

inline constexpr std::string_view Spelling1990Note = " (orthographe de 1990)";

// True when the two texts differ, and only by circumflexes on i or u that one of them has and
// the other leaves off, in either direction: "une maitresse" and "une maîtresse".
bool DiffersByCircumflexOnIOrU(std::string_view reply, std::string_view accepted);

// Which accepted reply a reply is: the first it equals byte for byte, else the first it spells
// as 1990 does. Accepted is empty when the reply is wrong.
struct TReplyMatch {
    std::string_view Accepted;
    bool Spelling1990 = false;
};
TReplyMatch MatchReply(std::string_view reply, std::string_view answer1, std::string_view answer2);

} // namespace varlenc
