#pragma once

#include "DirectoryLister.h"
#include "ReadAheadQueue.h"

#include <memory>
#include <mutex>
#include <unordered_set>

namespace yoriyori {

// Lists the folders of a walk ahead of it, in the walk's own pre-order: when a listing
// arrives, the folder's subfolders are queued right after it, in listing order. As the
// walk walks each folder once, the subfolders of a folder are queued once, whichever
// path reaches it first, so links that lead to a folder again (to an ancestor, to `/`,
// or several ways to one folder) are listed but not followed. When the path that the
// workers followed is not the one the walk walks, the walk's is queued when the walk
// takes it; a path the walk asks for that was not foreseen starts a new walk from it.
// What is fetched is bounded by twice the listings of the walk. One thread walks; the
// inner lister is called from the workers too.
class ListingReadAhead final : public DirectoryLister {
public:
    ListingReadAhead(std::shared_ptr<DirectoryLister> inner, char separator, WorkerPool& pool, std::size_t maxHeld);

    ListingResult list(const std::string& directoryPath) override;

private:
    // An item's place in the walk's pre-order, which places its subfolders after it.
    using Place = std::vector<std::uint32_t>;
    struct Listed {
        ListingResult result;
        Place place;
        bool followed = false; // whether its subfolders were queued after it
    };
    // The context of an item is its own place.
    using Queue = ReadAheadQueue<Listed, Place>;
    using Identities = std::unordered_set<DirectoryIdentity, DirectoryIdentityHash>;

    Queue::Fetched fetch(const std::string& path, const Place& place);
    std::vector<Queue::Follower> subfoldersOf(const std::string& path, const DirectoryListing& listing,
                                              const Place& place) const;
    // Whether this is the first time the folder's subfolders are queued.
    bool follow(const std::optional<DirectoryIdentity>& identity);

    const std::shared_ptr<DirectoryLister> inner_;
    const char separator_;
    std::mutex followedMutex_;
    Identities followed_; // the folders whose subfolders were queued
    Identities walked_;   // the walk's own: the folders it has walked, as it decides them
    Queue queue_;
};

} // namespace yoriyori
