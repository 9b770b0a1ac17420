/*
 * Hands the data folder to the help fallback before the drill runs; RunDrill's result becomes the
 * exit status.
 */
#include "app/helpfallback.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    varlenc::UseInstalledHelp(VARLENC_DATA_DIR);
    return varlenc::RunDrill(argc, argv);
}
