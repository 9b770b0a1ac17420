#pragma once
// The teacher's commands of the Exercice menu: open a folder of lists, reread them, check them.

#include "app/checkrun.h"
#include "app/listwarning.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace varlenc {

class TfCheck;

inline constexpr std::string_view OpenFolderCaption = "Ouvrir un dossier de listes";
inline constexpr std::string_view ReloadCaption = "Recharger les listes";

// The folder dialog: parent, caption and starting folder in, the chosen folder out, empty on
// Cancel. The drill asks QFileDialog; tests answer for it.
using TFolderChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;
QString ChooseFolderWithDialog(QWidget* parent, const QString& caption, const QString& start);

// For a chosen folder that has no noun list: nothing was changed.
std::string MissingNounListText(std::string_view folder);

// The question button's tooltip after the lists of `folder` could not be read and none are in
// use; `reason` (UnreadListText) names the file and says what to do.
std::string UnreadListsReason(std::string_view folder, std::string_view reason);

// What the list commands ask of the window whose exercise uses the lists.
class TListsUser {
public:
    // Rereads both lists from `folder`; throws EInOutError when one cannot be read, and then
    // changes nothing.
    virtual void ReadLists(const std::filesystem::path& folder) = 0;
    // True once lists have been read; a failed read leaves those in use.
    virtual bool ListsInUse() const = 0;
    // After a failed read with no lists in use: the window shows that nothing can be asked, and
    // why.
    virtual void ShowListsUnread(const std::string& reason) = 0;
    // After a read: a new exercise of the new lists.
    virtual void StartNewExercise() = 0;
    // What the drill leaves out in the lists in use, in the status area; empty: nothing, and the
    // line goes.
    virtual void ShowListWarning(const std::string& warning) = 0;
    // Before a window beside the drill is shown: where it goes.
    virtual void PlaceSideWindow(QWidget& window) const = 0;

protected:
    ~TListsUser() = default;
};

class TListCommands {
public:
    // `window` is the parent of the dialogs and of the check window; `user` rereads the lists.
    TListCommands(QWidget* window, TListsUser& user);

    // Replaces the folder dialog of "Ouvrir un dossier de listes…".
    void SetFolderChooser(TFolderChooser chooser);

    // The folder whose lists the drill reads, checks and warns about, and whose help files come
    // first: the working directory at start-up, then the last one opened.
    const std::filesystem::path& ListFolder() const { return ListFolder_; }

    // Asks for a folder; one with a noun list becomes the list folder and its lists are read.
    void Open();
    // Rereads the lists of the list folder.
    void Reload();
    // Shows the check window and checks the list folder's lists on a worker; closing the window
    // gives the check up.
    void Check();
    // Replaces the check the window runs on a folder (tests).
    void SetCheckJob(TCheckJob job) { CheckRun_.SetJob(std::move(job)); }
    // At start-up: checks the list folder's lists in the background, and tells the status area
    // what the drill leaves out.
    void WarnAboutLists();

private:
    // Reads the lists of `folder`, which becomes the list folder once they are in use, or when
    // no lists are in use to keep theirs.
    void ReadListsAgain(const std::filesystem::path& folder, std::string_view caption);
    void SetListFolder(const std::filesystem::path& folder);
    void StartCheck(const std::filesystem::path& folder);
    // `caption` empty: the status area only; otherwise also a message with that caption.
    void WarnAboutLists(std::string_view caption);

    QWidget* Window_;
    TListsUser& User_;
    TFolderChooser FolderChooser_;
    TfCheck* CheckWindow_ = nullptr; // made at its first use, owned by the window as its child
    TListWarning Warning_;
    TCheckRun CheckRun_;
    std::filesystem::path ListFolder_;
};

} // namespace varlenc
