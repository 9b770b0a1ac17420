#include "app/startup.h"

#include "app/mainwindow.h"
#include "help/helpwindow.h"

#include <QApplication>

namespace varlenc {

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return std::make_unique<QApplication>(argc, argv);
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

int RunDrill(int argc, char** argv) {
    const auto application = MakeApplication(argc, argv);
    CreateWindows();
    fVarlenc->show();
    QApplication::exec();
    DestroyWindows();
    return 0;
}

} // namespace varlenc
