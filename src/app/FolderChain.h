#pragma once

#include "CodePage.h"
#include "PathStyle.h"

#include <string>
#include <vector>

namespace yoriyori {

// A folder on the way from a root down to an open folder.
struct ChainFolder {
    std::string name; // the root as written ("/", "C:\"), or the folder's own name
    std::string path; // no trailing separator, except at the root
};

// The root of folder, then every folder below it down to folder itself. Separators are
// found character by character, so a CP932 trail byte 0x5C is part of its name.
std::vector<ChainFolder> folderChain(const CodePage& cp, PathStyle style, const std::string& folder);

} // namespace yoriyori
