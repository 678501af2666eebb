/*
 * Moves folders through the queue by splicing list entries, which keeps the iterator in a Place
 * valid until fill uses it. begin marks an entry held, and drainInto passes over held ones because
 * fill still needs their position.
 */
#include "walk/PreorderQueue.h"

namespace yoriyori {

PreorderQueue::Place PreorderQueue::begin(Entries& spent)
{
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->held) {
            ++entry;
            continue;
        }
        FolderNode& node = *entry->node;
        int state = FolderNode::Pending;
        if (node.state.compare_exchange_strong(state, FolderNode::Preparing, std::memory_order_acquire)) {
            entry->held = true;
            ++held_;
            return {entry->node, entry};
        }
        // The iterator steps on before the splice: afterwards it would run on through spent.
        spent.splice(spent.end(), entries_, entry++);
    }
    return {};
}

void PreorderQueue::fill(const Place& place, Entries&& subfolders, Entries& spent)
{
    // With A held before B, subfolders A1 and A2 give A1, A2, A, B; then A leaves.
    entries_.splice(place.entry, subfolders);
    --held_;
    spent.splice(spent.end(), entries_, place.entry);
}

PreorderQueue::Entries PreorderQueue::entriesOf(const Nodes& subfolders)
{
    Entries entries;
    for (const std::shared_ptr<FolderNode>& subfolder : subfolders) entries.push_back({subfolder});
    return entries;
}

void PreorderQueue::drainInto(Nodes& out)
{
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->held) {
            ++entry;
            continue;
        }
        out.push_back(std::move(entry->node));
        entry = entries_.erase(entry);
    }
}

} // namespace yoriyori
