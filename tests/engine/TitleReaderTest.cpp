#include "FileAccess.h"
#include "RecordingHost.h"
#include "TStringList.h"
#include "TempTree.h"
#include "TitleReader.h"
#include "UnicodeText.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

std::string titleOf(const std::string& text, const CodePage& cp = CodePage::utf8())
{
    TStringList lines;
    lines.SetText(text);
    return TitleReader::titleOfLines(lines, cp);
}

} // namespace

TEST(TitleReader, TitleRules)
{
    const std::string none = "なし";
    const std::string more = "\nx\ny\n"; // enough lines after the title's next line to join
    struct Case {
        const char* what;
        std::string text;
        std::string title;
    };
    const Case cases[] = {
        {"lower-case tags", "<head><title>Home</title></head>", "Home"},
        {"upper-case tags", "<TITLE>Home</TITLE>", "Home"},
        {"mixed case never matches", "<Title>Home</Title>", none},
        {"a blank in the tag", "<TITLE >Home</TITLE>", none},
        {"attributes", "<title lang=ja>Home</title>", none},
        {"no tag", "<html></html>", none},
        {"empty file", "", none},
        {"joined over lines", "a\n<title>Welcome to\nmy page</title>" + more, "Welcome tomy page"},
        {"three lines must follow", "a\n<title>Welcome to\nmy page</title>\nx\n", "Welcome to"},
        {"too few lines: runs to the end of its line", "a\n<title>Welcome to\nmy page</title>", "Welcome to"},
        {"upper-case fallback to /TITLE>", "<TITLE>Home/TITLE>", "Home"},
        {"lower-case has no fallback", "<title>Home/title>", "Home/title>"},
        {"empty title", "<title></title>", ""},
        {"end tag before start tag", "</title><title>Home", ""},
        {"first start tag wins", "x\n<TITLE>Up</TITLE>\n<title>low</title>", "Up"},
        {"lower before upper on one line", "<TITLE>Up</TITLE><title>low</title>", "low"},
        {"markup and entities stay", "<title><b>A</b> &amp; \"B\"\\C</title>", "<b>A</b> &amp; \"B\"\\C"},
        {"NUL ends the text", std::string("<title>A\0</title>", 17), "A"},
        {"a third line joined too", "<title>a\nb\nc</title>\nx\n", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(titleOf(c.text), c.title) << c.what;
}

TEST(TitleReader, Cp932TitleWithTrailBackslashes)
{
    const CodePage sjis = CodePage::cp932();
    const std::string title = encodeText(sjis, "表ソ");
    EXPECT_EQ(titleOf("<title>" + title + "</title>", sjis), title);
    EXPECT_EQ(titleOf("<title>x", sjis), "x");
    EXPECT_EQ(titleOf("", sjis), encodeText(sjis, "なし"));
}

TEST(TitleReader, AnUnreadableFileCostsOneMessageAndGivesNone)
{
    test::TempTree tree;
    tree.file("page.htm", "<title>Home</title>");
    tree.folder("site.htm");
    test::RecordingHost host;
    EngineEnvironment env {CodePage::utf8(), PathStyle::Posix, nullptr, WordSortCollator("", CodePage::utf8()),
                           {}, readRegularFile};
    TitleReader reader(host, env);
    EXPECT_EQ(reader.read(tree.path("page.htm")), "Home");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(reader.read(tree.path("gone.htm")), "なし");
    EXPECT_EQ(reader.read(tree.path("site.htm")), "なし");
    EXPECT_EQ(host.messages, (std::vector<std::string>(2, "ファイルを開くことができませんでした。")));
}
