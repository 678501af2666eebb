#include "walk/FileCollector.h"

#include "walk/FolderPreparation.h"

namespace yoriyori {

FileCollector::FileCollector(EngineHost& host, const EngineEnvironment& environment, ListingLedger::Watch watch)
    : host_(host), environment_(environment), ledger_(std::move(watch))
{
}

WalkCounts FileCollector::collect(const std::string& directory, std::vector<FileGroup>& groups)
{
    walked_.clear();
    unlisted_.clear();
    counts_ = {};
    FolderPreparation preparation(environment_, environment_.readAheadWorkers, host_, ledger_);
    walk(std::make_shared<FolderNode>(directory, ledger_), preparation, groups);
    return counts_;
}

void FileCollector::walk(std::shared_ptr<FolderNode> root, FolderPreparation& preparation,
                         std::vector<FileGroup>& groups)
{
    // The folders being walked, from the top down, each at its next entry: the depth of
    // a tree costs this stack, not the thread's. A folder's node goes back to the
    // preparation as the walk leaves it, so what the walk holds is the listings of the
    // folders it is in.
    struct Walking {
        std::shared_ptr<FolderNode> node;
        std::size_t entry = 0;
        std::size_t subfolder = 0;
    };
    std::vector<Walking> walking;
    if (begin(*root, preparation, groups))
        walking.push_back({std::move(root)});
    else
        preparation.retire(std::move(root));
    while (!walking.empty()) {
        Walking& folder = walking.back();
        const std::vector<DirectoryEntry>& entries = (*folder.node->listing)->entries;
        if (folder.entry == entries.size()) {
            preparation.retire(std::move(folder.node));
            host_.processMessages();
            walking.pop_back();
            // The entry of the folder above that led here is done.
            if (!walking.empty()) host_.processMessages();
            continue;
        }
        if (isSubfolder(entries[folder.entry++])) {
            std::shared_ptr<FolderNode> subfolder = std::move(folder.node->subfolders[folder.subfolder++]);
            if (begin(*subfolder, preparation, groups)) {
                walking.push_back({std::move(subfolder)});
                continue;
            }
            preparation.retire(std::move(subfolder));
        }
        host_.processMessages();
    }
}

bool FileCollector::begin(FolderNode& node, FolderPreparation& preparation, std::vector<FileGroup>& groups)
{
    const KindSelection kinds = host_.selectedKinds();
    // One reading serves both the directory's own matches and its subfolders, and no
    // listing stays open while the walk descends.
    preparation.take(node, kinds);
    const ListingResult& listing = *node.listing;
    // A folder already walked by another path contributes nothing more; one that the
    // system gives no identity is walked wherever it is met.
    if (listing && listing->identity && !walked_.insert(*listing->identity)) {
        preparation.passes(node);
        return false;
    }
    if (!listing) {
        const ListingFailure& failure = listing.failure();
        unlisted_.push_back({node.path, {failure.reason, failure.pathTooLong, failure.resourcesExhausted}});
        host_.folderUnlisted(node.path, unlisted_.back().failure);
        host_.processMessages();
        return false;
    }

    // The subfolders first, as they are made from the path the group then takes. The
    // folders the walk is in keep no path, so that a deep walk holds no path per level.
    preparation.walks(node);
    std::string path = std::move(node.path);
    const bool prepared = node.preparedFor == kinds;
    std::vector<std::string> matches =
        prepared ? std::move(node.matches) : sortedMatches(node, kinds, environment_.collator);
    // The window breathes after every matching file, as if it had found them one by one.
    for (std::size_t i = 0; i < matches.size(); ++i) host_.processMessages();
    if (!matches.empty()) {
        ++counts_.groups;
        counts_.files += matches.size();
        // Made for other kinds, the group's text is the writer's to make.
        groups.emplace_back(std::move(path), std::move(matches), prepared ? std::move(node.text) : GroupText());
    }
    ++counts_.folders;
    host_.folderWalked(counts_);
    return true;
}

} // namespace yoriyori
