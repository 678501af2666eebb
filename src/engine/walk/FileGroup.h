#pragma once

#include "TStringList.h"
#include "page/GroupText.h"

#include <string>
#include <vector>

namespace yoriyori {

// The files of one folder that the walk collected: the folder's path, ending in the
// path style's separator, the names of its matching files in sorted order, and their
// page text when it was made with them.
struct FileGroup {
    FileGroup(std::string folder, std::vector<std::string> sortedNames, GroupText pageText = {})
        : directory(std::move(folder)), names(std::move(sortedNames)), text(std::move(pageText))
    {
    }

    std::string directory;
    std::vector<std::string> names;
    GroupText text; // empty when the writer is to make it
};

// The window's file list of groups: before each group the marker "<hr>", then the
// group's paths.
TStringList fileListOf(const std::vector<FileGroup>& groups);

} // namespace yoriyori
