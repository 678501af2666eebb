#include "Lines.h"
#include "LinkPageRun.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "walk/FileCollector.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

using namespace yoriyori;
using test::linesOf;

TEST(FileCollector, WalksARealTree)
{
    test::TempTree tree;
    tree.file("index.html");
    tree.file(".hidden.htm");
    tree.file("a/page.htm");
    tree.file("a/b/deep.cgi");
    tree.folder("old.htm/inner");
    tree.file("old.htm/inside.htm");
    tree.file("locked/secret.htm");
    tree.file("empty/readme.txt");
    tree.link("a/b/loop", "../..");

    test::RecordingHost host;
    host.kinds.html = true;
    // The locked folder is refused as if unreadable, whoever runs the test.
    struct Refusing : DirectoryLister {
        NativeDirectoryLister native;
        std::string refused;
        ListingResult list(const std::string& path) override
        {
            return path == refused ? ListingResult(ListingFailure {"Permission denied"}) : native.list(path);
        }
    };
    auto lister = std::make_shared<Refusing>();
    lister->refused = tree.path("locked/");
    const EngineEnvironment env {CodePage::utf8(),
                                 PathStyle::Posix,
                                 lister,
                                 WordSortCollator("ja_JP", CodePage::utf8()),
                                 [] { return std::string(); },
                                 {}};
    std::vector<FileGroup> groups;
    const WalkCounts counts = FileCollector(host, env).collect(tree.root(), groups);
    const TStringList fileList = fileListOf(groups);

    std::vector<std::string> lines = linesOf(fileList);
    // The root's group comes first; the subfolders follow in listing order, so compare
    // the groups as a set of sequences.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 4),
        (std::vector<std::string> {"<hr>", tree.path(".hidden.htm"), tree.path("index.html"), tree.path("old.htm")}));
    for (const char* expected : {"a/page.htm", "a/b/deep.cgi", "old.htm/inside.htm"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), tree.path(expected)), 1) << expected;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), tree.path("locked/secret.htm")), 0);
    // a's group comes right before a/b's group, whatever else is listed around them.
    const auto a = std::find(lines.begin(), lines.end(), tree.path("a/page.htm"));
    ASSERT_NE(a, lines.end());
    EXPECT_EQ(*(a + 1), "<hr>");
    EXPECT_EQ(*(a + 2), tree.path("a/b/deep.cgi"));
    EXPECT_EQ(lines.size(), 4u + 2 + 2 + 2);
    // The refused folder and the link back to the root are not counted as walked.
    EXPECT_EQ(counts, (WalkCounts {6, 4, 6}));
}

namespace {

// A run over a real tree with the HTML kind, reading ahead on the given workers; every
// listing asked of the system is counted.
struct LinkedTreeRun {
    struct CountingLister : DirectoryLister {
        NativeDirectoryLister native;
        std::atomic<int> listings {0};
        ListingResult list(const std::string& path) override
        {
            ++listings;
            return native.list(path);
        }
    };

    std::shared_ptr<CountingLister> lister = std::make_shared<CountingLister>();
    test::RecordingHost host;
    TStringList fileList;
    PageBuffer page;

    RunReport run(const std::string& folder, const std::string& outDir, unsigned workers)
    {
        EngineEnvironment env = EngineEnvironment::native();
        env.codePage = CodePage::utf8();
        env.collator = WordSortCollator("en_US", CodePage::utf8());
        env.lister = lister;
        env.readAheadWorkers = workers;
        host.kinds.html = true;
        return runLinkPage(host, env, folder, outDir, fileList, page);
    }
};

std::vector<std::string> pathsOf(const TStringList& fileList)
{
    std::vector<std::string> paths;
    for (const std::string& line : fileList)
        if (line != "<hr>") paths.push_back(line);
    return paths;
}

// The entries of a folder that the system lists as folders, in its order.
std::vector<std::string> foldersListedIn(const std::string& folder)
{
    std::vector<std::string> names;
    const ListingResult listing = NativeDirectoryLister().list(folder);
    for (const DirectoryEntry& entry : listing->entries)
        if (isSubfolder(entry)) names.push_back(entry.name);
    return names;
}

} // namespace

TEST(FileCollector, EveryFolderIsWalkedOnceWhateverLinksLeadToIt)
{
    struct Case {
        const char* what;
        std::function<void(const test::TempTree&)> make;
        // Relative to the walked folder "w/"; the paths through links are those of the
        // first link in listing order, which the test finds out.
        std::vector<std::string> pages;
        std::size_t folders;
    };
    const std::vector<Case> cases {
        {"two links to one folder outside the tree",
         [](const test::TempTree& t) {
             t.file("w/a.htm");
             t.file("outside/o.htm");
             t.file("outside/inner/i.htm");
             t.link("w/one", "../outside");
             t.link("w/two", "../outside");
         },
         {"a.htm", "*/o.htm", "*/inner/i.htm"},
         3},
        {"links back to an ancestor",
         [](const test::TempTree& t) {
             t.file("w/a.htm");
             t.file("w/sub/b.htm");
             t.folder("w/sub/deeper");
             t.link("w/sub/up", "..");
             t.link("w/sub/deeper/top", "../..");
         },
         {"a.htm", "sub/b.htm"},
         3},
        {"a link deep inside to the root of everything",
         [](const test::TempTree& t) {
             t.file("w/a.htm");
             t.file("w/deep/er/c.htm");
             t.file("other/d.htm");
             t.link("w/deep/er/all", t.root());
         },
         {"a.htm", "deep/er/c.htm", "deep/er/all/other/d.htm"},
         5},
        {"a link named like a page to a folder of the tree",
         [](const test::TempTree& t) {
             t.file("w/sub/s.htm");
             t.link("w/again.htm", "sub");
         },
         {"again.htm", "*/s.htm"},
         2},
    };
    for (const Case& c : cases) {
        test::TempTree tree;
        const test::TempTree out;
        c.make(tree);
        const std::string walked = tree.path("w/");
        // "*" stands for the first of the folder's subfolders the system lists.
        std::vector<std::string> expected;
        for (const std::string& page : c.pages)
            expected.push_back(walked + (page[0] == '*' ? foldersListedIn(walked).front() + page.substr(1) : page));
        std::vector<std::string> plain;
        for (const unsigned workers : {0u, 4u}) {
            SCOPED_TRACE(std::string(c.what) + ", workers " + std::to_string(workers));
            LinkedTreeRun run;
            const RunReport report = run.run(walked, out.root(), workers);
            std::vector<std::string> found = pathsOf(run.fileList);
            if (workers == 0)
                plain = linesOf(run.fileList);
            else
                EXPECT_EQ(linesOf(run.fileList), plain);
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(found, expected);
            EXPECT_EQ(report.foldersWalked, c.folders);
            EXPECT_TRUE(report.unlistedFolders.empty());
        }
    }
}

TEST(FileCollector, ALatticeOfLinksListsEachPageOnceInLinearTime)
{
    // Each level's folder holds a page and two links to the next level's folder, so the
    // paths through the lattice double at every level.
    constexpr int kLevels = 24;
    test::TempTree tree;
    const test::TempTree out;
    for (int level = 0; level <= kLevels; ++level) {
        const std::string folder = "l" + std::to_string(level);
        tree.file(folder + "/p" + std::to_string(level) + ".htm");
        if (level == kLevels) continue;
        tree.link(folder + "/a", "../l" + std::to_string(level + 1));
        tree.link(folder + "/b", "../l" + std::to_string(level + 1));
    }
    // Each page is found through the first link of every level above it.
    std::vector<std::string> expected;
    std::string path = tree.path("l0/");
    for (int level = 0; level <= kLevels; ++level) {
        expected.push_back(path + "p" + std::to_string(level) + ".htm");
        if (level < kLevels) path += foldersListedIn(tree.path("l" + std::to_string(level) + "/")).front() + "/";
    }
    for (const unsigned workers : {0u, 4u}) {
        SCOPED_TRACE(workers);
        LinkedTreeRun run;
        const auto start = std::chrono::steady_clock::now();
        const RunReport report = run.run(tree.path("l0/"), out.root(), workers);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(pathsOf(run.fileList), expected);
        EXPECT_EQ(report.foldersWalked, static_cast<std::size_t>(kLevels + 1));
        // The walk lists the first folder and both links of every level; reading ahead
        // may list some of them twice, never more.
        if (workers == 0)
            EXPECT_EQ(run.lister->listings, 1 + 2 * kLevels);
        else
            EXPECT_LE(run.lister->listings, 2 * (1 + 2 * kLevels));
        // A generous bound: walking every path would take 2^24 listings.
        EXPECT_LT(took, std::chrono::seconds(1));
    }
}
