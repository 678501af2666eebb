#pragma once

#include "workers/LatencyGauge.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace yoriyori {

// The threads of one pool of workers, each running the pool's serve loop: started
// together, one more added while the pool's file-system calls wait long (LatencyGauge)
// and no worker is idle, up to LatencyGauge::kMostWorkers however many calls end at
// once, all joined at the end. A thread the system refuses to start is left out: the
// workers already running, or the run's own thread, do its work.
class WorkerCrew {
public:
    explicit WorkerCrew(std::function<void()> serve) : serve_(std::move(serve)) {}
    ~WorkerCrew() { join(); }
    WorkerCrew(const WorkerCrew&) = delete;
    WorkerCrew& operator=(const WorkerCrew&) = delete;

    void start(unsigned count)
    {
        for (unsigned i = 0; i < count; ++i)
            if (!addOne(count)) break;
    }

    // How long a worker's call took, and whether some worker waits for work.
    void called(std::chrono::steady_clock::duration took, bool anyIdle)
    {
        if (gauge_.waitedLong(took) && !anyIdle && size() < LatencyGauge::kMostWorkers)
            addOne(LatencyGauge::kMostWorkers);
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
    // One more thread, unless there are most already.
    bool addOne(unsigned most)
    {
        const std::lock_guard lock(mutex_);
        if (joined_ || threads_.size() >= most) return false;
        try {
            threads_.emplace_back(serve_);
        } catch (const std::system_error&) {
            return false;
        }
        count_.fetch_add(1, std::memory_order_relaxed);
        return true;
    }

    const std::function<void()> serve_;
    LatencyGauge gauge_;
    std::mutex mutex_;
    bool joined_ = false;
    std::vector<std::thread> threads_;
    std::atomic<unsigned> count_ {0};
};

} // namespace yoriyori
