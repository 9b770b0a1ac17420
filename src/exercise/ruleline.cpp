/*
 * Joins the prefix, the noun's rule wording and a bracketed example, which three wordings go
 * without.
 */
#include "exercise/ruleline.h"

#include "feminine/feminine.h"

namespace varlenc {

std::string RuleLine(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    const std::string wording = NounRuleWording(noun, answer1, answer2);
    std::string line(RuleLinePrefix);
    line += wording;
    if (wording == RuleIrregularWording || wording == RuleSameFormWording ||
        wording == RuleWording(TRule::AlreadyE)) {
        return line;
    }
    line += " (";
    // The replies bring their own article, so only the masculine is given one here.
    line += ArticleMasculine;
    line += BareNoun(noun.Masculine);
    line += " → ";
    line += answer1;
    if (answer2 != answer1) {
        line += " / ";
        line += answer2;
    }
    line += ")";
    return line;
}

} // namespace varlenc
