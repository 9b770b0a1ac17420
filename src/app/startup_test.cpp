// The drill's own start-up, RunDrill itself: Qt's command-line options are not honoured, and
// Qt's own texts are French whatever the system's language (the test sets an English one).

#include "app/mainwindow.h"
#include "app/startup.h"
#include "testing/tempdir.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace varlenc {
namespace {

struct TSeen {
    bool Ran = false;
    QStringList Arguments;
    Qt::LayoutDirection Direction = Qt::RightToLeft;
    QString Style;
    QString Cancel;
    QString Abort;
    QStringList ContextMenu;
};
TSeen Seen;

// Runs once the drill's event loop has started, then closes the drill.
void LookAtTheRunningDrill() {
    Seen.Ran = true;
    Seen.Arguments = QCoreApplication::arguments();
    Seen.Direction = fVarlenc->layoutDirection();
    Seen.Style = QApplication::style()->name();
    QMessageBox box(QMessageBox::Critical, "varlenc", "x",
                    QMessageBox::Ok | QMessageBox::Abort | QMessageBox::Cancel);
    Seen.Abort = box.button(QMessageBox::Abort)->text();
    Seen.Cancel = box.button(QMessageBox::Cancel)->text();
    QMenu* menu = fVarlenc->findChild<QLineEdit*>("edFem")->createStandardContextMenu();
    for (const QAction* action : menu->actions()) {
        Seen.ContextMenu << action->text();
    }
    delete menu;
    fVarlenc->close();
}

void ScheduleLook() {
    QTimer::singleShot(0, LookAtTheRunningDrill);
}
Q_COREAPP_STARTUP_FUNCTION(ScheduleLook)

TEST(Startup, QtOptionsAreIgnoredAndQtTextsAreFrench) {
    testing::TTempDir dir;
    dir.Write("substantifs.txt", testing::NounLine("ami", "-") + "\n");
    dir.Write("irreguliers.txt", "roi - reine\n");
    // An English system, so that French can only come from the drill.
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    qunsetenv("LANGUAGE");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // Any of these, if Qt took it, would show: a mirrored window, another style, or a platform
    // plugin that does not exist, which aborts the program.
    char name[] = "varlenc";
    char reverse[] = "-reverse";
    char styleOption[] = "-style";
    char style[] = "windows";
    char platformOption[] = "-platform";
    char platform[] = "nonexistent";
    char* argv[] = {name, reverse, styleOption, style, platformOption, platform, nullptr};
    EXPECT_EQ(RunDrill(6, argv), 0);
    std::filesystem::current_path(previous);

    ASSERT_TRUE(Seen.Ran);
    EXPECT_EQ(Seen.Arguments, QStringList{"varlenc"});
    EXPECT_EQ(Seen.Direction, Qt::LeftToRight);
    EXPECT_NE(Seen.Style.toLower().toStdString(), "windows");
    EXPECT_EQ(Seen.Cancel.toStdString(), "Annuler");
    EXPECT_EQ(Seen.Abort.toStdString(), "Abandonner");
    // Items carry their shortcut after a tab.
    const QString menu = Seen.ContextMenu.join('|');
    EXPECT_TRUE(menu.contains("&Annuler")) << menu.toStdString();
    EXPECT_TRUE(menu.contains("Co&ller")) << menu.toStdString();
}

} // namespace
} // namespace varlenc
