#pragma once

#include <mutex>

namespace yoriyori {

// A moment's pause between two tries of a lock: the processor waits a few dozen cycles
// without taking the lock's cache line from its holder, and lets the other thread of its
// core run. The thread keeps its processor, as a yield would not on a busy machine,
// where it would wait behind every other thread ready to run.
inline void pauseBetweenTries()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Takes a lock that the workers share and hold for a moment only (a queue's splice, a
// set's insert), trying a while before it sleeps: a sleep and a wake-up cost far more
// than the wait, the most on a virtual machine, where a wake-up is an interrupt to
// another processor.
inline std::unique_lock<std::mutex> lockBriefly(std::mutex& mutex)
{
    constexpr int kTries = 256;
    for (int i = 0; i < kTries; ++i) {
        if (mutex.try_lock()) return std::unique_lock<std::mutex>(mutex, std::adopt_lock);
        pauseBetweenTries();
    }
    return std::unique_lock<std::mutex>(mutex);
}

} // namespace yoriyori
