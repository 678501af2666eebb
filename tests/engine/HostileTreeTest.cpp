/*
 * Runs the link-page engine over real temporary trees that are awkward on purpose: nested beyond
 * the path limit, very large, oddly named, changed in mid-run, or holding pipes, devices and
 * folders under page names. A test builds its tree, passes the root through WholeRun, then checks
 * the collected list, the page lines or the saved list.html, and the titles the host was told were
 * unreadable.
 */
#include "Isolated.h"
#include "LinkPageRun.h"
#include "PageLink.h"
#include "PageText.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "TitleReader.h"

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yoriyori;

namespace {

// What is not set here, such as the directory lister, stays native, so walks touch the real file
// system. The fixed collation and date keep results independent of the machine's locale and clock.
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
    TStringList page;

    WholeRun()
    {
        host.kinds.html = true;
        host.titles = true;
    }
    RunReport run(const std::string& root) { return runLinkPage(host, env, root, root, fileList, page); }
};

// Removes a tree through file descriptors, so that depth beyond the path limit is no obstacle.
void removeDeep(int parent, const char* name)
{
    // O_NOFOLLOW and O_DIRECTORY make the open fail on symbolic links and plain files, which then
    // go to the plain unlinkat; a link's target is left alone.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd >= 0) {
        DIR* dir = ::fdopendir(fd);
        // Names are collected first, so that no entry is deleted while readdir is still going
        // through the folder.
        std::vector<std::string> names;
        while (const dirent* e = ::readdir(dir))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        for (const std::string& child : names) removeDeep(::dirfd(dir), child.c_str());
        ::closedir(dir);
        ::unlinkat(parent, name, AT_REMOVEDIR);
    } else {
        ::unlinkat(parent, name, 0);
    }
}

} // namespace

TEST(HostileTree, DeeperThanThePathLimitTheWalkEndsWithWhatItCanReach)
{
    test::TempTree tree;
    tree.file("top.htm");
    tree.link("loop", ".");
    // One-letter folders until the path is far beyond PATH_MAX, with a page at every
    // hundredth level.
    int fd = ::open(tree.root().c_str(), O_RDONLY | O_DIRECTORY);
    // Each level adds the two bytes of "/d", so with a PATH_MAX of 4096 this gives 2248 levels and
    // 4496 bytes beyond the root's own path.
    const int levels = PATH_MAX / 2 + 200;
    for (int level = 1; level <= levels; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        if (level % 100 == 0) ::close(::openat(fd, "p.htm", O_CREAT | O_WRONLY, 0644));
    }
    ::close(fd);

    WholeRun run;
    const RunReport report = run.run(tree.root());
    const std::vector<std::string> found = paths(run.fileList);

    // Comes before the assertions on the results, since a failing ASSERT returns from the test and
    // would skip it.
    const int root = ::open(tree.root().c_str(), O_RDONLY | O_DIRECTORY);
    removeDeep(root, "d");
    ::close(root);

    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), tree.path("top.htm"));
    // Every page whose path fits was found, once; the deeper ones could not be reached.
    std::size_t reachable = 0;
    // The sum is the length of the folder's path. With a root of 20 bytes and a PATH_MAX of 4096,
    // level 2000 gives 4020 and counts, level 2100 gives 4220 and does not.
    for (int level = 100; level <= levels; level += 100)
        if (tree.root().size() + 2 * static_cast<std::size_t>(level) < PATH_MAX) ++reachable;
    EXPECT_GT(reachable, 0u);
    EXPECT_EQ(found.size(), 1 + reachable);
    EXPECT_TRUE(report.unreadableTitles.empty());
    EXPECT_TRUE(report.saved());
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
    // A name that already holds an escape shows whether the percent sign itself gets escaped: left
    // as it is, per%25cent.htm would come back from unescaping as per%cent.htm and match no name
    // here.
    const std::vector<std::string> odd {"bad\xff\xfe.htm", "new\nline.htm", "<b>.htm", "a&b.htm", "q\"uote.htm",
                                        "h#sh.htm", "per%25cent.htm", "what?.htm", "back\\slash.htm", "sp ace.htm"};
    for (const std::string& name : odd) tree.file("odd/" + name, "<title><script>x</script></title>\n");

    WholeRun run;
    const RunReport report = run.run(tree.root());
    EXPECT_EQ(paths(run.fileList).size(), static_cast<std::size_t>(kCount) + odd.size());
    EXPECT_EQ(run.host.fileNames.size(), static_cast<std::size_t>(kCount) + odd.size());

    // Each odd name's link: no markup of its own, and the address gives back the path.
    const std::string prefix = "<li><a href=\"";
    std::size_t checked = 0;
    for (const std::string& line : run.page) {
        if (line.rfind(prefix, 0) != 0 || line.find("/odd/") == std::string::npos) continue;
        const std::size_t hrefEnd = line.find("\">");
        ASSERT_NE(hrefEnd, std::string::npos) << line;
        const std::string href = line.substr(prefix.size(), hrefEnd - prefix.size());
        // The 2 skips the quote and bracket after the address, and the 4 leaves off the closing
        // anchor tag.
        const std::string text = line.substr(hrefEnd + 2, line.size() - hrefEnd - 2 - 4);
        EXPECT_EQ(href.find_first_of("<>\"\n"), std::string::npos) << line;
        EXPECT_EQ(text.find('<'), std::string::npos) << line;
        const std::string path = test::unescaped(href).substr(std::string("file://").size());
        EXPECT_EQ(std::count(odd.begin(), odd.end(), path.substr(path.rfind("/odd/") + 5)), 1) << line;
        ++checked;
    }
    // Without this count the loop would also pass if no line had matched the filter.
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
    // The deletion falls between the walk and the title reading, so gone.htm is already listed and
    // keeps its link, with なし in place of a title.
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
    // Root may read a file of mode 0, so another user has to try; the 0755 above lets that user
    // pass through the folder. The result is 0 only if title and message are both right.
    const int result = test::asUnprivilegedUser([&] {
        test::RecordingHost child;
        const std::string title = TitleReader(child, run.env).read(tree.path("locked.htm"));
        return title == "なし" && child.unreadableTitles == std::vector<std::string> {tree.path("locked.htm")} ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

TEST(HostileTree, PagesThatAreNoRegularFilesNeitherBlockNorEatMemory)
{
    test::TempTree tree;
    // Opening a pipe for reading blocks until a writer comes, and none does here; the two devices
    // below deliver bytes without end, so reading them to the end would never finish.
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
