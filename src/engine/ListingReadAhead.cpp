#include "ListingReadAhead.h"

namespace yoriyori {

ListingReadAhead::ListingReadAhead(const EngineEnvironment& environment, WorkerPool& pool, std::size_t maxHeld)
    : environment_(environment),
      inner_(environment.lister),
      queue_(pool, maxHeld, [this](const std::string& path, const Ancestry& ancestry) { return fetch(path, ancestry); })
{
}

std::optional<FolderContents> ListingReadAhead::contentsOf(const std::string& directoryPath)
{
    if (std::optional<std::optional<FolderContents>> ahead = queue_.take(directoryPath)) return std::move(*ahead);
    queue_.clear();
    queue_.add({{{}, directoryPath, nullptr}});
    return std::move(*queue_.take(directoryPath));
}

ListingReadAhead::Queue::Fetched ListingReadAhead::fetch(const std::string& path, const Ancestry& ancestry) const
{
    Queue::Fetched fetched {std::nullopt, {}};
    const std::optional<DirectoryListing> listing = inner_->list(path);
    if (!listing) return fetched;
    const std::optional<DirectoryIdentity>& identity = listing->identity;
    if (identity)
        for (const Ancestor* above = ancestry.get(); above; above = above->parent.get())
            if (above->identity == *identity) {
                fetched.value = FolderContents {identity, {}, {}, listing->entries.size()};
                return fetched;
            }

    fetched.value = folderContentsOf(*listing, path, kEveryKind, environment_);
    // The walk keeps a folder in its descent only when the system gives it an identity.
    const Ancestry inside = identity ? std::make_shared<const Ancestor>(Ancestor {*identity, ancestry}) : ancestry;
    for (const FolderContents::Subfolder& subfolder : fetched.value->subfolders)
        fetched.followers.push_back({subfolder.path, inside});
    return fetched;
}

} // namespace yoriyori
