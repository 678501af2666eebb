#include "DirectoryLister.h"

#include <windows.h>

namespace yoriyori {

std::optional<DirectoryListing> NativeDirectoryLister::list(const std::string& directoryPath)
{
    // The search text is limited to MAX_PATH; a longer one fails and ends the descent.
    const std::string pattern = directoryPath + "*.*";
    if (pattern.size() >= MAX_PATH) return std::nullopt;
    WIN32_FIND_DATAA data {};
    const HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return std::nullopt;

    DirectoryListing listing;
    do {
        listing.entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return listing;
}

} // namespace yoriyori
