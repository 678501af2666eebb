#pragma once

#include "DirectoryLister.h"
#include "EngineEnvironment.h"
#include "KindFilter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

// What a walk's step for one folder needs of its listing, prepared before the step
// reads the kind boxes: the paths of the names of the kinds asked for, in name order
// (so that any selection of them is in name order too), and the subfolders to walk.
struct FolderContents {
    struct Candidate {
        FileKind kind;
        std::string path;
    };
    struct Subfolder {
        std::size_t entryIndex; // its place among the listing's entries
        std::string path;       // ending in the separator
    };
    std::optional<DirectoryIdentity> identity;
    std::vector<Candidate> candidates;
    std::vector<Subfolder> subfolders; // in listing order
    std::size_t entryCount = 0;
};

// The contents of the folder at directory (ending in the separator) as listed, with the
// names of the kinds in kinds as its candidates. Called on the read-ahead's workers too.
FolderContents folderContentsOf(const DirectoryListing& listing, const std::string& directory,
                                const KindSelection& kinds, const EngineEnvironment& environment);

// Every kind a name can have.
constexpr KindSelection kEveryKind {true, true, true, true, true};

} // namespace yoriyori
