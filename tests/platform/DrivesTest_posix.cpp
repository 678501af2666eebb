/*
 * Checks that the drive listed first has "/" as both root and name.
 */
#include "Drives.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(Drives, TheRootComesFirst)
{
    const std::vector<Drive> drives = listDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front().root, "/");
    EXPECT_EQ(drives.front().name, "/");
}
