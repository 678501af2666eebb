#include "DirectoryLister.h"
#include "SortedEntries.h"
#include "TempTree.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <gtest/gtest.h>

using namespace yoriyori;

// This program is linked with --wrap=getdents64: the lister's reads of a folder reach
// the wrapper below, which hands the entries out a few at a time and, when a test asks,
// fails the read after the first ones.
extern "C" ssize_t __real_getdents64(int fd, void* buffer, size_t size);

namespace {

constexpr size_t kFewEntries = 128; // room for a handful of entries of short names
int readsBeforeError = -1;          // -1: no read fails
int reads = 0;                      // of this listing so far

} // namespace

extern "C" ssize_t __wrap_getdents64(int fd, void* buffer, size_t size)
{
    if (reads++ == readsBeforeError) {
        errno = EIO;
        return -1;
    }
    return __real_getdents64(fd, buffer, std::min(size, kFewEntries));
}

TEST(NativeDirectoryListerFault, AFolderWhoseReadFailsPartWayIsNotListedAtAll)
{
    test::TempTree tree;
    std::vector<std::pair<std::string, bool>> all {{".", true}, {"..", true}, {"sub", true}};
    tree.folder("sub");
    for (int i = 0; i < 40; ++i) {
        const std::string name = "page" + std::to_string(i) + ".htm";
        tree.file(name);
        all.emplace_back(name, false);
    }
    std::sort(all.begin(), all.end());
    const ListingResult whole = NativeDirectoryLister().list(tree.root());
    ASSERT_TRUE(whole);
    EXPECT_EQ(test::sortedEntries(*whole), all);
    const int readsOfWhole = reads;
    ASSERT_GT(readsOfWhole, 3) << "the folder takes several reads";
    // The read that fails: the first, one part-way, the last (which would find the end).
    for (const int failing : {0, 2, readsOfWhole - 1}) {
        SCOPED_TRACE(failing);
        readsBeforeError = failing;
        reads = 0;
        const ListingResult listing = NativeDirectoryLister().list(tree.root());
        readsBeforeError = -1;
        ASSERT_FALSE(listing) << listing->entries.size() << " entries taken as the whole folder";
        EXPECT_EQ(listing.failure().reason, std::strerror(EIO));
        EXPECT_FALSE(listing.failure().pathTooLong);
        EXPECT_FALSE(listing.failure().resourcesExhausted);
    }
}
