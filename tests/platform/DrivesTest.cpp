#include "CurrentFolder.h"
#include "Drives.h"

#include <cctype>
#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

bool isInside(const std::string& folder, const std::string& root)
{
    if (folder.size() < root.size()) return false;
    for (std::size_t i = 0; i < root.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(folder[i])) != std::tolower(static_cast<unsigned char>(root[i])))
            return false;
    return folder.size() == root.size() || root.back() == '/' || root.back() == '\\' || folder[root.size()] == '/';
}

} // namespace

TEST(Drives, EveryDriveOpensInAFolderOfItsOwn)
{
    const std::vector<Drive> drives = listDrives();
    ASSERT_FALSE(drives.empty());
    for (const Drive& drive : drives) {
        EXPECT_FALSE(drive.name.empty()) << drive.root;
        EXPECT_TRUE(isInside(drive.currentFolder, drive.root)) << drive.root << " opens in " << drive.currentFolder;
    }
}

#ifdef _WIN32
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
        EXPECT_EQ(drive.name, (std::string {letter, ':'}));
        if (i > 0) {
            EXPECT_LT(drives[i - 1].root, drive.root);
        }
        if (isInside(current, drive.root)) {
            ++matches;
            EXPECT_EQ(drive.currentFolder, current);
        }
    }
    EXPECT_EQ(matches, 1);
}
#else
TEST(Drives, TheRootComesFirst)
{
    const std::vector<Drive> drives = listDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front().root, "/");
    EXPECT_EQ(drives.front().name, "/");
}
#endif
