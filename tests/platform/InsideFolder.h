#pragma once

#include <cctype>
#include <string>

namespace yoriyori::test {

// Whether folder is root or lies below it, letters compared without case as on a drive.
inline bool isInside(const std::string& folder, const std::string& root)
{
    if (folder.size() < root.size()) return false;
    for (std::size_t i = 0; i < root.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(folder[i])) != std::tolower(static_cast<unsigned char>(root[i])))
            return false;
    return folder.size() == root.size() || root.back() == '/' || root.back() == '\\' || folder[root.size()] == '/';
}

} // namespace yoriyori::test
