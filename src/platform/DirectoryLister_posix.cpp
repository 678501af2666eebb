#include "DirectoryLister.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yoriyori {

namespace {

bool isDirectoryEntry(int dirFd, const dirent& entry)
{
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
    struct stat st {};
    return ::fstatat(dirFd, entry.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::optional<DirectoryListing> NativeDirectoryLister::list(const std::string& directoryPath)
{
    DIR* dir = ::opendir(directoryPath.c_str());
    if (!dir) return std::nullopt;
    const int fd = ::dirfd(dir);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::closedir(dir);
        return std::nullopt;
    }

    DirectoryListing listing;
    listing.identity = DirectoryIdentity {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    while (const dirent* entry = ::readdir(dir))
        listing.entries.push_back({entry->d_name, isDirectoryEntry(fd, *entry)});
    ::closedir(dir);
    return listing;
}

} // namespace yoriyori
