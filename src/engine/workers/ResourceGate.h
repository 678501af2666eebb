#pragma once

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
    void enter()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !closed_ || alone_ == std::this_thread::get_id(); });
        ++inside_;
    }
    void leave()
    {
        {
            const std::lock_guard lock(mutex_);
            if (--inside_ > 0 || !closed_) return;
        }
        changed_.notify_all();
    }
    void close()
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        alone_ = std::this_thread::get_id();
        changed_.wait(lock, [this] { return inside_ == 0; });
    }
    void open()
    {
        {
            const std::lock_guard lock(mutex_);
            closed_ = false;
            alone_ = {};
        }
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int inside_ = 0;
    bool closed_ = false;
    std::thread::id alone_;
};

} // namespace yoriyori
