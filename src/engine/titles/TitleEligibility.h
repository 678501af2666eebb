#pragma once

#include "CodePage.h"
#include "PathStyle.h"

#include <string_view>

namespace yoriyori {

// Whether the file at path gets a title when the title box is ticked: every extension
// but .mid, .jpg, .jpeg, .gif and .txt (in any case), whatever the collection let in.
bool isEligibleForTitle(const CodePage& cp, PathStyle style, std::string_view path);

} // namespace yoriyori
