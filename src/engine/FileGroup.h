#pragma once

#include "TStringList.h"

#include <string>
#include <vector>

namespace yoriyori {

// The files of one folder that the walk collected: the folder's path, ending in the
// path style's separator, and the names of its matching files in sorted order.
struct FileGroup {
    std::string directory;
    std::vector<std::string> names;
};

// The window's file list of groups: before each group the marker "<hr>", then the
// group's paths.
TStringList fileListOf(const std::vector<FileGroup>& groups);

} // namespace yoriyori
