/*
 * Checks how a page's title is found and how early reading may stop. The first half feeds whole
 * texts, split into lines, to the title rules and reads real files through TitleReader. The second
 * half checks TitleDecision, which looks at a growing piece of a file and tells when that piece is
 * enough; a title taken from the piece must equal the one from the whole file.
 */
#include "FileAccess.h"
#include "RecordingHost.h"
#include "TStringList.h"
#include "TempTree.h"
#include "TitleReader.h"
#include "UnicodeText.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

// Goes past the file reading and the host, so these cases depend on nothing but the split into
// lines and the code page.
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
    // Lines are searched in order, so an upper-case tag on an earlier line beats a lower-case one
    // further down; within one line the lower-case tag is looked for first. Joined lines get no
    // blank between them, hence "tomy". The NUL case passes its length, 17, because a plain
    // literal would end at the NUL.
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
    // Both characters have 5C, the backslash's byte, as their second byte in code page 932, and
    // the title must come back with those bytes untouched.
    const std::string title = encodeText(sjis, "表ソ");
    EXPECT_EQ(titleOf("<title>" + title + "</title>", sjis), title);
    EXPECT_EQ(titleOf("<title>x", sjis), "x");
    EXPECT_EQ(titleOf("", sjis), encodeText(sjis, "なし"));
}

TEST(TitleReader, AnUnreadableFileIsToldOnceAndGivesNone)
{
    test::TempTree tree;
    tree.file("page.htm", "<title>Home</title>");
    tree.folder("site.htm");
    test::RecordingHost host;
    // No clock is given, since reading titles asks for no date; the files are read from the real
    // disk.
    EngineEnvironment env {CodePage::utf8(), PathStyle::Posix, nullptr, WordSortCollator("", CodePage::utf8()),
                           {}, readRegularFile};
    TitleReader reader(host, env);
    EXPECT_EQ(reader.read(tree.path("page.htm")), "Home");
    EXPECT_TRUE(host.unreadableTitles.empty());
    EXPECT_EQ(reader.read(tree.path("gone.htm")), "なし");
    EXPECT_EQ(reader.read(tree.path("site.htm")), "なし");
    // A missing file and a folder with a page's name are treated alike, and each is reported with
    // its full path in the order of the reads.
    EXPECT_EQ(host.unreadableTitles, (std::vector<std::string> {tree.path("gone.htm"), tree.path("site.htm")}));
}

TEST(TitleDecision, WhatIsReadWhenDecidedGivesTheTitleOfTheWholeFile)
{
    // The second title must not change a result that was already settled by the lines before it.
    const std::string tail = "\n" + std::string(100, 'x') + "\n<title>later</title>\n";
    // The texts mix LF, CR LF and lone CR, because a piece may end between a CR and its LF, and
    // the count of lines must not be misjudged there. The explicit lengths, 21 and 19, keep the
    // bytes behind the NULs.
    const std::vector<std::string> texts {
        "<html>\r\n<title>Home</title>\r\n<body>\r\n" + tail,
        "a\n<title>Welcome to\nmy page</title>\nx\ny\n" + tail,
        "a\r\n<title>Welcome to\r\nmy page</title>\r\nx\r\n",
        "a\r<TITLE>Up\r\r/TITLE>\r\rz",
        "<TITLE>a\r\n\r\n\r\n",
        "<title>x\n\n\n" + tail,
        std::string("<title>A\0</title>\n\n\n\n", 21),
        std::string("x\0<title>B</title>\n", 19),
        "no title at all\n" + tail,
        "<title>\r\nb\r\nc\r\nd",
    };
    for (const CodePage& cp : {CodePage::utf8(), CodePage::cp932()}) {
        for (const std::string& text : texts) {
            TStringList whole;
            whole.SetText(text);
            const std::string expected = TitleReader::titleOfLines(whole, cp);
            // Fed one byte at a time, as the smallest reads would be.
            TitleDecision decision(cp);
            for (std::size_t k = 1; k <= text.size(); ++k) {
                const std::string_view prefix(text.data(), k);
                // One decision object sees longer and longer prefixes of the same text, and the
                // first one it accepts is put to the test.
                if (!decision.decidedBy(prefix)) continue;
                TStringList part;
                // The deciding length may be shorter than the prefix, so the text is cut there
                // before the title is taken from it.
                part.SetText(prefix.substr(0, decision.decidingLength()));
                EXPECT_EQ(TitleReader::titleOfLines(part, cp), expected) << testing::PrintToString(text) << " at " << k;
                break;
            }
        }
    }
}

TEST(TitleDecision, AHugePageIsDecidedByItsHead)
{
    const CodePage cp = CodePage::utf8();
    const std::string head = "<html><head>\n<title>Big</title></head>\n<body>\n<p>\n";
    TitleDecision decision(cp);
    // The 4 MiB of "x" hold no line break, so the decision must not wait for that last line to
    // end.
    EXPECT_TRUE(decision.decidedBy(head + std::string(4 << 20, 'x')));

    test::TempTree tree;
    tree.file("big.htm", head + std::string(4 << 20, 'x'));
    std::size_t longestRead = 0;
    test::RecordingHost host;
    EngineEnvironment env {cp, PathStyle::Posix, nullptr, WordSortCollator("", cp), {},
                           [&](const std::string& path, const EnoughRead& enough) {
                               const std::string read = readRegularFile(path, enough);
                               longestRead = std::max(longestRead, read.size());
                               return read;
                           }};
    EXPECT_EQ(TitleReader(host, env).read(tree.path("big.htm")), "Big");
    // The limit of 1 MiB is a quarter of the filler, so the check fails if the file is read to its
    // end.
    EXPECT_LT(longestRead, std::size_t(1) << 20);
}
