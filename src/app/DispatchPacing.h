#pragma once

#include "CoarseClock.h"

#include <cstdint>

namespace yoriyori {

// When the window lets its events be handled during a run. The run's pumps come after
// every entry, file and link; a dispatch is due 5 ms after the last one at the soonest,
// so that a walk over a million entries does not spend its time asking an empty queue,
// and later when dispatching took long (laying out a list of many names), so that the
// window's answers take about a tenth of the run at most, and 100 ms after it at the
// latest. A person cannot tell. The time comes from the coarse clock, as reading the
// precise one at each of a run's million pumps took a twentieth of the window's run.
class DispatchPacing {
public:
    // now tells the time in nanoseconds.
    explicit DispatchPacing(std::int64_t (*now)() = coarseClockNs) : now_(now) {}

    // A run starts: its first dispatch is due at once.
    void restart() { dueAtNs_ = 0; }
    bool due() const;
    // A dispatch has just ended, having taken tookNs.
    void dispatched(std::int64_t tookNs);

private:
    std::int64_t (*now_)();
    std::int64_t dueAtNs_ = 0; // on the clock of now_
};

} // namespace yoriyori
