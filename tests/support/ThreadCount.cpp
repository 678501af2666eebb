/*
 * Polls the thread count every millisecond until it is down to the expected number or five seconds
 * have passed, then returns the last count, which may still be too high.
 */
#include "ThreadCount.h"

#include <chrono>
#include <thread>

namespace yoriyori::test {

int threadsOfThisProcessOnceAtMost(int expected)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = threadsOfThisProcess();
    while (count > expected && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count = threadsOfThisProcess();
    }
    return count;
}

} // namespace yoriyori::test
