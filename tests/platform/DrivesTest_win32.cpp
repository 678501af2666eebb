/*
 * Checks the form and order of the drives the running system lists, and that exactly one of them
 * holds the current folder and opens in it.
 */
#include "CurrentFolder.h"
#include "Drives.h"
#include "InsideFolder.h"

#include <cctype>
#include <gtest/gtest.h>

using namespace yoriyori;
using test::isInside;

TEST(Drives, LettersInOrderAndTheCurrentDriveOpensInTheCurrentFolder)
{
    const std::vector<Drive> drives = listDrives();
    const std::string current = currentFolder();
    int matches = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const Drive& drive = drives[i];
        ASSERT_EQ(drive.root.size(), 3u) << drive.root;
        EXPECT_EQ(drive.root.substr(1), ":\\");
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drive.root[0])));
        // The root "C:\" goes with the name "c:".
        EXPECT_EQ(drive.name, (std::string {letter, ':'}));
        if (i > 0) {
            // The strict comparison also rules out a drive that is listed twice.
            EXPECT_LT(drives[i - 1].root, drive.root);
        }
        if (isInside(current, drive.root)) {
            ++matches;
            EXPECT_EQ(drive.currentFolder, current);
        }
    }
    EXPECT_EQ(matches, 1);
}
