/*
 * Keeps the ledger's count in step with a node's listing, and picks the sorted names of the wanted
 * kinds.
 */
#include "walk/FolderNode.h"

#include "TStringList.h"

namespace yoriyori {

void FolderNode::keep(ListingResult folderListing)
{
    ledger.freed(entryCount());
    listing.emplace(std::move(folderListing));
    ledger.kept(entryCount());
}

void FolderNode::letGo()
{
    // Counted before the reset, after which entryCount() is 0, so a repeated call subtracts
    // nothing.
    ledger.freed(entryCount());
    listing.reset();
    kinds = {};
    matches = {};
    text = {};
    subfolders = {};
}

std::vector<std::string> sortedMatches(const FolderNode& node, const KindSelection& kinds,
                                       const WordSortCollator& collator)
{
    TStringList matches;
    // Needs a listing that succeeded, with node.kinds filled for each entry.
    const std::vector<DirectoryEntry>& entries = (*node.listing)->entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (node.kinds[i] && kinds.contains(*node.kinds[i])) matches.Add(entries[i].name);
    matches.Sort(collator);
    return {std::make_move_iterator(matches.begin()), std::make_move_iterator(matches.end())};
}

} // namespace yoriyori
