// Memory that runs out on the run's other threads. The allocation of this test binary
// is replaced, so that a test can refuse it to every thread but its own.
#include "DataEnvironment.h"
#include "DirectoryLister.h"
#include "FakeDirectoryLister.h"
#include "FileAccess.h"
#include "Lines.h"
#include "LinkPageRun.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "ThreadCount.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <thread>

namespace {

std::atomic<bool> starving {false};
std::thread::id fed; // the one thread still given memory while starving; set before it

} // namespace

void* operator new(std::size_t size)
{
    if (starving.load(std::memory_order_acquire) && std::this_thread::get_id() != fed) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Kept out of line: inlined, GCC pairs the free with the new expressions of the tests
// and warns of a mismatch (-Wmismatched-new-delete) that the pair above rules out.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { ::operator delete(memory); }

using namespace yoriyori;

namespace {

// From now until the object goes, no thread but this one gets memory.
class OthersStarve {
public:
    OthersStarve()
    {
        fed = std::this_thread::get_id();
        starving.store(true, std::memory_order_release);
    }
    ~OthersStarve() { starving.store(false, std::memory_order_release); }
    OthersStarve(const OthersStarve&) = delete;
    OthersStarve& operator=(const OthersStarve&) = delete;
};

// /w/ with many folders of titled pages, enough that the workers take part.
EngineEnvironment wideSite()
{
    auto tree = std::make_shared<test::FakeDirectoryLister>();
    std::vector<std::string> top;
    for (int f = 0; f < 200; ++f) {
        top.push_back("d" + std::to_string(f) + "/");
        tree->add("/w/d" + std::to_string(f) + "/", {"a.htm", "b.htm", "c.htm", "sub/"}, '/');
        tree->add("/w/d" + std::to_string(f) + "/sub/", {"x.htm"}, '/');
    }
    tree->add("/w/", top, '/');
    return test::dataEnvironment(
        tree, [](const std::string& path, const EnoughRead&) { return "<title>" + path + "</title>"; }, 4);
}

} // namespace

TEST(OutOfMemory, OnTheWorkersTheRunEndsWithItAndKeepsTheOldPageOrMakesTheWholePage)
{
    const test::TempTree out;
    test::RecordingHost plainHost;
    plainHost.kinds.html = true;
    plainHost.titles = true;
    plainHost.output = "plain.html";
    runLinkPage(plainHost, wideSite(), "/w/", out.root());
    const std::string plain = out.read("plain.html");

    // From the start of the walk, or from the start of the page with its titles.
    for (const bool fromThePage : {false, true}) {
        const char* what = fromThePage ? "from the page" : "from the walk";
        out.file("list.html", "the old page");
        test::RecordingHost host;
        host.kinds.html = true;
        host.titles = true;
        std::optional<OthersStarve> starve;
        if (fromThePage)
            host.onPageWriting = [&starve] { starve.emplace(); };
        else
            starve.emplace();
        bool thrown = false;
        try {
            runLinkPage(host, wideSite(), "/w/", out.root());
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        starve.reset();
        // Some worker may not have needed memory before the run's own thread was done.
        if (thrown)
            EXPECT_EQ(out.read("list.html"), "the old page") << what;
        else
            EXPECT_EQ(out.read("list.html"), plain) << what;
    }
}

TEST(OutOfMemory, InATitleReadTheRunEndsWithItAndKeepsTheOldPage)
{
    for (const unsigned workers : {0u, 4u}) {
        const test::TempTree out;
        out.file("list.html", "the old page");
        EngineEnvironment env = wideSite();
        env.readAheadWorkers = workers;
        env.readFile = [](const std::string& path, const EnoughRead&) -> std::string {
            if (path == "/w/d7/b.htm") throw std::bad_alloc();
            return "<title>" + path + "</title>";
        };
        test::RecordingHost host;
        host.kinds.html = true;
        host.titles = true;
        // Not taken for an unreadable file, whose title would be "なし".
        EXPECT_THROW(runLinkPage(host, env, "/w/", out.root()), std::bad_alloc) << workers;
        EXPECT_TRUE(host.unreadableTitles.empty()) << workers;
        EXPECT_EQ(out.read("list.html"), "the old page") << workers;
    }
}

TEST(OutOfMemory, TitleWorkersShortOfMemoryAtTheirStartEndTheRunWithIt)
{
    const test::TempTree out;
    out.file("list.html", "the old page");
    EngineEnvironment env = wideSite();
    // The writer's first title waits until the title workers, starved from their start,
    // have ended: the thread count is back where it was before they started.
    int threadsBeforeTitles = 0;
    bool waited = false;
    env.readFile = [&](const std::string& path, const EnoughRead&) -> std::string {
        if (!waited) {
            waited = true;
            test::threadsOfThisProcessOnceAtMost(threadsBeforeTitles);
        }
        return "<title>" + path + "</title>";
    };
    test::RecordingHost host;
    host.kinds.html = true;
    host.titles = true;
    std::optional<OthersStarve> starve;
    host.onPageWriting = [&] {
        threadsBeforeTitles = test::threadsOfThisProcess();
        starve.emplace();
    };
    EXPECT_THROW(runLinkPage(host, env, "/w/", out.root()), std::bad_alloc);
    starve.reset();
    EXPECT_TRUE(waited);
    EXPECT_EQ(out.read("list.html"), "the old page");
}
