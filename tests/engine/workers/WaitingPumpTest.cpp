#include "DataEnvironment.h"
#include "DirectoryLister.h"
#include "FakeDirectoryLister.h"
#include "FileAccess.h"
#include "Lines.h"
#include "LinkPageRun.h"
#include "PageLines.h"
#include "RecordingHost.h"
#include "TempTree.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace yoriyori;
using test::linesOf;

namespace {

// Far longer than the run's thread ever waits between two pumps, so that a call still
// held when it ends shows a wait without a pump, however loaded the machine.
constexpr std::chrono::seconds kHeldAtMost {2};

// A host whose pumps while waiting are counted; each call a worker makes to the tree
// below is held until the run's thread has pumped, with input or without, since the
// call began.
class WaitingHost : public test::RecordingHost {
public:
    void processMessagesWhileWaiting(bool withInput) override
    {
        {
            const std::lock_guard lock(mutex);
            ++(withInput ? pumpsWithInput : pumpsWithoutInput);
        }
        pumped.notify_all();
    }

    std::mutex mutex;
    std::condition_variable pumped;
    int pumpsWithInput = 0;
    int pumpsWithoutInput = 0;
};

// /w/ with a page and folders of pages. A call on another thread than the run's is held
// until the host pumps as it should while the run waits for it; one held until
// kHeldAtMost is counted as unanswered. The run's own first call of each kind waits
// until a worker has begun one, so that the run does wait for a worker.
class HeldTree : public DirectoryLister {
public:
    explicit HeldTree(WaitingHost& host) : host_(host)
    {
        std::vector<std::string> top {"top.htm"};
        for (int f = 0; f < 6; ++f) {
            top.push_back("d" + std::to_string(f) + "/");
            tree_.add("/w/d" + std::to_string(f) + "/", {"a.htm", "b.htm", "c.htm"}, '/');
        }
        tree_.add("/w/", top, '/');
    }

    ListingResult list(const std::string& path) override
    {
        hold(true);
        return tree_.list(path);
    }
    std::string read(const std::string& path)
    {
        hold(false);
        return "<title>" + path + "</title>";
    }
    // When the run's own thread has taken the first of the workers' calls, the walk's or
    // the writer's.
    void awaitAWorkerCall(bool listing)
    {
        std::unique_lock lock(host_.mutex);
        host_.pumped.wait_for(lock, kHeldAtMost, [&] { return (listing ? workerListings : workerReads) > 0; });
    }

    const std::thread::id runThread = std::this_thread::get_id();
    int workerListings = 0;
    int workerReads = 0;
    int unanswered = 0;

private:
    void hold(bool listing)
    {
        if (std::this_thread::get_id() == runThread) return;
        std::unique_lock lock(host_.mutex);
        ++(listing ? workerListings : workerReads);
        host_.pumped.notify_all();
        int& pumps = listing ? host_.pumpsWithInput : host_.pumpsWithoutInput;
        const int before = pumps;
        if (!host_.pumped.wait_for(lock, kHeldAtMost, [&] { return pumps > before; })) ++unanswered;
    }

    WaitingHost& host_;
    test::FakeDirectoryLister tree_;
};

EngineEnvironment environmentOf(const std::shared_ptr<HeldTree>& tree, unsigned workers)
{
    return test::dataEnvironment(
        tree, [tree](const std::string& path, const EnoughRead&) { return tree->read(path); }, workers);
}

} // namespace

TEST(WaitingPump, WhileTheWalkOrTheWriterWaitsForAWorkerTheHostPumpsAndThePageStaysTheSame)
{
    const test::TempTree out;
    PageBuffer alonePage;
    {
        WaitingHost host;
        host.kinds.html = true;
        host.titles = true;
        TStringList fileList;
        runLinkPage(host, environmentOf(std::make_shared<HeldTree>(host), 0), "/w/", out.root(), fileList, alonePage);
        EXPECT_EQ(host.pumpsWithInput + host.pumpsWithoutInput, 0);
    }

    WaitingHost host;
    host.kinds.html = true;
    host.titles = true;
    const auto tree = std::make_shared<HeldTree>(host);
    // The walk goes on once a worker lists a subfolder, and the writer once a worker reads
    // ahead of it: each of them then waits for that worker's call.
    host.onPump = [&] { tree->awaitAWorkerCall(true); };
    host.onPageWriting = [&] { host.onPump = {}; };
    bool firstRead = true;
    EngineEnvironment env = environmentOf(tree, 2);
    env.readFile = [&](const std::string& path, const EnoughRead&) {
        if (std::this_thread::get_id() == tree->runThread && firstRead) {
            firstRead = false;
            tree->awaitAWorkerCall(false);
        }
        return tree->read(path);
    };
    TStringList fileList;
    PageBuffer page;
    runLinkPage(host, env, "/w/", out.root(), fileList, page);
    EXPECT_GT(tree->workerListings, 0);
    EXPECT_GT(tree->workerReads, 0);
    // Every call the run waited for saw a pump of its kind while it lasted.
    EXPECT_EQ(tree->unanswered, 0);
    EXPECT_GT(host.pumpsWithInput, 0);
    EXPECT_GT(host.pumpsWithoutInput, 0);
    EXPECT_EQ(linesOf(page), linesOf(alonePage));
}
