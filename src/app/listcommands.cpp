/*
 * Opens, rereads and checks word lists, with the process's working directory as the state these
 * steps share. Opening moves into the chosen folder before anything is read, since the reading,
 * the background warning and the check report work on the current directory. Opening and reloading
 * then meet in one routine: read, start a new exercise, start the warning check, refresh a visible
 * check window. A failed read leaves as an exception, which skips those later steps.
 */
#include "app/listcommands.h"

#include "app/checkreport.h"
#include "app/checkwindow.h"
#include "app/dialogwidth.h"
#include "app/guard.h"
#include "app/qtext.h"
#include "exercise/buttonhint.h"
#include "wordlists/nounlist.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <filesystem>
#include <system_error>

namespace varlenc {

namespace {

std::string Shown(const std::filesystem::path& folder) {
    return QDir::toNativeSeparators(QFile::decodeName(folder.string().c_str())).toStdString();
}

} // namespace

QString ChooseFolderWithDialog(QWidget* parent, const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

std::string MissingNounListText(std::string_view folder) {
    return "Le dossier « " + std::string(folder) + " » ne contient pas de fichier " + NounFileName +
           ". Les listes en cours restent en place.";
}

std::string UnreadListsReason(std::string_view folder, std::string_view reason) {
    return "Les listes du dossier « " + std::string(folder) +
           " » n'ont pas pu être lues : " + std::string(reason);
}

TListCommands::TListCommands(QWidget* window, TListsUser& user)
    : Window_(window), User_(user), Warning_(window) {
    Warning_.setObjectName(QStringLiteral("listWarning"));
}

void TListCommands::SetFolderChooser(TFolderChooser chooser) {
    FolderChooser_ = std::move(chooser);
}

void TListCommands::Open() {
    // The conditional yields a temporary TFolderChooser, which the const reference keeps alive
    // until the end of Open.
    const TFolderChooser& choose = FolderChooser_ ? FolderChooser_ : ChooseFolderWithDialog;
    const QString chosen = choose(Window_, Q(OpenFolderCaption), QDir::currentPath());
    if (chosen.isEmpty()) {
        return;
    }
    const std::filesystem::path folder = QFile::encodeName(chosen).toStdString();
    std::error_code error;
    // With an error code, exists gives false instead of throwing, so a folder that cannot be
    // looked into gets the same message as one without the list.
    if (!std::filesystem::exists(folder / NounFileName, error)) {
        QMessageBox box(QMessageBox::Warning, Q(OpenFolderCaption),
                        Q(MissingNounListText(Shown(folder))), QMessageBox::Ok, Window_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    // Outside the try: if the folder cannot be entered, this throws with the working directory
    // unchanged and nothing to put back.
    std::filesystem::current_path(folder);
    try {
        ReadListsAgain(OpenFolderCaption);
    } catch (const std::exception&) {
        // Lists kept in use keep their folder, which the reload, the check and the help read.
        if (User_.ListsInUse()) {
            // The error code overload does not throw, so a failed return cannot replace the
            // exception about to be rethrown.
            std::filesystem::current_path(previous, error);
        }
        throw;
    }
}

void TListCommands::Reload() {
    ReadListsAgain(ReloadCaption);
}

void TListCommands::Check() {
    if (CheckWindow_ == nullptr) {
        CheckWindow_ = new TfCheck(Window_);
    }
    const std::filesystem::path folder = std::filesystem::current_path();
    CheckWindow_->ShowReport(folder, ReportOnFolder(folder));
}

void TListCommands::WarnAboutLists() {
    WarnAboutLists({});
}

void TListCommands::WarnAboutLists(std::string_view caption) {
    // The callback owns a copy of the caption, because the view passed in may be gone by the time
    // the check ends.
    Warning_.Start(std::filesystem::current_path(),
                   [this, caption = std::string(caption)](const std::string& warning) {
                       RunGuarded(Window_, [&] {
                           User_.ShowListWarning(warning);
                           if (caption.empty() || warning.empty()) {
                               return;
                           }
                           QMessageBox box(QMessageBox::Information, Q(caption), Q(warning),
                                           QMessageBox::Ok, Window_);
                           box.setTextFormat(Qt::PlainText);
                           FitCaption(box);
                           box.exec();
                       });
                   });
}

void TListCommands::ReadListsAgain(std::string_view caption) {
    const std::filesystem::path folder = std::filesystem::current_path();
    try {
        User_.ReadLists();
    } catch (const EInOutError& error) {
        // The lists in use and their exercise stay as they were; without any, the window says
        // what went wrong with which file. The guard then shows the error.
        if (!User_.ListsInUse()) {
            User_.ShowListsUnread(
                UnreadListsReason(Shown(folder), UnreadListText(error.File(), error.ErrorCode())));
        }
        throw;
    }
    User_.StartNewExercise();
    WarnAboutLists(caption);
    // An open check window would otherwise speak of lists no longer in use.
    if (CheckWindow_ != nullptr && CheckWindow_->isVisible()) {
        CheckWindow_->ShowReport(folder, ReportOnFolder(folder));
    }
}

} // namespace varlenc
