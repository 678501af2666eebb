#include "CoarseClock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace yoriyori;

TEST(CoarseClock, CountsNanosecondsAndNeverGoesBack)
{
    // The system's coarse clocks tick every 1 to 16 ms; a sleep of 100 ms shows its unit.
    const std::int64_t before = coarseClockNs();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::int64_t after = coarseClockNs();
    EXPECT_GE(after - before, 80'000'000);
    EXPECT_LT(after - before, 60'000'000'000);
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = coarseClockNs();
        ASSERT_GE(now, after);
    }
}
