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

constexpr auto kLongCall = LatencyGauge::kLong * 2;

} // namespace

TEST(WorkerCrew, GrowsToItsMostWorkersAndNoFurtherWhenManyLongCallsEndAtOnce)
{
    HeldWorkers workers;
    WorkerCrew crew([&workers] { workers.serve(); });
    crew.start(2);
    // Far more rounds of long calls than it takes to reach the most, from many threads,
    // so that several end a round while another thread is being added.
    constexpr unsigned kReporters = 16;
    constexpr unsigned kCallsEach = LatencyGauge::kRound * LatencyGauge::kMostWorkers * 4 / kReporters;
    std::vector<std::thread> reporters;
    for (unsigned r = 0; r < kReporters; ++r)
        reporters.emplace_back([&crew] {
            for (unsigned i = 0; i < kCallsEach; ++i) crew.called(kLongCall, false);
        });
    for (std::thread& reporter : reporters) reporter.join();
    EXPECT_EQ(crew.size(), LatencyGauge::kMostWorkers);
    workers.release();
    crew.join();
    EXPECT_EQ(workers.entered, LatencyGauge::kMostWorkers);
}

TEST(WorkerCrew, AddsNoneWhileAWorkerIsIdleOrTheCallsAreShort)
{
    struct Case {
        const char* what;
        std::chrono::microseconds took;
        bool anyIdle;
    };
    const Case cases[] = {
        {"long calls, a worker idle", kLongCall, true},
        {"short calls, none idle", LatencyGauge::kLong / 2, false},
    };
    for (const Case& c : cases) {
        HeldWorkers workers;
        WorkerCrew crew([&workers] { workers.serve(); });
        crew.start(3);
        for (unsigned i = 0; i < LatencyGauge::kRound * 8; ++i) crew.called(c.took, c.anyIdle);
        EXPECT_EQ(crew.size(), 3u) << c.what;
        workers.release();
        crew.join();
        EXPECT_EQ(workers.entered, 3u) << c.what;
    }
}
