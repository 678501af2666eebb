#include "Isolated_posix.h"
#include "workers/WorkerCrew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sys/resource.h>

using namespace yoriyori;

// A thread the system refuses to start is not counted in the crew, so that nobody waits
// for a worker that is not there. As an unprivileged user allowed no process beyond its
// own, the system refuses every thread; the crew tries three and holds none.
TEST(WorkerCrew, AThreadTheSystemRefusesIsLeftOutOfTheCount)
{
    const int counted = test::asUnprivilegedUser([] {
        const rlimit none {1, 1};
        if (::setrlimit(RLIMIT_NPROC, &none) != 0) return 90;
        std::atomic<int> served {0};
        WorkerCrew crew([&served] { ++served; }, {});
        crew.start(3);
        const unsigned size = crew.size();
        crew.join();
        // Exit codes: the crew's count, and 80 when a thread ran after all.
        return served.load() > 0 ? 80 : static_cast<int>(size);
    });
    ASSERT_NE(counted, -1) << "no child as an unprivileged user here";
    ASSERT_NE(counted, 90) << "setrlimit";
    if (counted == 80) GTEST_SKIP() << "the system started a thread beyond the limit";
    EXPECT_EQ(counted, 0);
}
