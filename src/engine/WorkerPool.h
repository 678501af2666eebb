#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace yoriyori {

// At most a fixed number of threads that run posted tasks in the order posted. A
// thread is started only when a task finds none idle, so a pool that is never given
// work costs nothing. Tasks must not throw.
class WorkerPool {
public:
    explicit WorkerPool(unsigned maxThreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned maxThreads() const { return maxThreads_; }
    // Once stop() has begun: a task that goes on from one piece of work to the next
    // ends at the next one.
    bool stopping() const { return stopping_.load(std::memory_order_acquire); }

    // A task may stay unrun when no thread can be started or the pool is stopping, so
    // only work that its poster can also do itself is posted.
    void post(std::function<void()> task);
    // Drops the tasks not yet begun, lets the running ones finish and joins every
    // thread. Tasks posted afterwards are dropped.
    void stop();

private:
    void serve();

    const unsigned maxThreads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    std::atomic<bool> stopping_ {false};
};

} // namespace yoriyori
