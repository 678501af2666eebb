/*
 * Runs the page writer on hand-made file lists and compares the page with expected bytes. PageRun
 * supplies the surroundings: a recording host, a fixed clock, a map that stands for the disk when
 * titles are read, and a temporary folder that receives the saved page. Most tests fill the map
 * and a list, call write, and then look at the saved bytes and at what the host recorded. A list
 * is a flat run of lines in which "<hr>" opens a group of full paths from one folder.
 */
#include "FileAccess.h"
#include "LinkPageWriter.h"
#include "LocaleDateTime.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "TitleReader.h"
#include "UnicodeText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

using namespace yoriyori;

namespace {

const std::string kSaveMessage = "ファイルのセーブができませんでした。";

// The literals in this source are UTF-8, so Japanese text must pass through here before it can
// match the bytes of a code page 932 page.
std::string sjis(std::string_view utf8) { return encodeText(CodePage::cp932(), utf8); }

// The last line gets its CR LF too, so a page that ends without a line break does not compare
// equal.
std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

TStringList listOf(const std::vector<std::string>& lines)
{
    TStringList list;
    for (const auto& line : lines) list.Add(line);
    return list;
}

// The environment built here holds a pointer to this object in its file reader, so a PageRun must
// outlive each environment it hands out and must not be moved meanwhile.
struct PageRun {
    test::TempTree tree;
    test::RecordingHost host;
    // Keys must equal the full path byte for byte, separators and letter case included; a path
    // without an entry counts as a file that cannot be opened.
    std::map<std::string, std::string> files; // what the title reader finds
    TStringList htmlList;

    EngineEnvironment environment(CodePage cp, PathStyle style)
    {
        return EngineEnvironment {cp, style, nullptr, WordSortCollator("ja_JP", cp),
                                  // The description's locale: yyyy/MM/dd, a 24-hour clock without leading zeros.
                                  [] { return dateTimeText("1999/03/31", {1999, 3, 31, 14, 7, 9}, LocaleClock {}); },
                                  [this](const std::string& path, const EnoughRead&) {
                                      const auto it = files.find(path);
                                      // Throwing FileError takes the same way as a real failed
                                      // open, so a test makes a file unreadable simply by leaving
                                      // it out of the map.
                                      if (it == files.end()) throw FileError("no such file");
                                      return it->second;
                                  }};
    }

    // Writes the page for fileList and returns the saved file's bytes.
    std::string write(TStringList& fileList, CodePage cp = CodePage::cp932(), PathStyle style = PathStyle::Windows)
    {
        const EngineEnvironment env = environment(cp, style);
        TitleReader titles(host, env);
        // The page goes to the file named by host.output in the tree's root, which is why the same
        // name serves to read it back below. The caller's fileList is passed on by reference and
        // comes back changed.
        LinkPageWriter(host, env, titles).write(fileList, htmlList, tree.root());
        return tree.read(host.output);
    }
};

// The first two lines are plain ASCII and stay the same in each code page used here; the heading
// and the date line hold Japanese and must be encoded for cp.
std::vector<std::string> header(const CodePage& cp)
{
    return {"<html><head><title>KIMRO</title></head>",
            R"(<body bgcolor="#fffff0" text="#000000" link="#1100FF" vlink="#6600FF">)",
            encodeText(cp, "<h2>ファイル一覧</h2>"), encodeText(cp, "<p>作成日時：1999/03/31 14:07:09</p>")};
}

} // namespace

TEST(LinkPageWriter, TheCompleteExampleByteForByte)
{
    PageRun run;
    run.host.titles = true;
    run.files["C:\\Home\\index.html"] = sjis("<html>\r\n<head><TITLE>ようこそ</TITLE></head>\r\n</html>\r\n");
    // The title is broken over two lines, and the page must show it as one piece with nothing put
    // in place of the line break. Enough lines follow it for the reader to join them.
    run.files["C:\\Home\\Diary\\old.htm"] =
        sjis("<html>\n<head>\n<meta charset=sjis><title>旅の\n記録</title>\n</head>\n<body>\n<p>\n</p>\n</body>\n</html>\n");
    TStringList fileList = listOf({"<hr>", "C:\\Home\\index.html", "C:\\Home\\photo.jpg", "<hr>",
                                   "C:\\Home\\Diary\\memo.txt", "C:\\Home\\Diary\\old.htm"});

    const std::string page = run.write(fileList);

    std::vector<std::string> expected = header(CodePage::cp932());
    // Each group turns into a rule, its folder, and a list of links. With 4 header lines and these
    // 14 the page has 18 lines.
    for (const std::string& line : std::vector<std::string> {
             "<hr>", "C:\\Home", "<ul>",
             "<li><a href=\"file:///C:/Home/index.html\">" + sjis("ようこそ") + " / index.html</a>",
             "<li><a href=\"file:///C:/Home/photo.jpg\">photo.jpg</a>", "</ul>", "<hr>", "C:\\Home\\Diary", "<ul>",
             "<li><a href=\"file:///C:/Home/Diary/memo.txt\">memo.txt</a>",
             "<li><a href=\"file:///C:/Home/Diary/old.htm\">" + sjis("旅の記録") + " / old.htm</a>", "</ul>", "<hr>",
             "</body></html>"})
        expected.push_back(line);
    ASSERT_EQ(expected.size(), 18u);
    EXPECT_EQ(page, crlf(expected));
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {"index.html", "photo.jpg", "memo.txt", "old.htm"}));
    // The writer closes the list with one more "<hr>": six entries went in, so the seventh, at
    // index 6, is the added one.
    EXPECT_EQ(fileList.Count(), 7);
    EXPECT_EQ(fileList[6], "<hr>");
    EXPECT_EQ(run.host.showListStates, std::vector<bool> {true});
    EXPECT_TRUE(run.host.messages.empty());
}

// Without a group there is no folder line and no "<ul>", but the closing rule is still written,
// and the list may be shown as after a full page.
TEST(LinkPageWriter, AnEmptyListIsStillAPage)
{
    PageRun run;
    TStringList fileList;
    std::vector<std::string> expected = header(CodePage::cp932());
    expected.push_back("<hr>");
    expected.push_back("</body></html>");
    EXPECT_EQ(run.write(fileList), crlf(expected));
    EXPECT_EQ(run.host.showListStates, std::vector<bool> {true});
}

TEST(LinkPageWriter, RootsAndDoubleByteBackslashesInWindowsPaths)
{
    PageRun run;
    // In code page 932 this character is the bytes 83 5C, and 5C is also the backslash. A bytewise
    // search for the last backslash in the second path would stop inside the file name and leave
    // just ".htm" as the name.
    const std::string so = sjis("ソ");
    TStringList fileList = listOf({"<hr>", "C:\\index.html", "<hr>", "C:\\" + so + "\\" + so + ".htm"});
    const std::string page = run.write(fileList);
    // A drive root keeps its backslash as the folder line, while the folder of the second group
    // loses its last one.
    EXPECT_NE(page.find("\r\n<hr>\r\nC:\\\r\n<ul>\r\n<li><a href=\"file:///C:/index.html\">index.html</a>\r\n</ul>\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("\r\nC:\\" + so + "\r\n<ul>\r\n<li><a href=\"file:///C:/" + so + "/" + so + ".htm\">" + so +
                        ".htm</a>\r\n"),
              std::string::npos);
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {"index.html", so + ".htm"}));
}

TEST(LinkPageWriter, TitlesOnlyForExtensionsThatMayHaveThem)
{
    PageRun run;
    run.host.titles = true;
    TStringList fileList = listOf({"<hr>", "C:\\a\\x.MID", "C:\\a\\x.Jpg", "C:\\a\\x.JPEG", "C:\\a\\x.gif",
                                   "C:\\a\\x.TXT", "C:\\a\\x.cgi", "C:\\a\\x.HTML", "C:\\a\\site.htm"});
    run.files["C:\\a\\x.HTML"] = "<title>T</title>";
    run.files["C:\\a\\x.cgi"] = "no title here";
    // C:\a\site.htm is a folder: it cannot be read.
    const std::string page = run.write(fileList);
    // The angle brackets on both sides pin the link text to the bare name; a title in front would
    // put a blank before the name and break the match.
    for (const char* plain : {">x.MID<", ">x.Jpg<", ">x.JPEG<", ">x.gif<", ">x.TXT<"})
        EXPECT_NE(page.find(plain), std::string::npos) << plain;
    const std::string none = sjis("なし");
    EXPECT_NE(page.find(">" + none + " / x.cgi<"), std::string::npos);
    EXPECT_NE(page.find(">T / x.HTML<"), std::string::npos);
    EXPECT_NE(page.find(">" + none + " / site.htm<"), std::string::npos);
    // The five plain names have no entry in the map either, so a try to read them would have
    // thrown as well. The single message belongs to site.htm.
    EXPECT_EQ(run.host.messages, std::vector<std::string> {"ファイルを開くことができませんでした。"});
}

TEST(LinkPageWriter, WithoutTitlesNoFileIsOpened)
{
    PageRun run;
    TStringList fileList = listOf({"<hr>", "C:\\a\\missing.htm"});
    // The map is empty, so opening the file would throw, leave a message and put a title before
    // the name.
    const std::string page = run.write(fileList);
    EXPECT_NE(page.find(">missing.htm</a>"), std::string::npos);
    EXPECT_TRUE(run.host.messages.empty());
}

TEST(LinkPageWriter, AFailedSaveKeepsTheOldPageAndDisablesShowList)
{
    PageRun run;
    run.tree.file("list.html", "the old page");
    ::chmod(run.tree.path("list.html").c_str(), 0444);
    run.tree.folder("folder.html");
    // The cases are a write-protected file, an empty name, a name taken by a folder, and a name
    // inside a folder that does not exist. PageRun::write is not used because it reads the output
    // back.
    for (const std::string name : {"list.html", "", "folder.html", "missing/list.html"}) {
        run.host.output = name;
        run.host.messages.clear();
        run.host.showListStates.clear();
        TStringList fileList = listOf({"<hr>", "C:\\a.htm"});
        const EngineEnvironment env = run.environment(CodePage::cp932(), PathStyle::Windows);
        TitleReader titles(run.host, env);
        LinkPageWriter(run.host, env, titles).write(fileList, run.htmlList, run.tree.root());
        EXPECT_EQ(run.host.messages, std::vector<std::string> {kSaveMessage}) << name;
        EXPECT_EQ(run.host.showListStates, std::vector<bool> {false}) << name;
        // The lines are complete although the save failed: 4 of the header, 5 for the one group,
        // the closing rule and the end tags make 11. The same htmlList serves all four rounds, so
        // the count also shows that each run starts it afresh.
        EXPECT_EQ(run.htmlList.Count(), 11) << name;
    }
    EXPECT_EQ(run.tree.read("list.html"), "the old page");
    // Just list.html and folder.html remain, so a failed save leaves no partial file behind and
    // creates no missing folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.tree.root()), {}), 2);
}

TEST(LinkPageWriter, PosixNamesAreSafeInThePage)
{
    PageRun run;
    run.host.titles = true;
    const std::string dir = "/srv/a&b <c>/";
    const std::string name = "x\"#1%?.htm";
    const std::string odd = "back\\slash\xff.htm";
    run.files[dir + name] = "<title><script>alert(1)</script> &amp; \"q\"</title>";
    run.files[dir + odd] = "";
    TStringList fileList = listOf({"<hr>", dir + name, dir + odd});
    const std::string page = run.write(fileList, CodePage::utf8(), PathStyle::Posix);

    const std::string none = encodeText(CodePage::utf8(), "なし");
    // One name is escaped in two ways. In the address "#", "%" and "?" become %23, %25 and %3F,
    // while the visible text keeps them. The title's "&amp;" and quotes pass unchanged, but its
    // angle brackets become entities.
    EXPECT_NE(page.find("\r\n/srv/a&amp;b &lt;c&gt;\r\n<ul>\r\n"
                        "<li><a href=\"file:///srv/a&amp;b &lt;c&gt;/x&quot;%231%25%3F.htm\">"
                        "&lt;script&gt;alert(1)&lt;/script&gt; &amp; \"q\" / x&quot;#1%?.htm</a>\r\n"
                        "<li><a href=\"file:///srv/a&amp;b &lt;c&gt;/back%5Cslash%FF.htm\">" +
                        none + " / back\\slash\xff.htm</a>\r\n</ul>\r\n"),
              std::string::npos)
        << page;
    // The host is told the names as they are in the list, without any escaping.
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {name, odd}));
    EXPECT_TRUE(run.host.messages.empty());
}
