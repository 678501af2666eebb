#include "DirectoryLister.h"

#include <cerrno>
#include <cstring>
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

ListingFailure failure(int error) { return {std::strerror(error), error == ENAMETOOLONG}; }

} // namespace

ListingResult NativeDirectoryLister::list(const std::string& directoryPath)
{
    DIR* dir = ::opendir(directoryPath.c_str());
    if (!dir) return failure(errno);
    const int fd = ::dirfd(dir);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::closedir(dir);
        return failure(error);
    }

    DirectoryListing listing;
    listing.identity = DirectoryIdentity {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        listing.entries.push_back({entry->d_name, isDirectoryEntry(fd, *entry)});
    }
    ::closedir(dir);
    // A read that fails midway would give a part of the folder as if it were all of it.
    if (error != 0) return failure(error);
    return listing;
}

} // namespace yoriyori
