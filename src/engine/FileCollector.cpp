#include "FileCollector.h"

#include "GroupMarker.h"

namespace yoriyori {

FileCollector::FileCollector(EngineHost& host, const EngineEnvironment& environment)
    : host_(host), environment_(environment)
{
}

WalkCounts FileCollector::collect(const std::string& directory, TStringList& fileList)
{
    walked_.clear();
    unlisted_.clear();
    counts_ = {};
    walk(directory, fileList);
    return counts_;
}

void FileCollector::walk(const std::string& directory, TStringList& fileList)
{
    const KindSelection kinds = host_.selectedKinds();
    // One reading serves both the directory's own matches and its subdirectories, and
    // no listing stays open while the walk descends.
    const ListingResult listing = environment_.lister->list(directory);
    // A folder already walked by another path contributes nothing more; one that the
    // system gives no identity is walked wherever it is met.
    if (listing && listing->identity && !walked_.insert(*listing->identity).second) return;

    if (!listing) {
        unlisted_.push_back({directory, listing.failure()});
        host_.folderUnlisted(directory, listing.failure());
    } else {
        // The paths of a group share their directory, so sorting the names orders the
        // paths, at a fraction of the collation work.
        TStringList matches;
        for (const DirectoryEntry& entry : listing->entries) {
            if (!isSelectedName(kinds, environment_.codePage, entry.name)) continue;
            matches.Add(entry.name);
            host_.processMessages();
        }
        if (matches.Count() > 0) {
            fileList.Add(std::string(kGroupMarker));
            matches.Sort(environment_.collator);
            for (const std::string& name : matches) fileList.Add(directory + name);
            ++counts_.groups;
            counts_.files += static_cast<std::size_t>(matches.Count());
        }
        ++counts_.folders;
        host_.folderWalked(counts_);

        const char separator = separatorOf(environment_.pathStyle);
        for (const DirectoryEntry& entry : listing->entries) {
            if (isSubfolder(entry)) walk(directory + entry.name + separator, fileList);
            host_.processMessages();
        }
    }
    host_.processMessages();
}

} // namespace yoriyori
