#pragma once

#include "DirectoryLister.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace yoriyori::test {

// A listing's names with their directory flags in byte order: what a test can compare
// whatever order the file system keeps.
inline std::vector<std::pair<std::string, bool>> sortedEntries(const DirectoryListing& listing)
{
    std::vector<std::pair<std::string, bool>> entries;
    for (const auto& e : listing.entries) entries.emplace_back(e.name, e.isDirectory);
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace yoriyori::test
