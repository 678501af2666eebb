#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace yoriyori::test {

// The names in a folder, hidden ones included, sorted.
inline std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace yoriyori::test
