#pragma once

#include <cstdint>

namespace yoriyori {

// A steady clock that is cheap to read, for code that asks the time millions of times
// and needs it only to a few milliseconds: nanoseconds since some fixed moment.
//
// Linux: CLOCK_MONOTONIC_COARSE (the last timer tick, 1 to 4 ms). Windows:
// GetTickCount64 (10 to 16 ms).
std::int64_t coarseClockNs();

} // namespace yoriyori
