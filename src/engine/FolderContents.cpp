#include "FolderContents.h"

#include "TStringList.h"

namespace yoriyori {

FolderContents folderContentsOf(const DirectoryListing& listing, const std::string& directory,
                                const KindSelection& kinds, const EngineEnvironment& environment)
{
    FolderContents contents;
    contents.identity = listing.identity;
    contents.entryCount = listing.entries.size();
    const char separator = separatorOf(environment.pathStyle);
    TStringList names;
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        const DirectoryEntry& entry = listing.entries[i];
        if (isSubfolder(entry)) contents.subfolders.push_back({i, directory + entry.name + separator});
        if (isSelectedName(kinds, environment.codePage, entry.name)) names.Add(entry.name);
    }
    // The paths of a group share their directory, so sorting the names orders the
    // paths, at a fraction of the collation work.
    names.Sort(environment.collator);
    contents.candidates.reserve(static_cast<std::size_t>(names.Count()));
    for (const std::string& name : names)
        contents.candidates.push_back({*kindOfName(environment.codePage, name), directory + name});
    return contents;
}

} // namespace yoriyori
