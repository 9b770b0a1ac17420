#include "feminine/rule.h"

#include "feminine/feminine.h"
#include "feminine/suffixrules.h"

namespace varlenc {

TRule GetRule(const TNoun& noun) {
    return GetRule(noun, BareNoun(noun.Masculine));
}

TRule GetRule(const TNoun& noun, std::string_view bare) {
    const bool endsInE = !bare.empty() && bare.back() == 'e';
    switch (noun.Code) {
    case 'I':
    case 'i':
        return TRule::Irregular;
    case 'N':
    case 'n':
        return TRule::NoFeminine;
    case 'C':
    case 'c':
    case 'm':
        return TRule::SameForm;
    case 'M':
        return endsInE ? TRule::SameForm : TRule::SameFormOrE;
    case 'P':
    case 'p':
        return TRule::Woman;
    case 'R':
    case 'L':
    case 'r':
    case 'l':
        return SuffixLetterRule(bare, noun.Masculine, noun.Code);
    default:
        return endsInE ? TRule::AlreadyE : TRule::PlusE;
    }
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

} // namespace varlenc
