/*
 * Runs the link page over a fake tree whose listings and reads report exhausted resources, and
 * checks what is tried again, what is told and what the page holds. environmentOf hands the tree
 * to the engine both as lister and as file reader; runOn makes one run and keeps its report, page,
 * file list and notices for comparison. The engine may call the tree from several workers, so its
 * counters are atomic or guarded by a mutex, while its failure switches are plain members to be
 * set before the run starts.
 */
#include "DataEnvironment.h"
#include "FakeDirectoryLister.h"
#include "FileAccess.h"
#include "Lines.h"
#include "LinkPageRun.h"
#include "PageLines.h"
#include "RecordingHost.h"
#include "TempTree.h"

#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <set>

using namespace yoriyori;
using test::linesOf;

namespace {

constexpr unsigned kWorkers = 4;
constexpr int kFolders = 30;

// /w/ with folders of three titled pages each, whose listings and reads run short of
// resources as a test chooses: the first call for each path, or every call for some. It
// counts the calls of each path and sees how many others were in progress at each call
// that came again.
class ScarceTree : public DirectoryLister {
public:
    bool firstListingsFail = false;
    bool firstReadsFail = false;
    // Full paths as the engine passes them, folders with their closing slash. A path in here fails
    // on its second call as well as its first.
    std::set<std::string> alwaysFailing;

    ScarceTree()
    {
        // The tree comes to 1 + 30 = 31 folders to list and 1 + 3 * 30 = 91 files to read; the
        // tests' totals rest on these numbers.
        std::vector<std::string> top {"top.htm"};
        for (int f = 0; f < kFolders; ++f) {
            const std::string name = "d" + std::to_string(f);
            top.push_back(name + "/");
            tree_.add("/w/" + name + "/", {"p0.htm", "p1.htm", "p2.htm"}, '/');
        }
        tree_.add("/w/", top, '/');
    }

    ListingResult list(const std::string& path) override
    {
        // Lives until the function returns, so the call counts as in progress while its result is
        // made.
        const Call call(*this, path);
        if (call.fails(firstListingsFail)) return ListingFailure {"Too many open files", false, true};
        return tree_.list(path);
    }

    std::string read(const std::string& path)
    {
        const Call call(*this, path);
        // A read tells of the shortage by throwing, where a listing returns a failure. Unwinding
        // destroys the Call, so the count of calls in progress falls here too.
        if (call.fails(firstReadsFail)) throw ResourcesExhausted("cannot open " + path + ": Too many open files");
        return "<title>" + path + "</title>";
    }

    int callsOf(const std::string& path) const
    {
        const std::lock_guard lock(mutex_);
        // A lookup with find adds no entry, so a path that was not called gives 0 and the map
        // stays as it was.
        const auto it = calls_.find(path);
        return it == calls_.end() ? 0 : it->second;
    }
    // The most calls in progress beside one that came again for its path.
    int mostBesideACallAgain() const { return mostBesideAgain_.load(); }
    int callsAgain() const { return callsAgain_.load(); }

private:
    class Call {
    public:
        Call(ScarceTree& tree, const std::string& path) : tree_(tree), path_(path)
        {
            // The value before the increment is the number of other calls in progress: 0 when this
            // one runs alone. It is taken before the lock, so a call still waiting for the mutex
            // is counted by the others.
            const int beside = tree_.inside_++;
            // Guards the map, and also makes one step of comparing and storing the maximum below,
            // which two threads could otherwise interleave and so lose the larger value.
            const std::lock_guard lock(tree_.mutex_);
            number_ = ++tree_.calls_[path];
            if (number_ > 1) {
                ++tree_.callsAgain_;
                if (beside > tree_.mostBesideAgain_) tree_.mostBesideAgain_ = beside;
            }
        }
        ~Call() { --tree_.inside_; }
        // With firstFails set, call 1 of a path fails and call 2 succeeds. The set is read without
        // the lock, which holds as long as nobody changes it during a run.
        bool fails(bool firstFails) const { return (firstFails && number_ == 1) || tree_.alwaysFailing.count(path_); }

    private:
        ScarceTree& tree_;
        // A reference to the argument of list or read, which outlives the Call made inside it.
        const std::string& path_;
        int number_ = 0;
    };

    test::FakeDirectoryLister tree_;
    mutable std::mutex mutex_;
    std::map<std::string, int> calls_;
    std::atomic<int> inside_ {0};
    std::atomic<int> mostBesideAgain_ {0};
    std::atomic<int> callsAgain_ {0};
};

EngineEnvironment environmentOf(const std::shared_ptr<ScarceTree>& tree, unsigned workers)
{
    // The lambda holds its own shared pointer, so the tree lives as long as the environment's
    // reader does. It ignores the EnoughRead argument and returns the whole text.
    return test::dataEnvironment(
        tree, [tree](const std::string& path, const EnoughRead&) { return tree->read(path); }, workers);
}

struct ScarceRun {
    RunReport report;
    std::vector<std::string> fileList;
    std::vector<std::string> page;
    std::vector<std::string> unlistedTold;
    std::vector<std::string> unreadableTold;
};

ScarceRun runOn(const std::shared_ptr<ScarceTree>& tree, unsigned workers, const std::string& outDir)
{
    test::RecordingHost host;
    host.kinds.html = true;
    host.titles = true;
    TStringList fileList;
    PageBuffer page;
    ScarceRun run;
    run.report = runLinkPage(host, environmentOf(tree, workers), "/w/", outDir, fileList, page);
    run.fileList = linesOf(fileList);
    run.page = linesOf(page);
    // Copied out because the host is local to this function.
    run.unlistedTold = host.unlistedFolders;
    run.unreadableTold = host.unreadableTitles;
    return run;
}

} // namespace

TEST(ResourceShortage, WhatRanShortOnceIsDoneAgainWithNoOtherCallInProgressAndThePageIsTheSame)
{
    const test::TempTree out;
    // The reference for every case below: no failures and no workers.
    const ScarceRun plain = runOn(std::make_shared<ScarceTree>(), 0, out.root());
    // 1 + 3 * 30 = 91 links. Stops the test here, since comparing other pages with a wrong one
    // would show nothing.
    ASSERT_EQ(plain.report.links, 1u + 3 * kFolders);
    struct Case {
        bool listings;
        bool reads;
    };
    for (const unsigned workers : {0u, kWorkers}) {
        for (const Case c : {Case {true, false}, Case {false, true}, Case {true, true}}) {
            const std::string what = std::to_string(workers) + " workers, first " + (c.listings ? "listings" : "") +
                                     (c.reads ? " reads" : "") + " failing";
            // A fresh tree for each case, so that the call numbers start again from nothing.
            const auto tree = std::make_shared<ScarceTree>();
            tree->firstListingsFail = c.listings;
            tree->firstReadsFail = c.reads;
            const ScarceRun scarce = runOn(tree, workers, out.root());
            EXPECT_EQ(scarce.page, plain.page) << what;
            EXPECT_EQ(scarce.fileList, plain.fileList) << what;
            EXPECT_TRUE(scarce.report.complete()) << what;
            EXPECT_TRUE(scarce.report.unlistedFolders.empty()) << what;
            EXPECT_TRUE(scarce.report.unreadableTitles.empty()) << what;
            EXPECT_TRUE(scarce.unlistedTold.empty() && scarce.unreadableTold.empty()) << what;
            // Each path once more, and that alone.
            const int again = (c.listings ? 1 + kFolders : 0) + (c.reads ? 1 + 3 * kFolders : 0);
            // Listings alone give 31 repeated calls, reads alone 91, and both together 122.
            EXPECT_EQ(tree->callsAgain(), again) << what;
            EXPECT_EQ(tree->mostBesideACallAgain(), 0) << what;
            // The total could hide one path called three times and another only once, so one
            // folder and one file are also checked by themselves.
            EXPECT_EQ(tree->callsOf("/w/d7/"), c.listings ? 2 : 1) << what;
            EXPECT_EQ(tree->callsOf("/w/d7/p1.htm"), c.reads ? 2 : 1) << what;
        }
    }
}

TEST(ResourceShortage, WhatStaysShortIsToldAndTheReportIsNotComplete)
{
    const test::TempTree out;
    for (const unsigned workers : {0u, kWorkers}) {
        const auto tree = std::make_shared<ScarceTree>();
        // The file lies in another folder than the one that cannot be listed; inside /w/d3/ it
        // would not be found, and so not read.
        tree->alwaysFailing = {"/w/d3/", "/w/d5/p2.htm"};
        const ScarceRun scarce = runOn(tree, workers, out.root());
        EXPECT_TRUE(scarce.report.saved()) << workers;
        EXPECT_FALSE(scarce.report.complete()) << workers;
        // Stops the test unless there is exactly one entry, as the next lines read element 0.
        ASSERT_EQ(scarce.report.unlistedFolders.size(), 1u) << workers;
        EXPECT_EQ(scarce.report.unlistedFolders[0].path, "/w/d3/");
        EXPECT_TRUE(scarce.report.unlistedFolders[0].failure.resourcesExhausted);
        ASSERT_EQ(scarce.report.unreadableTitles.size(), 1u) << workers;
        EXPECT_EQ(scarce.report.unreadableTitles[0].path, "/w/d5/p2.htm");
        EXPECT_TRUE(scarce.report.unreadableTitles[0].resourcesExhausted);
        EXPECT_EQ(scarce.unlistedTold, std::vector<std::string> {"/w/d3/"});
        EXPECT_EQ(scarce.unreadableTold, std::vector<std::string> {"/w/d5/p2.htm"});
        // 1 + 3 * 29 = 88: the three pages of the unlisted folder are missing, but the file whose
        // title could not be read still has its link.
        EXPECT_EQ(scarce.report.links, 1u + 3 * (kFolders - 1)) << workers;
        // Tried once more, not again and again.
        EXPECT_EQ(tree->callsOf("/w/d3/"), 2) << workers;
        EXPECT_EQ(tree->callsOf("/w/d5/p2.htm"), 2) << workers;
    }

    // A file or folder unreadable for its own sake leaves the page complete.
    RunReport forItsOwnSake;
    // Only the message is given, so the mark for exhausted resources keeps its default. complete()
    // thus turns on the kind of failure and not on whether these lists are empty.
    forItsOwnSake.unlistedFolders.push_back({"/w/locked/", {"Permission denied"}});
    forItsOwnSake.unreadableTitles.push_back({"/w/gone.htm", "No such file or directory"});
    EXPECT_TRUE(forItsOwnSake.complete());
}
