#pragma once
// The one place where an error that leaves a handler is caught and shown to the learner.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace varlenc {

// The error dialog's second button.
inline constexpr std::string_view QuitProgramCaption = "Quitter le programme";

// The message with a full stop added unless it already ends with one.
std::string ErrorDialogText(const std::string& message);

// Runs a handler of `window`. An exception that leaves it is shown in the error dialog, whose
// caption is the program's name: the learner goes on (the rest of the handler is skipped) or ends
// the program. The dialog stands over the window once the window is shown.
void RunGuarded(QWidget* window, const std::function<void()>& handler) noexcept;

// The error dialog over `parent` (none: a window of its own). OK goes on, "Quitter le programme"
// ends the program with exit status 0.
void ShowErrorDialog(const std::string& message, QWidget* parent);

// Ends the process at once with exit status 0, from the error dialog.
[[noreturn]] void EndProgram();

// A slot for connect that runs a member handler through RunGuarded.
template <typename TWindow> auto Guarded(TWindow* window, void (TWindow::*handler)()) {
    return [window, handler] { RunGuarded(window, [window, handler] { (window->*handler)(); }); };
}

} // namespace varlenc
