#include "feminine/rule.h"

#include "feminine/feminine.h"
#include "feminine/suffixrules.h"

namespace varlenc {

TRule GetRule(const TNoun& noun) {
    const std::string_view bare = BareNoun(noun.Masculine);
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
    case 'l': {
        const TRule rule = SuffixRule(bare, noun.Masculine);
        const bool lower = noun.Code == 'r' || noun.Code == 'l';
        return lower && rule == TRule::TeurTrice && HasTeuseAlternative(bare)
                   ? TRule::TeurTriceOrTeuse
                   : rule;
    }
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
    case TRule::FVe:
        return "-f → -ve";
    case TRule::PVe:
        return "-p → -ve";
    case TRule::ElElle:
        return "-el → -elle";
    case TRule::XSe:
        return "-x → -se";
    case TRule::ErEre:
        return "-er → -ère";
    case TRule::EauElle:
        return "-eau → -elle";
    case TRule::TeurTrice:
        return "-teur → -trice";
    case TRule::TeurTriceOrTeuse:
        return "-teur → -trice ou -teuse";
    case TRule::TeurTeuse:
        return "-teur → -teuse (liste)";
    case TRule::DeurDrice:
        return "-deur → -drice (liste)";
    case TRule::EurEresse:
        return "-eur → -eresse (liste)";
    case TRule::EurEure:
        return "-eur → -eure (liste)";
    case TRule::EurEuse:
        return "-eur → -euse";
    case TRule::TTe:
        return "-t → -te (liste)";
    case TRule::TTte:
        return "-t → -tte";
    case TRule::InIne:
        return "-in → -ine";
    case TRule::NNe:
        return "-n → -ne (liste)";
    case TRule::NNne:
        return "-n → -nne";
    case TRule::EEsse:
        return "-e → -esse (liste)";
    case TRule::EAccentEsse:
        return "-é → -esse (liste)";
    case TRule::ENone:
        return "aucune règle pour -e";
    case TRule::EAccentNone:
        return "aucune règle pour -é";
    case TRule::None:
        return "aucune règle";
    }
    return "";
}

} // namespace varlenc
