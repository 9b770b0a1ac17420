/*
 * Decides which rule a noun follows and how that rule is worded and grouped for practice. GetRule
 * settles the rule from the code letter and, for some letters, the ending; the wordings and
 * RuleGroup start from it. An irregular noun gets a second look: its replies are compared with
 * what the suffix rows would form, so a noun kept in the list can still be explained by an
 * ordinary change such as -teur → -teuse. Only when nothing matches does it stay irregular.
 */
#include "feminine/rule.h"

#include "feminine/barenoun.h"
#include "feminine/codeletter.h"
#include "feminine/suffixrules.h"

#include <algorithm>

namespace varlenc {

TRule GetRule(const TNoun& noun) {
    return GetRule(noun, BareNoun(noun.Masculine));
}

// `bare` must be the BareNoun of the same noun. Both forms are needed: endings are read on the
// bare noun, while the exception lists are compared with the full Masculine.
TRule GetRule(const TNoun& noun, std::string_view bare) {
    // Only a plain "e" counts. "é" ends in another byte in UTF-8, so "employé" still gets its "e".
    const bool endsInE = !bare.empty() && bare.back() == 'e';
    switch (CodeLetterOf(noun.Code).Kind) {
    case TCodeKind::Irregular:
        return TRule::Irregular;
    case TCodeKind::NoFeminine:
        return TRule::NoFeminine;
    case TCodeKind::SameForm:
        return TRule::SameForm;
    // "juge" already ends in "e" and keeps one form. "professeur" gets the -eure variant, which
    // forms the same replies as SameFormOrE and differs in its wording.
    case TCodeKind::SameFormOrE:
        if (endsInE) {
            return TRule::SameForm;
        }
        return bare.ends_with("eur") ? TRule::SameFormOrEure : TRule::SameFormOrE;
    case TCodeKind::Woman:
        return TRule::Woman;
    // The code goes along because its case matters: "inventeur" has two replies under 'r' and one
    // under 'R'.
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
    case TRule::Compound:
        return "nom composé";
    case TRule::NoFeminine:
        return "pas de féminin";
    case TRule::SameForm:
        return "même forme";
    case TRule::SameFormOrE:
    case TRule::SameFormOrEure:
        return "une X / une Xe";
    case TRule::Woman:
        return "«\u00a0femme\u00a0» + nom";
    case TRule::PlusE:
        return "+e";
    case TRule::AlreadyE:
        return "déjà en -e\u00a0: même forme";
    case TRule::TeurTriceOrTeuse:
        return "-teur → -trice ou -teuse";
    // A rule without a case above must have a suffix row, since the pointer is used unchecked. A
    // new TRule value needs one or the other.
    default:
        return SuffixRowOf(rule)->Text;
    }
}

std::string_view RuleWording(TRule rule) {
    switch (rule) {
    case TRule::Irregular:
        return RuleIrregularWording;
    case TRule::Compound:
        return RuleCompoundWording;
    case TRule::SameForm:
        return RuleSameFormWording;
    case TRule::SameFormOrE:
        return "même forme ou +e";
    case TRule::SameFormOrEure:
        return "même forme ou -eur → -eure";
    case TRule::AlreadyE:
        return "déjà en -e, seul l'article change";
    case TRule::NoFeminine:
    case TRule::Woman:
    case TRule::PlusE:
    case TRule::TeurTriceOrTeuse:
        return RuleText(rule);
    // Suffix rules are worded by their change alone, without the mark that says the noun comes
    // from a list.
    default:
        return EndingChange(rule);
    }
}

// The result is a view into the rule's own text, shortened at the end, so nothing is copied.
std::string_view EndingChange(TRule rule) {
    constexpr std::string_view listed = " (liste)";
    std::string_view text = RuleText(rule);
    if (text.ends_with(listed)) {
        text.remove_suffix(listed.size());
    }
    return text;
}

// Finds the suffix rows that would have formed the given replies. For "porteur" with "une
// porteuse" twice, the -teuse row matches the first reply, the second finds the same rule, and
// Count stays 1. Count is 0 when no row forms either reply.
TFollowedRules FollowedRules(std::string_view bareNoun, std::string_view answer1,
                             std::string_view answer2) {
    TFollowedRules followed;
    std::string formed;
    for (const std::string_view reply : {answer1, answer2}) {
        for (const TSuffixRow& row : SuffixRows()) {
            // Rows that add nothing are passed over, so an unchanged noun is never reported as
            // following an ending.
            if (row.Added.empty() || !EndsInRowEnding(row, bareNoun)) {
                continue;
            }
            formed.assign(ArticleFeminine);
            AppendRowFeminine(row, bareNoun, formed);
            if (formed == reply) {
                // Each reply adds one rule at most, because of the break below, so comparing with
                // the first entry is enough to keep out duplicates and Count cannot pass 2. The
                // first matching row wins, which makes the order of the rows matter.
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
    // The start is dropped only when both texts agree up to and including the arrow. A second text
    // without an arrow, such as "+e", is kept whole.
    const std::size_t cut = second.find(arrow);
    if (cut != std::string_view::npos &&
        first.substr(0, cut + arrow.size()) == second.substr(0, cut + arrow.size())) {
        second.remove_prefix(cut + arrow.size());
    }
    text += second;
    return text;
}

// Needs at least one followed rule, as the first entry is read without a check.
std::string FollowedRulesText(const TFollowedRules& followed) {
    std::string text = followed.Count == 2 ? JoinChanges(EndingChange(followed.Rules[0]),
                                                         EndingChange(followed.Rules[1]))
                                           : std::string(EndingChange(followed.Rules[0]));
    text += FromIrregularListWording;
    return text;
}

} // namespace

namespace {

// Rules without a suffix row give a null pointer here, so they count as no ending rule.
bool IsEndingRule(TRule rule) {
    const TSuffixRow* row = SuffixRowOf(rule);
    return row != nullptr && !row->Added.empty();
}

// The learner's rules of a noun's replies: one, or two when its replies differ in what they do.
struct TReplyRules {
    // Entries from Count on hold a default value that means nothing; readers must stop at Count.
    std::array<TRule, 2> Rules{};
    std::size_t Count = 0;
};

// Gives at least one rule. The second reply adds its own only when both the reply and its rule
// differ from the first, so two replies explained alike are worded once.
TReplyRules IrregularReplyRules(std::string_view bare, std::string_view answer1,
                                std::string_view answer2) {
    const bool compound = HasSeveralWords(bare);
    TReplyRules rules{{ReplyRule(bare, answer1, compound)}, 1};
    if (answer2 != answer1) {
        const TRule second = ReplyRule(bare, answer2, compound);
        if (second != rules.Rules[0]) {
            rules.Rules[rules.Count++] = second;
        }
    }
    return rules;
}

} // namespace

// Meant for the bare noun: the blank before a note would make "voisin (de palier)" look like
// several words.
bool HasSeveralWords(std::string_view bareNoun) {
    return bareNoun.find_first_of(" -") != std::string_view::npos;
}

TRule ReplyRule(std::string_view bareNoun, std::string_view reply, bool compound) {
    // The size is compared first: it makes the substr safe on a short reply and ensures that the
    // three parts fill the reply without overlap. For "lion" and "une lione", 4 + 4 + 1 bytes
    // match the 9 of the reply.
    const auto is = [&](std::string_view article, std::string_view added) {
        return reply.size() == article.size() + bareNoun.size() + added.size() &&
               reply.starts_with(article) && reply.substr(article.size()).starts_with(bareNoun) &&
               reply.ends_with(added);
    };
    if (is(ArticleFeminine, "")) {
        return TRule::SameForm;
    }
    if (is(ArticleWoman, "")) {
        return TRule::Woman;
    }
    // Placed after the two forms that leave the noun whole, which hold for compounds too, and
    // before the suffix rows, so a compound is not explained by the ending of its last word.
    if (compound) {
        return TRule::Compound;
    }
    // The reply is passed twice because the function takes a pair; at most one rule comes back.
    const TFollowedRules followed = FollowedRules(bareNoun, reply, reply);
    if (followed.Count > 0) {
        return followed.Rules[0];
    }
    // The rows come first, so a change that has its own row, such as -t → -te, is named by it, and
    // plain +e is left for the others.
    return is(ArticleFeminine, "e") ? TRule::PlusE : TRule::Irregular;
}

// The returned view may point into `scratch`, which must then outlive it and stay unmodified. When
// no row explains an irregular noun's replies, the text is the plain "irrégulier".
std::string_view NounRuleText(TRule rule, std::string_view masculine, std::string_view answer1,
                              std::string_view answer2, std::string& scratch) {
    if (rule == TRule::Irregular) {
        const TFollowedRules followed = FollowedRules(BareNoun(masculine), answer1, answer2);
        if (followed.Count > 0) {
            scratch = FollowedRulesText(followed);
            return scratch;
        }
    }
    return RuleText(rule);
}

std::string NounRuleText(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    std::string scratch;
    // Copied before returning, because the view may point into the local scratch string.
    return std::string(NounRuleText(GetRule(noun), noun.Masculine, answer1, answer2, scratch));
}

// Goes further than NounRuleText for irregular nouns: each reply is classified, so the same form,
// "femme" before the noun, +e and compounds are worded as well as the suffix changes.
std::string NounRuleWording(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    const std::string_view bare = BareNoun(noun.Masculine);
    const TRule rule = GetRule(noun, bare);
    if (rule != TRule::Irregular) {
        return std::string(RuleWording(rule));
    }
    const TReplyRules rules = IrregularReplyRules(bare, answer1, answer2);
    if (rules.Count == 1) {
        return std::string(RuleWording(rules.Rules[0]));
    }
    // Beside another rule the same form needs no more words: "même forme ou -e → -esse".
    const auto part = [](TRule one) {
        return one == TRule::SameForm ? std::string_view("même forme") : RuleWording(one);
    };
    return JoinChanges(part(rules.Rules[0]), part(rules.Rules[1]));
}

// Words a rule that the learner applied. The same form and the missing feminine carry a model noun
// instead of "appliquée", and AlreadyE is told as the same form, since the noun is unchanged in
// both.
std::string AppliedRuleWording(TRule rule) {
    switch (rule) {
    case TRule::SameForm:
    case TRule::AlreadyE:
        return "même forme (comme un élève)";
    case TRule::NoFeminine:
        return "pas de féminin (comme un témoin)";
    case TRule::Woman:
        return "«\u00a0femme\u00a0» + nom";
    default:
        return std::string(RuleWording(rule)) + " appliquée";
    }
}

namespace {

// Rules that very few nouns follow are practised with the rule whose change they share, so
// that no exercise of the menu has a question or two: -p → -ve with -f → -ve, ambassadrice with
// the -trice nouns, abbesse with the -esse nouns, and the changes that only add "e" with +e.
TRule FoldedGroup(TRule rule) {
    // One pass is enough: each target falls to the default and stands for itself. A new folding
    // must not lead to a rule that is folded in turn.
    switch (rule) {
    case TRule::PVe:
        return TRule::FVe;
    case TRule::DeurDrice:
    case TRule::TeurTriceOrTeuse:
        return TRule::TeurTrice;
    case TRule::EAccentEsse:
        return TRule::EEsse;
    case TRule::TTe:
    case TRule::InIne:
        return TRule::PlusE;
    default:
        return rule;
    }
}

TRule IrregularGroup(std::string_view bare, std::string_view answer1, std::string_view answer2) {
    const TReplyRules rules = IrregularReplyRules(bare, answer1, answer2);
    const auto first = rules.Rules.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(rules.Count);
    // A suffix change wins whichever reply it comes from, so a noun with the same form and an
    // -esse form is practised with the endings.
    if (const auto ending = std::find_if(first, last, IsEndingRule); ending != last) {
        return *ending;
    }
    // The order of this list decides, not the order of the replies: a noun accepting both the same
    // form and +e goes to the same form.
    for (const TRule kind : {TRule::Compound, TRule::SameForm, TRule::Woman, TRule::PlusE}) {
        if (std::find(first, last, kind) != last) {
            return kind;
        }
    }
    return TRule::Irregular;
}

} // namespace

TRule RuleGroup(const TNoun& noun, std::string_view answer1, std::string_view answer2) {
    const std::string_view bare = BareNoun(noun.Masculine);
    const TRule rule = GetRule(noun, bare);
    if (rule == TRule::Irregular) {
        return FoldedGroup(IrregularGroup(bare, answer1, answer2));
    }
    // Adding "e" to -eur is the -eur → -eure change, so a regular "mineur" is practised with that
    // group and not among the plain +e nouns.
    if (rule == TRule::PlusE && bare.ends_with("eur")) {
        return TRule::EurEure;
    }
    return FoldedGroup(rule);
}

} // namespace varlenc
