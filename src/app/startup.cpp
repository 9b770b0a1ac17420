#include "app/startup.h"

#include "app/mainwindow.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace varlenc {

void DisableHighDpiScaling() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void CreateWindows() {
    new TfVarlenc(); // sets fVarlenc as its construction begins
    fHelp = new TfHelp();
}

void DestroyWindows() {
    delete fHelp;
    fHelp = nullptr;
    delete fVarlenc;
}

void InstallQtFrench(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

int RunDrill(int argc, char** argv) {
    DisableHighDpiScaling();
    static char fallbackName[] = "varlenc";
    int programArgc = 1;
    char* programArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    QApplication application(programArgc, programArgv);
    InstallQtFrench(application);
    CreateWindows();
    fVarlenc->show();
    QApplication::exec();
    DestroyWindows();
    return 0;
}

} // namespace varlenc
