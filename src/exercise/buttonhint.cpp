#include "exercise/buttonhint.h"

namespace varlenc {

std::string_view ButtonOffText(TButtonOff reason) {
    switch (reason) {
    case TButtonOff::No:
        return "";
    case TButtonOff::ListsNotRead:
        return "Les listes de mots n'ont pas pu être lues : placez substantifs.txt et "
               "irreguliers.txt dans le dossier de travail, puis choisissez Exercice > Recharger "
               "les listes, ou Exercice > Ouvrir un dossier de listes….";
    case TButtonOff::EmptyList:
        return "La liste des substantifs est vide : ajoutez des noms à substantifs.txt, puis "
               "choisissez Exercice > Recharger les listes.";
    case TButtonOff::NoEligibleNoun:
        return "Tous les substantifs de la liste sont réguliers : décochez Options > Exclure "
               "substantifs réguliers, puis choisissez Exercice > Nouveau.";
    case TButtonOff::RuleAllRegular:
        return "Tous les substantifs de la règle choisie sont réguliers : décochez Options > "
               "Exclure substantifs réguliers, ou choisissez une autre règle dans Options > "
               "Règle à travailler, puis choisissez Exercice > Nouveau.";
    case TButtonOff::Finished:
        return "L'exercice est terminé : choisissez Exercice > Nouveau pour en commencer un "
               "autre.";
    case TButtonOff::FinishedWithMistakes:
        return "L'exercice est terminé : choisissez Exercice > Nouveau pour en commencer un "
               "autre, ou Exercice > Reprendre les erreurs pour revoir les noms manqués.";
    }
    return "";
}

} // namespace varlenc
