#pragma once

#include "UnlistedFolder.h"
#include "UnreadableTitle.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

// What one run did, for the front end to present once it has ended.
struct RunReport {
    // Where the page was saved, or was to be saved: OutDir followed by the output name.
    std::string pagePath;
    // The system's reason when the page could not be saved.
    std::optional<std::string> saveFailure;
    // In page order.
    std::vector<UnreadableTitle> unreadableTitles;
    // What the walk could not read, in walk order.
    std::vector<UnlistedFolder> unlistedFolders;
    std::size_t foldersWalked = 0;
    std::size_t groups = 0;
    std::size_t links = 0;

    bool saved() const { return !saveFailure; }
    // Whether the system gave all that was asked of it: no folder and no title was left
    // out because it ran short of open files or memory, also when tried again alone. A
    // folder or file unreadable for its own sake (access denied, gone) does not count:
    // the page then holds all there is to read.
    bool complete() const
    {
        return std::none_of(unlistedFolders.begin(), unlistedFolders.end(),
                            [](const UnlistedFolder& folder) { return folder.failure.resourcesExhausted; }) &&
               std::none_of(unreadableTitles.begin(), unreadableTitles.end(),
                            [](const UnreadableTitle& title) { return title.resourcesExhausted; });
    }
};

} // namespace yoriyori
