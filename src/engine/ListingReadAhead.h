#pragma once

#include "DirectoryLister.h"
#include "EngineEnvironment.h"
#include "FolderContents.h"
#include "ReadAheadQueue.h"

#include <memory>

namespace yoriyori {

// Lists the folders of a walk ahead of it, in the walk's own pre-order, and prepares
// each listing's contents for every kind, so that the walk's step only picks the kinds
// it reads: when a listing arrives, the folder's subfolders are queued right after it,
// in listing order. A folder that is its own ancestor (a link back up the tree) has its
// listing read but its subfolders not queued, as the walk does not enter them. A path
// the walk asks for that was not foreseen starts a new walk from it. One thread walks;
// the environment's lister and collator are used from the workers too.
class ListingReadAhead {
public:
    ListingReadAhead(const EngineEnvironment& environment, WorkerPool& pool, std::size_t maxHeld);

    // The contents of the folder at directoryPath; nullopt when it cannot be listed.
    std::optional<FolderContents> contentsOf(const std::string& directoryPath);

private:
    // The identities of the folders above a listing, nearest first.
    struct Ancestor {
        DirectoryIdentity identity;
        std::shared_ptr<const Ancestor> parent;
    };
    using Ancestry = std::shared_ptr<const Ancestor>;
    using Queue = ReadAheadQueue<std::optional<FolderContents>, Ancestry>;

    Queue::Fetched fetch(const std::string& path, const Ancestry& ancestry) const;

    const EngineEnvironment& environment_;
    const std::shared_ptr<DirectoryLister> inner_;
    Queue queue_;
};

} // namespace yoriyori
