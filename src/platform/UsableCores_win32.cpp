/*
 * Counts the set bits of the process's affinity mask (binary 1011 gives 3); without a usable mask,
 * the machine's count, at least 1.
 */
#include "UsableCores.h"

#include <bitset>
#include <thread>
#include <windows.h>

namespace yoriyori {

unsigned usableCores()
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) {
        const unsigned machine = std::thread::hardware_concurrency();
        return machine == 0 ? 1 : machine;
    }
    return static_cast<unsigned>(std::bitset<sizeof(DWORD_PTR) * 8>(process).count());
}

} // namespace yoriyori
