/*
 * Flattens the groups, in their order, into one list of paths; a group without names still adds
 * its marker.
 */
#include "walk/FileGroup.h"

#include "walk/GroupMarker.h"

namespace yoriyori {

TStringList fileListOf(const std::vector<FileGroup>& groups)
{
    TStringList list;
    for (const FileGroup& group : groups) {
        list.Add(std::string(kGroupMarker));
        for (const std::string& name : group.names) list.Add(group.directory + name);
    }
    return list;
}

} // namespace yoriyori
