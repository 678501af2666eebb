/*
 * Lists real folders with NativeDirectoryLister and compares entries, identities and failures with
 * what the system is known to give. Failures are checked down to the reason text of the errno and
 * the flag for a path that is too long. A last test makes a folder with far more names than one
 * read returns, to show that the reads are joined without loss or repetition.
 */
#include "DirectoryLister.h"
#include "SortedEntries.h"
#include "TempTree.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace yoriyori;

TEST(NativeDirectoryLister, ListsEveryEntryWithItsDirectoryFlagFollowingLinks)
{
    test::TempTree tree;
    tree.file("a.htm");
    tree.file(".hidden.htm");
    tree.folder("sub");
    tree.link("up", "..");
    tree.link("dangling", "nowhere");

    NativeDirectoryLister lister;
    const auto listing = lister.list(tree.root());
    ASSERT_TRUE(listing);
    ASSERT_TRUE(listing->identity);
    EXPECT_EQ(test::sortedEntries(*listing), (std::vector<std::pair<std::string, bool>> {{".", true},
                                                                                         {"..", true},
                                                                                         {".hidden.htm", false},
                                                                                         {"a.htm", false},
                                                                                         {"dangling", false},
                                                                                         {"sub", true},
                                                                                         {"up", true}}));
    // Both paths name the parent of the tree's root, so the identity belongs to the folder reached
    // and not to the path's text.
    EXPECT_EQ(lister.list(tree.path("up/"))->identity, lister.list(tree.path("../"))->identity);
}

TEST(NativeDirectoryLister, ReportsAFolderThatCannotBeListed)
{
    test::TempTree tree;
    tree.file("a.htm");
    tree.folder("locked");
    ::chmod(tree.path("locked").c_str(), 0);
    ::chmod(tree.root().c_str(), 0755);
    NativeDirectoryLister lister;
    // Each with the system's own reason; only a path past the limit cuts a branch for its length.
    const std::string tooLong = tree.root() + std::string(PATH_MAX, 'd') + "/";
    // The trailing slash makes the system treat a.htm as a folder, hence ENOTDIR and not a
    // listing. The third path has PATH_MAX letters after the root, so it exceeds the limit
    // wherever the tree lies.
    const struct {
        std::string path;
        int error;
    } failures[] = {{tree.path("missing/"), ENOENT}, {tree.path("a.htm/"), ENOTDIR}, {tooLong, ENAMETOOLONG}};
    for (const auto& [path, error] : failures) {
        const ListingResult result = lister.list(path);
        ASSERT_FALSE(result) << error;
        EXPECT_EQ(result.failure().reason, std::strerror(error));
        EXPECT_EQ(result.failure().pathTooLong, error == ENAMETOOLONG);
    }

    // Root reads any folder, so the locked one is tried by an unprivileged child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // setgid has to come first, because after setuid the process lacks the right to change its
        // group. The child reports by exit status only: 2 when it could not drop its rights, 1
        // when a listing went wrong, 0 when all held.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(lister.list(tree.root()) && !lister.list(tree.path("locked/")) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status means something only if the child ended by itself and not by a signal.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(NativeDirectoryLister, AFolderTooLargeForOneReadIsListedWhole)
{
    // Long names, so that the entries fill many reads from the system.
    test::TempTree tree;
    std::vector<std::pair<std::string, bool>> expected {{".", true}, {"..", true}};
    for (int i = 0; i < 1500; ++i) {
        // Every tenth entry is a folder: 10 gives "10nnn…" as a folder, 11 gives "11nnn….htm" as a
        // file. The longest name has 4 + 120 + 4 = 128 bytes, and all names together take about
        // 190,000.
        const std::string name = std::to_string(i) + std::string(120, 'n') + (i % 10 == 0 ? "" : ".htm");
        if (i % 10 == 0)
            tree.folder(name);
        else
            tree.file(name);
        expected.emplace_back(name, i % 10 == 0);
    }
    // The loop adds names in numeric order, but as strings "10nnn…" comes before "1nnn…", since
    // '0' sorts below 'n'.
    std::sort(expected.begin(), expected.end());
    const ListingResult listing = NativeDirectoryLister().list(tree.root());
    ASSERT_TRUE(listing);
    EXPECT_EQ(test::sortedEntries(*listing), expected);
}
