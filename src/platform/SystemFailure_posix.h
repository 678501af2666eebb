#pragma once

#include "FileAccess.h"

#include <cstring>
#include <string>

namespace yoriyori {

// A system call of the save that failed with error, as the FileError that names the
// page's path and the system's reason.
[[noreturn]] inline void fail(const std::string& what, const std::string& path, int error)
{
    throw FileError(what + " " + path + ": " + std::strerror(error));
}

} // namespace yoriyori
