/*
 * Runs NativeDirectoryLister on real Windows folders and checks names, directory flags, identities
 * and failures. Names go through the active code page, so the expected entries are encoded the
 * same way as the files on disk. The identity must depend on the folder alone: dot segments, short
 * names and junctions that lead to one folder give one identity, and other folders give others.
 */
#include "CodePage.h"
#include "DirectoryLister.h"
#include "Junction_win32.h"
#include "SortedEntries.h"
#include "TempTree.h"
#include "UnicodeText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <windows.h>

using namespace yoriyori;

TEST(NativeDirectoryLister, ListsEveryEntryWithItsDirectoryFlag)
{
    test::TempTree tree;
    // In code page 932 this character is the bytes 83 5C, whose second byte equals a backslash.
    // The lister must keep it as part of the name and not take it for a separator.
    const std::string so = encodeText(CodePage::active(), "ソ");
    tree.file("a.htm");
    tree.file(so + ".htm");
    tree.folder("sub");
    tree.folder(encodeText(CodePage::active(), "表"));
    tree.file("hidden.htm");
    // Files that are both hidden and system must be listed like the others.
    ASSERT_TRUE(SetFileAttributesA(tree.path("hidden.htm").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));

    NativeDirectoryLister lister;
    const auto listing = lister.list(tree.root());
    ASSERT_TRUE(listing);
    std::vector<std::pair<std::string, bool>> expected {{".", true},
                                                        {"..", true},
                                                        {"a.htm", false},
                                                        {"hidden.htm", false},
                                                        {"sub", true},
                                                        {so + ".htm", false},
                                                        {encodeText(CodePage::active(), "表"), true}};
    // Where the encoded names sort depends on the active code page, so the order cannot be written
    // down in the list above.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(test::sortedEntries(*listing), expected);
}

TEST(NativeDirectoryLister, AFolderHasOneIdentityWhicheverPathLeadsToIt)
{
    test::TempTree tree;
    tree.folder("sub\\inner");
    tree.folder("other");
    NativeDirectoryLister lister;
    const auto sub = lister.list(tree.path("sub\\"));
    // An identity has to be present first, since comparisons with an absent one would prove
    // nothing.
    ASSERT_TRUE(sub && sub->identity);
    EXPECT_EQ(lister.list(tree.path("sub\\inner\\..\\"))->identity, sub->identity);
    EXPECT_EQ(lister.list(tree.path("other\\..\\sub\\"))->identity, sub->identity);
    char shortPath[MAX_PATH] = {};
    // The call returns 0 when it fails, and the short form is then left untested.
    if (GetShortPathNameA(tree.path("sub\\").c_str(), shortPath, MAX_PATH) > 0) {
        EXPECT_EQ(lister.list(shortPath)->identity, sub->identity) << shortPath;
    }
    // These three guard against an identity that is the same for every folder, which would pass
    // all the comparisons above.
    EXPECT_NE(lister.list(tree.path("other\\"))->identity, sub->identity);
    EXPECT_NE(lister.list(tree.path("sub\\inner\\"))->identity, sub->identity);
    EXPECT_NE(lister.list(tree.root())->identity, sub->identity);
}

TEST(NativeDirectoryLister, ReportsAFolderThatCannotBeListed)
{
    test::TempTree tree;
    tree.file("a.htm");
    NativeDirectoryLister lister;
    // With the backslash at its end, a.htm is asked for as a folder and must fail as the missing
    // one does.
    for (const std::string& path : {tree.path("missing\\"), tree.path("a.htm\\")}) {
        const ListingResult missing = lister.list(path);
        ASSERT_FALSE(missing) << path;
        EXPECT_FALSE(missing.failure().reason.empty()) << path;
        EXPECT_FALSE(missing.failure().pathTooLong) << path;
    }
    // A name longer than any volume allows names nothing, and the system says why.
    const std::string longName(MAX_PATH, 'd');
    // MAX_PATH is 260, more than the 255 characters a single name may have. Only the presence of a
    // reason is checked here, not pathTooLong.
    const ListingResult tooLong = lister.list(tree.root() + longName + "\\");
    ASSERT_FALSE(tooLong);
    EXPECT_FALSE(tooLong.failure().reason.empty());
}

TEST(NativeDirectoryLister, TheRootOfADriveHasNoDotEntries)
{
    char windows[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 2u);
    // The first two characters are the drive, so "C:\Windows" gives "C:\".
    const std::string root = std::string(windows, 2) + "\\";
    NativeDirectoryLister lister;
    const auto listing = lister.list(root);
    ASSERT_TRUE(listing) << root;
    EXPECT_TRUE(listing->identity);
    for (const auto& entry : listing->entries) {
        EXPECT_NE(entry.name, ".");
        EXPECT_NE(entry.name, "..");
    }
}

TEST(NativeDirectoryLister, AJunctionHasTheIdentityOfItsTarget)
{
    test::TempTree tree;
    tree.folder("sub");
    // The junction lies in sub and leads back up to the root, so the tree contains a loop.
    if (!test::makeJunction(tree.path("sub\\loop"), tree.root())) GTEST_SKIP() << "this system makes no junctions";
    NativeDirectoryLister lister;
    const auto loop = lister.list(tree.path("sub\\loop\\"));
    ASSERT_TRUE(loop && loop->identity);
    // Equal identities are what lets a loop be recognised, although the path grows with each turn.
    EXPECT_EQ(loop->identity, lister.list(tree.root())->identity);
    const auto sub = lister.list(tree.path("sub\\"));
    ASSERT_TRUE(sub);
    // Seen from its parent, the junction must be flagged as a directory and not as a file.
    EXPECT_TRUE(std::any_of(sub->entries.begin(), sub->entries.end(),
                            [](const DirectoryEntry& e) { return e.name == "loop" && e.isDirectory; }));
}
