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

// The system's message for error, in the ANSI code page, without its line end.
ListingFailure failure(DWORD error)
{
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
    if (text) LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
    return {reason, error == ERROR_FILENAME_EXCED_RANGE};
}

} // namespace

ListingResult NativeDirectoryLister::list(const std::string& directoryPath)
{
    // The search text is limited to MAX_PATH; a longer one fails and ends the descent.
    const std::string pattern = directoryPath + "*.*";
    if (pattern.size() >= MAX_PATH) return failure(ERROR_FILENAME_EXCED_RANGE);
    WIN32_FIND_DATAA data {};
    const HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A drive root has no "." and "..", so an empty one matches nothing at all.
        const DWORD attributes = GetFileAttributesA(directoryPath.c_str());
        const bool emptyFolder = error == ERROR_FILE_NOT_FOUND && attributes != INVALID_FILE_ATTRIBUTES &&
                                 (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!emptyFolder) return failure(error);
        return DirectoryListing {identityOf(directoryPath), {}};
    }

    DirectoryListing listing;
    listing.identity = identityOf(directoryPath);
    do {
        listing.entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(find, &data));
    const DWORD error = GetLastError();
    FindClose(find);
    if (error != ERROR_NO_MORE_FILES) return failure(error);
    return listing;
}

} // namespace yoriyori
