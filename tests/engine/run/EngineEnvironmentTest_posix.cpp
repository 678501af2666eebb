#include "EngineEnvironment.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <thread>

using namespace yoriyori;

TEST(EngineEnvironment, TheWorkersFollowTheCoresTheProcessMayRunOn)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    struct Case {
        int cores;
        unsigned workers;
    };
    // None on one core, where the run is the serial one; one fewer than the cores; at
    // most eight, whatever the machine.
    for (const Case c : {Case {1, 0}, Case {2, 1}, Case {3, 2}, Case {9, 8}, Case {12, 8}}) {
        if (CPU_COUNT(&allowed) < c.cores) continue;
        // Narrowed on a thread of its own, as taskset narrows a process.
        unsigned workers = 99;
        std::thread narrowed([&] {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&some) < c.cores; ++cpu)
                if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &some);
            if (::sched_setaffinity(0, sizeof some, &some) == 0) workers = readAheadWorkersForThisMachine();
        });
        narrowed.join();
        EXPECT_EQ(workers, c.workers) << c.cores << " cores";
    }
}
