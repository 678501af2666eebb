/*
 * Builds a small tree on disk and compares what NativeDirectoryLister returns for it with the
 * expected names, directory flags and folder identity. A link counts as what it leads to, and one
 * that leads nowhere is listed as a non-directory. Folders that are missing, locked or no folders
 * at all must give a false result.
 */
#include "DirectoryLister.h"
#include "SortedEntries.h"
#include "TempTree.h"

#include <algorithm>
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
    EXPECT_EQ(test::sortedEntries(*listing), (std::vector<std::pair<std::string, bool>> {
                                           {".", true}, {"..", true}, {".hidden.htm", false}, {"a.htm", false},
                                           {"dangling", false}, {"sub", true}, {"up", true}}));
    // The link and the plain ".." both lead to the parent of the tree's root, so equal identities
    // show that the link was followed.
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
    EXPECT_FALSE(lister.list(tree.path("missing/")));
    EXPECT_FALSE(lister.list(tree.path("a.htm/")));

    // Root reads any folder, so the locked one is tried by an unprivileged child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped before the user, since setgid would be refused once the process is
        // no longer root. Status 2 marks a failed drop, 1 a wrong listing.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(lister.list(tree.root()) && !lister.list(tree.path("locked/")) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
