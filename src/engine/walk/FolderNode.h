#pragma once

#include "DirectoryLister.h"
#include "KindFilter.h"
#include "WordSortCollator.h"
#include "page/GroupText.h"
#include "walk/ListingLedger.h"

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
// of their own. The walk waits for the node's own state. The node's listing is counted in
// the walk's ledger from when it is kept until it is let go.
//
// Its state goes Pending → Preparing → Ready, moved on by the thread that begins it (a
// worker, or the walk that takes a node nobody has begun); a node the walk passes by goes
// to Dropped from Pending (nobody begins it) or from Ready, and from Preparing to
// DroppedWhilePreparing, which its preparer turns to nothing more: it drops what it made.
struct FolderNode {
    enum State : int {
        Pending,               // not begun
        Preparing,             // a thread prepares it
        Ready,                 // prepared; the fields below are set
        Dropped,               // the walk passed it by before anyone began it
        DroppedWhilePreparing, // the walk passed it by while it was prepared: its preparer drops it
    };

    FolderNode(std::string folderPath, ListingLedger& walkLedger) : path(std::move(folderPath)), ledger(walkLedger) {}
    ~FolderNode() { letGo(); }
    FolderNode(const FolderNode&) = delete;
    FolderNode& operator=(const FolderNode&) = delete;

    // The folder's listing, in place of any before.
    void keep(ListingResult folderListing);
    // Frees what was prepared: the listing, the kinds, the matches and their text, and
    // the subfolders' nodes.
    void letGo();
    // The entries of the listing, none when there is none.
    std::size_t entryCount() const { return listing && *listing ? (*listing)->entries.size() : 0; }

    std::string path; // ends in the path style's separator; the walk hands it on to the folder's group
    std::atomic<int> state {Pending};
    std::atomic<bool> awaited {false}; // the walk waits for it: its preparer wakes the walk
    bool preparedAhead = false;        // by a worker, so counted among the nodes held ahead
    bool preparedByWalk = false;       // on the walk's thread, so its memory is the walk's to free
    unsigned preparer = 0;             // the worker that prepared it ahead, by its number

    ListingLedger& ledger;
    std::optional<ListingResult> listing;       // set through keep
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
