/*
 * Holds the nouns that leave the usual ending rules, one array per group, and the search that
 * serves them. InList compares whole strings exactly, accents and capitals included, and goes
 * through them one by one, so the entries need no order.
 */
#include "feminine/exceptionlists.h"

#include <algorithm>

namespace varlenc {

// The size must follow the entries: one too large still compiles and leaves empty names at the
// end.
const std::array<std::string_view, 7> ExceptN = {
    "Persan", "faisan", "courtisan", "sultan", "Lapon", "artisan", "vétéran",
};

const std::array<std::string_view, 10> ExceptT = {
    "lauréat", "candidat", "avocat", "scélérat", "bigot",
    "manchot", "dévot",    "idiot",  "cheminot", "soldat",
};

const std::array<std::string_view, 22> ExceptTeur = {
    "menteur",      "chanteur",  "acheteur",    "batteur",    "abatteur",  "ajusteur",
    "basketteur",   "compteur",  "conteur",     "emprunteur", "orienteur", "planteur",
    "recruteur",    "sauveteur", "solliciteur", "teinteur",   "testeur",   "traiteur",
    "transporteur", "visiteur",  "lutteur",     "skateur",
};

const std::array<std::string_view, 1> ExceptDeur = {
    "ambassadeur",
};

// A note is part of its entry: "demandeur (juridique)" is found, a bare "demandeur" is not.
const std::array<std::string_view, 9> ExceptEresse = {
    "pécheur",
    "demandeur (juridique)",
    "défendeur",
    "vendeur (juridique)",
    "bailleur (juridique)",
    "chasseur (poétique)",
    "charmeur (poétique)",
    "enchanteur",
    "vengeur",
};

const std::array<std::string_view, 4> ExceptEure = {
    "supérieur",
    "mineur (d'âge)",
    "prieur",
    "mayeur",
};

const std::array<std::string_view, 8> ExceptEsse = {
    "maître", "comte", "pauvre", "prêtre", "vicomte", "contremaître", "abbé", "prince",
};

bool InList(TExceptionList list, std::string_view noun) {
    return std::find(list.begin(), list.end(), noun) != list.end();
}

} // namespace varlenc
