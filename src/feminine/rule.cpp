#include "feminine/rule.h"

#include "feminine/barenoun.h"
#include "feminine/codeletter.h"
#include "feminine/suffixrules.h"

namespace varlenc {

TRule GetRule(const TNoun& noun) {
    return GetRule(noun, BareNoun(noun.Masculine));
}

TRule GetRule(const TNoun& noun, std::string_view bare) {
    const bool endsInE = !bare.empty() && bare.back() == 'e';
    switch (CodeLetterOf(noun.Code).Kind) {
    case TCodeKind::Irregular:
        return TRule::Irregular;
    case TCodeKind::NoFeminine:
        return TRule::NoFeminine;
    case TCodeKind::SameForm:
        return TRule::SameForm;
    case TCodeKind::SameFormOrE:
        return endsInE ? TRule::SameForm : TRule::SameFormOrE;
    case TCodeKind::Woman:
        return TRule::Woman;
    case TCodeKind::Suffix:
        return SuffixLetterRule(bare, noun.Masculine, noun.Code);
    case TCodeKind::Regular:
        break;
    }
    return endsInE ? TRule::AlreadyE : TRule::PlusE;
}

std::string_view RuleText(TRule rule) {
    switch (rule) {
    case TRule::Irregular:
        return "irrégulier";
    case TRule::NoFeminine:
        return "pas de féminin";
    case TRule::SameForm:
        return "même forme";
    case TRule::SameFormOrE:
        return "une X / une Xe";
    case TRule::Woman:
        return "« femme » + nom";
    case TRule::PlusE:
        return "+e";
    case TRule::AlreadyE:
        return "déjà en -e : même forme";
    case TRule::TeurTriceOrTeuse:
        return "-teur → -trice ou -teuse";
    default:
        return SuffixRowOf(rule)->Text;
    }
}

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

std::string_view EndingChange(TRule rule) {
    constexpr std::string_view listed = " (liste)";
    std::string_view text = RuleText(rule);
    if (text.ends_with(listed)) {
        text.remove_suffix(listed.size());
    }
    return text;
}

TFollowedRules FollowedRules(std::string_view bareNoun, std::string_view answer1,
                             std::string_view answer2) {
    TFollowedRules followed;
    std::string formed;
    for (const std::string_view reply : {answer1, answer2}) {
        for (const TSuffixRow& row : SuffixRows()) {
            if (row.Added.empty() || !EndsInRowEnding(row, bareNoun)) {
                continue;
            }
            formed.assign(ArticleFeminine);
            AppendRowFeminine(row, bareNoun, formed);
            if (formed == reply) {
                if (followed.Count == 0 || followed.Rules[0] != row.Rule) {
                    followed.Rules[followed.Count++] = row.Rule;
                }
                break;
            }
        }
    }
    return followed;
}

namespace {

// "-teur → -trice" and "-teur → -teuse" share their start: "-teur → -trice ou -teuse".
std::string JoinChanges(std::string_view first, std::string_view second) {
    constexpr std::string_view arrow = " → ";
    std::string text(first);
    text += " ou ";
    const std::size_t cut = second.find(arrow);
    if (cut != std::string_view::npos &&
        first.substr(0, cut + arrow.size()) == second.substr(0, cut + arrow.size())) {
        second.remove_prefix(cut + arrow.size());
    }
    text += second;
    return text;
}

std::string FollowedRulesText(const TFollowedRules& followed) {
    std::string text = followed.Count == 2 ? JoinChanges(EndingChange(followed.Rules[0]),
                                                         EndingChange(followed.Rules[1]))
                                           : std::string(EndingChange(followed.Rules[0]));
    text += FromIrregularListWording;
    return text;
}

} // namespace

namespace {

// The wording of the noun's rule as a view of the fixed table, or of `scratch` for an irregular
// noun whose replies follow ending rules.
std::string_view NounWording(const TNoun& noun, std::string_view answer1, std::string_view answer2,
                             std::string_view (*wording)(TRule), std::string& scratch) {
    const std::string_view bare = BareNoun(noun.Masculine);
    const TRule rule = GetRule(noun, bare);
    if (rule == TRule::Irregular) {
        const TFollowedRules followed = FollowedRules(bare, answer1, answer2);
        if (followed.Count > 0) {
            scratch = FollowedRulesText(followed);
            return scratch;
        }
    }
    return wording(rule);
}

} // namespace

std::string NounRuleText(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    std::string scratch;
    return std::string(NounWording(noun, answer1, answer2, RuleText, scratch));
}

std::string_view NounRuleText(const TNoun& noun, std::string_view answer1, std::string_view answer2,
                              std::string& scratch) {
    return NounWording(noun, answer1, answer2, RuleText, scratch);
}

std::string NounRuleWording(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    std::string scratch;
    return std::string(NounWording(noun, answer1, answer2, RuleWording, scratch));
}

TRule RuleGroup(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    const std::string_view bare = BareNoun(noun.Masculine);
    const TRule rule = GetRule(noun, bare);
    if (rule == TRule::TeurTriceOrTeuse) {
        return TRule::TeurTrice;
    }
    if (rule == TRule::Irregular) {
        const TFollowedRules followed = FollowedRules(bare, answer1, answer2);
        return followed.Count > 0 ? followed.Rules[0] : rule;
    }
    return rule;
}

} // namespace varlenc
