#include "ListingReadAhead.h"

namespace yoriyori {

ListingReadAhead::ListingReadAhead(std::shared_ptr<DirectoryLister> inner, char separator, WorkerPool& pool,
                                   std::size_t maxHeld)
    : inner_(std::move(inner)),
      separator_(separator),
      queue_(pool, maxHeld, [this](const std::string& path, const Ancestry& ancestry) { return fetch(path, ancestry); })
{
}

std::optional<DirectoryListing> ListingReadAhead::list(const std::string& directoryPath)
{
    if (std::optional<std::optional<DirectoryListing>> ahead = queue_.take(directoryPath)) return std::move(*ahead);
    queue_.clear();
    queue_.add({{{}, directoryPath, nullptr}});
    return std::move(*queue_.take(directoryPath));
}

ListingReadAhead::Queue::Fetched ListingReadAhead::fetch(const std::string& path, const Ancestry& ancestry) const
{
    Queue::Fetched fetched {inner_->list(path), {}};
    const std::optional<DirectoryListing>& listing = fetched.value;
    if (!listing) return fetched;
    const std::optional<DirectoryIdentity>& identity = listing->identity;
    if (identity)
        for (const Ancestor* above = ancestry.get(); above; above = above->parent.get())
            if (above->identity == *identity) return fetched;

    // The walk keeps a folder in its descent only when the system gives it an identity.
    const Ancestry inside = identity ? std::make_shared<const Ancestor>(Ancestor {*identity, ancestry}) : ancestry;
    for (const DirectoryEntry& entry : listing->entries)
        if (isSubfolder(entry)) fetched.followers.push_back({path + entry.name + separator_, inside});
    return fetched;
}

} // namespace yoriyori
