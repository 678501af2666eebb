#include "DirectoryLister.h"

#include "ResourceShortage_win32.h"
#include "SystemErrorText_win32.h"
#include "WidePath_win32.h"

#include <windows.h>

namespace yoriyori {

namespace {

// The volume serial number and file index of the folder itself (a junction or directory
// link is followed to its target), or nothing when the system gives none.
std::optional<DirectoryIdentity> identityOf(const std::string& directoryPath)
{
    const HANDLE folder = CreateFileW(widePath(directoryPath).c_str(), FILE_READ_ATTRIBUTES,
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

// Why the folder could not be listed, in the system's own words.
ListingFailure failure(DWORD error)
{
    return {systemErrorText(error), error == ERROR_FILENAME_EXCED_RANGE, isResourceShortage(error)};
}

} // namespace

ListingResult NativeDirectoryLister::list(const std::string& directoryPath)
{
    // The wide search lists every name, whatever its characters, at any depth.
    WIN32_FIND_DATAW data {};
    const HANDLE find = FindFirstFileW(widePath(directoryPath + "*.*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A drive root has no "." and "..", so an empty one matches nothing at all.
        const DWORD attributes = GetFileAttributesW(widePath(directoryPath).c_str());
        const bool emptyFolder = error == ERROR_FILE_NOT_FOUND && attributes != INVALID_FILE_ATTRIBUTES &&
                                 (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!emptyFolder) return failure(error);
        return DirectoryListing {identityOf(directoryPath), {}};
    }

    DirectoryListing listing;
    listing.identity = identityOf(directoryPath);
    do {
        listing.entries.push_back(
            {narrowName(data.cFileName), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find, &data));
    const DWORD error = GetLastError();
    FindClose(find);
    if (error != ERROR_NO_MORE_FILES) return failure(error);
    return listing;
}

} // namespace yoriyori
