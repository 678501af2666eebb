#include "FileCollector.h"

#include "FolderContents.h"
#include "GroupMarker.h"
#include "ListingReadAhead.h"

#include <algorithm>

namespace yoriyori {

FileCollector::FileCollector(EngineHost& host, const EngineEnvironment& environment, ListingReadAhead* ahead)
    : host_(host), environment_(environment), ahead_(ahead)
{
}

WalkCounts FileCollector::collect(const std::string& directory, TStringList& fileList)
{
    descent_.clear();
    counts_ = {};
    walk(directory, fileList);
    return counts_;
}

std::optional<FolderContents> FileCollector::contentsOf(const std::string& directory, const KindSelection& kinds) const
{
    if (ahead_) return ahead_->contentsOf(directory);
    // Listed here, only the names of the kinds asked for are worth sorting.
    const std::optional<DirectoryListing> listing = environment_.lister->list(directory);
    if (!listing) return std::nullopt;
    return folderContentsOf(*listing, directory, kinds, environment_);
}

bool FileCollector::isOnDescent(const DirectoryIdentity& identity) const
{
    return std::find(descent_.begin(), descent_.end(), identity) != descent_.end();
}

void FileCollector::processMessages(std::size_t times)
{
    for (std::size_t i = 0; i < times; ++i) host_.processMessages();
}

void FileCollector::walk(const std::string& directory, TStringList& fileList)
{
    const KindSelection kinds = host_.selectedKinds();
    // One reading serves both the directory's own matches and its subdirectories, and
    // no listing stays open while the walk descends.
    std::optional<FolderContents> contents = contentsOf(directory, kinds);
    if (contents && contents->identity && isOnDescent(*contents->identity)) return;

    if (contents) {
        // The candidates are in name order, so the selected ones are too.
        std::vector<std::string*> matches;
        for (FolderContents::Candidate& candidate : contents->candidates) {
            if (!kinds.contains(candidate.kind)) continue;
            matches.push_back(&candidate.path);
            host_.processMessages();
        }
        if (!matches.empty()) {
            fileList.Add(std::string(kGroupMarker));
            for (std::string* path : matches) fileList.Add(std::move(*path));
            ++counts_.groups;
            counts_.files += matches.size();
        }
        ++counts_.folders;
        host_.folderWalked(counts_);

        // The window is given a turn after every entry, as the walk passes it.
        if (contents->identity) descent_.push_back(*contents->identity);
        std::size_t passed = 0;
        for (const FolderContents::Subfolder& subfolder : contents->subfolders) {
            processMessages(subfolder.entryIndex - passed);
            walk(subfolder.path, fileList);
            host_.processMessages();
            passed = subfolder.entryIndex + 1;
        }
        processMessages(contents->entryCount - passed);
        if (contents->identity) descent_.pop_back();
    }
    host_.processMessages();
}

} // namespace yoriyori
