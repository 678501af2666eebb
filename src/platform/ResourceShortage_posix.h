#pragma once

#include <cerrno>

namespace yoriyori {

// Whether a call failed because the process or the system ran out of open files or
// memory, rather than because of what it was asked to do: tried again once other calls
// have let go of theirs, it may succeed.
inline bool isResourceShortage(int error) { return error == EMFILE || error == ENFILE || error == ENOMEM; }

} // namespace yoriyori
