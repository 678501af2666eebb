#include "BusyCores.h"

#include <pthread.h>
#include <sched.h>

namespace yoriyori::bench {

BusyCores::BusyCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    const auto until = std::chrono::steady_clock::now() + kLongest;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        spinners_.emplace_back([this, until] {
            // The clock is read now and then only: the spinning is what counts.
            for (unsigned turn = 0; !stop_.load(std::memory_order_relaxed); ++turn)
                if (turn % 65536 == 0 && std::chrono::steady_clock::now() > until) return;
        });
        // Each on a core of its own, so that none is left idle.
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        ::pthread_setaffinity_np(spinners_.back().native_handle(), sizeof one, &one);
    }
}

BusyCores::~BusyCores()
{
    stop_.store(true);
    for (std::thread& spinner : spinners_) spinner.join();
}

} // namespace yoriyori::bench
