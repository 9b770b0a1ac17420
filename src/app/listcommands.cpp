#include "app/listcommands.h"

#include "app/checkreport.h"
#include "app/checkwindow.h"
#include "app/dialogwidth.h"
#include "app/guard.h"
#include "app/qtext.h"
#include "exercise/buttonhint.h"
#include "wordlists/nounlist.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <filesystem>
#include <system_error>

namespace varlenc {

namespace {

std::string Shown(const std::filesystem::path& folder) {
    return QDir::toNativeSeparators(QPath(folder)).toStdString();
}

// The working directory, also when it was deleted or renamed before the drill started: the system
// then gives no path, and the read of the lists in it tells the learner that the folder is gone.
std::filesystem::path WorkingFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error) {
        return folder;
    }
    // Linux still names it, with a mark after the name.
    constexpr std::string_view Deleted = " (deleted)";
    std::string named = std::filesystem::read_symlink("/proc/self/cwd", error).string();
    if (error || named.empty()) {
        return ".";
    }
    if (named.ends_with(Deleted)) {
        named.resize(named.size() - Deleted.size());
    }
    return named;
}

} // namespace

QString ChooseFolderWithDialog(QWidget* parent, const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

std::string MissingNounListText(std::string_view folder) {
    return "Le dossier «\u00a0" + std::string(folder) + "\u00a0» ne contient pas de fichier " +
           NounFileName + ". Les listes en cours restent en place.";
}

std::string UnreadListsReason(std::string_view folder, std::string_view reason) {
    return "Les listes du dossier «\u00a0" + std::string(folder) +
           "\u00a0» n'ont pas pu être lues\u00a0: " + std::string(reason);
}

TListCommands::TListCommands(QWidget* window, TListsUser& user)
    : Window_(window), User_(user), Warning_(window), CheckRun_(window),
      ListFolder_(WorkingFolder()) {
    CheckRun_.setObjectName(QStringLiteral("checkRun"));
    Warning_.setObjectName(QStringLiteral("listWarning"));
}

void TListCommands::SetFolderChooser(TFolderChooser chooser) {
    FolderChooser_ = std::move(chooser);
}

void TListCommands::Open() {
    const TFolderChooser& choose = FolderChooser_ ? FolderChooser_ : ChooseFolderWithDialog;
    const QString chosen = choose(Window_, Q(OpenFolderCaption), QPath(ListFolder_));
    if (chosen.isEmpty()) {
        return;
    }
    const std::filesystem::path folder = PathOf(chosen);
    std::error_code error;
    if (!std::filesystem::exists(folder / NounFileName, error)) {
        QMessageBox box(QMessageBox::Warning, Q(OpenFolderCaption),
                        QShown(MissingNounListText(Shown(folder))), QMessageBox::Ok, Window_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    ReadListsAgain(std::filesystem::absolute(folder), OpenFolderCaption);
}

void TListCommands::Reload() {
    ReadListsAgain(ListFolder_, ReloadCaption);
}

void TListCommands::Check() {
    if (CheckWindow_ == nullptr) {
        CheckWindow_ = new TfCheck(Window_);
        QObject::connect(CheckWindow_, &TfCheck::Closed, &CheckRun_, &TCheckRun::Abandon);
    }
    User_.PlaceSideWindow(*CheckWindow_);
    StartCheck(ListFolder_);
}

void TListCommands::StartCheck(const std::filesystem::path& folder) {
    TfCheck* window = CheckWindow_;
    std::shared_ptr<const TCheckProgress> progress =
        CheckRun_.Start(folder, [window, folder](TCheckReport report) {
            window->ShowReport(folder, std::move(report));
        });
    window->ShowChecking(folder, std::move(progress));
}

void TListCommands::WarnAboutLists() {
    WarnAboutLists({});
}

void TListCommands::WarnAboutLists(std::string_view caption) {
    Warning_.Start(ListFolder_, [this, caption = std::string(caption)](const std::string& warning) {
        RunGuarded(Window_, [&] {
            User_.ShowListWarning(warning);
            if (caption.empty() || warning.empty()) {
                return;
            }
            QMessageBox box(QMessageBox::Information, Q(caption), Q(warning), QMessageBox::Ok,
                            Window_);
            box.setTextFormat(Qt::PlainText);
            FitCaption(box);
            box.exec();
        });
    });
}

// The only place that changes the working directory: it follows the list folder, where the drill
// found its lists at start-up, so that a relative path typed in a file dialog still starts there.
void TListCommands::SetListFolder(const std::filesystem::path& folder) {
    ListFolder_ = folder;
    std::error_code ignored;
    std::filesystem::current_path(folder, ignored);
}

void TListCommands::ReadListsAgain(const std::filesystem::path& folder, std::string_view caption) {
    try {
        User_.ReadLists(folder);
    } catch (const EInOutError& error) {
        // The lists in use, their folder and their exercise stay as they were; without any, the
        // folder is the one to reload and the window says what went wrong with which file. The
        // guard then shows the error.
        if (!User_.ListsInUse()) {
            SetListFolder(folder);
            User_.ShowListsUnread(
                UnreadListsReason(Shown(folder), UnreadListText(error.File(), error.ErrorCode())));
        }
        throw;
    }
    SetListFolder(folder);
    User_.StartNewExercise();
    WarnAboutLists(caption);
    // An open check window would otherwise speak of lists no longer in use.
    if (CheckWindow_ != nullptr && CheckWindow_->isVisible()) {
        StartCheck(folder);
    }
}

} // namespace varlenc
