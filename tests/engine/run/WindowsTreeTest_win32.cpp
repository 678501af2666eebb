#include "AnsiString.h"
#include "BrowserLink.h"
#include "CharsetConversion.h"
#include "CurrentFolder.h"
#include "DirectoryLister.h"
#include "ForeignChar.h"
#include "Junction_win32.h"
#include "Lines.h"
#include "LinkPageRun.h"
#include "LocaleDateTime.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "UnicodeText.h"
#include "page/PageText.h"
#include "walk/FileCollector.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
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

std::string sjis(std::string_view utf8) { return encodeText(CodePage::active(), utf8); }

std::string link(const std::string& path)
{
    return "file:///" + ansi::replaceChar(CodePage::active(), path, '\\', '/');
}

struct RealRun {
    test::RecordingHost host;
    EngineEnvironment env = windowsEnvironment();
    TStringList fileList;
    PageBuffer page;

    void collect(const std::string& folder)
    {
        std::vector<FileGroup> groups;
        FileCollector(host, env).collect(folder, groups);
        fileList = fileListOf(groups);
    }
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
    for (const DirectoryEntry& entry : listing->entries)
        if (entry.isDirectory && entry.name != "." && entry.name != "..") names.push_back(entry.name);
    return names;
}

bool isJapaneseCodePage() { return GetACP() == 932; }

// A name as the tool has it: in the active code page, with escapes for what it cannot hold.
std::string named(std::u16string_view name) { return nameFromUtf16(CodePage::active(), name); }
std::wstring wide(const std::string& bytes)
{
    const std::u16string text = nameToUtf16(CodePage::active(), bytes);
    return std::wstring(text.begin(), text.end());
}

// The whole file at a wide path, read as the system reads any other.
std::string contentAt(const std::wstring& path)
{
    const HANDLE file =
        CreateFileW((L"\\\\?\\" + path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(cannot open)";
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    bool read = true;
    while ((read = ::ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) content.append(buffer, got);
    CloseHandle(file);
    return read ? content : "(cannot read)";
}

// The links of a page with the text they show.
std::vector<std::pair<std::string, std::string>> linksOf(const std::string& page)
{
    std::vector<std::pair<std::string, std::string>> links;
    for (std::size_t at = page.find("<li><a href=\""); at != std::string::npos;
         at = page.find("<li><a href=\"", at + 1)) {
        const std::size_t hrefStart = at + 13;
        const std::size_t hrefEnd = page.find("\">", hrefStart);
        const std::size_t textEnd = page.find("</a>", hrefEnd);
        links.emplace_back(page.substr(hrefStart, hrefEnd - hrefStart),
                           page.substr(hrefEnd + 2, textEnd - hrefEnd - 2));
    }
    return links;
}

} // namespace

TEST(WindowsTree, TheFileCollectionExampleOnARealTree)
{
    test::TempTree tree;
    const std::string site = tree.path("site\\");
    for (const char* name : {"Index.html", "about.HTM", "logo.gif", "memo.txt", "img\\photo.JPEG", "img\\Back.jpg",
                             "img\\thumbs\\Thumbs.db", "cgi-bin\\form.cgi", "cgi-bin\\form.pl", "notes\\readme.txt"})
        tree.file(std::string("site\\") + name);
    tree.folder("site\\notes\\old.htm");

    RealRun run;
    run.host.kinds.html = true;
    run.host.kinds.jpg = true;
    run.collect(site);

    // The groups of the subfolders follow the root's in the order the system lists them.
    const std::map<std::string, std::vector<std::string>> groups {
        {"img", {"<hr>", site + "img\\Back.jpg", site + "img\\photo.JPEG"}},
        {"cgi-bin", {"<hr>", site + "cgi-bin\\form.cgi"}},
        {"notes", {"<hr>", site + "notes\\old.htm"}},
    };
    std::vector<std::string> expected {"<hr>", site + "about.HTM", site + "Index.html"};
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
    tree.folder("out");

    RealRun run;
    run.host.kinds.html = true;
    run.host.kinds.jpg = true;
    run.host.kinds.txt = true;
    run.host.titles = true;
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
    EXPECT_EQ(run.fileList.Count(), 7);
    EXPECT_EQ(run.host.savedPages, std::vector<std::string> {tree.path("out\\list.html")});
    EXPECT_TRUE(run.host.unreadableTitles.empty());
}

TEST(WindowsTree, NamesWhoseSecondByteIsABackslashAreListedLinkedAndShown)
{
    if (!isJapaneseCodePage()) GTEST_SKIP() << "needs code page 932";
    test::TempTree tree;
    const std::string so = sjis("ソ");
    const std::string hyo = sjis("表");
    tree.file(so + ".htm", sjis("<title>ソ表</title>"));
    tree.file(hyo + "\\a.htm");

    RealRun run;
    run.host.kinds.html = true;
    run.host.titles = true;
    run.makePage(tree.root(), tree.root());
    EXPECT_EQ(linesOf(run.fileList),
              (std::vector<std::string> {"<hr>", tree.path(so + ".htm"), "<hr>", tree.path(hyo + "\\a.htm"), "<hr>"}));
    const std::string page = tree.read("list.html");
    const std::string root = tree.root().substr(0, tree.root().size() - 1);
    EXPECT_NE(page.find("\r\n" + root + "\r\n<ul>\r\n<li><a href=\"" + link(tree.path(so + ".htm")) + "\">" +
                        sjis("ソ表") + " / " + so + ".htm</a>\r\n"),
              std::string::npos);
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
    if (!test::makeJunction(tree.path("sub\\loop"), tree.root())) GTEST_SKIP() << "this system makes no junctions";
    RealRun run;
    run.host.kinds.html = true;
    run.collect(tree.root());
    EXPECT_EQ(linesOf(run.fileList),
              (std::vector<std::string> {"<hr>", tree.path("top.htm"), "<hr>", tree.path("sub\\page.htm")}));
    RemoveDirectoryA(tree.path("sub\\loop").c_str());
}

TEST(WindowsTree, AReadOnlyPageIsNotReplaced)
{
    test::TempTree tree;
    tree.file("a.htm");
    tree.file("list.html", "the old page");
    ASSERT_TRUE(SetFileAttributesA(tree.path("list.html").c_str(), FILE_ATTRIBUTE_READONLY));
    RealRun run;
    run.host.kinds.html = true;
    run.makePage(tree.root(), tree.root());
    EXPECT_EQ(run.host.unsavedPages, std::vector<std::string> {tree.path("list.html")});
    EXPECT_TRUE(run.host.savedPages.empty());
    EXPECT_EQ(tree.read("list.html"), "the old page");
    SetFileAttributesA(tree.path("list.html").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsTree, NamesOutsideTheCodePageAreListedOnceInTheSystemsOrderShownAndLinkedToTheirFiles)
{
    if (!isJapaneseCodePage()) GTEST_SKIP() << "the names are chosen against code page 932";
    // Korean, simplified Chinese, accented Latin, emoji and a heart, files and folders,
    // beside names that 932 holds, ソ and 表 with their 0x5C trail bytes among them.
    const struct {
        std::u16string path; // below the tree, "\" between folders
        std::string text;    // the name as the page shows it
    } files[] = {
        {u"서울.html", "&#49436;&#50872;.html"},
        {u"汉语.htm", "&#27721;&#35821;.htm"},
        {u"Café.htm", "Caf&#233;.htm"},
        {u"😀.htm", "&#128512;.htm"},
        {u"♥.htm", "&#9829;.htm"},
        {u"ソ.htm", encodeText(CodePage::active(), "ソ.htm")},
        {u"plain.htm", "plain.htm"},
        {u"韓国\\서울.htm", "&#49436;&#50872;.htm"},
        {u"한국\\表.htm", encodeText(CodePage::active(), "表.htm")},
        {u"表\\Ünïcode.htm", "&#220;n&#239;code.htm"},
    };
    // Each page's title is its own path, in UTF-8, so that a title says which file was read.
    const auto content = [](std::u16string_view path) {
        return "<meta charset=utf-8><title>" + fromUtf16(CodePage::utf8(), path) + "</title>";
    };
    // The title as the page shows it: in 932, a reference for what 932 cannot hold, "/" for "\".
    const auto titleInPage = [](std::u16string_view path) {
        const std::string title = *convertText(Charset::Utf8, fromUtf16(CodePage::utf8(), path), CodePage::active());
        return ansi::replaceChar(CodePage::active(), title, '\\', '/');
    };
    test::TempTree tree;
    for (const auto& f : files) tree.file(named(f.path), content(f.path));
    RealRun run;
    run.host.kinds.html = true;
    run.host.titles = true;
    run.makePage(tree.root(), tree.root());
    EXPECT_TRUE(run.host.unreadableTitles.empty());

    // Each file once, each group in the order of the system's own comparison.
    std::vector<std::string> listed;
    std::vector<std::wstring> group;
    const auto checkGroupOrder = [&] {
        for (std::size_t i = 1; i < group.size(); ++i)
            EXPECT_EQ(
                CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, group[i - 1].c_str(), -1, group[i].c_str(), -1),
                CSTR_LESS_THAN)
                << i;
        group.clear();
    };
    for (const std::string& line : linesOf(run.fileList)) {
        if (line == "<hr>") {
            checkGroupOrder();
            continue;
        }
        listed.push_back(line);
        group.push_back(wide(line));
    }
    std::vector<std::string> expected;
    for (const auto& f : files) expected.push_back(tree.root() + named(f.path));
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);

    // Every link opens the file it names, its title read from that file, and the name
    // shows as itself in the window's list.
    const std::string page = tree.read("list.html");
    const auto links = linksOf(page);
    ASSERT_EQ(links.size(), std::size(files));
    for (const auto& f : files) {
        const std::string title = titleInPage(f.path);
        const auto link =
            std::find_if(links.begin(), links.end(), [&](const auto& l) { return l.second == title + " / " + f.text; });
        ASSERT_NE(link, links.end()) << f.text;
        const std::u16string opened = test::fileABrowserOpens(CodePage::active(), link->first);
        EXPECT_EQ(contentAt(std::wstring(opened.begin(), opened.end())), content(f.path)) << link->first;
    }
    for (const std::string& name : run.host.fileNames) EXPECT_EQ(name.find('?'), std::string::npos) << name;

    // A folder whose name 932 cannot hold is headed by that name.
    EXPECT_NE(page.find("\r\n" +
                        page_text::escaped(CodePage::active(), tree.root() + named(u"한국"), PathStyle::Windows) +
                        "\r\n<ul>\r\n"),
              std::string::npos);
}

namespace {

// A chain of one-letter folders below root, past length characters in all, made through
// the long-path form, with a page titled by its level at every tenth level. Removed
// again with the tree's own files.
class DeepChain {
public:
    DeepChain(const std::string& root, std::size_t length)
    {
        std::wstring folder = L"\\\\?\\" + wide(root);
        std::string path = root;
        for (int level = 1; path.size() <= length; ++level) {
            folder += L"d\\";
            path += "d\\";
            if (!CreateDirectoryW(folder.c_str(), nullptr)) throw std::runtime_error("cannot make " + path);
            made_.push_back(folder);
            if (level % 10 == 0) {
                const std::wstring page = folder + L"p.htm";
                const HANDLE file = CreateFileW(page.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
                const std::string title = "<title>level " + std::to_string(level) + "</title>";
                DWORD written = 0;
                WriteFile(file, title.data(), static_cast<DWORD>(title.size()), &written, nullptr);
                CloseHandle(file);
                made_.push_back(page);
                pages.push_back(path + "p.htm");
            }
        }
        deepest = path;
    }
    ~DeepChain()
    {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (!DeleteFileW(it->c_str())) RemoveDirectoryW(it->c_str());
    }
    DeepChain(const DeepChain&) = delete;
    DeepChain& operator=(const DeepChain&) = delete;

    // Also removed with the chain, when it was made.
    void alsoRemove(const std::string& file) { made_.push_back(L"\\\\?\\" + wide(file)); }

    std::vector<std::string> pages; // the full paths, top first
    std::string deepest;            // ending in "\"

private:
    std::vector<std::wstring> made_;
};

} // namespace

TEST(WindowsTree, ATree400CharactersDeepIsWalkedItsTitlesReadAndItsPageSavedAtTheBottom)
{
    test::TempTree tree;
    tree.file("top.htm", "<title>top</title>");
    DeepChain chain(tree.root(), 400);
    ASSERT_GT(chain.deepest.size(), 400u);
    chain.alsoRemove(chain.deepest + "list.html");

    RealRun run;
    run.host.kinds.html = true;
    run.host.titles = true;
    run.makePage(tree.root(), chain.deepest);

    std::vector<std::string> expected {"<hr>", tree.path("top.htm")};
    for (const std::string& page : chain.pages) {
        expected.push_back("<hr>");
        expected.push_back(page);
    }
    expected.push_back("<hr>");
    EXPECT_EQ(linesOf(run.fileList), expected);
    EXPECT_TRUE(run.host.unreadableTitles.empty());
    EXPECT_EQ(run.host.savedPages, std::vector<std::string> {chain.deepest + "list.html"});
    const std::string page = contentAt(wide(chain.deepest + "list.html"));
    for (std::size_t i = 0; i < chain.pages.size(); ++i)
        EXPECT_NE(page.find("\">level " + std::to_string(10 * (i + 1)) + " / p.htm</a>"), std::string::npos) << i;

    // The deepest folder can be the current one, and a file there is found by its bare name.
    const std::string start = currentFolder();
    enterFolder(chain.deepest);
    EXPECT_EQ(currentFolder(), chain.deepest.substr(0, chain.deepest.size() - 1));
    EXPECT_TRUE(isExistingFile("list.html"));
    enterFolder(start);
    EXPECT_EQ(currentFolder(), start);
}
