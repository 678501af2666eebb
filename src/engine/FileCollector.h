#pragma once

#include "DirectoryLister.h"
#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "TStringList.h"

#include <string>
#include <vector>

namespace yoriyori {

// Walks a directory tree depth-first in pre-order and appends, for every directory
// with matching entries, the marker "<hr>" and the directory's matching paths sorted
// by name. Subdirectories are walked in listing order; a directory that cannot be
// listed adds nothing, and a link back into the current descent is not entered again.
class FileCollector {
public:
    FileCollector(EngineHost& host, const EngineEnvironment& environment);

    // directory ends in the path style's separator. Tells the host of every folder
    // walked, and gives what the walk counted.
    WalkCounts collect(const std::string& directory, TStringList& fileList);

private:
    void walk(const std::string& directory, TStringList& fileList);
    bool isOnDescent(const DirectoryIdentity& identity) const;

    EngineHost& host_;
    const EngineEnvironment& environment_;
    std::vector<DirectoryIdentity> descent_;
    WalkCounts counts_;
};

} // namespace yoriyori
