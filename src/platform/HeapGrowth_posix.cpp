#include "HeapGrowth.h"

#include <cstdlib> // defines __GLIBC__ under glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace yoriyori {

void growHeapsInLargeSteps()
{
#ifdef __GLIBC__
    // Measured on the 200k tree: 2 MiB gained a third as much as 8 MiB, 32 MiB no more.
    constexpr int kStep = 8 << 20;
    ::mallopt(M_TOP_PAD, kStep);
#endif
}

} // namespace yoriyori
