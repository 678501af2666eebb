#pragma once

#include <mutex>
#include <thread>

namespace yoriyori {

// Takes a lock that the workers share and hold for a moment only (a queue's splice, a
// set's insert), trying a while before it sleeps: a sleep and a wake-up cost far more
// than the wait, the most on a virtual machine, where a wake-up is an interrupt to
// another processor.
inline std::unique_lock<std::mutex> lockBriefly(std::mutex& mutex)
{
    constexpr int kTries = 64;
    for (int i = 0; i < kTries; ++i) {
        if (mutex.try_lock()) return std::unique_lock<std::mutex>(mutex, std::adopt_lock);
        std::this_thread::yield();
    }
    return std::unique_lock<std::mutex>(mutex);
}

} // namespace yoriyori
