#pragma once

#include "CodePage.h"
#include "PathStyle.h"

#include <string>

namespace yoriyori {

// A folder as the walk and the page writer take it: ending in the path style's
// separator, which a root already does. The last character is judged as a whole
// character, so a double-byte one ending in 0x5C is no backslash.
std::string directoryPath(const CodePage& cp, PathStyle style, std::string folder);

} // namespace yoriyori
