#pragma once

#include "DirectoryLister.h"
#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "UnlistedFolder.h"
#include "walk/FileGroup.h"
#include "walk/FolderNode.h"
#include "walk/IdentitySet.h"
#include "walk/ListingLedger.h"

#include <memory>
#include <string>
#include <vector>

namespace yoriyori {

class FolderPreparation;

// Walks a directory tree depth-first in pre-order and appends, for every directory
// with matching entries, a group of the directory's matching names sorted by name.
// Subdirectories are walked in listing order; a directory that cannot be
// listed adds nothing. Each folder is walked at most once, whatever paths lead to it:
// the first in walk order wins, and one reached again (through a link to it or to a
// folder above it) adds nothing more, so every walk ends. The folders are prepared
// ahead on the environment's read-ahead workers; the kind boxes are still read at each
// folder's first step, and a folder prepared for other kinds is filtered here.
class FileCollector {
public:
    // watch, when given, is told how many entries the walk's listings hold, each time
    // that changes.
    FileCollector(EngineHost& host, const EngineEnvironment& environment, ListingLedger::Watch watch = {});

    // directory ends in the path style's separator. Tells the host of every folder
    // walked, and gives what the walk counted. The groups are appended as the walk
    // goes, so that a walk left by an exception leaves those it had collected.
    WalkCounts collect(const std::string& directory, std::vector<FileGroup>& groups);
    // The folders the last walk could not list, in walk order.
    const std::vector<UnlistedFolder>& unlisted() const { return unlisted_; }
    // The most entries the listings of the walks held at once, those read ahead included.
    std::size_t mostEntriesHeld() const { return ledger_.most(); }

private:
    void walk(std::shared_ptr<FolderNode> root, FolderPreparation& preparation, std::vector<FileGroup>& groups);
    // A folder's first steps: its node taken, its group appended and the host told. True
    // when its entries are to be walked; false for a folder walked before by another path
    // and for one that cannot be listed, which are done with.
    bool begin(FolderNode& node, FolderPreparation& preparation, std::vector<FileGroup>& groups);

    EngineHost& host_;
    const EngineEnvironment& environment_;
    ListingLedger ledger_;
    // The folders walked, in walk order; FolderPreparation's own set counts in the order
    // the folders are prepared, which is not the page's.
    IdentitySet walked_;
    std::vector<UnlistedFolder> unlisted_;
    WalkCounts counts_;
};

} // namespace yoriyori
