#include "DirectoryLister.h"

#include <windows.h>

namespace yoriyori {

namespace {

// The volume serial number and file index of the folder itself (a junction or directory
// link is followed to its target), or nothing when the system gives none.
std::optional<DirectoryIdentity> identityOf(const std::string& directoryPath)
{
    const HANDLE folder = CreateFileA(directoryPath.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(folder, &info) != 0;
    CloseHandle(folder);
    if (!known) return std::nullopt;
    return DirectoryIdentity {info.dwVolumeSerialNumber,
                              (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

} // namespace

std::optional<DirectoryListing> NativeDirectoryLister::list(const std::string& directoryPath)
{
    // The search text is limited to MAX_PATH; a longer one fails and ends the descent.
    const std::string pattern = directoryPath + "*.*";
    if (pattern.size() >= MAX_PATH) return std::nullopt;
    WIN32_FIND_DATAA data {};
    const HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return std::nullopt;

    DirectoryListing listing;
    listing.identity = identityOf(directoryPath);
    do {
        listing.entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return listing;
}

} // namespace yoriyori
