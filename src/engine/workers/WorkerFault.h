#pragma once

#include <atomic>
#include <exception>
#include <mutex>

namespace yoriyori {

// What a pool's worker threw between two pieces of work (memory that ran out where
// nothing hands the exception back with the work), kept for the run's thread, which
// ends the run with it: the worker itself stops.
class WorkerFault {
public:
    // In the worker's catch block; the first fault is kept.
    void keep()
    {
        const std::lock_guard lock(mutex_);
        if (!fault_) fault_ = std::current_exception();
        faulted_.store(true, std::memory_order_release);
    }
    // On the run's thread: throws what a worker kept, if one did.
    void rethrow()
    {
        if (!faulted_.load(std::memory_order_acquire)) return;
        const std::lock_guard lock(mutex_);
        std::rethrow_exception(fault_);
    }

private:
    std::mutex mutex_;
    std::exception_ptr fault_;
    std::atomic<bool> faulted_ {false};
};

} // namespace yoriyori
