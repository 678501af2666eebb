#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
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

// What identifies a directory on its volume, whatever path leads to it, so that a walk
// can tell a folder it has already walked.
struct DirectoryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const DirectoryIdentity&) const = default;
};

struct DirectoryListing {
    std::optional<DirectoryIdentity> identity; // absent where the system gives none
    std::vector<DirectoryEntry> entries;       // in the order the system keeps them
};

// Why a directory could not be listed.
struct ListingFailure {
    std::string reason;       // the system's own text
    bool pathTooLong = false; // the path is past the system's limit, so the branch below stays unwalked
    // The system ran short of open files or memory: the folder itself may be readable
    // once other calls have let go of theirs.
    bool resourcesExhausted = false;
};

// A directory's listing, or why there is none; used like an optional listing.
class ListingResult {
public:
    ListingResult(DirectoryListing listing) : value_(std::move(listing)) {}
    ListingResult(ListingFailure failure) : value_(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<DirectoryListing>(value_); }
    const DirectoryListing& operator*() const { return std::get<DirectoryListing>(value_); }
    const DirectoryListing* operator->() const { return &std::get<DirectoryListing>(value_); }
    // Only when there is no listing.
    const ListingFailure& failure() const { return std::get<ListingFailure>(value_); }

private:
    std::variant<DirectoryListing, ListingFailure> value_;
};

// Reads one directory whole. The path ends in the path style's separator. A lister is
// called from several threads at once when the run reads ahead.
class DirectoryLister {
public:
    virtual ~DirectoryLister() = default;
    // A failure when the directory cannot be listed (gone, access denied, path too long,
    // the system short of resources). Memory the listing itself cannot get is thrown.
    virtual ListingResult list(const std::string& directoryPath) = 0;
};

// The system's own listing. POSIX: the folder opened and read with getdents64 in 32 KiB
// pieces, its identity from fstat, an entry of unknown type or a link tested with
// fstatat. Windows: FindFirstFileW/FindNextFileW on the wide \\?\ path (WidePath_win32.h),
// each name in the active code page with escapes (ForeignChar.h), its identity from the
// volume serial number and file index; an empty drive root is an empty listing.
class NativeDirectoryLister final : public DirectoryLister {
public:
    ListingResult list(const std::string& directoryPath) override;
};

} // namespace yoriyori
