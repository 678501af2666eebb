#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace yoriyori {

// Where a pool's workers pass for each call that holds the system's resources (an open
// folder or file, the memory of its reading), and where the run's own thread keeps them
// out while it tries such a call again alone, after the system ran short: it waits until
// no worker is inside a call, and the workers wait until it is done. The thread that is
// alone passes freely.
class ResourceGate {
public:
    // A worker's call, for as long as the object lives.
    class Pass {
    public:
        explicit Pass(ResourceGate& gate) : gate_(gate) { gate_.enter(); }
        ~Pass() { gate_.leave(); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        ResourceGate& gate_;
    };

    // The calling thread alone, for as long as the object lives.
    class Alone {
    public:
        explicit Alone(ResourceGate& gate) : gate_(gate) { gate_.close(); }
        ~Alone() { gate_.open(); }
        Alone(const Alone&) = delete;
        Alone& operator=(const Alone&) = delete;

    private:
        ResourceGate& gate_;
    };

private:
    // A worker's pass takes no lock while the gate is open: the worker counts itself in,
    // then looks whether the gate is closed; the thread that closes it marks it closed,
    // then looks whether any worker is inside. In that order on both sides, one of the
    // two sees the other.
    void enter()
    {
        inside_.fetch_add(1);
        if (!closed_.load()) return;
        std::unique_lock lock(mutex_);
        if (alone_ == std::this_thread::get_id()) return;
        // Out again until the thread alone is done; it may wait for this one.
        if (inside_.fetch_sub(1) == 1) changed_.notify_all();
        changed_.wait(lock, [this] { return !closed_.load(); });
        // Under the lock, so the gate cannot close before this worker counts.
        inside_.fetch_add(1);
    }
    void leave()
    {
        if (inside_.fetch_sub(1) != 1 || !closed_.load()) return;
        // The thread that closes waits under the lock: taken here, the wake cannot
        // come between its look at the count and its sleep.
        const std::lock_guard lock(mutex_);
        changed_.notify_all();
    }
    void close()
    {
        std::unique_lock lock(mutex_);
        alone_ = std::this_thread::get_id();
        closed_.store(true);
        changed_.wait(lock, [this] { return inside_.load() == 0; });
    }
    void open()
    {
        {
            const std::lock_guard lock(mutex_);
            closed_.store(false);
            alone_ = {};
        }
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<int> inside_ {0};
    std::atomic<bool> closed_ {false};
    std::thread::id alone_; // under mutex_
};

} // namespace yoriyori
