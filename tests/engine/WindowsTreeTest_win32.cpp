/*
 * Runs the walk and the whole page run against real folders on Windows, with the system's own
 * listing, collation and code page. RealRun offers two entries: collect fills just the file list,
 * and makePage goes on to write and save the page. The tests build a temporary tree, choose the
 * kinds of files on the host, start one of the two, and compare the list, the saved bytes and the
 * host's records. What depends on the machine is either asked from the system or leads to a skip.
 */
#include "AnsiString.h"
#include "FileCollector.h"
#include "Junction_win32.h"
#include "LinkPageRun.h"
#include "LocaleDateTime.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "UnicodeText.h"
#include "Lines.h"

#include <gtest/gtest.h>
#include <map>
#include <windows.h>

using namespace yoriyori;
using test::linesOf;

namespace {

// The system as it is: the active code page, Windows paths, the real listing and the
// user's own collation; only the clock is fixed, at the description's 14:07:09 on
// 31 March 1999 in a locale with yyyy/MM/dd and a 24-hour clock without leading zeros.
EngineEnvironment windowsEnvironment()
{
    EngineEnvironment env = EngineEnvironment::native();
    env.dateTimeText = [] { return dateTimeText("1999/03/31", {1999, 3, 31, 14, 7, 9}, LocaleClock {}); };
    return env;
}


// Encodes for the active code page, which is Shift_JIS just where that page is 932; tests with
// Japanese text therefore check the code page first.
std::string sjis(std::string_view utf8) { return encodeText(CodePage::active(), utf8); }

// The replacement goes by characters of the code page, so a 5C that is the second byte of a
// Japanese character stays.
std::string link(const std::string& path) { return "file:///" + ansi::replaceChar(CodePage::active(), path, '\\', '/'); }

// The file list and page belong to one run, so each test makes its own RealRun.
struct RealRun {
    test::RecordingHost host;
    EngineEnvironment env = windowsEnvironment();
    TStringList fileList;
    TStringList page;

    void collect(const std::string& folder) { FileCollector(host, env).collect(folder, fileList); }
    // The whole run: the walk, the page and its save.
    void makePage(const std::string& folder, const std::string& outDir)
    {
        runLinkPage(host, env, folder, outDir, fileList, page);
    }
};

// The subfolders of a folder in the order the system lists them.
std::vector<std::string> subfoldersOf(const std::string& folder)
{
    std::vector<std::string> names;
    const ListingResult listing = NativeDirectoryLister().list(folder);
    // The listing also brings the entries "." and "..", which are not subfolders.
    for (const DirectoryEntry& entry : listing->entries)
        if (entry.isDirectory && entry.name != "." && entry.name != "..") names.push_back(entry.name);
    return names;
}

bool isJapaneseCodePage() { return GetACP() == 932; }

} // namespace

TEST(WindowsTree, TheFileCollectionExampleOnARealTree)
{
    test::TempTree tree;
    // The folder ends with its separator, so the expected paths below are formed by simply adding
    // the names.
    const std::string site = tree.path("site\\");
    for (const char* name : {"Index.html", "about.HTM", "logo.gif", "memo.txt", "img\\photo.JPEG", "img\\Back.jpg",
                             "img\\thumbs\\Thumbs.db", "cgi-bin\\form.cgi", "cgi-bin\\form.pl", "notes\\readme.txt"})
        tree.file(std::string("site\\") + name);
    // Names decide what is collected, so this folder is listed like a page.
    tree.folder("site\\notes\\old.htm");

    RealRun run;
    // With these two kinds the .html, .HTM, .cgi, .jpg and .JPEG files are wanted, while .gif,
    // .txt, .pl and .db are left out. The thumbs folder holds nothing wanted and so gets no group.
    run.host.kinds.html = true;
    run.host.kinds.jpg = true;
    run.collect(site);

    // The groups of the subfolders follow the root's in the order the system lists them.
    const std::map<std::string, std::vector<std::string>> groups {
        {"img", {"<hr>", site + "img\\Back.jpg", site + "img\\photo.JPEG"}},
        {"cgi-bin", {"<hr>", site + "cgi-bin\\form.cgi"}},
        {"notes", {"<hr>", site + "notes\\old.htm"}},
    };
    // The order ignores letter case: by bytes "Index" would come before "about", since capitals
    // have the smaller codes.
    std::vector<std::string> expected {"<hr>", site + "about.HTM", site + "Index.html"};
    // The system's order of folders is not fixed, so it is asked for here. A subfolder without an
    // entry in the map makes at() throw and fails the test.
    for (const std::string& sub : subfoldersOf(site))
        expected.insert(expected.end(), groups.at(sub).begin(), groups.at(sub).end());
    EXPECT_EQ(linesOf(run.fileList), expected);
}

TEST(WindowsTree, TheCompletePageExampleOnARealTreeByteForByte)
{
    if (!isJapaneseCodePage()) GTEST_SKIP() << "the example's titles are Japanese: needs code page 932";
    test::TempTree tree;
    tree.file("Home\\index.html", sjis("<html>\r\n<head><TITLE>ようこそ</TITLE></head>\r\n</html>\r\n"));
    tree.file("Home\\photo.jpg", "jpeg");
    tree.file("Home\\Diary\\memo.txt", "memo");
    tree.file("Home\\Diary\\old.htm",
              sjis("<html>\r\n<head>\r\n<meta charset=shift_jis><title>旅の\r\n記録</title>\r\n</head>\r\n<body>\r\n"
                   "<p>\r\n</p>\r\n</body>\r\n</html>\r\n"));
    // The page goes to a folder beside Home, which keeps it out of the walked tree.
    tree.folder("out");

    RealRun run;
    run.host.kinds.html = true;
    run.host.kinds.jpg = true;
    run.host.kinds.txt = true;
    run.host.titles = true;
    // This one call collects the files, reads the titles, builds the page and saves it as
    // list.html.
    run.makePage(tree.path("Home\\"), tree.path("out\\"));

    const std::string home = tree.path("Home");
    const std::vector<std::string> expected {
        "<html><head><title>KIMRO</title></head>",
        R"(<body bgcolor="#fffff0" text="#000000" link="#1100FF" vlink="#6600FF">)",
        sjis("<h2>ファイル一覧</h2>"),
        sjis("<p>作成日時：1999/03/31 14:07:09</p>"),
        "<hr>",
        home,
        "<ul>",
        "<li><a href=\"" + link(home + "\\index.html") + "\">" + sjis("ようこそ") + " / index.html</a>",
        "<li><a href=\"" + link(home + "\\photo.jpg") + "\">photo.jpg</a>",
        "</ul>",
        "<hr>",
        home + "\\Diary",
        "<ul>",
        "<li><a href=\"" + link(home + "\\Diary\\memo.txt") + "\">memo.txt</a>",
        "<li><a href=\"" + link(home + "\\Diary\\old.htm") + "\">" + sjis("旅の記録") + " / old.htm</a>",
        "</ul>",
        "<hr>",
        "</body></html>",
    };
    std::string bytes;
    for (const std::string& line : expected) bytes += line + "\r\n";
    EXPECT_EQ(tree.read("out\\list.html"), bytes);
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {"index.html", "photo.jpg", "memo.txt", "old.htm"}));
    // Two rules and four files make six entries, and the writer's closing rule is the seventh.
    EXPECT_EQ(run.fileList.Count(), 7);
    EXPECT_EQ(run.host.savedPages, std::vector<std::string> {tree.path("out\\list.html")});
    EXPECT_TRUE(run.host.unreadableTitles.empty());
}

TEST(WindowsTree, NamesWhoseSecondByteIsABackslashAreListedLinkedAndShown)
{
    if (!isJapaneseCodePage()) GTEST_SKIP() << "needs code page 932";
    test::TempTree tree;
    // These two characters are 83 5C and 95 5C in code page 932, so each ends in the byte of a
    // backslash. One stands in a file name, the other is a whole folder name.
    const std::string so = sjis("ソ");
    const std::string hyo = sjis("表");
    tree.file(so + ".htm", sjis("<title>ソ表</title>"));
    tree.file(hyo + "\\a.htm");

    RealRun run;
    run.host.kinds.html = true;
    run.host.titles = true;
    // The page is saved into the walked folder itself; the walk is over by then, so list.html is
    // missing from the list checked below.
    run.makePage(tree.root(), tree.root());
    EXPECT_EQ(linesOf(run.fileList), (std::vector<std::string> {"<hr>", tree.path(so + ".htm"), "<hr>",
                                                                tree.path(hyo + "\\a.htm"), "<hr>"}));
    const std::string page = tree.read("list.html");
    // The root ends with a backslash that the folder line does not show.
    const std::string root = tree.root().substr(0, tree.root().size() - 1);
    EXPECT_NE(page.find("\r\n" + root + "\r\n<ul>\r\n<li><a href=\"" + link(tree.path(so + ".htm")) + "\">" +
                        sjis("ソ表") + " / " + so + ".htm</a>\r\n"),
              std::string::npos);
    // Adding the folder's bytes after the converted root leaves their 5C alone, just as the page
    // must. The file a.htm has no title, so the word for none stands before its name.
    EXPECT_NE(page.find("\r\n" + root + "\\" + hyo + "\r\n<ul>\r\n<li><a href=\"" + link(tree.root()) + hyo +
                        "/a.htm\">" + sjis("なし") + " / a.htm</a>\r\n"),
              std::string::npos);
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {so + ".htm", "a.htm"}));
}

TEST(WindowsTree, AJunctionBackIntoTheTreeIsNotEnteredAgain)
{
    test::TempTree tree;
    tree.file("top.htm");
    tree.file("sub\\page.htm");
    // The junction leads from sub\loop back to the root, so a walk that followed it would meet
    // top.htm again and go round once more.
    if (!test::makeJunction(tree.path("sub\\loop"), tree.root())) GTEST_SKIP() << "this system makes no junctions";
    RealRun run;
    run.host.kinds.html = true;
    run.collect(tree.root());
    EXPECT_EQ(linesOf(run.fileList),
              (std::vector<std::string> {"<hr>", tree.path("top.htm"), "<hr>", tree.path("sub\\page.htm")}));
    // Removes the junction and not the folder it points to, so that no loop is left in the tree.
    RemoveDirectoryA(tree.path("sub\\loop").c_str());
}

TEST(WindowsTree, AReadOnlyPageIsNotReplaced)
{
    test::TempTree tree;
    tree.file("a.htm");
    tree.file("list.html", "the old page");
    // Without the attribute the page would simply be replaced, so the test stops here if it cannot
    // be set.
    ASSERT_TRUE(SetFileAttributesA(tree.path("list.html").c_str(), FILE_ATTRIBUTE_READONLY));
    RealRun run;
    run.host.kinds.html = true;
    run.makePage(tree.root(), tree.root());
    EXPECT_EQ(run.host.unsavedPages, std::vector<std::string> {tree.path("list.html")});
    EXPECT_TRUE(run.host.savedPages.empty());
    EXPECT_EQ(tree.read("list.html"), "the old page");
    // Windows refuses to delete a read-only file, so the attribute is taken off before the tree is
    // cleared away.
    SetFileAttributesA(tree.path("list.html").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsTree, FoldersPastThePathLimitCannotBeListedAndTheWalkEndsWithWhatItReached)
{
    test::TempTree tree;
    tree.file("top.htm");
    // A chain of one-letter folders well past MAX_PATH, made through the long-path
    // prefix, with a page at every tenth level.
    const auto wide = [](const std::string& bytes) {
        const std::u16string text = toUtf16(CodePage::active(), bytes);
        return std::wstring(text.begin(), text.end());
    };
    // With this prefix the wide functions take paths longer than MAX_PATH, which the plain form
    // would refuse.
    const std::wstring base = L"\\\\?\\" + wide(tree.root());
    std::wstring folder = base;
    std::vector<std::wstring> made;
    // Each level adds two characters, so 150 levels add 300 to the root and pass the limit of 260
    // however short the root is.
    constexpr int kLevels = 150;
    for (int level = 1; level <= kLevels; ++level) {
        folder += L"d\\";
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr)) << level;
        made.push_back(folder);
        if (level % 10 == 0) {
            const HANDLE page = CreateFileW((folder + L"p.htm").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
            ASSERT_NE(page, INVALID_HANDLE_VALUE);
            CloseHandle(page);
            made.push_back(folder + L"p.htm");
        }
    }

    RealRun run;
    run.host.kinds.html = true;
    run.collect(tree.root());
    // The newest entry goes first, so a folder is empty when its turn comes. DeleteFileW fails on
    // a folder, and RemoveDirectoryW then takes it.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (!DeleteFileW(it->c_str())) RemoveDirectoryW(it->c_str());

    // A folder is listed while its search text, the folder and "*.*", is shorter than MAX_PATH.
    std::vector<std::string> expected {"<hr>", tree.path("top.htm")};
    std::string path = tree.root();
    for (int level = 1; level <= kLevels; ++level) {
        path += "d\\";
        // With a root of 40 characters, level 108 gives 256 + 3 = 259 and is still listed, while
        // level 109 gives 261 and ends the walk. The pages at levels 10 to 100 are then expected,
        // ten groups after the root's.
        if (path.size() + 3 >= MAX_PATH) break;
        if (level % 10 == 0) {
            expected.push_back("<hr>");
            expected.push_back(path + "p.htm");
        }
    }
    // Makes sure that at least one page of the chain was expected; otherwise the comparison would
    // say nothing about deep folders.
    EXPECT_GT(expected.size(), 2u);
    EXPECT_EQ(linesOf(run.fileList), expected);
}
