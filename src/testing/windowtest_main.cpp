#include "app/startup.h"

#include <QApplication>

#include <gtest/gtest.h>

// One application object for all window tests, made as the drill makes its own.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The application object runs threads of its own, so a death test must start afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const auto application = varlenc::MakeApplication(argc, argv);
    return RUN_ALL_TESTS();
}
