// floor_check [DIR]: the floor of bench/floorcheck.h as a command, to time as a whole process
// beside varlenc-check --no-dictionary on the same folder.

#include "floorcheck.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return varlenc::bench::FloorCheck(argc > 1 ? argv[1] : ".", std::cout, std::cerr);
}
