#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace yoriyori {

// How long the run's thread waits for a worker at the most before it lets the front end
// handle what is pending: a window behind a slow network share keeps painting.
inline constexpr std::chrono::milliseconds kLongestUnpumpedWait {50};

// Where the run's thread sleeps, a slice at a time, while a worker finishes a piece of
// work it needs (a folder's node, a group's titles), and how the worker wakes it. Each
// piece has a flag of its own that the run's thread sets before it looks at the piece
// for the last time, and that the worker reads only after it has made the piece ready:
// one of the two sees the other, so a wake-up is never lost and a worker that nobody
// waits for wakes nobody. (Not the atomic's own wait: mingw-w64's can miss its wake-up.)
class PumpedWait {
public:
    // On the run's thread: marks the piece awaited and waits until ready() holds; after
    // each slice of the wait that ends without it, calls pump with no lock held.
    template <typename Ready, typename Pump>
    void wait(std::atomic<bool>& awaited, Ready ready, Pump pump)
    {
        awaited.store(true);
        std::unique_lock lock(mutex_);
        while (!ready_.wait_for(lock, kLongestUnpumpedWait, ready)) {
            lock.unlock();
            pump();
            lock.lock();
        }
    }

    // On the worker, once the piece is ready: wakes the run's thread if it waits for it.
    void wake(const std::atomic<bool>& awaited)
    {
        if (!awaited.load()) return;
        {
            // Between the run's thread's last look and its sleep, the worker waits here.
            const std::lock_guard lock(mutex_);
        }
        ready_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
};

} // namespace yoriyori
