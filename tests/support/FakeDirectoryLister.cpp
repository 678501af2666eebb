/*
 * Answers directory listings from a map filled by add, so that a walk can be tested without a
 * disk.
 */
#include "FakeDirectoryLister.h"

namespace yoriyori::test {

void FakeDirectoryLister::add(const std::string& directory, const std::vector<std::string>& entries, char separator)
{
    DirectoryListing listing;
    for (const std::string& entry : entries) {
        // With separator "/", "img/" becomes the directory "img" and "a.htm" stays a file.
        const bool isDirectory = !entry.empty() && entry.back() == separator;
        listing.entries.push_back({isDirectory ? entry.substr(0, entry.size() - 1) : entry, isDirectory});
    }
    // Adding the same directory again replaces its earlier listing.
    tree_[directory] = listing;
}

ListingResult FakeDirectoryLister::list(const std::string& directoryPath)
{
    const auto it = tree_.find(directoryPath);
    if (it == tree_.end()) return ListingFailure {"No such file or directory"};
    return it->second;
}

} // namespace yoriyori::test
