#pragma once

#include <string>

namespace yoriyori {

// Why the walk could not read a folder, as the lister told it.
struct FolderFailure {
    std::string reason;       // the system's own text
    bool pathTooLong = false; // the path is past the system's limit, so the branch below stays unwalked
    // The system ran short of open files or memory, also when the folder was tried again
    // alone.
    bool resourcesExhausted = false;
};

// A folder the walk could not read, in walk order.
struct UnlistedFolder {
    std::string path;
    FolderFailure failure;
};

} // namespace yoriyori
