#include "app/guard.h"

#include "app/mainwindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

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

QWidget* DialogParent() {
    return fVarlenc && fVarlenc->isVisible() ? fVarlenc : nullptr;
}

void EndProgram() {
    // Nothing is saved, so nothing needs tearing down; stdio is flushed for any diagnostics.
    std::fflush(nullptr);
    std::_Exit(0);
}

void ShowErrorDialog(const std::string& message) {
    const QString caption = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, caption,
                    QString::fromStdString(ErrorDialogText(message)),
                    QMessageBox::Ok | QMessageBox::Abort, DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort) {
        EndProgram();
    }
}

void RunGuarded(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorDialog(error.what());
    } catch (...) {
        ShowErrorDialog("Unknown error");
    }
}

} // namespace varlenc
