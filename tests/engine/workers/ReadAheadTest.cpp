#include "DataEnvironment.h"
#include "FakeDirectoryLister.h"
#include "FileAccess.h"
#include "Lines.h"
#include "LinkPageRun.h"
#include "PageLines.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "ThreadCount.h"
#include "UnicodeText.h"
#include "titles/PageTitles.h"
#include "walk/FileCollector.h"
#include "walk/FolderPreparation.h"
#include "workers/WorkerCrew.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

using namespace yoriyori;
using test::linesOf;

namespace {

constexpr unsigned kWorkers = 4;

// A delay of up to maxMicros that depends only on what is asked and the seed, so that a
// run with read-ahead and one without wait alike for the same thing, from any thread.
void jitter(const std::string& what, unsigned seed, unsigned maxMicros)
{
    if (maxMicros == 0) return;
    const std::size_t h = std::hash<std::string> {}(what + '#' + std::to_string(seed));
    std::this_thread::sleep_for(std::chrono::microseconds(h % maxMicros));
}

// A folder tree made up from a seed: folders with random files of every kind, some
// named like pages, some that cannot be listed, and links back to an ancestor or, with
// crossLinks, to any folder made before, so that a folder is reached several ways. Paths
// are resolved name by name, so a path through a link leads where the link does.
// Pages have titles of every shape; some cannot be read. Listings and reads wait a
// random while, and every call is counted.
class JitteredTree : public DirectoryLister {
public:
    static constexpr const char* kRoot = "/r/";

    JitteredTree(unsigned seed, unsigned maxDelayMicros, bool crossLinks = false)
        : seed_(seed), maxDelay_(maxDelayMicros), crossLinks_(crossLinks)
    {
        std::mt19937 random(seed);
        grow(random, 0, kRoot, 0);
    }

    ListingResult list(const std::string& path) override
    {
        count(path);
        jitter(path, seed_, maxDelay_);
        const Folder* folder = resolve(path);
        if (!folder || !folder->listable) return ListingFailure {"Permission denied"};
        {
            const std::lock_guard lock(mutex_);
            ++listingsOf_[folder];
        }
        return folder->listing;
    }

    std::string read(const std::string& path, const EnoughRead& enough)
    {
        count(path);
        jitter(path, seed_, maxDelay_);
        const auto it = pages_.find(path);
        if (it == pages_.end() || !it->second) throw FileError("cannot open " + path);
        // Fed in chunks, as a file is read, until the watcher has enough.
        const std::string& text = *it->second;
        const std::size_t chunk = 1 + std::hash<std::string> {}(path) % 7;
        for (std::size_t n = chunk; n < text.size(); n += chunk)
            if (enough && enough(std::string_view(text).substr(0, n))) return text.substr(0, n);
        if (enough) enough(text);
        return text;
    }

    // How often each path was listed or read.
    std::map<std::string, int> calls() const
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    int callCount() const
    {
        const std::lock_guard lock(mutex_);
        return total_;
    }

    // How many folders were listed by more than one path, or more than once.
    std::size_t foldersListedAgain() const
    {
        const std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count_if(listingsOf_.begin(), listingsOf_.end(),
                                                      [](const auto& listed) { return listed.second > 1; }));
    }

    // The threads that called the tree.
    std::set<std::thread::id> callers() const
    {
        const std::lock_guard lock(mutex_);
        return callers_;
    }

private:
    struct Folder {
        DirectoryListing listing;
        std::map<std::string, std::size_t> subfolders; // name -> folder, links included
        bool listable = true;
    };

    void grow(std::mt19937& random, std::size_t at, const std::string& path, int depth)
    {
        folders_.resize(std::max(folders_.size(), at + 1));
        folders_[at].listing.identity = DirectoryIdentity {1, at + 1};
        folders_[at].listable = depth == 0 || random() % 10 != 0;
        ancestry_.push_back(at);
        static const char* kExtensions[] = {"htm", "html", "HTML", "cgi", "jpg", "jpeg",
                                            "gif", "mid",  "txt",  "dat", "Txt"};
        std::vector<DirectoryEntry> entries;
        if (random() % 2) entries.push_back({".", true});
        if (random() % 2) entries.push_back({"..", true});
        for (int files = static_cast<int>(random() % 9); files > 0; --files) {
            const std::string name = "f" + std::to_string(random() % 1000) + "." + kExtensions[random() % 11];
            if (pages_.count(path + name)) continue;
            entries.push_back({name, false});
            pages_[path + name] = pageText(random);
        }
        const int subfolders = depth >= 5   ? 0
                               : depth == 0 ? 2 + static_cast<int>(random() % 4)
                                            : static_cast<int>(random() % 4);
        for (int i = 0; i < subfolders; ++i) {
            const bool link = depth > 0 && random() % 6 == 0;
            const std::string name = (random() % 5 == 0 ? "d" + std::to_string(i) + ".htm" : "d" + std::to_string(i));
            entries.push_back({name, true});
            if (link) {
                folders_[at].subfolders[name] =
                    crossLinks_ ? random() % folders_.size() : ancestry_[random() % ancestry_.size()];
            } else {
                const std::size_t child = folders_.size();
                folders_[at].subfolders[name] = child;
                grow(random, child, path + name + "/", depth + 1);
            }
        }
        std::shuffle(entries.begin(), entries.end(), random);
        folders_[at].listing.entries = std::move(entries);
        ancestry_.pop_back();
    }

    static std::optional<std::string> pageText(std::mt19937& random)
    {
        switch (random() % 10) {
        case 0: return std::nullopt; // cannot be read
        case 1: return std::string("<html>\n<body>no title\n</body>\n");
        case 2: return std::string("<title>Welcome to\nmy page</title>\nx\ny\nz\n");
        case 3: return std::string("<TITLE>Upper/TITLE>\r\n\r\n");
        case 4: return std::string("a\0<title>hidden</title>", 23);
        case 5: return utf16Page("<title>wide " + std::to_string(random() % 100) + "</title>\nx\ny\nz\n");
        case 6: {
            // The declaration before the title, or after the lines that decide it.
            const std::string declaration = "<meta charset=\"shift_jis\">\n";
            const std::string title = "<title>" + encodeText(CodePage::cp932(), "日本の頁") + "</title>\nx\ny\nz\n";
            const std::string padding(random() % 2000, 'y');
            return random() % 2 ? declaration + title + padding : title + declaration + padding;
        }
        default:
            return "<head>\n<title>Page " + std::to_string(random() % 100) + "</title>\n" +
                   std::string(random() % 300, 'x');
        }
    }

    // A UTF-16LE page with its byte-order mark.
    static std::string utf16Page(const std::string& ascii)
    {
        std::string page = "\xFF\xFE";
        for (const char c : ascii) page += std::string {c, '\0'};
        return page;
    }

    const Folder* resolve(const std::string& path) const
    {
        const std::string root = kRoot;
        if (path.compare(0, root.size(), root) != 0) return nullptr;
        std::size_t at = 0;
        for (std::size_t from = root.size(); from < path.size();) {
            const std::size_t slash = path.find('/', from);
            if (slash == std::string::npos) return nullptr;
            const auto it = folders_[at].subfolders.find(path.substr(from, slash - from));
            if (it == folders_[at].subfolders.end()) return nullptr;
            at = it->second;
            from = slash + 1;
        }
        return &folders_[at];
    }

    void count(const std::string& path)
    {
        const std::lock_guard lock(mutex_);
        ++calls_[path];
        ++total_;
        callers_.insert(std::this_thread::get_id());
    }

    const unsigned seed_;
    const unsigned maxDelay_;
    const bool crossLinks_;
    std::vector<Folder> folders_;
    std::vector<std::size_t> ancestry_;
    std::map<std::string, std::optional<std::string>> pages_;
    mutable std::mutex mutex_;
    std::map<std::string, int> calls_;
    std::map<const Folder*, int> listingsOf_;
    int total_ = 0;
    std::set<std::thread::id> callers_;
};

// A fixed tree as data, each listing slowed by delay, counted, and failing for one path
// with an exception, as when memory runs out.
struct SlowLister : DirectoryLister {
    test::FakeDirectoryLister tree;
    std::chrono::microseconds delay {0};
    std::string failing;
    std::atomic<int> calls {0};

    ListingResult list(const std::string& path) override
    {
        ++calls;
        std::this_thread::sleep_for(delay);
        if (path == failing) throw std::bad_alloc();
        return tree.list(path);
    }
};

// /w/ with count subfolders of one page each.
std::shared_ptr<SlowLister> wideTree(int count)
{
    auto lister = std::make_shared<SlowLister>();
    std::vector<std::string> entries {"top.htm"};
    for (int i = 0; i < count; ++i) {
        entries.push_back("d" + std::to_string(i) + "/");
        lister->tree.add("/w/d" + std::to_string(i) + "/", {"p.htm"}, '/');
    }
    lister->tree.add("/w/", entries, '/');
    return lister;
}

EngineEnvironment environmentOf(std::shared_ptr<DirectoryLister> lister, ReadFile readFile = {})
{
    return test::dataEnvironment(std::move(lister), std::move(readFile), readAheadWorkersForThisMachine());
}

EngineEnvironment environmentOf(const std::shared_ptr<JitteredTree>& tree)
{
    return environmentOf(
        tree, [tree](const std::string& path, const EnoughRead& enough) { return tree->read(path, enough); });
}

// A host that writes everything the run asks of it and tells it into one log, so that
// two runs can be compared call for call.
class LoggingHost : public test::RecordingHost {
public:
    std::vector<std::string> log;
    std::function<void(int)> onTitleQuestion; // told how many questions came before
    std::function<void()> onTitleUnreadable;

    KindSelection selectedKinds() override
    {
        log.push_back("kinds");
        return RecordingHost::selectedKinds();
    }
    void processMessages() override
    {
        log.push_back("pump");
        RecordingHost::processMessages();
    }
    void processMessagesWithoutInput() override
    {
        log.push_back("pump without input");
        RecordingHost::processMessagesWithoutInput();
    }
    void folderWalked(const WalkCounts& soFar) override
    {
        log.push_back("walked " + std::to_string(soFar.folders) + " " + std::to_string(soFar.groups) + " " +
                      std::to_string(soFar.files));
        RecordingHost::folderWalked(soFar);
    }
    void pageWritingBegins() override
    {
        log.push_back("page");
        RecordingHost::pageWritingBegins();
    }
    bool titlesWanted() override
    {
        if (onTitleQuestion) onTitleQuestion(titleQuestions_);
        ++titleQuestions_;
        log.push_back(titles ? "titles yes" : "titles no");
        return titles;
    }
    void fileListed(std::string_view name) override
    {
        log.push_back("listed " + std::string(name));
        RecordingHost::fileListed(name);
    }
    void titleUnreadable(const std::string& path, const std::string& reason) override
    {
        if (onTitleUnreadable) onTitleUnreadable();
        log.push_back("unreadable " + path + ": " + reason);
        RecordingHost::titleUnreadable(path, reason);
    }
    void pageSaved(const std::string& path) override
    {
        log.push_back("saved " + path);
        RecordingHost::pageSaved(path);
    }
    void pageNotSaved(const std::string& path, const std::string& reason) override
    {
        log.push_back("not saved " + path + ": " + reason);
        RecordingHost::pageNotSaved(path, reason);
    }

private:
    int titleQuestions_ = 0;
};

struct RunResult {
    std::vector<std::string> log;
    std::vector<std::string> fileList;
    std::string page;
    std::vector<std::string> unreadableInReport;
    WalkCounts counts; // folders, groups and links of the report
    std::map<std::string, int> calls;
    std::size_t callingThreads = 0;
    std::size_t foldersListedAgain = 0;
};

// A whole run as the window makes it, reading ahead on the given workers, with the page
// saved in outDir. The seed also decides when a kind box and the title box flip.
RunResult runOnce(unsigned seed, unsigned workers, unsigned maxDelayMicros, const std::string& outDir,
                  bool crossLinks = false)
{
    auto tree = std::make_shared<JitteredTree>(seed, maxDelayMicros, crossLinks);
    EngineEnvironment env = environmentOf(tree);
    env.readAheadWorkers = workers;
    LoggingHost host;
    std::mt19937 random(seed * 7919u);
    host.kinds.html = true;
    host.kinds.txt = random() % 2 == 0;
    host.titles = random() % 3 != 0;
    const int kindFlipAt = static_cast<int>(random() % 40);
    host.onPump = [&host, kindFlipAt, seed] {
        bool& kind = seed % 2 ? host.kinds.jpg : host.kinds.html;
        if (host.pumpCalls == kindFlipAt) kind = !kind;
    };
    const int titleFlipAt = static_cast<int>(random() % 20);
    host.onTitleQuestion = [&host, titleFlipAt](int asked) {
        if (asked == titleFlipAt || asked == 2 * titleFlipAt + 5) host.titles = !host.titles;
    };

    TStringList fileList;
    PageBuffer page;
    const RunReport report = runLinkPage(host, env, JitteredTree::kRoot, outDir, fileList, page);
    RunResult result;
    result.log = host.log;
    result.fileList = linesOf(fileList);
    result.page = page.text();
    for (const UnreadableTitle& unreadable : report.unreadableTitles)
        result.unreadableInReport.push_back(unreadable.path + ": " + unreadable.reason);
    result.counts = {report.foldersWalked, report.groups, report.links};
    result.calls = tree->calls();
    result.callingThreads = tree->callers().size();
    result.foldersListedAgain = tree->foldersListedAgain();
    return result;
}

// Whether the title workers are at rest, as the run tells it (titleWorkersAtRest): a
// test waits until they are to see how far they went, however slow the machine.
struct TitleWorkersRest {
    std::mutex mutex;
    std::condition_variable changed;
    bool atRest = false;

    void tell(bool rest)
    {
        {
            const std::lock_guard lock(mutex);
            atRest = rest;
        }
        changed.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return atRest; });
    }
};

// The page of a run over a wide tree with the title box ticked.
PageBuffer pageWithTitles(const EngineEnvironment& env)
{
    test::RecordingHost host;
    host.kinds.html = true;
    host.titles = true;
    const test::TempTree out;
    TStringList fileList;
    PageBuffer page;
    runLinkPage(host, env, "/w/", out.root(), fileList, page);
    return page;
}

// The links of a wide tree's pages that show their title "t".
int titledLinks(const PageBuffer& page)
{
    const std::vector<std::string> lines = linesOf(page);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(">t / p.htm</a>") != std::string::npos;
    }));
}

std::map<std::string, int> foldersListed(const std::map<std::string, int>& calls)
{
    std::map<std::string, int> folders;
    for (const auto& [path, times] : calls)
        if (path.back() == '/') folders[path] = times;
    return folders;
}

} // namespace

TEST(ReadAhead, TheRunIsTheSameAsWithoutItWhateverTheTiming)
{
    // Every seed makes another tree, other delays and other moments at which a kind box
    // and the title box flip; the run must see, show, write and report exactly the same.
    const test::TempTree out;
    std::size_t runsReadAhead = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const RunResult plain = runOnce(seed, 0, 0, out.root());
        const RunResult ahead = runOnce(seed, kWorkers, 300, out.root());
        ASSERT_EQ(ahead.fileList, plain.fileList) << "seed " << seed;
        ASSERT_EQ(ahead.log, plain.log) << "seed " << seed;
        ASSERT_EQ(ahead.page, plain.page) << "seed " << seed;
        ASSERT_EQ(ahead.unreadableInReport, plain.unreadableInReport) << "seed " << seed;
        ASSERT_EQ(ahead.counts, plain.counts) << "seed " << seed;
        // Every folder is listed once and as often as without read-ahead, links back up
        // the tree included: nothing is listed that the walk would not list.
        ASSERT_EQ(foldersListed(ahead.calls), foldersListed(plain.calls)) << "seed " << seed;
        ASSERT_EQ(plain.callingThreads, 1u) << "seed " << seed;
        if (ahead.callingThreads > 1) ++runsReadAhead;
    }
    // The workers did reading, not only the run's own thread. How often they got there
    // first depends on the machine's scheduling (on two busy cores the run's own thread
    // can be ahead for a whole small tree), so only that they did is asserted.
    EXPECT_GT(runsReadAhead, 0u);
}

TEST(ReadAhead, TheRunIsTheSameAsWithoutItWhenLinksLeadToFoldersSeveralWays)
{
    // The workers may reach a folder first by another path than the walk's: the walk
    // still walks it once, by its first path, and reading ahead lists at most twice
    // what the walk lists.
    const test::TempTree out;
    std::size_t treesWithFoldersReachedAgain = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const RunResult plain = runOnce(seed, 0, 0, out.root(), true);
        const RunResult ahead = runOnce(seed, kWorkers, 300, out.root(), true);
        ASSERT_EQ(ahead.fileList, plain.fileList) << "seed " << seed;
        ASSERT_EQ(ahead.log, plain.log) << "seed " << seed;
        ASSERT_EQ(ahead.page, plain.page) << "seed " << seed;
        ASSERT_EQ(ahead.counts, plain.counts) << "seed " << seed;
        int listedPlain = 0;
        for (const auto& [path, times] : foldersListed(plain.calls)) listedPlain += times;
        int listedAhead = 0;
        for (const auto& [path, times] : foldersListed(ahead.calls)) listedAhead += times;
        ASSERT_LE(listedAhead, 2 * listedPlain) << "seed " << seed;
        if (plain.foldersListedAgain > 0) ++treesWithFoldersReachedAgain;
    }
    // Most trees do lead to a folder several ways.
    EXPECT_GT(treesWithFoldersReachedAgain, 30u);
}

TEST(ReadAhead, WithoutWorkersTheRunDoesEverythingOnItsOwnThread)
{
    auto tree = std::make_shared<JitteredTree>(3, 0);
    EngineEnvironment env = environmentOf(tree);
    env.readAheadWorkers = 0;
    test::RecordingHost host;
    host.kinds.html = true;
    host.titles = true;
    bool ownListerDuringRun = true;
    host.onPump = [&] { ownListerDuringRun = ownListerDuringRun && env.lister == tree; };
    const test::TempTree out;
    const RunReport report = runLinkPage(host, env, JitteredTree::kRoot, out.root());
    EXPECT_TRUE(report.saved());
    EXPECT_TRUE(ownListerDuringRun);
    EXPECT_EQ(tree->callers(), std::set<std::thread::id> {std::this_thread::get_id()});
}

TEST(ReadAhead, AKindBoxTickedDuringTheWalkCountsForTheFoldersBegunAfterIt)
{
    auto lister = std::make_shared<SlowLister>();
    lister->delay = std::chrono::milliseconds(2);
    lister->tree.add("/s/", {"a.jpg", "x.htm", "sub/"}, '/');
    lister->tree.add("/s/sub/", {"b.jpg", "deeper/", "y.htm"}, '/');
    lister->tree.add("/s/sub/deeper/", {"c.jpg"}, '/');
    EngineEnvironment env = environmentOf(lister);
    env.readAheadWorkers = kWorkers;
    test::RecordingHost host;
    host.kinds.html = true;
    // The root's kinds are read before its first pump, while the workers list below it.
    host.onPump = [&host] { host.kinds.jpg = true; };
    const test::TempTree out;
    TStringList fileList;
    PageBuffer page;
    runLinkPage(host, env, "/s/", out.root(), fileList, page);
    EXPECT_EQ(linesOf(fileList), (std::vector<std::string> {"<hr>", "/s/x.htm", "<hr>", "/s/sub/b.jpg", "/s/sub/y.htm",
                                                            "<hr>", "/s/sub/deeper/c.jpg", "<hr>"}));
}

TEST(ReadAhead, AnUnreadablePageIsToldOnceWhenTheWriterReachesIt)
{
    // Each read is slow, so the workers meet the bad page long before the writer does.
    auto lister = std::make_shared<SlowLister>();
    lister->tree.add("/p/", {"a.htm", "bad.htm", "c.htm", "d.jpg", "e.htm"}, '/');
    std::atomic<int> reads {0};
    EngineEnvironment env = environmentOf(lister, [&reads](const std::string& path, const EnoughRead&) {
        ++reads;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (path == "/p/bad.htm") throw FileError("cannot open");
        return "<title>" + path + "</title>\n";
    });
    env.readAheadWorkers = kWorkers;
    LoggingHost host;
    host.kinds.html = true;
    host.kinds.jpg = true;
    host.titles = true;
    const test::TempTree out;
    TStringList fileList;
    PageBuffer page;
    const RunReport report = runLinkPage(host, env, "/p/", out.root(), fileList, page);
    std::vector<std::string> seen;
    for (const std::string& event : host.log)
        if (event.rfind("listed ", 0) == 0 || event.rfind("unreadable ", 0) == 0) seen.push_back(event);
    EXPECT_EQ(seen, (std::vector<std::string> {"listed a.htm", "unreadable /p/bad.htm: cannot open", "listed bad.htm",
                                               "listed c.htm", "listed d.jpg", "listed e.htm"}));
    ASSERT_EQ(report.unreadableTitles.size(), 1u);
    EXPECT_EQ(report.unreadableTitles[0].path, "/p/bad.htm");
    EXPECT_EQ(report.unreadableTitles[0].reason, "cannot open");
    EXPECT_NE(page.text().find(">なし / bad.htm</a>"), std::string::npos);
    EXPECT_NE(page.text().find(">/p/e.htm / e.htm</a>"), std::string::npos);
    // The picture is never opened.
    EXPECT_EQ(reads, 4);
}

TEST(ReadAhead, NoPageIsOpenedBeforeTheFirstTitleWanted)
{
    // The title box is ticked at the writer's n-th file, or never: the workers begin
    // there, and read every page from there on once and nothing before it.
    constexpr int kFolders = 300;
    for (const int ticked : {-1, 0, 7, 150, kFolders}) {
        SCOPED_TRACE(ticked);
        const auto lister = wideTree(kFolders);
        std::mutex mutex;
        std::map<std::string, int> reads;
        EngineEnvironment env = environmentOf(lister, [&](const std::string& path, const EnoughRead&) {
            const std::lock_guard lock(mutex);
            ++reads[path];
            return std::string("<title>t</title>");
        });
        env.readAheadWorkers = kWorkers;
        LoggingHost host;
        host.kinds.html = true;
        host.onTitleQuestion = [&host, ticked](int asked) {
            if (asked == ticked) host.titles = true;
        };
        const test::TempTree out;
        runLinkPage(host, env, "/w/", out.root());
        // The writer's files: the root's page, then one in each folder.
        std::map<std::string, int> expected;
        for (int file = std::max(ticked, 0); ticked >= 0 && file <= kFolders; ++file)
            expected[file == 0 ? "/w/top.htm" : "/w/d" + std::to_string(file - 1) + "/p.htm"] = 1;
        EXPECT_EQ(reads, expected);
    }
}

TEST(ReadAhead, ARunLeftByAnExceptionJoinsItsWorkersAndGivesTheEnvironmentBack)
{
    // The window is closed, say, with an error that nothing in the engine handles: once
    // during the walk, once while the page is written and the heads are read ahead.
    for (const bool inWalk : {true, false}) {
        SCOPED_TRACE(inWalk ? "in the walk" : "in the page");
        const auto lister = wideTree(1000);
        std::atomic<int> reads {0};
        EngineEnvironment env = environmentOf(lister, [&reads](const std::string&, const EnoughRead&) {
            ++reads;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::string("<title>t</title>");
        });
        env.readAheadWorkers = kWorkers;
        const test::TempTree out;
        {
            // A first run starts threads, so that what a runtime adds with the first one
            // (ThreadSanitizer's own) is there before the count.
            test::RecordingHost quiet;
            quiet.kinds.html = true;
            runLinkPage(quiet, env, "/w/", out.root());
        }
        const int threadsBefore = test::threadsOfThisProcess();
        ASSERT_GT(threadsBefore, 0);
        lister->calls = 0;
        reads = 0;
        lister->delay = std::chrono::milliseconds(inWalk ? 2 : 0);

        struct ClosingHost : test::RecordingHost {
            bool inWalk = true;
            int linksWritten = 0;
            void processMessages() override
            {
                RecordingHost::processMessages();
                if (inWalk && pumpCalls == 10) throw std::runtime_error("closed");
            }
            void processMessagesWithoutInput() override
            {
                RecordingHost::processMessagesWithoutInput();
                if (!inWalk && ++linksWritten == 10) throw std::runtime_error("closed");
            }
        } host;
        host.inWalk = inWalk;
        host.kinds.html = true;
        host.titles = true;
        EXPECT_THROW(runLinkPage(host, env, "/w/", out.root()), std::runtime_error);
        EXPECT_EQ(test::threadsOfThisProcessOnceAtMost(threadsBefore), threadsBefore);
        EXPECT_EQ(env.lister, lister);
        const int listed = lister->calls;
        const int read = reads;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(lister->calls, listed);
        EXPECT_EQ(reads, read);
        // The workers were stopped, not let finish the tree or its pages.
        if (inWalk)
            EXPECT_LT(listed, 1000);
        else
            EXPECT_LT(read, 1000);
        // The environment reads on the caller's thread again.
        reads = 0;
        env.readFile("/w/top.htm", {});
        EXPECT_EQ(reads, 1);
    }
}

TEST(ReadAhead, AListingThatFailsWithAnExceptionEndsTheWalkWhereItWouldWithout)
{
    auto run = [](unsigned workers) {
        const auto lister = wideTree(50);
        lister->failing = "/w/d30/";
        EngineEnvironment env = environmentOf(lister);
        env.readAheadWorkers = workers;
        test::RecordingHost host;
        host.kinds.html = true;
        const test::TempTree out;
        TStringList fileList;
        PageBuffer page;
        EXPECT_THROW(runLinkPage(host, env, "/w/", out.root(), fileList, page), std::bad_alloc);
        return linesOf(fileList);
    };
    const std::vector<std::string> plain = run(0);
    ASSERT_EQ(plain.size(), 2u + 2 * 30);
    EXPECT_EQ(run(kWorkers), plain);
}

TEST(ReadAhead, HoldsAtMostItsBoundOfListingsAndHeads)
{
    // Each folder weighs two, itself and its page: the tree weighs twice the bound, and the
    // room ahead holds half the bound's folders.
    const int folders = static_cast<int>(FolderPreparation::kMostAhead + 2 * PageTitles::kTitlesAhead);
    const int roomAhead = static_cast<int>(FolderPreparation::kMostAhead / 2);
    const int mostListingsAhead = 1 + roomAhead + static_cast<int>(kWorkers);
    const int mostHeadsAhead = 1 + static_cast<int>(PageTitles::kTitlesAhead);
    // How far the workers are ahead of the walk and of the writer, at each of their calls.
    struct Progress {
        std::atomic<int> walked {0};
        std::atomic<int> written {0};
        std::atomic<int> listed {0};
        std::atomic<int> read {0};
        std::atomic<int> mostListedAhead {0};
        std::atomic<int> mostReadAhead {0};
        static void keepMost(std::atomic<int>& most, int now)
        {
            for (int was = most; now > was && !most.compare_exchange_weak(was, now);) {
            }
        }
    } progress;
    struct AheadLister : DirectoryLister {
        std::shared_ptr<SlowLister> tree;
        Progress* progress = nullptr;
        ListingResult list(const std::string& path) override
        {
            Progress::keepMost(progress->mostListedAhead, ++progress->listed - progress->walked);
            return tree->list(path);
        }
    };
    const auto lister = std::make_shared<AheadLister>();
    lister->tree = wideTree(folders);
    lister->progress = &progress;
    EngineEnvironment env = environmentOf(lister, [&progress](const std::string& path, const EnoughRead&) {
        Progress::keepMost(progress.mostReadAhead, ++progress.read - progress.written);
        if (path == "/w/top.htm") throw FileError("cannot open");
        return std::string("<title>t</title>");
    });
    env.readAheadWorkers = kWorkers;
    struct CountingHost : LoggingHost {
        Progress* progress = nullptr;
        bool writing = false;
        void folderWalked(const WalkCounts& soFar) override
        {
            ++progress->walked;
            LoggingHost::folderWalked(soFar);
        }
        void pageWritingBegins() override
        {
            writing = true;
            LoggingHost::pageWritingBegins();
        }
        void fileListed(std::string_view name) override
        {
            if (writing) ++progress->written;
            LoggingHost::fileListed(name);
        }
    } host;
    host.progress = &progress;
    host.kinds.html = true;
    host.titles = true;
    // The run's thread stalls at its first pump until the workers have filled all the
    // room for listings they have ahead, and where it is told that the first page cannot
    // be read until they have read more than half the heads they may hold.
    const auto stallUntil = [](const std::atomic<int>& count, int reached) {
        // Only so that a run that never gets there ends; the wait is for the count.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (count < reached && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        return count.load();
    };
    int listedAtStall = -1;
    host.onPump = [&] {
        if (listedAtStall < 0) listedAtStall = stallUntil(progress.listed, 1 + roomAhead);
    };
    int readAtStall = -1;
    host.onTitleUnreadable = [&] { readAtStall = stallUntil(progress.read, 2 + PageTitles::kTitlesAhead / 2); };
    const test::TempTree out;
    runLinkPage(host, env, "/w/", out.root());
    // The root listing itself, then what the workers may hold.
    EXPECT_GE(listedAtStall, 1 + roomAhead);
    EXPECT_LE(listedAtStall, mostListingsAhead);
    EXPECT_LE(progress.mostListedAhead, mostListingsAhead);
    EXPECT_EQ(progress.listed, 1 + folders);
    EXPECT_GT(readAtStall, 1 + static_cast<int>(PageTitles::kTitlesAhead) / 2);
    EXPECT_LE(readAtStall, mostHeadsAhead);
    EXPECT_LE(progress.mostReadAhead, mostHeadsAhead);
    EXPECT_EQ(progress.read, 1 + folders);
}

TEST(ReadAhead, EveryWorkerTheRunIsGivenTakesPart)
{
    // The listings below the root, and then the title reads, wait until as many workers
    // as the run was given are inside one at once. The run's own thread waits with them
    // but does not count, so that it cannot do all the work while they are held.
    struct Meeting {
        const std::thread::id runThread = std::this_thread::get_id();
        const std::size_t wanted;
        std::mutex mutex;
        std::condition_variable changed;
        std::set<std::thread::id> inside;
        std::size_t most = 0;
        bool gaveUp = false;

        explicit Meeting(std::size_t workers) : wanted(workers) {}
        void enter()
        {
            const std::thread::id self = std::this_thread::get_id();
            std::unique_lock lock(mutex);
            if (self != runThread) inside.insert(self);
            most = std::max(most, inside.size());
            changed.notify_all();
            // Only so that a run short of workers ends; the wait is for the count.
            if (!changed.wait_for(lock, std::chrono::seconds(30), [this] { return most >= wanted || gaveUp; })) {
                gaveUp = true;
                changed.notify_all();
            }
            inside.erase(self);
        }
    };
    struct MeetingLister : DirectoryLister {
        std::shared_ptr<SlowLister> tree;
        Meeting* meeting = nullptr;
        ListingResult list(const std::string& path) override
        {
            if (path != "/w/") meeting->enter();
            return tree->list(path);
        }
    };
    for (const unsigned workers : {1u, 2u, 5u}) {
        SCOPED_TRACE(workers);
        constexpr int kFolders = 600;
        Meeting listings(workers);
        // Title workers each take up to a quarter of the heads ahead at first, so only
        // the first three can be sure to begin before the writer moves on.
        Meeting reads(std::min(workers, 3u));
        const auto lister = std::make_shared<MeetingLister>();
        lister->tree = wideTree(kFolders);
        lister->meeting = &listings;
        EngineEnvironment env = environmentOf(lister, [&reads](const std::string&, const EnoughRead&) {
            reads.enter();
            return std::string("<title>t</title>");
        });
        env.readAheadWorkers = workers;
        EXPECT_EQ(titledLinks(pageWithTitles(env)), kFolders);
        EXPECT_GE(listings.most, workers);
        EXPECT_GE(reads.most, std::min(workers, 3u));
    }
}

TEST(ReadAhead, TheTitleWorkersFillTheRoomAheadAgainOnlyOnceHalfOfItIsFree)
{
    // One page per group. The writer stalls before its second title, then one file short
    // of taking half the room, then once it has: the workers fill the whole room, wait
    // while the writer takes less than half of it, and then fill it again.
    constexpr int kRoom = static_cast<int>(PageTitles::kTitlesAhead);
    const int stalls[] = {1, kRoom / 2, kRoom / 2 + 1};
    const auto lister = wideTree(3 * kRoom);
    std::atomic<int> reads {0};
    EngineEnvironment env = environmentOf(lister, [&reads](const std::string&, const EnoughRead&) {
        ++reads;
        return std::string("<title>t</title>");
    });
    env.readAheadWorkers = kWorkers;
    TitleWorkersRest rest;
    env.titleWorkersAtRest = [&rest](bool atRest) { rest.tell(atRest); };
    LoggingHost host;
    host.kinds.html = true;
    host.titles = true;
    std::vector<int> readAtStall;
    host.onTitleQuestion = [&](int asked) {
        if (std::find(std::begin(stalls), std::end(stalls), asked) == std::end(stalls)) return;
        rest.wait();
        readAtStall.push_back(reads);
    };
    const test::TempTree out;
    runLinkPage(host, env, "/w/", out.root());
    // The writer's first page, then a room's worth ahead of where the writer last let the
    // workers go on.
    EXPECT_EQ(readAtStall, (std::vector<int> {1 + kRoom, 1 + kRoom, stalls[2] + kRoom}));
    EXPECT_EQ(reads, 1 + 3 * kRoom);
}

TEST(ReadAhead, MoreWorkersJoinWhileListingsAndReadsWaitLong)
{
    // Every listing and every read takes a millisecond by the crews' clock, as on a
    // network share: more workers start than the run began with, up to their bound, and
    // every file is on the page with its title.
    constexpr unsigned kStarted = 2;
    // The calls of one crew: the run's thread, and the workers once they have made a
    // round of calls, wait until a worker more than the run began with has come, so that
    // the first round must be what adds it; and no worker's call ends before each worker
    // the run began with is busy, so that none is idle when that round ends.
    struct CrewCalls {
        const std::thread::id run = std::this_thread::get_id();
        std::mutex mutex;
        std::condition_variable changed;
        std::set<std::thread::id> workers;
        unsigned workerCalls = 0;
        bool runCalled = false;
        bool gaveUp = false;

        void enter(bool mayPass)
        {
            std::unique_lock lock(mutex);
            const std::thread::id self = std::this_thread::get_id();
            unsigned workerCall = 0;
            if (self == run) {
                runCalled = true;
            } else {
                workers.insert(self);
                workerCall = ++workerCalls;
                changed.notify_all();
            }
            if (mayPass) return;
            if (self != run) {
                waitFor(lock, kStarted);
                if (workerCall <= WorkerCrew::kRound) return;
            }
            waitFor(lock, kStarted + 1);
        }
        // Until at least this many workers have come.
        void waitFor(std::unique_lock<std::mutex>& lock, std::size_t count)
        {
            // The give-up only ends a failing test.
            if (!changed.wait_for(lock, std::chrono::seconds(30), [&] { return gaveUp || workers.size() >= count; })) {
                gaveUp = true;
                changed.notify_all();
            }
        }
        std::size_t threads()
        {
            const std::lock_guard lock(mutex);
            return workers.size() + (runCalled ? 1 : 0);
        }
    };
    struct RecordingLister : DirectoryLister {
        std::shared_ptr<SlowLister> inner;
        CrewCalls calls;
        ListingResult list(const std::string& path) override
        {
            calls.enter(path == "/w/");
            return inner->list(path);
        }
    };
    constexpr int kFolders = 600;
    auto lister = std::make_shared<RecordingLister>();
    lister->inner = wideTree(kFolders);
    CrewCalls reads;
    EngineEnvironment env = environmentOf(lister, [&reads](const std::string&, const EnoughRead&) {
        reads.enter(false);
        return std::string("<title>t</title>");
    });
    std::atomic<int> ticks {0};
    env.callClock = [&ticks] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ticks++)); };
    env.readAheadWorkers = kStarted;
    const PageBuffer page = pageWithTitles(env);
    // The workers the run began with and its own thread, and more.
    EXPECT_GT(lister->calls.threads(), kStarted + 1);
    EXPECT_LE(lister->calls.threads(), WorkerCrew::kMostWorkers + 1);
    EXPECT_GT(reads.threads(), kStarted + 1);
    EXPECT_LE(reads.threads(), WorkerCrew::kMostWorkers + 1);
    EXPECT_FALSE(lister->calls.gaveUp);
    EXPECT_FALSE(reads.gaveUp);
    EXPECT_EQ(titledLinks(page), kFolders);
}

namespace {

// /w/ with kWide folders of kWide folders of kFiles files, one in twenty of them a page;
// every listing counted.
struct WideSite : DirectoryLister {
    static constexpr int kWide = 40;
    static constexpr int kFiles = 200;
    static constexpr int kFolders = 1 + kWide + kWide * kWide;

    test::FakeDirectoryLister tree;
    std::atomic<int> listed {0};
    std::function<void()> onListed;

    WideSite()
    {
        std::vector<std::string> files;
        for (int f = 0; f < kFiles; ++f) files.push_back("f" + std::to_string(f) + (f % 20 == 0 ? ".htm" : ".dat"));
        std::vector<std::string> top;
        for (int a = 0; a < kWide; ++a) {
            const std::string outer = "a" + std::to_string(a) + "/";
            top.push_back(outer);
            std::vector<std::string> inner;
            for (int b = 0; b < kWide; ++b) {
                inner.push_back("b" + std::to_string(b) + "/");
                tree.add("/w/" + outer + inner.back(), files, '/');
            }
            tree.add("/w/" + outer, inner, '/');
        }
        tree.add("/w/", top, '/');
    }

    ListingResult list(const std::string& path) override
    {
        ListingResult listing = tree.list(path);
        ++listed;
        if (onListed) onListed();
        return listing;
    }
};

} // namespace

TEST(ReadAhead, AWalkWithoutWorkersHoldsTheListingsOfTheFoldersItIsIn)
{
    // Each folder's listing is freed as the walk leaves it, not when its parent is done:
    // at most the root's, one outer folder's and one inner folder's at once.
    const auto site = std::make_shared<WideSite>();
    EngineEnvironment env = environmentOf(site);
    env.readAheadWorkers = 0;
    test::RecordingHost host;
    host.kinds.html = true;
    FileCollector collector(host, env);
    std::vector<FileGroup> groups;
    collector.collect("/w/", groups);
    EXPECT_EQ(groups.size(), static_cast<std::size_t>(WideSite::kWide * WideSite::kWide));
    EXPECT_EQ(collector.mostEntriesHeld(), static_cast<std::size_t>(2 * WideSite::kWide + WideSite::kFiles));
}

TEST(ReadAhead, AWideTreeHoldsAtMostTheBoundOfEntries)
{
    // The tree holds more than twice the bound. The walk stalls at its first pump, and
    // again halfway, once the workers have freed many batches of what it took, until the
    // workers hold nine tenths of the bound, or have listed the whole tree. Beyond the
    // bound: each worker's folder begun below it, the folders the walk is in, and the
    // batch it fills for the workers to free.
    const auto site = std::make_shared<WideSite>();
    constexpr std::size_t kTreeEntries = WideSite::kWide + WideSite::kWide * WideSite::kWide * (1 + WideSite::kFiles);
    static_assert(kTreeEntries > 2 * FolderPreparation::kMostAhead);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t held = 0;
    const auto tell = [&](auto&& change) {
        {
            const std::lock_guard lock(mutex);
            change();
        }
        changed.notify_all();
    };
    site->onListed = [&] { tell([] {}); };
    EngineEnvironment env = environmentOf(site);
    env.readAheadWorkers = kWorkers;
    test::RecordingHost host;
    host.kinds.html = true;
    const std::size_t stallsAt[] = {0, WideSite::kFolders / 2};
    std::size_t stalls = 0;
    host.onPump = [&] {
        if (stalls == std::size(stallsAt) || host.walked.size() < stallsAt[stalls]) return;
        ++stalls;
        std::unique_lock lock(mutex);
        changed.wait(
            lock, [&] { return held >= FolderPreparation::kMostAhead / 10 * 9 || site->listed == WideSite::kFolders; });
    };
    FileCollector collector(host, env, [&](std::size_t now) { tell([&] { held = now; }); });
    std::vector<FileGroup> groups;
    collector.collect("/w/", groups);
    EXPECT_EQ(groups.size(), static_cast<std::size_t>(WideSite::kWide * WideSite::kWide));
    EXPECT_EQ(site->listed, WideSite::kFolders);
    EXPECT_EQ(stalls, std::size(stallsAt));
    const std::size_t folder = 1 + WideSite::kFiles;
    const std::size_t workers = WorkerCrew::kMostWorkers;
    EXPECT_GE(collector.mostEntriesHeld(), FolderPreparation::kMostAhead / 10 * 9);
    EXPECT_LE(collector.mostEntriesHeld(), FolderPreparation::kMostAhead + workers * folder + 2 * WideSite::kWide +
                                               folder + FolderPreparation::kRetiredAtOnce + folder);
    // Everything was let go.
    EXPECT_EQ(held, 0u);
}

TEST(ReadAhead, TheWorkersFreeWhatTheWalkHandsBackAndStayAheadToTheEnd)
{
    // The tree holds more than twice the workers' room, and the walk is slow: it sleeps a
    // little at every 500th pump. The workers stay ahead of it to the end only if each of
    // them frees the folders it prepared once the walk hands them back; what they do not
    // free fills their room, and the walk would list the rest itself.
    const auto site = std::make_shared<WideSite>();
    static_assert(WideSite::kWide * WideSite::kWide * (1 + WideSite::kFiles) > 2 * FolderPreparation::kMostAhead);
    const std::thread::id walk = std::this_thread::get_id();
    std::atomic<int> listedByWalk {0};
    site->onListed = [&] {
        if (std::this_thread::get_id() == walk) ++listedByWalk;
    };
    EngineEnvironment env = environmentOf(site);
    env.readAheadWorkers = kWorkers;
    test::RecordingHost host;
    host.kinds.html = true;
    int pumps = 0;
    host.onPump = [&] {
        if (++pumps % 500 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
    FileCollector collector(host, env);
    std::vector<FileGroup> groups;
    collector.collect("/w/", groups);
    EXPECT_EQ(groups.size(), static_cast<std::size_t>(WideSite::kWide * WideSite::kWide));
    EXPECT_EQ(site->listed, WideSite::kFolders);
    EXPECT_LT(listedByWalk, WideSite::kFolders / 4);
}

TEST(ReadAhead, TheFoldersTheWalkHandsBackWhileTheWorkersRoomIsFullWakeOneToFreeThem)
{
    // The walk stalls at its first pump until the workers have filled their room and
    // fallen asleep. It then walks ten folders they prepared and hands them back, a batch
    // of more than kRetiredAtOnce: a worker must wake to free it, and goes on to list in
    // the room that made. Without that wake-up the workers would sleep until the walk had
    // taken half their room, and only the walk would list meanwhile. A worker held up
    // long enough may leave a0's folders to the walk, which frees what it listed itself at
    // once, so the folders the walk lists are not counted.
    const auto site = std::make_shared<WideSite>();
    static_assert(WideSite::kWide * WideSite::kWide * (1 + WideSite::kFiles) > FolderPreparation::kMostAhead);
    constexpr int kPreparedWalkedBeforeTheLook = 1 + 10; // a0 and ten of its folders
    static_assert(10 * (1 + WideSite::kFiles) > FolderPreparation::kRetiredAtOnce);
    static_assert(10 > kWorkers);
    std::mutex mutex;
    std::condition_variable changed;
    bool atRest = false;
    int listedByWorkers = 0;
    int listedByWalk = 0; // the top among them
    const std::thread::id walk = std::this_thread::get_id();
    EngineEnvironment env = environmentOf(site);
    env.readAheadWorkers = kWorkers;
    // No call is timed long, so no worker joins: the workers' room is passed by at most
    // one folder each, less than the walk takes before the look.
    env.callClock = [] { return std::chrono::steady_clock::time_point {}; };
    env.listingWorkersAtRest = [&](bool rest) {
        {
            const std::lock_guard lock(mutex);
            atRest = rest;
        }
        changed.notify_all();
    };
    site->onListed = [&] {
        {
            const std::lock_guard lock(mutex);
            ++(std::this_thread::get_id() == walk ? listedByWalk : listedByWorkers);
        }
        changed.notify_all();
    };
    test::RecordingHost host;
    host.kinds.html = true;
    bool filled = false;
    bool rested = false;
    bool looked = false;
    int listedWhenFull = 0;
    bool listedAgain = false;
    host.onPump = [&] {
        std::unique_lock lock(mutex);
        if (!filled) {
            filled = true;
            // Both waits are bounded only so that a failure ends.
            // At rest once they have listed, not merely before the walk's first offer.
            rested = changed.wait_for(lock, std::chrono::seconds(30), [&] { return atRest && listedByWorkers > 0; });
            listedWhenFull = listedByWorkers;
        } else if (!looked && static_cast<int>(host.walked.size()) - listedByWalk >= kPreparedWalkedBeforeTheLook) {
            looked = true;
            listedAgain =
                changed.wait_for(lock, std::chrono::seconds(30), [&] { return listedByWorkers > listedWhenFull; });
        }
    };
    FileCollector collector(host, env);
    std::vector<FileGroup> groups;
    collector.collect("/w/", groups);
    ASSERT_TRUE(rested);
    ASSERT_TRUE(looked);
    EXPECT_LT(listedWhenFull, WideSite::kFolders);
    EXPECT_TRUE(listedAgain);
    EXPECT_EQ(groups.size(), static_cast<std::size_t>(WideSite::kWide * WideSite::kWide));
}

TEST(ReadAhead, FewerNewFoldersThanSleepingWorkersStillWakeSomeToListThem)
{
    // The root's listing waits until every worker sleeps for want of work; its two
    // subfolders are then fewer than the sleepers. The walk begins one of them itself,
    // and each listing below the root waits until a worker lists too: without a worker
    // woken for the other, the walk would wait alone.
    struct HeldLister : DirectoryLister {
        test::FakeDirectoryLister tree;
        std::function<void(const std::string&)> before;
        ListingResult list(const std::string& path) override
        {
            before(path);
            return tree.list(path);
        }
    };
    const auto lister = std::make_shared<HeldLister>();
    lister->tree.add("/w/", {"a/", "b/"}, '/');
    lister->tree.add("/w/a/", {"p.htm"}, '/');
    lister->tree.add("/w/b/", {"p.htm"}, '/');
    std::mutex mutex;
    std::condition_variable changed;
    bool atRest = false;
    int listedByWorkers = 0;
    bool rested = false;
    bool met = true;
    const std::thread::id walk = std::this_thread::get_id();
    // Both waits are bounded only so that a failure ends.
    lister->before = [&](const std::string& path) {
        std::unique_lock lock(mutex);
        if (path == "/w/") {
            rested = changed.wait_for(lock, std::chrono::seconds(30), [&] { return atRest; });
            return;
        }
        if (std::this_thread::get_id() != walk) ++listedByWorkers;
        changed.notify_all();
        met = changed.wait_for(lock, std::chrono::seconds(30), [&] { return listedByWorkers > 0; }) && met;
    };
    EngineEnvironment env = environmentOf(lister);
    env.readAheadWorkers = 3;
    // No call is timed long, so no worker joins that would find the folders unwoken.
    env.callClock = [] { return std::chrono::steady_clock::time_point {}; };
    env.listingWorkersAtRest = [&](bool rest) {
        {
            const std::lock_guard lock(mutex);
            atRest = rest;
        }
        changed.notify_all();
    };
    test::RecordingHost host;
    host.kinds.html = true;
    FileCollector collector(host, env);
    std::vector<FileGroup> groups;
    collector.collect("/w/", groups);
    EXPECT_TRUE(rested);
    EXPECT_TRUE(met);
    EXPECT_GT(listedByWorkers, 0);
    EXPECT_EQ(groups.size(), 2u);
}

TEST(ReadAhead, TheTitleWorkersOpenNoFileOfAKindThatHasNoTitle)
{
    // Each folder holds a page beside a picture, a text and a tune. The writer's first
    // read waits until a worker has read a file, so that the workers read the folders
    // after it.
    constexpr int kFolders = 20;
    const auto lister = std::make_shared<SlowLister>();
    std::vector<std::string> top {"top.htm"};
    std::map<std::string, int> expected {{"/w/top.htm", 1}};
    for (int i = 0; i < kFolders; ++i) {
        const std::string folder = "/w/d" + std::to_string(i) + "/";
        top.push_back("d" + std::to_string(i) + "/");
        lister->tree.add(folder, {"a.jpg", "a.mid", "a.txt", "p.htm"}, '/');
        expected[folder + "p.htm"] = 1;
    }
    lister->tree.add("/w/", top, '/');
    std::mutex mutex;
    std::condition_variable read;
    std::map<std::string, int> reads;
    EngineEnvironment env = environmentOf(lister, [&](const std::string& path, const EnoughRead&) {
        std::unique_lock lock(mutex);
        ++reads[path];
        read.notify_all();
        if (path == "/w/top.htm") read.wait(lock, [&reads] { return reads.size() > 1; });
        return std::string("<title>t</title>");
    });
    env.readAheadWorkers = kWorkers;
    test::RecordingHost host;
    host.kinds.html = host.kinds.jpg = host.kinds.mid = host.kinds.txt = true;
    host.titles = true;
    const test::TempTree out;
    runLinkPage(host, env, "/w/", out.root());
    EXPECT_EQ(reads, expected);
}
