#include "exercise/ruleline.h"

#include "feminine/feminine.h"

namespace varlenc {

std::string_view RuleWording(TRule rule) {
    switch (rule) {
    case TRule::Irregular:
        return RuleIrregularWording;
    case TRule::SameForm:
        return RuleSameFormWording;
    default:
        return RuleText(rule);
    }
}

std::string RuleLine(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    const TRule rule = GetRule(noun);
    std::string line(RuleLinePrefix);
    line += RuleWording(rule);
    if (rule == TRule::Irregular || rule == TRule::SameForm) {
        return line;
    }
    line += " (";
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
