#pragma once

#include "DirectoryLister.h"
#include "GroupText.h"
#include "KindFilter.h"
#include "WordSortCollator.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

// One folder of a walk, prepared whole, on a worker or by the walk itself, before the
// walk takes it: its listing, the kind of each name (which does not depend on the
// boxes), the names of the kinds it was prepared for in sorted order with their page
// text, and, unless the folder was met before by another path, its subfolders as nodes
// of their own. The walk waits for the node's own state.
struct FolderNode {
    enum State : int {
        Pending,               // not begun
        Preparing,             // a thread prepares it
        Ready,                 // prepared; the fields below are set
        Dropped,               // the walk passed it by before anyone began it
        DroppedWhilePreparing, // the walk passed it by while it was prepared: its preparer drops it
    };

    explicit FolderNode(std::string folderPath) : path(std::move(folderPath)) {}

    std::string path; // ends in the path style's separator; the walk hands it on to the folder's group
    std::atomic<int> state {Pending};
    std::atomic<bool> awaited {false}; // the walk waits for it: its preparer wakes the walk
    bool preparedAhead = false;        // by a worker, so counted among the nodes held ahead
    bool preparedByWalk = false;       // on the walk's thread, so its memory is the walk's to free

    std::optional<ListingResult> listing;
    std::vector<std::optional<FileKind>> kinds; // one per entry of the listing
    KindSelection preparedFor;
    std::vector<std::string> matches;                    // the names of those kinds, sorted
    GroupText text;                                      // of the matches
    bool followed = false;                               // whether subfolders were made
    std::vector<std::shared_ptr<FolderNode>> subfolders; // in listing order
    std::exception_ptr error;                            // what preparing it threw
};

// The names of the node's listing whose kinds (node.kinds) are among kinds, sorted by
// the collation. The paths of a group share their folder, so this orders the paths.
std::vector<std::string> sortedMatches(const FolderNode& node, const KindSelection& kinds,
                                       const WordSortCollator& collator);

} // namespace yoriyori
