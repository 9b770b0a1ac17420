#include "feminine/suffixrules.h"

#include "feminine/exceptionlists.h"

namespace varlenc {

namespace {

// Every ending is valid UTF-8, and a valid sequence at the end of a text is always its last
// characters by the lists' character rule, so comparing bytes is comparing characters here.
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

void Replace(std::string_view bareNoun, std::size_t dropBytes, std::string_view ending,
             std::string& out) {
    out.reserve(bareNoun.size() - dropBytes + ending.size());
    out.assign(bareNoun.substr(0, bareNoun.size() - dropBytes));
    out.append(ending);
}

} // namespace

int SuffixRow(std::string_view bareNoun, std::string_view masculine) {
    if (EndsWith(bareNoun, "f")) {
        return 1;
    }
    if (EndsWith(bareNoun, "p")) {
        return 2;
    }
    if (EndsWith(bareNoun, "el")) {
        return 3;
    }
    if (EndsWith(bareNoun, "x")) {
        return 4;
    }
    if (EndsWith(bareNoun, "er")) {
        return 5;
    }
    if (EndsWith(bareNoun, "eau")) {
        return 6;
    }
    if (EndsWith(bareNoun, "teur") && !InList(ExceptEresse, masculine)) {
        return 7;
    }
    if (EndsWith(bareNoun, "eur")) {
        return 8;
    }
    if (EndsWith(bareNoun, "t")) {
        return 9;
    }
    if (EndsWith(bareNoun, "n")) {
        return 10;
    }
    if (EndsWith(bareNoun, "e") || EndsWith(bareNoun, "é")) {
        return 11;
    }
    return 12;
}

TRule SuffixRule(std::string_view bareNoun, std::string_view masculine) {
    switch (SuffixRow(bareNoun, masculine)) {
    case 1:
        return TRule::FVe;
    case 2:
        return TRule::PVe;
    case 3:
        return TRule::ElElle;
    case 4:
        return TRule::XSe;
    case 5:
        return TRule::ErEre;
    case 6:
        return TRule::EauElle;
    case 7:
        return InList(ExceptTeur, masculine) ? TRule::TeurTeuse : TRule::TeurTrice;
    case 8:
        if (InList(ExceptDeur, masculine)) {
            return TRule::DeurDrice;
        }
        if (InList(ExceptEresse, masculine)) {
            return TRule::EurEresse;
        }
        return InList(ExceptEure, masculine) ? TRule::EurEure : TRule::EurEuse;
    case 9:
        return InList(ExceptT, masculine) ? TRule::TTe : TRule::TTte;
    case 10:
        if (EndsWith(bareNoun, "in")) {
            return TRule::InIne;
        }
        return InList(ExceptN, masculine) ? TRule::NNe : TRule::NNne;
    case 11: {
        const bool accent = EndsWith(bareNoun, "é");
        if (InList(ExceptEsse, masculine)) {
            return accent ? TRule::EAccentEsse : TRule::EEsse;
        }
        return accent ? TRule::EAccentNone : TRule::ENone;
    }
    default:
        return TRule::None;
    }
}

bool HasTeuseAlternative(std::string_view bareNoun) {
    return bareNoun == "inventeur" || bareNoun == "reporteur";
}

void SuffixFeminine(std::string_view bareNoun, std::string_view masculine, char code,
                    std::string& bareFeminine, std::string& alternative) {
    bareFeminine.clear();
    alternative.clear();
    switch (SuffixRule(bareNoun, masculine)) {
    case TRule::FVe: // veuf -> veuve
    case TRule::PVe: // loup -> louve
        Replace(bareNoun, 1, "ve", bareFeminine);
        break;
    case TRule::ElElle: // criminel -> criminelle
        Replace(bareNoun, 0, "le", bareFeminine);
        break;
    case TRule::XSe: // époux -> épouse
        Replace(bareNoun, 1, "se", bareFeminine);
        break;
    case TRule::ErEre: // boulanger -> boulangère
        Replace(bareNoun, 2, "ère", bareFeminine);
        break;
    case TRule::EauElle: // chameau -> chamelle
        Replace(bareNoun, 3, "elle", bareFeminine);
        break;
    case TRule::TeurTrice: // acteur -> actrice
        Replace(bareNoun, 4, "trice", bareFeminine);
        break;
    case TRule::TeurTeuse: // chanteur -> chanteuse
        Replace(bareNoun, 4, "teuse", bareFeminine);
        break;
    case TRule::DeurDrice:
        // ambassadeur -> ambassadrice: the "e" of "eur" goes, "rice" follows the "d".
        Replace(bareNoun, 3, "rice", bareFeminine);
        break;
    case TRule::EurEresse: // pécheur -> pécheresse
        Replace(bareNoun, 3, "eresse", bareFeminine);
        break;
    case TRule::EurEure: // supérieur -> supérieure
        Replace(bareNoun, 0, "e", bareFeminine);
        break;
    case TRule::EurEuse: // vendeur -> vendeuse
        Replace(bareNoun, 3, "euse", bareFeminine);
        break;
    case TRule::TTe:   // avocat -> avocate
    case TRule::InIne: // cousin -> cousine
    case TRule::NNe:   // Persan -> Persane
        Replace(bareNoun, 0, "e", bareFeminine);
        break;
    case TRule::TTte: // chat -> chatte
        Replace(bareNoun, 0, "te", bareFeminine);
        break;
    case TRule::NNne: // lion -> lionne
        Replace(bareNoun, 0, "ne", bareFeminine);
        break;
    case TRule::EEsse: // maître -> maîtresse
        Replace(bareNoun, 1, "esse", bareFeminine);
        break;
    case TRule::EAccentEsse: // abbé -> abbesse
        Replace(bareNoun, std::string_view("é").size(), "esse", bareFeminine);
        break;
    default: // any other noun in -e or -é, and the endings no row knows, have no rule
        break;
    }
    if ((code == 'l' || code == 'r') && HasTeuseAlternative(bareNoun)) {
        alternative = "une ";
        alternative.append(bareNoun.substr(0, bareNoun.size() - 4));
        alternative.append("teuse");
    }
}

} // namespace varlenc
