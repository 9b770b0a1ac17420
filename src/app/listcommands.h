#pragma once
// The teacher's commands of the Exercice menu: open a folder of lists, reread them, check them.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace varlenc {

inline constexpr std::string_view OpenFolderCaption = "Ouvrir un dossier de listes";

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

} // namespace varlenc
