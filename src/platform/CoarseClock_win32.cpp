/*
 * Scales the system's millisecond tick count to nanoseconds, so results are multiples of
 * 1,000,000.
 */
#include "CoarseClock.h"

#include <windows.h>

namespace yoriyori {

std::int64_t coarseClockNs() { return static_cast<std::int64_t>(::GetTickCount64()) * 1'000'000; }

} // namespace yoriyori
