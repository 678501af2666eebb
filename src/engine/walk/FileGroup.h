#pragma once

#include "TStringList.h"
#include "page/GroupText.h"

#include <string>
#include <string_view>
#include <vector>

namespace yoriyori {

// The line that opens a group: the page writer writes it before each group and once
// more at the end, and the window's file list has it before each folder's paths.
inline constexpr std::string_view kGroupMarker = "<hr>";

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
inline TStringList fileListOf(const std::vector<FileGroup>& groups)
{
    TStringList list;
    for (const FileGroup& group : groups) {
        list.Add(std::string(kGroupMarker));
        for (const std::string& name : group.names) list.Add(group.directory + name);
    }
    return list;
}

} // namespace yoriyori
