#pragma once

#include "DirectoryLister.h"
#include "ReadAheadQueue.h"

#include <memory>

namespace yoriyori {

// Lists the folders of a walk ahead of it, in the walk's own pre-order: when a listing
// arrives, the folder's subfolders are queued right after it, in listing order. A
// folder that is its own ancestor (a link back up the tree) has its listing read but
// its subfolders not queued, as the walk does not enter them. A path the walk asks for
// that was not foreseen starts a new walk from it. One thread walks; the inner lister
// is called from the workers too.
class ListingReadAhead final : public DirectoryLister {
public:
    ListingReadAhead(std::shared_ptr<DirectoryLister> inner, char separator, WorkerPool& pool, std::size_t maxHeld);

    std::optional<DirectoryListing> list(const std::string& directoryPath) override;

private:
    // The identities of the folders above a listing, nearest first.
    struct Ancestor {
        DirectoryIdentity identity;
        std::shared_ptr<const Ancestor> parent;
    };
    using Ancestry = std::shared_ptr<const Ancestor>;
    using Queue = ReadAheadQueue<std::optional<DirectoryListing>, Ancestry>;

    Queue::Fetched fetch(const std::string& path, const Ancestry& ancestry) const;

    const std::shared_ptr<DirectoryLister> inner_;
    const char separator_;
    Queue queue_;
};

} // namespace yoriyori
