#include "check/checker.h"
#include "check/command.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = varlenc::CheckFailed;
    try {
        status = varlenc::RunCheckCommand(args, std::cout, std::cerr);
    } catch (const std::exception& error) {
        // Memory running out on a huge list, say: reported like an unreadable file, not a crash.
        std::cerr << "varlenc-check: " << error.what() << '\n';
    }
    std::cout.flush();
    return status;
}
