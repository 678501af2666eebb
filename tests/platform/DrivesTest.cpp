/*
 * Checks on the running system that at least one drive is listed, and that each has a name and
 * opens in a folder inside its own root.
 */
#include "Drives.h"
#include "InsideFolder.h"

#include <gtest/gtest.h>

using namespace yoriyori;
using test::isInside;

TEST(Drives, EveryDriveOpensInAFolderOfItsOwn)
{
    const std::vector<Drive> drives = listDrives();
    ASSERT_FALSE(drives.empty());
    for (const Drive& drive : drives) {
        EXPECT_FALSE(drive.name.empty()) << drive.root;
        EXPECT_TRUE(isInside(drive.currentFolder, drive.root)) << drive.root << " opens in " << drive.currentFolder;
    }
}
