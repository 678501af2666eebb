#include "OwnFileTable.h"

#include <sched.h>

namespace yoriyori {

void useOwnFileTable() { ::unshare(CLONE_FILES); }

} // namespace yoriyori
