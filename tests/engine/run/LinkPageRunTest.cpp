/*
 * Runs runLinkPage from the walk to the saved list.html and compares the page's bytes, the
 * returned report and what the host was told. DataRun feeds it folder listings, file contents and
 * a clock given as data, with CP932 and Windows paths, yet still saves into a real temporary
 * folder; runOnDisk uses real files throughout. A test sets the host's kinds, titles or output
 * before the run and looks at the host's recorded calls afterwards.
 */
#include "FakeDirectoryLister.h"
#include "FileAccess.h"
#include "LinkPageRun.h"
#include "LocaleDateTime.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "TestSystem.h"
#include "UnicodeText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace yoriyori;

namespace {

std::string sjis(std::string_view utf8) { return encodeText(CodePage::cp932(), utf8); }

// The last line ends in CR LF as well, so a page compared with this must close with a line break.
std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The four lines that open a page. Only the last two hold Japanese and go through the code page;
// the date must match the clock set in DataRun::run.
std::vector<std::string> header(const CodePage& cp)
{
    return {"<html><head><title>KIMRO</title></head>",
            R"(<body bgcolor="#fffff0" text="#000000" link="#1100FF" vlink="#6600FF">)",
            encodeText(cp, "<h2>ファイル一覧</h2>"), encodeText(cp, "<p>作成日時：1999/03/31 14:07:09</p>")};
}

// A run over a tree given as data (Windows paths, CP932), whose page is saved into a
// temporary folder.
struct DataRun {
    test::TempTree out;
    test::RecordingHost host;
    std::shared_ptr<test::FakeDirectoryLister> lister = std::make_shared<test::FakeDirectoryLister>();
    // Keyed by the full path with backslashes, exactly as the run asks for it; a path missing here
    // throws FileError.
    std::map<std::string, std::string> files; // what the title reader finds
    TStringList fileList;
    PageBuffer htmlList;

    // Builds a new environment on each call, so lister and files can be filled up to that point.
    // fileList and htmlList belong to this object and stay readable after the run. A repeated call
    // starts the page over, which the loop over failed saves relies on.
    RunReport run(const std::string& folder)
    {
        const CodePage cp = CodePage::cp932();
        EngineEnvironment env {cp,
                               PathStyle::Windows,
                               lister,
                               WordSortCollator("ja_JP", cp),
                               [] {
                                   return dateTimeText("1999/03/31", {1999, 3, 31, 14, 7, 9}, LocaleClock {});
                               },
                               [this](const std::string& path, const EnoughRead&) {
                                   const auto it = files.find(path);
                                   if (it == files.end()) throw FileError("no such file");
                                   return it->second;
                               }};
        return runLinkPage(host, env, folder, out.root(), fileList, htmlList);
    }
};

// The system's own environment for a run over a real tree.
EngineEnvironment onDiskEnvironment() { return test::realFilesEnvironment("en_US"); }

// A run over a real tree, as the tool makes it on this machine.
RunReport runOnDisk(test::RecordingHost& host, const std::string& folder, const std::string& outDir)
{
    EngineEnvironment env = onDiskEnvironment();
    return runLinkPage(host, env, folder, outDir);
}

} // namespace

TEST(LinkPageRun, TheCompleteExampleByteForByte)
{
    DataRun r;
    // The listing puts photo.jpg before index.html, yet the page shows index.html first, because a
    // group is sorted. The "." and ".." entries must not be walked, or foldersWalked would exceed
    // 2.
    r.lister->add("C:\\Home\\", {".\\", "..\\", "photo.jpg", "Diary\\", "index.html", "notes.doc"}, '\\');
    r.lister->add("C:\\Home\\Diary\\", {".\\", "..\\", "old.htm", "memo.txt"}, '\\');
    r.files["C:\\Home\\index.html"] = sjis("<html>\r\n<head><TITLE>ようこそ</TITLE></head>\r\n</html>\r\n");
    // A line break splits this title between の and 記録; the page must show 旅の記録, with the break
    // gone and no space in its place.
    r.files["C:\\Home\\Diary\\old.htm"] = sjis(
        "<html>\n<head>\n<meta charset=sjis><title>旅の\n記録</title>\n</head>\n<body>\n<p>\n</p>\n</body>\n</html>\n");
    r.host.kinds.html = r.host.kinds.jpg = r.host.kinds.txt = true;
    r.host.titles = true;

    // The folder as the folder list gives it, without its separator.
    const RunReport report = r.run("C:\\Home");

    std::vector<std::string> expected = header(CodePage::cp932());
    for (const std::string& line : std::vector<std::string> {
             "<hr>", "C:\\Home", "<ul>",
             "<li><a href=\"file:///C:/Home/index.html\">" + sjis("ようこそ") + " / index.html</a>",
             "<li><a href=\"file:///C:/Home/photo.jpg\">photo.jpg</a>", "</ul>", "<hr>", "C:\\Home\\Diary", "<ul>",
             "<li><a href=\"file:///C:/Home/Diary/memo.txt\">memo.txt</a>",
             "<li><a href=\"file:///C:/Home/Diary/old.htm\">" + sjis("旅の記録") + " / old.htm</a>", "</ul>", "<hr>",
             "</body></html>"})
        expected.push_back(line);
    ASSERT_EQ(expected.size(), 18u);
    EXPECT_EQ(r.out.read("list.html"), crlf(expected));
    EXPECT_EQ(r.host.fileNames, (std::vector<std::string> {"index.html", "photo.jpg", "memo.txt", "old.htm"}));
    // Three "<hr>" lines and four files: one "<hr>" before each of the two groups and a closing
    // one at index 6.
    EXPECT_EQ(r.fileList.Count(), 7);
    EXPECT_EQ(r.fileList[6], "<hr>");
    EXPECT_EQ(r.htmlList.text(), crlf(expected));

    EXPECT_TRUE(report.saved());
    EXPECT_EQ(report.pagePath, r.out.path("list.html"));
    EXPECT_EQ(r.host.savedPages, std::vector<std::string> {report.pagePath});
    EXPECT_TRUE(r.host.unsavedPages.empty());
    EXPECT_TRUE(report.unreadableTitles.empty());
    EXPECT_EQ(report.foldersWalked, 2u);
    EXPECT_EQ(report.groups, 2u);
    EXPECT_EQ(report.links, 4u);
    // The page writing begins once, after the walk's last folder.
    EXPECT_EQ(r.host.pageWritings, 1);
    EXPECT_EQ(r.host.walked.size(), 2u);
}

// Without groups the body is just the closing "<hr>", so the page has six lines, while the walk
// still counts its one folder.
TEST(LinkPageRun, AFolderWithoutMatchesIsStillAPage)
{
    DataRun r;
    r.lister->add("C:\\e\\", {"a.txt"}, '\\');
    r.host.kinds.html = true;
    const RunReport report = r.run("C:\\e\\");
    std::vector<std::string> expected = header(CodePage::cp932());
    expected.push_back("<hr>");
    expected.push_back("</body></html>");
    EXPECT_EQ(r.out.read("list.html"), crlf(expected));
    EXPECT_TRUE(report.saved());
    EXPECT_EQ(r.host.savedPages.size(), 1u);
    EXPECT_EQ(report.foldersWalked, 1u);
    EXPECT_EQ(report.groups, 0u);
    EXPECT_EQ(report.links, 0u);
}

TEST(LinkPageRun, AFailedSaveReportsTargetAndReasonAndKeepsTheOldPage)
{
    DataRun r;
    // One matching file gives eleven page lines: four of header, then "<hr>", the folder, "<ul>",
    // the link, "</ul>", "<hr>" and the closing tags.
    r.lister->add("C:\\", {"a.htm"}, '\\');
    r.host.kinds.html = true;
    r.out.file("list.html", "the old page");
    ::chmod(r.out.path("list.html").c_str(), 0444);
    r.out.folder("folder.html");
    for (const test::UnsavableTarget& c : test::unsavableTargets()) {
        r.host.output = c.name;
        // The host adds to these lists, so without clearing them the second pass would still find
        // the first target's entry.
        r.host.savedPages.clear();
        r.host.unsavedPages.clear();
        const RunReport report = r.run("C:\\");
        EXPECT_FALSE(report.saved()) << c.name;
        EXPECT_EQ(report.pagePath, r.out.path(c.name)) << c.name;
        ASSERT_TRUE(report.saveFailure) << c.name;
        EXPECT_NE(report.saveFailure->find(c.reason), std::string::npos) << *report.saveFailure;
        EXPECT_EQ(r.host.unsavedPages, std::vector<std::string> {report.pagePath}) << c.name;
        EXPECT_TRUE(r.host.savedPages.empty()) << c.name;
        // The page was written in full; only the save failed.
        EXPECT_EQ(r.htmlList.lineCount(), 11u) << c.name;
        EXPECT_EQ(report.links, 1u) << c.name;
    }
    EXPECT_EQ(r.out.read("list.html"), "the old page");
    // Just list.html and folder.html: a failed save may leave no partial or temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(r.out.root()), {}), 2);
}

TEST(LinkPageRun, UnreadableTitlesAreReportedInPageOrder)
{
    test::TempTree tree;
    tree.file("site/a.htm", "<title>A</title>");
    // A folder, but its name ends in .htm, so it gets a link as a page does; reading a title from
    // it then fails.
    tree.folder("site/b.htm");
    tree.file("site/c.htm", "<title>C</title>");
    tree.file("site/z.htm", "<title>Z</title>");
    test::TempTree out;
    test::RecordingHost host;
    host.kinds.html = true;
    host.titles = true;
    // z.htm goes away between the walk and the page.
    host.onPageWriting = [&] { ::unlink(tree.path("site/z.htm").c_str()); };

    const RunReport report = runOnDisk(host, tree.path("site"), out.root());

    ASSERT_EQ(report.unreadableTitles.size(), 2u);
    EXPECT_EQ(report.unreadableTitles[0].path, tree.path("site/b.htm"));
    EXPECT_EQ(report.unreadableTitles[1].path, tree.path("site/z.htm"));
    EXPECT_NE(report.unreadableTitles[1].reason.find(test::notFoundReason(false)), std::string::npos)
        << report.unreadableTitles[1].reason;
    EXPECT_FALSE(report.unreadableTitles[0].reason.empty());
    EXPECT_EQ(host.unreadableTitles, (std::vector<std::string> {tree.path("site/b.htm"), tree.path("site/z.htm")}));
    // The run went on: every file has its link, the unreadable ones with "なし".
    EXPECT_TRUE(report.saved());
    const std::string page = out.read("list.html");
    const std::string none = encodeText(onDiskEnvironment().codePage, "なし");
    // The ">" before and the "<" after pin the whole link text, so a stray character around the
    // title would fail the search.
    EXPECT_NE(page.find(">A / a.htm<"), std::string::npos);
    EXPECT_NE(page.find(">" + none + " / b.htm<"), std::string::npos);
    EXPECT_NE(page.find(">C / c.htm<"), std::string::npos);
    EXPECT_NE(page.find(">" + none + " / z.htm<"), std::string::npos);
}

TEST(LinkPageRun, CountsOnASmallTree)
{
    test::TempTree tree;
    tree.file("a.htm");
    tree.file("b.jpg");
    tree.file("sub/c.htm");
    tree.file("sub/d.html");
    tree.file("sub/deeper/e.txt");
    tree.folder("empty");
    test::linkBackToTheRoot(tree, "sub/loop");
    test::TempTree out;
    test::RecordingHost host;
    host.kinds.html = true;

    const RunReport report = runOnDisk(host, tree.root(), out.root());

    // The root, sub, sub/deeper and empty; the link back to the root is not walked again.
    EXPECT_EQ(report.foldersWalked, 4u);
    // a.htm makes the root's group, c.htm and d.html that of sub. The folders deeper and empty are
    // walked but hold no match, so they add to foldersWalked alone.
    EXPECT_EQ(report.groups, 2u);
    EXPECT_EQ(report.links, 3u);
    EXPECT_EQ(host.fileNames.size(), report.links);
    // Calling back() on an empty vector is undefined, hence the assertion. The last progress count
    // must equal the final report: 4 folders, 2 groups, 3 links.
    ASSERT_FALSE(host.walked.empty());
    EXPECT_EQ(host.walked.back(), (WalkCounts {4, 2, 3}));
    EXPECT_TRUE(report.saved());
}
