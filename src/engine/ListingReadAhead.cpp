/*
 * Answers each list() call from a queue that pool workers fill by running fetch(), which lists a
 * folder and hands back its subfolders to be fetched next. Walker and workers each keep their own
 * set of folders seen: walked_ is touched by list() alone and needs no lock, while followed_ is
 * shared and is guarded in follow(). Where the two disagree, list() queues the subfolders itself.
 */
#include "ListingReadAhead.h"

namespace yoriyori {

ListingReadAhead::ListingReadAhead(std::shared_ptr<DirectoryLister> inner, char separator, WorkerPool& pool,
                                   std::size_t maxHeld)
    : inner_(std::move(inner)),
      separator_(separator),
      queue_(pool, maxHeld, [this](const std::string& path, const Place& place) { return fetch(path, place); })
{
}

ListingResult ListingReadAhead::list(const std::string& directoryPath)
{
    std::optional<Listed> listed = queue_.take(directoryPath);
    if (!listed) {
        // The empty place sorts before every other, so this folder becomes the root of a fresh
        // order. As its path is now queued, the second take() cannot come back empty.
        queue_.clear();
        queue_.add({{{}, directoryPath, {}}});
        listed = queue_.take(directoryPath);
    }
    const ListingResult& result = listed->result;
    // The walk's own rule: a folder is walked unless it was walked before.
    const bool walks = result && (!result->identity || walked_.insert(*result->identity).second);
    if (walks && !listed->followed) {
        // The workers followed another path to this folder, one the walk does not take.
        follow(result->identity);
        std::vector<Queue::Entry> subfolders;
        for (Queue::Follower& follower : subfoldersOf(directoryPath, *result, listed->place))
            subfolders.push_back({follower.context, std::move(follower.path), follower.context});
        queue_.add(std::move(subfolders));
    }
    return std::move(listed->result);
}

ListingReadAhead::Queue::Fetched ListingReadAhead::fetch(const std::string& path, const Place& place)
{
    Queue::Fetched fetched {Listed {inner_->list(path), place, false}, {}};
    const ListingResult& result = fetched.value.result;
    if (result && follow(result->identity)) {
        fetched.value.followed = true;
        fetched.followers = subfoldersOf(path, *result, place);
    }
    return fetched;
}

std::vector<ListingReadAhead::Queue::Follower> ListingReadAhead::subfoldersOf(const std::string& path,
                                                                              const DirectoryListing& listing,
                                                                              const Place& place) const
{
    std::vector<Queue::Follower> subfolders;
    std::uint32_t index = 0;
    for (const DirectoryEntry& entry : listing.entries) {
        if (!isSubfolder(entry)) continue;
        // Only subfolders use up a number: under place {2}, the entries file, a, b give a {2,0}
        // and b {2,1}. The queue numbers followers the same way, so place and key stay equal.
        Place below = place;
        below.push_back(index++);
        subfolders.push_back({path + entry.name + separator_, std::move(below)});
    }
    return subfolders;
}

bool ListingReadAhead::follow(const std::optional<DirectoryIdentity>& identity)
{
    // Without an identity a folder cannot be told again, and the walk enters it too.
    if (!identity) return true;
    const std::lock_guard lock(followedMutex_);
    return followed_.insert(*identity).second;
}

} // namespace yoriyori
