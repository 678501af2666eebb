#include "WorkerPool.h"

#include <chrono>
#include <system_error>

namespace yoriyori {

WorkerPool::WorkerPool(unsigned maxThreads) : maxThreads_(maxThreads) {}

WorkerPool::~WorkerPool() { stop(); }

void WorkerPool::post(std::function<void()> task)
{
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.push_back(std::move(task));
    queued_.store(tasks_.size(), std::memory_order_release);
    if (idle_ < tasks_.size() && threads_.size() < maxThreads_) {
        try {
            threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            // The threads already running, or the poster itself, do the work.
        }
    }
    wake_.notify_one();
}

void WorkerPool::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_.store(true, std::memory_order_release);
        tasks_.clear();
        queued_.store(0, std::memory_order_release);
    }
    wake_.notify_all();
    // Once stopping, post() no longer touches the threads.
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void WorkerPool::serve()
{
    constexpr auto kLooking = std::chrono::microseconds(200);
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        if (tasks_.empty() && !stopping_) {
            lock.unlock();
            const auto until = std::chrono::steady_clock::now() + kLooking;
            while (queued_.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
        }
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        --idle_;
        if (stopping_) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        queued_.store(tasks_.size(), std::memory_order_release);
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace yoriyori
