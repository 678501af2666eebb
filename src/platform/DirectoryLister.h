#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false; // after following a link, as Windows treats junctions
};

// An entry that a walk descends into: a directory other than "." and "..".
inline bool isSubfolder(const DirectoryEntry& entry)
{
    return entry.isDirectory && entry.name != "." && entry.name != "..";
}

// What identifies a directory on its volume, so that a walk can tell a link back into
// the folders it is inside.
struct DirectoryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const DirectoryIdentity&) const = default;
};

struct DirectoryListing {
    std::optional<DirectoryIdentity> identity; // absent where the system gives none
    std::vector<DirectoryEntry> entries;       // in the order the system keeps them
};

// Reads one directory whole. The path ends in the path style's separator. A lister is
// called from several threads at once when the run reads ahead.
class DirectoryLister {
public:
    virtual ~DirectoryLister() = default;
    // nullopt when the directory cannot be listed (gone, access denied, path too long).
    virtual std::optional<DirectoryListing> list(const std::string& directoryPath) = 0;
};

// opendir/readdir on POSIX, FindFirstFileA/FindNextFileA on Windows.
class NativeDirectoryLister final : public DirectoryLister {
public:
    std::optional<DirectoryListing> list(const std::string& directoryPath) override;
};

} // namespace yoriyori
