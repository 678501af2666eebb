#include "OpenFileLimit.h"

#include <sys/resource.h>

namespace yoriyori {

void raiseOpenFileLimit()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    // Where the hard limit is more than the system allows a process, the soft one stays.
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace yoriyori
