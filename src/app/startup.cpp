#include "app/startup.h"

#include "app/mainwindow.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

namespace varlenc {

namespace {

// Qt keeps references to the count and the array it was given for the object's whole life, so
// they live in the object, in a base made before QApplication.
struct TProgramName {
    explicit TProgramName(char* name) : Argv{name, nullptr} {}
    int Argc = 1;
    char* Argv[2];
};

class TDrillApplication : private TProgramName, public QApplication {
public:
    explicit TDrillApplication(char* name) : TProgramName(name), QApplication(Argc, Argv) {}
};

char FallbackName[] = "varlenc";

void InstallQtFrench(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

std::unique_ptr<QApplication> MakeApplication(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    auto application = std::make_unique<TDrillApplication>(argc > 0 ? argv[0] : FallbackName);
    InstallQtFrench(*application);
    // Named like the desktop entry, so that a Wayland desktop shows the drill with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varlenc.varlenc"));
    return application;
}

void CreateWindows(TRandomPick pick) {
    new TfVarlenc(std::move(pick)); // sets fVarlenc as its construction begins
}

void DestroyWindows() {
    delete fHelp;
    fHelp = nullptr;
    delete fVarlenc;
}

int RunDrill(int argc, char** argv) {
    const auto application = MakeApplication(argc, argv);
    CreateWindows();
    fVarlenc->show();
    QApplication::exec();
    DestroyWindows();
    return 0;
}

} // namespace varlenc
