#pragma once

#include "FailureStep.h"
#include "FileAccess.h"
#include "ResourceShortage_posix.h"

#include <cstring>
#include <string>

namespace yoriyori {

// A system call of the save or a read that failed with error, as the FileError that names
// the step, the path and the system's reason, each in the user's language; ResourcesExhausted where the system ran
// short.
[[noreturn]] inline void fail(FailureStep what, const std::string& path, int error)
{
    const std::string text = failedStep(what, path) + ": " + std::strerror(error);
    if (isResourceShortage(error)) throw ResourcesExhausted(text);
    throw FileError(text);
}

} // namespace yoriyori
