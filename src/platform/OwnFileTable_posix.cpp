#include "OwnFileTable.h"

#include <sched.h>

namespace yoriyori {

bool useOwnFileTable()
{
    // ThreadSanitizer takes a descriptor's number for one object of the whole process,
    // so two threads' files of the same number in their own tables would look like a race.
#ifdef __SANITIZE_THREAD__
    return false;
#else
    return ::unshare(CLONE_FILES) == 0;
#endif
}

} // namespace yoriyori
