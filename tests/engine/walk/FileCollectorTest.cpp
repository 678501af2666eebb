/*
 * Checks the folder walk against a tree held in memory, so the listing order, code page and ticked
 * kinds are all set by the test. Each test builds an environment around a fake lister, ticks kinds
 * on a recording host and has the collector fill a list of groups. fileListOf then flattens the
 * groups into lines, with a <hr> before each group. The expectations compare those lines, the
 * walk's counts and the calls the host recorded.
 */
#include "FakeDirectoryLister.h"
#include "Lines.h"
#include "RecordingHost.h"
#include "UnicodeText.h"
#include "walk/FileCollector.h"

#include <gtest/gtest.h>

using namespace yoriyori;
using test::linesOf;

namespace {

EngineEnvironment environment(CodePage cp, PathStyle style, std::shared_ptr<DirectoryLister> lister)
{
    // The same code page goes to the engine and to the collator, so names are sorted in the
    // encoding they are listed in.
    return EngineEnvironment {cp, style, std::move(lister), WordSortCollator("ja_JP", cp), [] { return std::string(); },
                              {}};
}

KindSelection htmlOnly()
{
    KindSelection kinds;
    kinds.html = true;
    return kinds;
}

// C:\site\ of the tool's description, listed in the order the system keeps it.
std::shared_ptr<test::FakeDirectoryLister> siteTree()
{
    auto lister = std::make_shared<test::FakeDirectoryLister>();
    // A trailing backslash marks a folder. The . and .. entries reach the walk and cost a pump
    // each, but they are not walked as folders.
    lister->add("C:\\site\\",
                {".\\", "..\\", "img\\", "Index.html", "about.HTM", "cgi-bin\\", "logo.gif", "notes\\", "memo.txt"},
                '\\');
    lister->add("C:\\site\\img\\", {".\\", "..\\", "photo.JPEG", "Back.jpg", "thumbs\\"}, '\\');
    lister->add("C:\\site\\img\\thumbs\\", {".\\", "..\\", "Thumbs.db"}, '\\');
    lister->add("C:\\site\\cgi-bin\\", {".\\", "..\\", "form.cgi", "form.pl"}, '\\');
    // old.htm is a folder with a page's extension: with HTML ticked it is collected in the group
    // of notes and is also walked itself.
    lister->add("C:\\site\\notes\\", {".\\", "..\\", "readme.txt", "old.htm\\"}, '\\');
    lister->add("C:\\site\\notes\\old.htm\\", {".\\", "..\\"}, '\\');
    return lister;
}

} // namespace

TEST(FileCollector, WalksInPreOrderWithSortedGroups)
{
    const auto env = environment(CodePage::cp932(), PathStyle::Windows, siteTree());
    test::RecordingHost host;
    host.kinds.html = true;
    host.kinds.jpg = true;
    std::vector<FileGroup> groups;
    const WalkCounts counts = FileCollector(host, env).collect("C:\\site\\", groups);
    const TStringList fileList = fileListOf(groups);
    EXPECT_EQ(linesOf(fileList),
              (std::vector<std::string> {"<hr>", "C:\\site\\about.HTM", "C:\\site\\Index.html", "<hr>",
                                         "C:\\site\\img\\Back.jpg", "C:\\site\\img\\photo.JPEG", "<hr>",
                                         "C:\\site\\cgi-bin\\form.cgi", "<hr>", "C:\\site\\notes\\old.htm"}));
    // Each folder is told once its own files are in: site, then img with two more.
    ASSERT_EQ(host.walked.size(), 6u);
    EXPECT_EQ(host.walked[0], (WalkCounts {1, 1, 2}));
    EXPECT_EQ(host.walked[1], (WalkCounts {2, 2, 4}));
    // The counts are folders, groups and files. After img, thumbs adds only a folder (3, 2, 4),
    // cgi-bin a group of one (4, 3, 5), notes another (5, 4, 6) and the empty old.htm a last
    // folder (6, 4, 6).
    EXPECT_EQ(counts, (WalkCounts {6, 4, 6}));
    EXPECT_EQ(host.walked.back(), counts);
}

TEST(FileCollector, WithNoKindTheWholeTreeIsWalkedAndNothingCollected)
{
    const auto lister = siteTree();
    const auto env = environment(CodePage::cp932(), PathStyle::Windows, lister);
    test::RecordingHost host;
    std::vector<FileGroup> groups;
    FileCollector(host, env).collect("C:\\site\\", groups);
    EXPECT_TRUE(groups.empty());
    // Every entry and every directory end let the window breathe: 9+5+3+4+4+2 entries, 6 ends.
    EXPECT_EQ(host.pumpCalls, 27 + 6);
}

TEST(FileCollector, AKindTickedDuringTheWalkChangesOnlyLaterDirectories)
{
    const auto env = environment(CodePage::cp932(), PathStyle::Windows, siteTree());
    test::RecordingHost host;
    host.kinds.html = true;
    int pumps = 0;
    // The root's own files are read before the first pump; img's step begins after it.
    host.onPump = [&] {
        if (++pumps == 1) host.kinds.jpg = true;
    };
    std::vector<FileGroup> groups;
    FileCollector(host, env).collect("C:\\site\\", groups);
    EXPECT_EQ(fileListOf(groups)[4], "C:\\site\\img\\Back.jpg");

    // Turning HTML off after the root's first match leaves the root's group whole.
    test::RecordingHost late;
    late.kinds.html = true;
    late.onPump = [&] { late.kinds.html = false; };
    std::vector<FileGroup> lateGroups;
    FileCollector(late, env).collect("C:\\site\\", lateGroups);
    // form.cgi and the folder old.htm would match HTML too, but their directories are reached
    // after it was turned off.
    EXPECT_EQ(linesOf(fileListOf(lateGroups)),
              (std::vector<std::string> {"<hr>", "C:\\site\\about.HTM", "C:\\site\\Index.html"}));
}

TEST(FileCollector, OrderWithinAGroup)
{
    auto lister = std::make_shared<test::FakeDirectoryLister>();
    lister->add("C:\\", {"memo2.htm", "ab.htm", "Index.html", "a-b.htm", "_x.htm", "about.HTM", "aa.htm"}, '\\');
    const auto env = environment(CodePage::cp932(), PathStyle::Windows, lister);
    test::RecordingHost host;
    host.kinds = htmlOnly();
    std::vector<FileGroup> groups;
    FileCollector(host, env).collect("C:\\", groups);
    std::vector<std::string> lines = linesOf(fileListOf(groups));
    // Whether a-b comes just before or just after ab is the locale's own choice.
    ASSERT_EQ(lines.size(), 8u);
    if (lines[3] == "C:\\ab.htm") std::swap(lines[3], lines[4]);
    // Letter case does not decide the order: by plain byte values Index.html would come first,
    // ahead of _x.htm.
    EXPECT_EQ(lines, (std::vector<std::string> {"<hr>", "C:\\_x.htm", "C:\\aa.htm", "C:\\a-b.htm", "C:\\ab.htm",
                                                "C:\\about.HTM", "C:\\Index.html", "C:\\memo2.htm"}));
}
