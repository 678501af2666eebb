#include "walk/ListingLedger.h"
#include "walk/PreorderQueue.h"

#include <gtest/gtest.h>

#include <map>

using namespace yoriyori;

namespace {

// Nodes by path, made on demand, and the queue they go through.
struct Queueing {
    ListingLedger ledger;
    std::map<std::string, std::shared_ptr<FolderNode>> nodes;
    PreorderQueue queue;
    PreorderQueue::Entries passedBy; // what begin passes by
    PreorderQueue::Entries filled;   // the places that fill gives up

    static std::vector<std::string> pathsOf(const PreorderQueue::Entries& entries)
    {
        std::vector<std::string> paths;
        for (const PreorderQueue::Entry& entry : entries) paths.push_back(entry.node->path);
        return paths;
    }

    PreorderQueue::Nodes made(const std::vector<std::string>& paths)
    {
        PreorderQueue::Nodes made;
        for (const std::string& path : paths)
            made.push_back(nodes.emplace(path, std::make_shared<FolderNode>(path, ledger)).first->second);
        return made;
    }
    std::string begun()
    {
        const PreorderQueue::Place place = queue.begin(passedBy);
        return place.node ? place.node->path : "";
    }
};

} // namespace

TEST(PreorderQueue, TheFoldersAreBegunInTheWalksOrderHoweverTheirPreparersFinish)
{
    Queueing q;
    q.queue.putFirst(PreorderQueue::entriesOf(q.made({"a", "b", "c"})));
    const PreorderQueue::Place a = q.queue.begin(q.passedBy);
    const PreorderQueue::Place b = q.queue.begin(q.passedBy);
    ASSERT_EQ(a.node->path, "a");
    ASSERT_EQ(b.node->path, "b");
    EXPECT_EQ(a.node->state.load(), FolderNode::Preparing);
    // b finishes first, then a: a's subfolders still come before b's, and both before c.
    q.queue.fill(b, PreorderQueue::entriesOf(q.made({"b1", "b2"})), q.filled);
    q.queue.fill(a, PreorderQueue::entriesOf(q.made({"a1"})), q.filled);
    std::vector<std::string> order;
    for (std::string next = q.begun(); !next.empty(); next = q.begun()) order.push_back(next);
    EXPECT_EQ(order, (std::vector<std::string> {"a1", "b1", "b2", "c"}));
    EXPECT_TRUE(q.passedBy.empty());
    // The places left the queue, to be freed off the lock.
    EXPECT_EQ(Queueing::pathsOf(q.filled), (std::vector<std::string> {"b", "a"}));
}

TEST(PreorderQueue, TheSubfoldersOfTheWalksFolderComeBeforeEverythingQueued)
{
    // The walk has reached x, which it prepared itself: what is queued, begun or not, all
    // comes after x's subfolders in its order.
    Queueing q;
    q.queue.putFirst(PreorderQueue::entriesOf(q.made({"y", "z"})));
    const PreorderQueue::Place y = q.queue.begin(q.passedBy);
    q.queue.putFirst(PreorderQueue::entriesOf(q.made({"x1", "x2"})));
    q.queue.fill(y, PreorderQueue::entriesOf(q.made({"y1"})), q.filled);
    std::vector<std::string> order;
    for (std::string next = q.begun(); !next.empty(); next = q.begun()) order.push_back(next);
    EXPECT_EQ(order, (std::vector<std::string> {"x1", "x2", "y1", "z"}));
}

TEST(PreorderQueue, FoldersBegunElsewhereOrDroppedArePassedByAndHeldPlacesKept)
{
    Queueing q;
    q.queue.putFirst(PreorderQueue::entriesOf(q.made({"held", "byWalk", "dropped", "next"})));
    const PreorderQueue::Place held = q.queue.begin(q.passedBy);
    q.nodes["byWalk"]->state = FolderNode::Preparing;
    q.nodes["dropped"]->state = FolderNode::Dropped;
    EXPECT_TRUE(q.queue.hasUnheld());
    EXPECT_EQ(q.begun(), "next");
    EXPECT_EQ(Queueing::pathsOf(q.passedBy), (std::vector<std::string> {"byWalk", "dropped"}));
    // Only the held place is left: nothing to begin, nothing to drain, and its
    // subfolders still go where it was.
    EXPECT_FALSE(q.queue.hasUnheld());
    EXPECT_EQ(q.begun(), "");
    PreorderQueue::Nodes drained;
    q.queue.drainInto(drained);
    EXPECT_TRUE(drained.empty());
    q.queue.fill(held, PreorderQueue::entriesOf(q.made({"held1"})), q.filled);
    q.queue.drainInto(drained);
    ASSERT_EQ(drained.size(), 1u);
    EXPECT_EQ(drained[0]->path, "held1");
    EXPECT_FALSE(q.queue.hasUnheld());
}
