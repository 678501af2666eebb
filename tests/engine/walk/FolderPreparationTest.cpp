#include "DataEnvironment.h"
#include "FakeDirectoryLister.h"
#include "RecordingHost.h"
#include "walk/FolderPreparation.h"
#include "walk/ListingLedger.h"

#include <gtest/gtest.h>
#include <thread>

using namespace yoriyori;

namespace {

// Until a worker has prepared node.
void awaitReady(const FolderNode& node)
{
    while (node.state.load() != FolderNode::Ready) std::this_thread::yield();
}

} // namespace

TEST(FolderPreparation, FoldersPreparedBelowAFolderThatTheWalkPassesByWeighNothingAfterIt)
{
    // /w/l/ as a folder the walk has walked by another path: what the worker prepared
    // below it, /w/l/x/ and /w/l/x/y/, is dropped, and the room it took is free again.
    const auto tree = std::make_shared<test::FakeDirectoryLister>();
    tree->add("/w/", {"l/"}, '/');
    tree->add("/w/l/", {"x/", "a.htm"}, '/');
    tree->add("/w/l/x/", {"y/", "b.htm", "c.htm"}, '/');
    tree->add("/w/l/x/y/", {"d.htm", "e.htm", "f.htm", "g.htm"}, '/');
    const EngineEnvironment env = test::dataEnvironment(tree, {}, 1);
    test::RecordingHost host;
    ListingLedger ledger;
    KindSelection kinds;
    kinds.html = true;
    FolderPreparation preparation(env, 1, host, ledger);
    const auto root = std::make_shared<FolderNode>("/w/", ledger);
    preparation.take(*root, kinds);
    preparation.walks(*root);
    FolderNode& l = *root->subfolders.at(0);
    preparation.take(l, kinds);
    const FolderNode& x = *l.subfolders.at(0);
    awaitReady(x);
    awaitReady(*x.subfolders.at(0));
    EXPECT_EQ(preparation.heldWeight(), FolderPreparation::weightOf(x) + FolderPreparation::weightOf(*x.subfolders[0]));
    preparation.passes(l);
    EXPECT_EQ(preparation.heldWeight(), 0u);
}
