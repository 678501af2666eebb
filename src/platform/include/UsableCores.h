#pragma once

namespace yoriyori {

// How many processors this process may run its threads on: those of its affinity,
// which a container, a job or `taskset` may have narrowed below the machine's; at
// least one.
//
// Linux: the processors of sched_getaffinity. Windows: the bits of the process
// affinity mask (GetProcessAffinityMask).
unsigned usableCores();

} // namespace yoriyori
