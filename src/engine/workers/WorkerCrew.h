#pragma once

#include "OwnFileTable.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace yoriyori {

// The threads of one pool of workers, each running the pool's serve loop: started
// together, one more added while the pool's file-system calls wait long and no worker is
// idle, up to kMostWorkers however many calls end at once, all joined at the end. A
// thread the system refuses to start is left out: the workers already running, or the
// run's own thread, do its work.
//
// More calls at once finish sooner when most of them wait long, as on a network share or
// a disk that seeks, whatever the number of cores; a call answered from memory takes a
// few tens of microseconds. The calls are judged in rounds of kRound, from any thread: a
// round in which three calls in four took longer than kLongCall adds a worker.
class WorkerCrew {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::microseconds kLongCall {150};
    static constexpr unsigned kRound = 64;
    // The most workers a crew grows to while its calls wait: a disk that seeks or a
    // share answers more calls at once up to about this many (on a cold disk the
    // listings took a fifth less time with 64 than with 32, and no less with 128).
    static constexpr unsigned kMostWorkers = 64;

    // clock times the workers' calls (timed).
    WorkerCrew(std::function<void()> serve, Clock clock) : serve_(std::move(serve)), clock_(std::move(clock)) {}
    ~WorkerCrew() { join(); }
    WorkerCrew(const WorkerCrew&) = delete;
    WorkerCrew& operator=(const WorkerCrew&) = delete;

    void start(unsigned count)
    {
        for (unsigned i = 0; i < count; ++i)
            if (!addOne(count)) break;
    }

    // Makes a worker's file-system call, timed by the crew's clock; anyIdle() tells
    // after it whether some worker waits for work.
    template <typename Call, typename AnyIdle>
    void timed(Call call, AnyIdle anyIdle)
    {
        const auto starts = clock_();
        call();
        called(clock_() - starts, anyIdle());
    }

    // How long a worker's call took, and whether some worker waits for work.
    void called(std::chrono::steady_clock::duration took, bool anyIdle)
    {
        if (roundWaitedLong(took) && !anyIdle && size() < kMostWorkers) addOne(kMostWorkers);
    }

    unsigned size() const { return count_.load(std::memory_order_relaxed); }

    // Waits until every worker has left its loop; none is added after. The pool tells
    // its workers to stop first.
    void join()
    {
        {
            const std::lock_guard lock(mutex_);
            joined_ = true;
        }
        for (std::thread& thread : threads_)
            if (thread.joinable()) thread.join();
    }

private:
    // Counts one call; true once a round in which three calls in four took long has
    // ended with this call.
    bool roundWaitedLong(std::chrono::steady_clock::duration took)
    {
        if (took > kLongCall) slow_.fetch_add(1, std::memory_order_relaxed);
        if (calls_.fetch_add(1, std::memory_order_relaxed) % kRound != kRound - 1) return false;
        return slow_.exchange(0, std::memory_order_relaxed) >= kRound * 3 / 4;
    }

    // One more thread, unless there are most already.
    bool addOne(unsigned most)
    {
        const std::lock_guard lock(mutex_);
        if (joined_ || threads_.size() >= most) return false;
        // Counted before it starts, so that no worker sees a crew without itself (the
        // last one to fall asleep is the one that finds them all asleep).
        count_.fetch_add(1, std::memory_order_relaxed);
        try {
            // Each worker opens and closes its own files, in a table of its own.
            threads_.emplace_back([this] {
                useOwnFileTable();
                serve_();
            });
        } catch (const std::system_error&) {
            count_.fetch_sub(1, std::memory_order_relaxed);
            return false;
        }
        return true;
    }

    const std::function<void()> serve_;
    const Clock clock_;
    std::atomic<unsigned> calls_ {0};
    std::atomic<unsigned> slow_ {0};
    std::mutex mutex_;
    bool joined_ = false;
    std::vector<std::thread> threads_;
    std::atomic<unsigned> count_ {0};
};

} // namespace yoriyori
