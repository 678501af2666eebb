/*
 * Counts the processors the calling thread may run on, or the machine's when the system gives no
 * mask; the answer is at least 1.
 */
#include "UsableCores.h"

#include <sched.h>
#include <thread>

namespace yoriyori {

unsigned usableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        const unsigned machine = std::thread::hardware_concurrency();
        return machine == 0 ? 1 : machine;
    }
    const int count = CPU_COUNT(&allowed);
    return count < 1 ? 1 : static_cast<unsigned>(count);
}

} // namespace yoriyori
