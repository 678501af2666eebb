/*
 * Reads the kernel's coarse monotonic clock in nanoseconds, so setting the wall clock does not
 * move it.
 */
#include "CoarseClock.h"

#include <time.h>

namespace yoriyori {

std::int64_t coarseClockNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace yoriyori
