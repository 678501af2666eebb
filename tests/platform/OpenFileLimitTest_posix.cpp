/*
 * Lowers the soft limit on open files, calls raiseOpenFileLimit and checks that the soft limit has
 * reached the hard one, which must not move.
 */
#include "OpenFileLimit.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace yoriyori;

TEST(OpenFileLimit, TheSoftLimitIsRaisedToTheHardOne)
{
    struct rlimit original {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max == RLIM_INFINITY || original.rlim_max < 64) GTEST_SKIP() << "no finite hard limit to reach";
    struct rlimit lowered = original;
    // Only the soft limit is lowered: an unprivileged process could not raise the hard one again.
    lowered.rlim_cur = 32;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);

    raiseOpenFileLimit();
    // Read before the original limits are restored.
    struct rlimit raised {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &raised), 0);
    ::setrlimit(RLIMIT_NOFILE, &original);
    EXPECT_EQ(raised.rlim_cur, original.rlim_max);
    EXPECT_EQ(raised.rlim_max, original.rlim_max);
}
