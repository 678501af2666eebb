#include "FolderChain_posix.h"
#include "Isolated_posix.h"
#include "LinkPageRun.h"
#include "PageLines.h"
#include "PageLink.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "page/PageText.h"
#include "titles/TitleReader.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yoriyori;

namespace {

EngineEnvironment posixEnvironment()
{
    EngineEnvironment env = EngineEnvironment::native();
    env.codePage = CodePage::utf8();
    env.pathStyle = PathStyle::Posix;
    env.collator = WordSortCollator("en_US", CodePage::utf8());
    env.dateTimeText = [] { return std::string("1999/03/31"); };
    return env;
}

std::vector<std::string> paths(const TStringList& list)
{
    std::vector<std::string> out;
    for (const std::string& line : list)
        if (line != "<hr>") out.push_back(line);
    return out;
}

// A run as Generate makes it, HTML kind with titles, keeping its lists.
struct WholeRun {
    test::RecordingHost host;
    EngineEnvironment env = posixEnvironment();
    TStringList fileList;
    PageBuffer page;

    WholeRun()
    {
        host.kinds.html = true;
        host.titles = true;
    }
    RunReport run(const std::string& root) { return run(root, root); }
    RunReport run(const std::string& root, const std::string& outDir)
    {
        return runLinkPage(host, env, root, outDir, fileList, page);
    }
};

} // namespace

TEST(HostileTree, DeeperThanThePathLimitTheWalkEndsWithWhatItCanReachAndSaysWhereItStopped)
{
    test::TempTree tree;
    tree.file("top.htm");
    tree.link("loop", ".");
    // One-letter folders until the path is far beyond PATH_MAX, with a page at every
    // hundredth level.
    const int levels = PATH_MAX / 2 + 200;
    test::makeFolderChain(tree.root(), levels, 100);
    // The first folder whose path the system refuses.
    int firstRefused = 1;
    while (test::folderInChain(tree.root(), firstRefused).size() < PATH_MAX) ++firstRefused;

    const test::TempTree out;
    for (const unsigned workers : {0u, 4u}) {
        SCOPED_TRACE(workers);
        WholeRun run;
        run.env.readAheadWorkers = workers;
        const RunReport report = run.run(tree.root(), out.root());
        const std::vector<std::string> found = paths(run.fileList);

        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), tree.path("top.htm"));
        // Every page whose path fits was found, once; the deeper ones could not be reached.
        std::vector<std::string> reachable {tree.path("top.htm")};
        for (int level = 100; level < firstRefused; level += 100)
            reachable.push_back(test::folderInChain(tree.root(), level) + "p.htm");
        EXPECT_TRUE(found == reachable) << "found " << found.size() << " pages of " << reachable.size();
        EXPECT_EQ(report.foldersWalked, static_cast<std::size_t>(firstRefused));
        // One branch was cut, and the report and the host name the folder not entered.
        ASSERT_EQ(report.unlistedFolders.size(), 1u);
        EXPECT_EQ(report.unlistedFolders[0].path, test::folderInChain(tree.root(), firstRefused));
        EXPECT_TRUE(report.unlistedFolders[0].failure.pathTooLong);
        EXPECT_EQ(report.unlistedFolders[0].failure.reason, std::strerror(ENAMETOOLONG));
        EXPECT_EQ(run.host.unlistedFolders, std::vector<std::string> {report.unlistedFolders[0].path});
        EXPECT_TRUE(report.unreadableTitles.empty());
        EXPECT_TRUE(report.saved());
    }
    test::removeFolderChain(tree.root());
}

TEST(HostileTree, AFolderThatCannotBeListedIsReportedWithTheSystemsReason)
{
    test::TempTree tree;
    tree.file("a.htm");
    tree.file("locked/secret.htm");
    tree.file("open/b.htm");
    ::chmod(tree.path("locked").c_str(), 0);
    const test::TempTree out;
    ::chmod(out.root().c_str(), 0777);
    for (const unsigned workers : {0u, 4u}) {
        SCOPED_TRACE(workers);
        // Read by someone the permission binds; the child's findings come back as bits.
        const int failed = test::asUnprivilegedUser([&] {
            WholeRun run;
            run.env.readAheadWorkers = workers;
            const RunReport report = run.run(tree.root(), out.root());
            const bool listed =
                paths(run.fileList) == std::vector<std::string> {tree.path("a.htm"), tree.path("open/b.htm")};
            const bool reported = report.unlistedFolders.size() == 1 &&
                                  report.unlistedFolders[0].path == tree.path("locked/") &&
                                  report.unlistedFolders[0].failure.reason == std::strerror(EACCES) &&
                                  !report.unlistedFolders[0].failure.pathTooLong;
            const bool told = run.host.unlistedFolders == std::vector<std::string> {tree.path("locked/")};
            return (listed ? 0 : 1) | (reported ? 0 : 2) | (told ? 0 : 4) | (report.foldersWalked == 2 ? 0 : 8);
        });
        EXPECT_EQ(failed, 0) << "1 listed, 2 reported, 4 told, 8 counted";
    }
}

TEST(HostileTree, AHundredThousandEntriesAndOddNamesAreAllListedAndSafe)
{
    test::TempTree tree;
    tree.folder("big");
    const int dir = ::open(tree.path("big").c_str(), O_RDONLY | O_DIRECTORY);
    constexpr int kCount = 100000;
    for (int i = 0; i < kCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "f%06d.htm", i);
        ::close(::openat(dir, name, O_CREAT | O_WRONLY, 0644));
    }
    ::close(dir);
    const std::vector<std::string> odd {"bad\xff\xfe.htm", "new\nline.htm", "<b>.htm",        "a&b.htm",
                                        "q\"uote.htm",     "h#sh.htm",      "per%25cent.htm", "what?.htm",
                                        "back\\slash.htm", "sp ace.htm"};
    for (const std::string& name : odd) tree.file("odd/" + name, "<title><script>x</script></title>\n");

    WholeRun run;
    const RunReport report = run.run(tree.root());
    EXPECT_EQ(paths(run.fileList).size(), static_cast<std::size_t>(kCount) + odd.size());
    EXPECT_EQ(run.host.fileNames.size(), static_cast<std::size_t>(kCount) + odd.size());

    // Each odd name's link: no markup of its own, and the address gives back the path.
    const std::string prefix = "<li><a href=\"";
    std::size_t checked = 0;
    for (const std::string& line : test::linesOf(run.page)) {
        if (line.rfind(prefix, 0) != 0 || line.find("/odd/") == std::string::npos) continue;
        const std::size_t hrefEnd = line.find("\">");
        ASSERT_NE(hrefEnd, std::string::npos) << line;
        const std::string href = line.substr(prefix.size(), hrefEnd - prefix.size());
        const std::string text = line.substr(hrefEnd + 2, line.size() - hrefEnd - 2 - 4);
        EXPECT_EQ(href.find_first_of("<>\"\n"), std::string::npos) << line;
        EXPECT_EQ(text.find('<'), std::string::npos) << line;
        const std::string path = test::unescaped(href).substr(std::string("file://").size());
        EXPECT_EQ(std::count(odd.begin(), odd.end(), path.substr(path.rfind("/odd/") + 5)), 1) << line;
        ++checked;
    }
    EXPECT_EQ(checked, odd.size());
    EXPECT_TRUE(report.unreadableTitles.empty());
}

TEST(HostileTree, APageThatVanishedOrIsLockedCostsOneMessageEach)
{
    test::TempTree tree;
    tree.file("a.htm", "<title>A</title>");
    tree.file("gone.htm", "<title>G</title>");
    tree.file("z.htm", "<title>Z</title>");
    WholeRun run;
    run.host.onPageWriting = [&] { ::unlink(tree.path("gone.htm").c_str()); };
    run.run(tree.root());
    EXPECT_EQ(run.host.unreadableTitles, std::vector<std::string> {tree.path("gone.htm")});
    const std::string saved = tree.read("list.html");
    EXPECT_NE(saved.find(">A / a.htm<"), std::string::npos);
    EXPECT_NE(saved.find(">なし / gone.htm<"), std::string::npos);
    EXPECT_NE(saved.find(">Z / z.htm<"), std::string::npos);

    // A page whose read permission went away, read by someone the permission binds.
    tree.file("locked.htm", "<title>L</title>");
    ::chmod(tree.path("locked.htm").c_str(), 0);
    ::chmod(tree.root().c_str(), 0755);
    const int result = test::asUnprivilegedUser([&] {
        test::RecordingHost child;
        const std::string locked = tree.path("locked.htm");
        const std::string title =
            TitleReader(child).take(locked, TitleReader::titleOfFile(run.env.readFile, locked, run.env.codePage));
        return title == "なし" && child.unreadableTitles == std::vector<std::string> {tree.path("locked.htm")} ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

TEST(HostileTree, PagesThatAreNoRegularFilesNeitherBlockNorEatMemory)
{
    test::TempTree tree;
    ASSERT_EQ(::mkfifo(tree.path("pipe.htm").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", tree.path("zero.htm").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/urandom", tree.path("random.html").c_str()), 0);
    tree.folder("folder.htm");
    WholeRun run;
    run.run(tree.root());
    ASSERT_EQ(paths(run.fileList).size(), 4u);
    EXPECT_EQ(run.host.unreadableTitles.size(), 4u);
    const std::string saved = tree.read("list.html");
    for (const char* name : {"pipe.htm", "zero.htm", "random.html", "folder.htm"})
        EXPECT_NE(saved.find(std::string(">なし / ") + name + "<"), std::string::npos) << name;
}
