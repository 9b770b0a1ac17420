#include "app/startup.h"

int main(int argc, char** argv) {
    return varlenc::RunDrill(argc, argv);
}
