#include "OwnFileTable.h"

#include <sched.h>

namespace yoriyori {

void useOwnFileTable()
{
    // ThreadSanitizer takes a descriptor's number for one object of the whole process,
    // so two threads' files of the same number in their own tables would look like a race.
#ifndef __SANITIZE_THREAD__
    ::unshare(CLONE_FILES);
#endif
}

} // namespace yoriyori
