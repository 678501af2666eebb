#include "workers/BriefLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace yoriyori;

// Threads take one mutex briefly over and over, some holding it long enough that the
// others run out of tries and sleep: each lock owns the mutex, so no two are inside at
// once and no increment is lost.
TEST(BriefLock, EveryLockOwnsTheMutexWhetherItTriedOrSlept)
{
    std::mutex mutex;
    int count = 0;
    std::atomic<int> inside {0};
    std::atomic<int> together {0};
    std::vector<std::thread> threads;
    constexpr int kThreads = 6;
    constexpr int kRounds = 2000;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                const auto lock = lockBriefly(mutex);
                EXPECT_TRUE(lock.owns_lock());
                if (inside.fetch_add(1) != 0) together.fetch_add(1);
                ++count;
                if (t == 0 && i % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                inside.fetch_sub(1);
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(together.load(), 0);
    EXPECT_EQ(count, kThreads * kRounds);
    // Let go with the lock: free again.
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}
