#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace yoriyori {

// How long the run's thread waits for a worker at the most before it lets the front end
// handle what is pending: a window behind a slow network share keeps painting.
inline constexpr std::chrono::milliseconds kLongestUnpumpedWait {50};

// Waits on ready, under mutex, until done() holds; after each slice of the wait that
// ends without it, calls pump with the mutex released.
template <typename Done, typename Pump>
void waitPumping(std::condition_variable& ready, std::mutex& mutex, Done done, Pump pump)
{
    std::unique_lock lock(mutex);
    while (!ready.wait_for(lock, kLongestUnpumpedWait, done)) {
        lock.unlock();
        pump();
        lock.lock();
    }
}

} // namespace yoriyori
