#pragma once

#include <windows.h>

namespace yoriyori {

// Whether a call failed because the process or the system ran out of handles or
// memory, rather than because of what it was asked to do: tried again once other calls
// have let go of theirs, it may succeed.
inline bool isResourceShortage(DWORD error)
{
    switch (error) {
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
    case ERROR_NONPAGED_SYSTEM_RESOURCES:
    case ERROR_PAGED_SYSTEM_RESOURCES: return true;
    default: return false;
    }
}

} // namespace yoriyori
