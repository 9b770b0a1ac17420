#include "app/guard.h"

#include "app/qtext.h"
#include "exercise/buttonhint.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace varlenc {

std::string ErrorDialogText(const std::string& message) {
    if (!message.empty() && message.back() == '.') {
        return message;
    }
    return message + ".";
}

void EndProgram() {
    // Nothing is saved, so nothing needs tearing down; stdio is flushed for any diagnostics.
    std::fflush(nullptr);
    std::_Exit(0);
}

void ShowErrorDialog(const std::string& message, QWidget* parent) {
    const QString caption = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, caption, QShown(ErrorDialogText(message)),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Said in full, so that nobody ends the program, and the exercise with it, by mistake.
    QPushButton* quit =
        box.addButton(QString::fromUtf8(QuitProgramCaption.data(), QuitProgramCaption.size()),
                      QMessageBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("btQuitProgram"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == quit) {
        EndProgram();
    }
}

void RunGuarded(QWidget* window, const std::function<void()>& handler) noexcept {
    // During start-up the window is not shown yet, and a hidden parent would hide the dialog.
    const auto parent = [window] { return window && window->isVisible() ? window : nullptr; };
    try {
        handler();
    } catch (const EInOutError& error) {
        ShowErrorDialog(ListErrorDialogText(error), parent());
    } catch (const std::exception& error) {
        ShowErrorDialog(error.what(), parent());
    } catch (...) {
        ShowErrorDialog("Unknown error", parent());
    }
}

} // namespace varlenc
