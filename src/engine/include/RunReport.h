#pragma once

#include "UnlistedFolder.h"
#include "UnreadableTitle.h"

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
};

} // namespace yoriyori
