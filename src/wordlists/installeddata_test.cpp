/*
 * Checks the folders' order and exact spelling by path arithmetic alone; none of them has to
 * exist.
 */
#include "wordlists/installeddata.h"

#include <gtest/gtest.h>

namespace varlenc {
namespace {

TEST(InstalledDataDirs, ShareBesideTheProgramsFolderThenTheSourceData) {
    EXPECT_EQ(InstalledDataDirs("/usr/bin", ""),
              std::vector<std::filesystem::path>{"/usr/share/varlenc"});
    // The trailing slash must not change the result.
    EXPECT_EQ(InstalledDataDirs("/opt/v/bin/", "/src/varlenc/data"),
              (std::vector<std::filesystem::path>{"/opt/v/share/varlenc", "/src/varlenc/data"}));
}

} // namespace
} // namespace varlenc
