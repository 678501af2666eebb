#include "walk/IdentitySet.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(IdentitySet, TellsEachIdentityNewOnceThroughEveryGrowth)
{
    // Consecutive inodes on a few devices, as a real tree gives them, and the same inode
    // on every device: far more than the table first holds.
    std::vector<DirectoryIdentity> identities;
    for (std::uint64_t device = 1; device <= 4; ++device) {
        for (std::uint64_t inode = 0; inode < 3000; ++inode) identities.push_back({device, inode});
        identities.push_back({device, 0xFFFFFFFFFFFFFFFFull});
    }
    IdentitySet set;
    for (const DirectoryIdentity& identity : identities)
        ASSERT_TRUE(set.insert(identity)) << identity.device << " " << identity.inode;
    for (const DirectoryIdentity& identity : identities)
        ASSERT_FALSE(set.insert(identity)) << identity.device << " " << identity.inode;
    set.clear();
    EXPECT_TRUE(set.insert(identities.front()));
    EXPECT_FALSE(set.insert(identities.front()));
}
