#include "app/startup.h"
#include "testing/windowtest.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

// One application object for all window tests, made as the drill makes its own.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The application object runs threads of its own, so a death test must start afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The offscreen platform's own screen, 800 x 600, is smaller than the drill: the tests run on
    // a desktop's screen, unless one asks for another (a death test with its own platform).
    const std::filesystem::path screens = std::filesystem::temp_directory_path() /
                                          ("varlenc-screens-" + std::to_string(getpid()) + ".json");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        std::ofstream(screens) << R"({"screens": [{"name": "Desktop", "x": 0, "y": 0,
            "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        qputenv("QT_QPA_PLATFORM", varlenc::testing::OffscreenPlatform(screens).c_str());
    }
    int status = 0;
    {
        // The screens' file is named from the temporary folder (see OffscreenPlatform).
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        const auto application = varlenc::MakeApplication(argc, argv);
        std::filesystem::current_path(previous);
        status = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove(screens, ignored);
    return status;
}
