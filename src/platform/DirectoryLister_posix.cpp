#include "DirectoryLister.h"

#include "ResourceShortage_posix.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yoriyori {

namespace {

bool isDirectoryEntry(int dirFd, const dirent64& entry)
{
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
    struct stat st {};
    return ::fstatat(dirFd, entry.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

ListingFailure failure(int error) { return {std::strerror(error), error == ENAMETOOLONG, isResourceShortage(error)}; }

// Closes the folder however the listing ends.
struct OpenFolder {
    int fd;
    ~OpenFolder() { ::close(fd); }
};

} // namespace

ListingResult NativeDirectoryLister::list(const std::string& directoryPath)
{
    // The entries are read straight from the system in large pieces, without the
    // directory stream's own allocation and second status call: a walk lists every folder.
    const OpenFolder folder {::open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0) return failure(errno);
    struct stat st {};
    if (::fstat(folder.fd, &st) != 0) return failure(errno);

    DirectoryListing listing;
    listing.identity = DirectoryIdentity {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    listing.entries.reserve(16);
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t read = ::getdents64(folder.fd, buffer, sizeof buffer);
        // A read that fails midway would give a part of the folder as if it were all of it.
        if (read < 0) return failure(errno);
        if (read == 0) break;
        for (ssize_t at = 0; at < read;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            listing.entries.push_back({entry->d_name, isDirectoryEntry(folder.fd, *entry)});
            at += entry->d_reclen;
        }
    }
    return listing;
}

} // namespace yoriyori
