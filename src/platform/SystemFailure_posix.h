#pragma once

#include "FileAccess.h"
#include "ResourceShortage_posix.h"

#include <cstring>
#include <string>

namespace yoriyori {

// A system call of the save or a read that failed with error, as the FileError that names
// the path and the system's reason; ResourcesExhausted where the system ran short.
[[noreturn]] inline void fail(const std::string& what, const std::string& path, int error)
{
    const std::string text = what + " " + path + ": " + std::strerror(error);
    if (isResourceShortage(error)) throw ResourcesExhausted(text);
    throw FileError(text);
}

} // namespace yoriyori
