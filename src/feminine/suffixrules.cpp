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

void SuffixFeminine(std::string_view bareNoun, std::string_view masculine, char code,
                    std::string& bareFeminine, std::string& alternative) {
    bareFeminine.clear();
    alternative.clear();
    switch (SuffixRow(bareNoun, masculine)) {
    case 1: // veuf -> veuve
    case 2: // loup -> louve
        Replace(bareNoun, 1, "ve", bareFeminine);
        break;
    case 3: // criminel -> criminelle
        Replace(bareNoun, 0, "le", bareFeminine);
        break;
    case 4: // époux -> épouse
        Replace(bareNoun, 1, "se", bareFeminine);
        break;
    case 5: // boulanger -> boulangère
        Replace(bareNoun, 2, "ère", bareFeminine);
        break;
    case 6: // chameau -> chamelle
        Replace(bareNoun, 3, "elle", bareFeminine);
        break;
    case 7: // acteur -> actrice, chanteur -> chanteuse
        Replace(bareNoun, 4, InList(ExceptTeur, masculine) ? "teuse" : "trice", bareFeminine);
        break;
    case 8:
        if (InList(ExceptDeur, masculine)) {
            // ambassadeur -> ambassadrice: the "e" of "eur" goes, "rice" follows the "d".
            Replace(bareNoun, 3, "rice", bareFeminine);
        } else if (InList(ExceptEresse, masculine)) {
            Replace(bareNoun, 3, "eresse", bareFeminine); // pécheur -> pécheresse
        } else if (InList(ExceptEure, masculine)) {
            Replace(bareNoun, 0, "e", bareFeminine); // supérieur -> supérieure
        } else {
            Replace(bareNoun, 3, "euse", bareFeminine); // vendeur -> vendeuse
        }
        break;
    case 9: // avocat -> avocate, chat -> chatte
        Replace(bareNoun, 0, InList(ExceptT, masculine) ? "e" : "te", bareFeminine);
        break;
    case 10: // cousin -> cousine, Persan -> Persane, lion -> lionne
        Replace(bareNoun, 0, EndsWith(bareNoun, "in") || InList(ExceptN, masculine) ? "e" : "ne",
                bareFeminine);
        break;
    case 11: // maître -> maîtresse, abbé -> abbesse; any other noun in -e has no rule
        if (InList(ExceptEsse, masculine)) {
            Replace(bareNoun, EndsWith(bareNoun, "é") ? std::string_view("é").size() : 1, "esse",
                    bareFeminine);
        }
        break;
    default:
        break;
    }
    if (code == 'l' || code == 'r') {
        if (bareNoun == "inventeur") {
            alternative = "une inventeuse";
        } else if (bareNoun == "reporteur") {
            alternative = "une reporteuse";
        }
    }
}

} // namespace varlenc
