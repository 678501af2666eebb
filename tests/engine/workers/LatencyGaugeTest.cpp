#include "workers/LatencyGauge.h"

#include <gtest/gtest.h>

using namespace yoriyori;

// A round of calls counts as waiting long when three calls in four took longer than
// kLong, told by the call that ends the round and by no other.
TEST(LatencyGauge, TellsAWaitingRoundByItsLastCallWhenThreeInFourTookLong)
{
    struct Case {
        unsigned longCalls; // the first of the round's calls
        bool waited;
    };
    constexpr unsigned kThreeInFour = LatencyGauge::kRound * 3 / 4;
    const Case cases[] = {{0, false}, {kThreeInFour - 1, false}, {kThreeInFour, true}, {LatencyGauge::kRound, true}};
    const auto longCall = LatencyGauge::kLong + std::chrono::microseconds(1);
    for (const Case& c : cases) {
        LatencyGauge gauge;
        // Two rounds alike: the second is judged on its own calls only.
        for (int round = 0; round < 2; ++round) {
            for (unsigned i = 0; i + 1 < LatencyGauge::kRound; ++i)
                ASSERT_FALSE(gauge.waitedLong(i < c.longCalls ? longCall : LatencyGauge::kLong))
                    << c.longCalls << " long, call " << i;
            const bool lastLong = c.longCalls == LatencyGauge::kRound;
            EXPECT_EQ(gauge.waitedLong(lastLong ? longCall : LatencyGauge::kLong), c.waited)
                << c.longCalls << " long calls, round " << round;
        }
    }
}
