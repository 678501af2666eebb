/*
 * Checks the page's lines before any save: groups of files go in, and the text of the page buffer
 * comes out. PageRun builds an environment with a fixed clock and an in-memory disk, and its
 * render puts title reader, buffer and writer together for one page. The tests then search the
 * text for the expected pieces and look at what the host recorded, such as the names shown and the
 * files whose title could not be read. Paths of both styles and several code pages are used.
 */
#include "CharsetConversion.h"
#include "FileAccess.h"
#include "LocaleDateTime.h"
#include "RecordingHost.h"
#include "UnicodeText.h"
#include "page/LinkPageWriter.h"
#include "titles/TitleReader.h"

#include <gtest/gtest.h>
#include <map>

using namespace yoriyori;

namespace {

std::string sjis(std::string_view utf8) { return encodeText(CodePage::cp932(), utf8); }

// The file reader made below keeps a pointer to this object, so it must stay in place while an
// environment is in use.
struct PageRun {
    test::RecordingHost host;
    std::map<std::string, std::string> files; // what the title reader finds
    // Stays empty unless a test sets it, and must be set before render, which copies it into the
    // environment it builds.
    std::optional<Charset> legacyCharset;

    EngineEnvironment environment(CodePage cp, PathStyle style)
    {
        EngineEnvironment env {cp, style, nullptr, WordSortCollator("ja_JP", cp),
                               // The description's locale: yyyy/MM/dd, a 24-hour clock without leading zeros.
                               [] {
                                   return dateTimeText("1999/03/31", {1999, 3, 31, 14, 7, 9}, LocaleClock {});
                               },
                               [this](const std::string& path, const EnoughRead&) {
                                   const auto it = files.find(path);
                                   // A name missing from the map behaves like a file that cannot
                                   // be opened.
                                   if (it == files.end()) throw FileError("no such file");
                                   return it->second;
                               }};
        env.legacyCharset = legacyCharset;
        return env;
    }

    // Writes the page's lines for groups and gives them as the page file's bytes.
    std::string render(const std::vector<FileGroup>& groups, CodePage cp = CodePage::cp932(),
                       PathStyle style = PathStyle::Windows)
    {
        const EngineEnvironment env = environment(cp, style);
        TitleReader titles(host);
        // A new buffer for each call, so a test can render twice with one PageRun and get two
        // separate pages. What the host recorded does add up.
        PageBuffer page;
        LinkPageWriter(host, env, titles).render(groups, page);
        return page.text();
    }
};

} // namespace

TEST(LinkPageWriter, RootsAndDoubleByteBackslashesInWindowsPaths)
{
    PageRun run;
    const std::string so = sjis("ソ");
    // A group's folder comes with its last separator, and the names are added straight to it. The
    // character is 83 5C in code page 932, so its second byte looks like a backslash and must be
    // neither cut off the folder line nor turned into a slash in the address.
    const std::string page = run.render({{"C:\\", {"index.html"}}, {"C:\\" + so + "\\", {so + ".htm"}}});
    EXPECT_NE(
        page.find("\r\n<hr>\r\nC:\\\r\n<ul>\r\n<li><a href=\"file:///C:/index.html\">index.html</a>\r\n</ul>\r\n"),
        std::string::npos);
    EXPECT_NE(page.find("\r\nC:\\" + so + "\r\n<ul>\r\n<li><a href=\"file:///C:/" + so + "/" + so + ".htm\">" + so +
                        ".htm</a>\r\n"),
              std::string::npos);
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {"index.html", so + ".htm"}));
}

TEST(LinkPageWriter, FilesDirectlyInThePosixRootHaveTheRootAsTheirFolderLine)
{
    PageRun run;
    // The folder line is normally the folder without its last separator, which would leave nothing
    // here, so the root stays "/". The address has three slashes and not four, as the root's own
    // is the third.
    const std::string page = run.render({{"/", {"a.htm"}}}, CodePage::utf8(), PathStyle::Posix);
    EXPECT_NE(page.find("\r\n<hr>\r\n/\r\n<ul>\r\n<li><a href=\"file:///a.htm\">a.htm</a>\r\n</ul>\r\n"),
              std::string::npos)
        << page;
}

TEST(LinkPageWriter, AWindowsTitleShowsSlashesForItsBackslashesAndAPosixTitleKeepsThem)
{
    PageRun run;
    run.host.titles = true;
    // The trail byte of ソ is a backslash's byte, and stays.
    const std::string so = sjis("ソ");
    // The title holds two real backslashes and one byte 5C inside a character: the first two
    // become slashes, the third is kept.
    run.files["C:\\a\\x.htm"] = "<title>C:\\docs\\" + so + "</title>";
    const std::string windows = run.render({{"C:\\a\\", {"x.htm"}}});
    EXPECT_NE(windows.find(">C:/docs/" + so + " / x.htm</a>"), std::string::npos) << windows;
    // Under Posix a backslash is an ordinary character, so the title is shown as it was read.
    run.files["/a/x.htm"] = "<title>back\\slash</title>";
    const std::string posix = run.render({{"/a/", {"x.htm"}}}, CodePage::utf8(), PathStyle::Posix);
    EXPECT_NE(posix.find(">back\\slash / x.htm</a>"), std::string::npos) << posix;
}

TEST(LinkPageWriter, TitlesOnlyForExtensionsThatMayHaveThem)
{
    PageRun run;
    run.host.titles = true;
    const std::vector<FileGroup> groups {
        {"C:\\a\\", {"x.MID", "x.Jpg", "x.JPEG", "x.gif", "x.TXT", "x.cgi", "x.HTML", "site.htm"}}};
    run.files["C:\\a\\x.HTML"] = "<title>T</title>";
    run.files["C:\\a\\x.cgi"] = "no title here";
    // C:\a\site.htm is a folder: it cannot be read.
    const std::string page = run.render(groups);
    for (const char* plain : {">x.MID<", ">x.Jpg<", ">x.JPEG<", ">x.gif<", ">x.TXT<"})
        EXPECT_NE(page.find(plain), std::string::npos) << plain;
    const std::string none = sjis("なし");
    EXPECT_NE(page.find(">" + none + " / x.cgi<"), std::string::npos);
    EXPECT_NE(page.find(">T / x.HTML<"), std::string::npos);
    EXPECT_NE(page.find(">" + none + " / site.htm<"), std::string::npos);
    // The five plain names are missing from the map too and would be reported if they were opened,
    // so this also shows that no title was looked for there.
    EXPECT_EQ(run.host.unreadableTitles, std::vector<std::string> {"C:\\a\\site.htm"});
}

TEST(LinkPageWriter, LetsTheWindowPaintAfterEveryLinkButHandleNoInput)
{
    PageRun run;
    run.host.titles = true;
    run.render({{"C:\\a\\", {"1.htm", "2.jpg"}}, {"C:\\a\\b\\", {"3.htm"}}});
    // Two groups hold three files, and the host was called after the first, second and third link.
    // The count runs on across groups, and a picture without a title gets its call as well.
    EXPECT_EQ(run.host.filesListedAtInputFreePump, (std::vector<std::size_t> {1, 2, 3}));
    // The other pump also handles input, which could change things in the middle of a page, so it
    // must not be called.
    EXPECT_EQ(run.host.pumpCalls, 0);
}

TEST(LinkPageWriter, WithoutTitlesNoFileIsOpened)
{
    PageRun run;
    // A read would fail on the empty map, add the word for none before the name and report the
    // file.
    const std::string page = run.render({{"C:\\a\\", {"missing.htm"}}});
    EXPECT_NE(page.find(">missing.htm</a>"), std::string::npos);
    EXPECT_TRUE(run.host.unreadableTitles.empty());
}

TEST(LinkPageWriter, PosixNamesAreSafeInThePage)
{
    PageRun run;
    run.host.titles = true;
    // Gives a meaning to bytes that are not UTF-8: the FF in the second name is "ÿ" in this
    // charset.
    run.legacyCharset = Charset::Windows1252;
    const std::string dir = "/srv/a&b <c>/";
    const std::string name = "x\"#1%?.htm";
    const std::string odd = "back\\slash\xff.htm";
    run.files[dir + name] = "<title><script>alert(1)</script> &amp; \"q\"</title>";
    run.files[dir + odd] = "";
    const std::string page = run.render({{dir, {name, odd}}}, CodePage::utf8(), PathStyle::Posix);

    const std::string none = encodeText(CodePage::utf8(), "なし");
    // The visible text shows the converted "ÿ", but the address keeps the file's own byte as %FF,
    // since the converted letter would name a different file. The folder is valid UTF-8 and is
    // merely escaped.
    EXPECT_NE(page.find("\r\n/srv/a&amp;b &lt;c&gt;\r\n<ul>\r\n"
                        "<li><a href=\"file:///srv/a&amp;b &lt;c&gt;/x&quot;%231%25%3F.htm\">"
                        "&lt;script&gt;alert(1)&lt;/script&gt; &amp; \"q\" / x&quot;#1%?.htm</a>\r\n"
                        "<li><a href=\"file:///srv/a&amp;b &lt;c&gt;/back%5Cslash%FF.htm\">" +
                        none + " / back\\slashÿ.htm</a>\r\n</ul>\r\n"),
              std::string::npos)
        << page;
    // The host gets the readable form of the second name and, for the first, the name without
    // entities.
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {name, "back\\slashÿ.htm"}));
    EXPECT_TRUE(run.host.unreadableTitles.empty());
}

TEST(LinkPageWriter, NamesInTheLocalesCharsetAreShownAsTextAndLinkedByTheirBytes)
{
    PageRun run;
    run.legacyCharset = Charset::ShiftJis;
    const std::string photos = sjis("写真");
    // One page mixes a folder named in Shift_JIS with one in UTF-8. Text that is valid UTF-8 is
    // taken as such, and the other charset serves for the rest.
    const std::string page = run.render({{"/srv/" + photos + "/", {sjis("ソ") + ".jpg"}}, {"/srv/旅行/", {"a.jpg"}}},
                                        CodePage::utf8(), PathStyle::Posix);
    // The bytes CA 90 happen to be UTF-8 (U+0290): a browser encodes that character back
    // into the same two bytes.
    EXPECT_NE(page.find("\r\n/srv/写真\r\n<ul>\r\n<li><a href=\"file:///srv/%8E\xCA\x90^/%83%5C.jpg\">ソ.jpg</a>\r\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("\r\n/srv/旅行\r\n<ul>\r\n<li><a href=\"file:///srv/旅行/a.jpg\">a.jpg</a>\r\n"),
              std::string::npos)
        << page;
    EXPECT_EQ(run.host.fileNames, (std::vector<std::string> {"ソ.jpg", "a.jpg"}));
}

// A code page without Japanese (an English Windows has 1252) still shows the page's own
// words: what it cannot hold stands as character references, never as "?".
TEST(LinkPageWriter, ThePagesOwnWordsSurviveACodePageWithoutJapanese)
{
    PageRun run;
    run.host.titles = true;
    // The map is empty, so reading the title fails and the page needs its word for none as well as
    // its heading.
    const std::string page =
        run.render({{"C:\\a\\", {"missing.htm"}}}, CodePage::singleByte("windows-1252", 1252), PathStyle::Windows);
    // Each reference is a character's decimal code point: the first, U+30D5, is 12501. ASCII such
    // as the date needs none.
    EXPECT_NE(page.find("<h2>&#12501;&#12449;&#12452;&#12523;&#19968;&#35239;</h2>\r\n"
                        "<p>&#20316;&#25104;&#26085;&#26178;&#65306;1999/03/31 14:07:09</p>\r\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(">&#12394;&#12375; / missing.htm</a>"), std::string::npos) << page;
    // Neither the page's fixed text nor this path has a question mark, so one found here would
    // stand for a character lost in conversion.
    EXPECT_EQ(page.find('?'), std::string::npos) << page;
}
