#pragma once

#include "DirectoryLister.h"

#include <map>
#include <string>
#include <vector>

namespace yoriyori::test {

// A directory tree given as data: each directory path with its entries in listing
// order. Paths it does not know cannot be listed: "No such file or directory".
class FakeDirectoryLister : public DirectoryLister {
public:
    // Entry names ending in the separator are directories ("img\"); others are files.
    void add(const std::string& directory, const std::vector<std::string>& entries, char separator);

    ListingResult list(const std::string& directoryPath) override;

private:
    std::map<std::string, DirectoryListing> tree_;
};

} // namespace yoriyori::test
