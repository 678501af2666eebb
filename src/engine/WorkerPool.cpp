/*
 * Runs posted tasks on threads that share one queue, with mutex_ guarding the queue and the idle
 * count. post() adds a task and perhaps a thread, serve() is each thread's loop, and stop() ends
 * them all.
 */
#include "WorkerPool.h"

#include <system_error>

namespace yoriyori {

WorkerPool::WorkerPool(unsigned maxThreads) : maxThreads_(maxThreads) {}

WorkerPool::~WorkerPool() { stop(); }

void WorkerPool::post(std::function<void()> task)
{
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.push_back(std::move(task));
    // A woken thread counts as idle until it holds the lock again, so idle_ is compared with the
    // queue's length: one idle thread and two queued tasks start another.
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
    }
    wake_.notify_all();
    // Once stopping, post() no longer touches the threads.
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void WorkerPool::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        --idle_;
        if (stopping_) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Unlocked, so that other threads can post and take tasks meanwhile.
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace yoriyori
