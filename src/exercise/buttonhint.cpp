/*
 * Turns a TButtonOff reason or an errno value into the French sentences the learner reads in the
 * button's tooltip or the error dialog. The texts for a reason are fixed, while those for a failed
 * read are built from the file's path and the code. ENOENT can mean a missing file or a missing
 * folder, so FolderGone tells them apart by looking at the disk at the time of the call.
 * ListsNotReadText either returns a fixed text or puts a general opening before what
 * UnreadListText says.
 */
#include "exercise/buttonhint.h"

#include "wordlists/ioerror.h"

#include <cerrno>

namespace varlenc {

// The view is on a string literal, so it stays valid after the call. The switch has no default,
// which lets a compiler warn when a new reason has no text.
std::string_view ButtonOffText(TButtonOff reason) {
    switch (reason) {
    case TButtonOff::No:
        return "";
    case TButtonOff::ListsNotRead:
        return "Les listes de mots n'ont pas pu être lues\u00a0: placez substantifs.txt et "
               "irreguliers.txt dans le dossier de travail, puis choisissez Exercice > Recharger "
               "les listes, ou ouvrez un autre dossier (Exercice > Ouvrir un dossier de "
               "listes…).";
    case TButtonOff::EmptyList:
        return "La liste des substantifs est vide\u00a0: ajoutez des noms à substantifs.txt, puis "
               "choisissez Exercice > Recharger les listes.";
    case TButtonOff::NoAskableNoun:
        return "Aucun substantif de la liste ne peut être demandé\u00a0: aucun féminin ne se forme "
               "pour "
               "eux, ou leurs lignes ne sont pas en UTF-8. Corrigez la liste (Exercice > Vérifier "
               "les listes…), puis choisissez Exercice > Recharger les listes.";
    case TButtonOff::NoEligibleNoun:
        return "Tous les substantifs de la liste sont réguliers\u00a0: décochez Options > Exclure "
               "substantifs réguliers, puis choisissez Exercice > Nouveau.";
    case TButtonOff::RuleAllRegular:
        return "Tous les substantifs de la règle choisie sont réguliers\u00a0: décochez Options > "
               "Exclure substantifs réguliers, ou choisissez une autre règle dans Options > "
               "Règle à travailler, puis choisissez Exercice > Nouveau.";
    case TButtonOff::Finished:
        return "L'exercice est terminé\u00a0: choisissez Exercice > Nouveau pour en commencer un "
               "autre.";
    case TButtonOff::FinishedWithMistakes:
        return "L'exercice est terminé\u00a0: choisissez Exercice > Nouveau pour en commencer un "
               "autre, ou Exercice > Reprendre les erreurs pour revoir les noms manqués.";
    }
    // Reached only by a value that is none of the enumerators, since each case returns.
    return "";
}

namespace {

// Starts with a comma, so the sentence put before it must end without a full stop.
constexpr std::string_view ThenReload = ", puis choisissez Exercice > Recharger les listes.";

// A list missing because its whole folder went (deleted or renamed while the drill ran).
bool FolderGone(const std::filesystem::path& file, int errorCode) {
    // exists fills the error code instead of throwing, and !error must be read after it: a folder
    // that cannot be checked is not said to be gone. A bare file name has an empty parent path,
    // for which exists would be false, hence the has_parent_path test first.
    std::error_code error;
    return errorCode == ENOENT && file.has_parent_path() &&
           !std::filesystem::exists(file.parent_path(), error) && !error;
}

// Begins in lower case because ListsNotReadText puts it after a colon; the dialog has its own
// wording with a capital.
std::string FolderGoneText(const std::filesystem::path& folder) {
    return "le dossier «\u00a0" + folder.string() +
           "\u00a0» n'existe plus. Choisissez un autre dossier (Exercice > Ouvrir un dossier de "
           "listes…).";
}

} // namespace

std::string ListErrorDialogText(const EInOutError& error) {
    if (FolderGone(error.File(), error.ErrorCode())) {
        return "Le dossier de listes «\u00a0" + error.File().parent_path().string() +
               "\u00a0» n'existe plus\u00a0: choisissez Exercice > Ouvrir un dossier de listes…";
    }
    if (error.ErrorCode() == ELOOP) {
        return "Le lien symbolique " + error.File().filename().string() +
               " renvoie à lui-même, directement ou par d'autres liens\u00a0: aucune liste ne peut "
               "être lue par lui.";
    }
    return error.what();
}

std::string UnreadListText(const std::filesystem::path& file, int errorCode) {
    const std::string name = file.filename().string();
    if (FolderGone(file, errorCode)) {
        return FolderGoneText(file.parent_path());
    }
    switch (errorCode) {
    // The folder was not found to be gone, so "ce dossier" can be named. ListsNotReadText answers
    // a plain missing file itself, so this sentence mainly serves direct callers.
    case ENOENT:
        return name + " est introuvable. Placez-le dans ce dossier, puis choisissez Exercice > " +
               "Recharger les listes, ou ouvrez un autre dossier (Exercice > Ouvrir un dossier "
               "de " +
               "listes…).";
    case EACCES:
    case EPERM:
        return "la lecture de " + name + " est refusée. Donnez le droit de le lire" +
               std::string(ThenReload);
    case EMFILE:
    case ENFILE:
        return "trop de fichiers sont ouverts pour lire " + name + ". Fermez d'autres programmes" +
               std::string(ThenReload);
    case ELOOP:
        return name + " est un lien symbolique qui renvoie à lui-même, directement ou par " +
               "d'autres liens. Mettez la liste elle-même à sa place" + std::string(ThenReload);
    case EISDIR:
    case EINVAL:
        return name + " n'est pas un fichier ordinaire (un dossier, un tube ou un périphérique " +
               "porte son nom). Mettez la liste elle-même à sa place" + std::string(ThenReload);
    case EFBIG:
        // The shift divides by 1,048,576 and drops the remainder, so a limit of 67,108,864 bytes
        // would read "64 Mio". The text follows the constant if the limit changes.
        return name + " dépasse " + std::to_string(MaxFileBytes >> 20) +
               " Mio, bien plus qu'une liste de mots. Vérifiez que c'est la bonne liste" +
               std::string(ThenReload);
    case ENOMEM:
        return "la mémoire a manqué pour lire " + name + ". Fermez d'autres programmes" +
               std::string(ThenReload);
    default:
        return "la lecture de " + name + " a échoué. Vérifiez le disque qui le porte" +
               std::string(ThenReload);
    }
}

std::string ListsNotReadText(const std::filesystem::path& file, int errorCode) {
    // The fixed text already says where to place both lists, so the file's name is not needed.
    if (errorCode == ENOENT && !FolderGone(file, errorCode)) {
        return std::string(ButtonOffText(TButtonOff::ListsNotRead));
    }
    return "Les listes de mots n'ont pas pu être lues\u00a0: " + UnreadListText(file, errorCode);
}

} // namespace varlenc
