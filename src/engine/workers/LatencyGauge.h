#pragma once

#include <atomic>
#include <chrono>

namespace yoriyori {

// Tells a crew of workers when one more would help: when most of the file-system calls
// its workers make wait long, as on a network share or a disk that seeks. More calls at
// once then finish sooner, whatever the number of cores; a call answered from memory
// takes a few tens of microseconds. The calls are judged in rounds of kRound, from
// any thread.
class LatencyGauge {
public:
    static constexpr std::chrono::microseconds kLong {150};
    static constexpr unsigned kRound = 64;
    // The most workers a crew grows to while its calls wait: a disk that seeks or a
    // share answers more calls at once up to about this many (on a cold disk the
    // listings took a fifth less time with 64 than with 32, and no less with 128).
    static constexpr unsigned kMostWorkers = 64;

    // Tells the gauge how long one call took; true once a round in which three calls in
    // four took long has ended with this call.
    bool waitedLong(std::chrono::steady_clock::duration took)
    {
        if (took > kLong) slow_.fetch_add(1, std::memory_order_relaxed);
        if (calls_.fetch_add(1, std::memory_order_relaxed) % kRound != kRound - 1) return false;
        return slow_.exchange(0, std::memory_order_relaxed) >= kRound * 3 / 4;
    }

private:
    std::atomic<unsigned> calls_ {0};
    std::atomic<unsigned> slow_ {0};
};

} // namespace yoriyori
