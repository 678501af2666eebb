#pragma once

#include "walk/FolderNode.h"

#include <list>
#include <memory>
#include <vector>

namespace yoriyori {

// The folders of a walk that no worker has begun, in the order the walk takes them:
// pre-order, as far as the tree is known. A folder being prepared keeps its place, and
// its subfolders take that place when it is done, so the folders known so far stay in
// the walk's order however many workers finish at once. The workers thus prepare first
// what the walk needs first, and what they hold ahead is the folders right after the
// walk's. Not thread-safe: its owner locks it.
class PreorderQueue {
public:
    using Nodes = std::vector<std::shared_ptr<FolderNode>>;
    struct Entry {
        std::shared_ptr<FolderNode> node;
        bool held = false; // its preparer holds its place
    };
    using Entries = std::list<Entry>;

    // A folder being prepared, and the place its subfolders take; no node when the queue
    // had none to begin. The place shares the node, which the queue lets go in fill.
    struct Place {
        std::shared_ptr<FolderNode> node;
        Entries::iterator entry;
    };

    // The subfolders of the folder the walk has just reached: they come before every
    // folder queued, all of which the walk reaches after them.
    void putFirst(Entries&& subfolders) { entries_.splice(entries_.begin(), subfolders); }
    // The first folder not begun, now Preparing, its place held until fill. The folders
    // on the way that someone else has begun or the walk has dropped leave the queue to
    // spent, to be freed off the owner's lock.
    Place begin(Entries& spent);
    // The folder prepared at place is done: its subfolders (empty when it has none) take
    // its place, whose entry goes to spent. No entry is freed under the owner's lock,
    // which a free into another thread's heap would hold long.
    void fill(const Place& place, Entries&& subfolders, Entries& spent);
    // The entries of subfolders, in listing order; made off the owner's lock, as it
    // allocates.
    static Entries entriesOf(const Nodes& subfolders);

    // Whether some folder in the queue is not held by its preparer.
    bool hasUnheld() const { return entries_.size() > held_; }
    // Every folder not held by its preparer leaves the queue to out.
    void drainInto(Nodes& out);

private:
    Entries entries_;
    std::size_t held_ = 0;
};

} // namespace yoriyori
