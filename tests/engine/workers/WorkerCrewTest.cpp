#include "workers/WorkerCrew.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace yoriyori;

namespace {

// Workers that stay in their serve loop until released, counted as they enter it.
struct HeldWorkers {
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
    unsigned entered = 0;

    void serve()
    {
        std::unique_lock lock(mutex);
        ++entered;
        released.wait(lock, [this] { return free; });
    }
    void release()
    {
        {
            const std::lock_guard lock(mutex);
            free = true;
        }
        released.notify_all();
    }
};

// Releases the workers when it goes, before the crew that it follows joins them, also
// when a failed assertion leaves the test.
struct ReleasedAtTheEnd {
    HeldWorkers& workers;
    ~ReleasedAtTheEnd() { workers.release(); }
};

constexpr auto kSlowCall = WorkerCrew::kLongCall * 2;

// The crew times nothing in these tests: they tell it how long each call took.
WorkerCrew::Clock noClock() { return {}; }

} // namespace

TEST(WorkerCrew, GrowsToItsMostWorkersAndNoFurtherWhenManyLongCallsEndAtOnce)
{
    HeldWorkers workers;
    WorkerCrew crew([&workers] { workers.serve(); }, noClock());
    crew.start(2);
    // Far more rounds of long calls than it takes to reach the most, from many threads,
    // so that several end a round while another thread is being added.
    constexpr unsigned kReporters = 16;
    constexpr unsigned kCallsEach = WorkerCrew::kRound * WorkerCrew::kMostWorkers * 4 / kReporters;
    std::vector<std::thread> reporters;
    for (unsigned r = 0; r < kReporters; ++r)
        reporters.emplace_back([&crew] {
            for (unsigned i = 0; i < kCallsEach; ++i) crew.called(kSlowCall, false);
        });
    for (std::thread& reporter : reporters) reporter.join();
    EXPECT_EQ(crew.size(), WorkerCrew::kMostWorkers);
    workers.release();
    crew.join();
    EXPECT_EQ(workers.entered, WorkerCrew::kMostWorkers);
}

TEST(WorkerCrew, AddsNoneWhileAWorkerIsIdleOrTheCallsAreShort)
{
    struct Case {
        const char* what;
        std::chrono::microseconds took;
        bool anyIdle;
    };
    const Case cases[] = {
        {"long calls, a worker idle", kSlowCall, true},
        {"short calls, none idle", WorkerCrew::kLongCall / 2, false},
    };
    for (const Case& c : cases) {
        HeldWorkers workers;
        WorkerCrew crew([&workers] { workers.serve(); }, noClock());
        crew.start(3);
        for (unsigned i = 0; i < WorkerCrew::kRound * 8; ++i) crew.called(c.took, c.anyIdle);
        EXPECT_EQ(crew.size(), 3u) << c.what;
        workers.release();
        crew.join();
        EXPECT_EQ(workers.entered, 3u) << c.what;
    }
}

// A round of calls adds a worker when three calls in four took longer than kLongCall,
// at the call that ends the round and at no other.
TEST(WorkerCrew, AddsOneWorkerAtTheEndOfARoundInWhichThreeCallsInFourTookLong)
{
    struct Case {
        unsigned longCalls; // the first of the round's calls
        bool added;
    };
    constexpr unsigned kThreeInFour = WorkerCrew::kRound * 3 / 4;
    const Case cases[] = {{0, false}, {kThreeInFour - 1, false}, {kThreeInFour, true}, {WorkerCrew::kRound, true}};
    const auto longCall = WorkerCrew::kLongCall + std::chrono::microseconds(1);
    for (const Case& c : cases) {
        HeldWorkers workers;
        WorkerCrew crew([&workers] { workers.serve(); }, noClock());
        const ReleasedAtTheEnd release {workers};
        crew.start(1);
        // Two rounds alike: the second is judged on its own calls only.
        for (unsigned round = 0; round < 2; ++round) {
            const unsigned before = 1 + (c.added ? round : 0);
            for (unsigned i = 0; i + 1 < WorkerCrew::kRound; ++i) {
                crew.called(i < c.longCalls ? longCall : WorkerCrew::kLongCall, false);
                ASSERT_EQ(crew.size(), before) << c.longCalls << " long, call " << i;
            }
            const bool lastLong = c.longCalls == WorkerCrew::kRound;
            crew.called(lastLong ? longCall : WorkerCrew::kLongCall, false);
            EXPECT_EQ(crew.size(), before + (c.added ? 1 : 0)) << c.longCalls << " long calls, round " << round;
        }
    }
}

// A worker's call is timed by the crew's clock, from before the call to after it, and
// whether a worker is idle is asked after the call.
TEST(WorkerCrew, TimesEachCallByItsClockAndAsksAfterItWhetherAWorkerIsIdle)
{
    struct Case {
        std::chrono::microseconds took;
        bool idle;
        unsigned workers; // at the end of a round of such calls
    };
    const Case cases[] = {{kSlowCall, false, 2}, {kSlowCall, true, 1}, {WorkerCrew::kLongCall, false, 1}};
    for (const Case& c : cases) {
        // A clock that moves only inside the calls, by what each call took.
        std::chrono::steady_clock::time_point now;
        bool inside = false;
        HeldWorkers workers;
        WorkerCrew crew([&workers] { workers.serve(); }, [&now] { return now; });
        const ReleasedAtTheEnd release {workers};
        crew.start(1);
        unsigned made = 0;
        for (unsigned i = 0; i < WorkerCrew::kRound; ++i)
            crew.timed(
                [&] {
                    inside = true;
                    now += c.took;
                    ++made;
                },
                [&] {
                    EXPECT_TRUE(inside);
                    inside = false;
                    return c.idle;
                });
        EXPECT_EQ(made, WorkerCrew::kRound);
        EXPECT_EQ(crew.size(), c.workers) << c.took.count() << " us, idle " << c.idle;
    }
}
