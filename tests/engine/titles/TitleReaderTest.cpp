/*
 * Follows a title from the bytes of a file to the text shown in a page of a given code page.
 * titleOfLines on a whole text sets the expected title; TitleDecision, fed growing prefixes of the
 * same text, has to stop at a place that gives that title too. TitleReader joins both to a read
 * function that asks after each piece whether enough was read, and its take step reports files
 * that could not be read. Further tests hold down how much of a huge page is read and check titles
 * across charsets, with numeric references for what the page cannot hold.
 */
#include "FileAccess.h"
#include "RecordingHost.h"
#include "SystemConverters.h"
#include "TStringList.h"
#include "TempTree.h"
#include "TestSystem.h"
#include "UnicodeText.h"
#include "titles/TitleBound.h"
#include "titles/TitleDecision.h"
#include "titles/TitleElement.h"
#include "titles/TitleReader.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

using namespace yoriyori;
using namespace std::string_literals;

namespace {

// titleOfLines gives no value when there is no start tag, which is where "なし" comes in, encoded in
// cp. An empty element gives an empty string instead, so "<title></title>" yields "" and not "なし".
std::string titleOf(const std::string& text, const CodePage& cp = CodePage::utf8())
{
    TStringList lines;
    lines.SetText(text);
    return titleOfLines(lines, cp).value_or(encodeText(cp, "なし"));
}

// The title of the file at path as a run's writer gets it: found by titleOfFile and
// taken by a reader that tells the events of a file it cannot read.
std::string readTitle(RunEvents& events, const EngineEnvironment& env, const std::string& path)
{
    // titleOfFile gets no events object, so a failed read has to travel in its result until take
    // tells it.
    return TitleReader(events).take(path, TitleReader::titleOfFile(env.readFile, path, env.codePage));
}

// readTitle uses only the code page and the read function of this environment; the other members
// are there to fill the aggregate in its order. A test passes its own readFile to watch the
// reading.
EngineEnvironment
environmentIn(const CodePage& cp,
              std::function<std::string(const std::string&, const EnoughRead&)> readFile = readRegularFile)
{
    return EngineEnvironment {cp, PathStyle::Posix, nullptr, WordSortCollator("", cp), {}, std::move(readFile)};
}

// "MeCab: 単語の追加方法" and a sentence of body text, as iconv writes them.
const std::string kTitleUtf8 = "MeCab: 単語の追加方法";
// The second byte of a character may be in the ASCII range here: 単 is 92 50, written "\x92P", and
// 法 is 96 40, written "\x96@".
const std::string kTitleCp932 = "MeCab: \x92P\x8C\xEA\x82\xCC\x92\xC7\x89\xC1\x95\xFB\x96@";
const std::string kTitleEucJp = "MeCab: \xC3\xB1\xB8\xEC\xA4\xCE\xC4\xC9\xB2\xC3\xCA\xFD\xCB\xA1";
// Between the escapes stand the EUC-JP bytes with their high bit cleared: C3 B1 becomes 43 31,
// "C1". The B before it still belongs to the escape ESC $ B.
const std::string kTitleIso2022Jp = "MeCab: \x1B$BC18l$NDI2CJ}K!\x1B(B";
// clang-format off
const std::string kTitleUtf16Le = "M\x00" "e\x00" "C\x00" "a\x00" "b\x00:\x00 \x00XS\x9E\x8An0\xFD\x8F\xA0R\xB9" "e\xD5l"s;
// The literals are split where a hex digit follows an escape, since "\x00e" would be read as one
// escape. The suffix s keeps the NUL bytes, at which a plain C string would end.
const std::string kTitleUtf16Be = "\x00M\x00" "e\x00" "C\x00" "a\x00" "b\x00:\x00 SX\x8A\x9E" "0n\x8F\xFDR\xA0" "e\xB9l\xD5"s;
const std::string kBodyUtf8 = "辞書に単語を追加する方法を説明します。";
// The last character is 81 42; it is split because "\x81B" would be a single escape.
const std::string kBodyCp932 = "\x8E\xAB\x8F\x91\x82\xC9\x92P\x8C\xEA\x82\xF0\x92\xC7\x89\xC1\x82\xB7\x82\xE9\x95\xFB\x96@"
                               "\x82\xF0\x90\xE0\x96\xBE\x82\xB5\x82\xDC\x82\xB7\x81" "B";
const std::string kBodyEucJp = "\xBC\xAD\xBD\xF1\xA4\xCB\xC3\xB1\xB8\xEC\xA4\xF2\xC4\xC9\xB2\xC3\xA4\xB9\xA4\xEB\xCA\xFD\xCB\xA1"
                               "\xA4\xF2\xC0\xE2\xCC\xC0\xA4\xB7\xA4\xDE\xA4\xB9\xA1\xA3";
// clang-format on
const std::string kBodyIso2022Jp = "\x1B$B<-=q$KC18l$rDI2C$9$kJ}K!$r@bL@$7$^$9!#\x1B(B";
// "한국어" in EUC-KR, which code page 932 cannot hold.
const std::string kKoreanEucKr = "\xC7\xD1\xB1\xB9\xBE\xEE";
// Decimal references, one for each character: 한 is U+D55C, which is 54620.
const std::string kKoreanReferences = "&#54620;&#44397;&#50612;";

// A page with its declaration (a meta element in the head, or an XML declaration
// before it), a title and a paragraph.
std::string page(const std::string& declaration, const std::string& title, const std::string& body = "")
{
    // rfind with position 0 looks at the start of the string only, so this is a "starts with"
    // test.
    const bool xml = declaration.rfind("<?xml", 0) == 0;
    // An XML declaration has to be the very first thing in a page, while a meta element goes on
    // the line before the title. At least three lines follow the title's line, and an empty
    // declaration just leaves an empty line in the head.
    return (xml ? declaration + "\n" : "") + "<html><head>\n" + (xml ? "" : declaration + "\n") + "<title>" + title +
           "</title>\n</head>\n<body>\n<p>" + body + "</p>\n</body></html>\n";
}

// An ASCII text in UTF-16, as a UTF-16 page holds its markup.
std::string asUtf16(std::string_view ascii, bool bigEndian)
{
    // Works for ASCII alone, where the high byte of each unit is zero. The s suffix matters: a
    // plain "\0" would be taken as an empty string and add nothing.
    std::string out;
    for (char c : ascii) out += bigEndian ? "\0"s + c : c + "\0"s;
    return out;
}

// The title must already be UTF-16 in the byte order asked for; only the mark and the markup are
// made here.
std::string utf16Page(const std::string& title, bool bigEndian)
{
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + asUtf16("<html><head>\n<title>", bigEndian) + title +
           asUtf16("</title>\n</head>\n<body>\n</body></html>\n", bigEndian);
}

} // namespace

// Joined lines are put together with nothing between them, hence "Welcome tomy page". Joining
// needs three lines after the title's line: with the text in more these are "my page", "x" and
// "y", while a page that stops after "x" has two and the title ends with its own line. The first
// line with a start tag decides, and on that line a lower-case tag goes before an upper-case one.
TEST(TitleReader, TitleRules)
{
    const std::string none = "なし";
    const std::string more = "\nx\ny\n"; // enough lines after the title's next line to join
    struct Case {
        const char* what;
        std::string text;
        std::string title;
    };
    // The rows on the reach depend on exact counts. The reach is kTitleBytes plus the 8 bytes of
    // "</title>", so one more x pushes the final ">" out and "</title" stays in the title. In the
    // joined row, A, kTitleReach - 11 x's and the 9 bytes of "B</title>" make kTitleReach - 1,
    // which leaves room for the z that begins the fourth line. With one x more the reach is used
    // up before z, and the lines are not joined.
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
        {"nor does the upper-case fallback close it", "<title>Home/TITLE>", "Home/TITLE>"},
        {"empty title", "<title></title>", ""},
        {"end tag before start tag", "</title><title>Home", ""},
        {"first start tag wins", "x\n<TITLE>Up</TITLE>\n<title>low</title>", "Up"},
        {"lower before upper on one line", "<TITLE>Up</TITLE><title>low</title>", "low"},
        {"markup and entities stay", "<title><b>A</b> &amp; \"B\"\\C</title>", "<b>A</b> &amp; \"B\"\\C"},
        {"NUL ends the text", std::string("<title>A\0</title>", 17), "A"},
        {"a third line joined too", "<title>a\nb\nc</title>\nx\n", "abc"},
        {"joined, without an end tag: to the end of its line", "<title>Welcome to\nmy page\nx\ny\n", "Welcome to"},
        {"upper case, joined, without an end tag", "<TITLE>Up\ndown\nx\ny\n", "Up"},
        // The page counts as ending kTitleReach bytes past the start tag, line ends not
        // counted.
        {"no end tag on a long line: as far as the reach", "<title>" + std::string(5000, 'x'),
         std::string(kTitleReach, 'x')},
        {"the longest title, and its end tag, within the reach",
         "<title>" + std::string(kTitleBytes, 'x') + "</title>" + std::string(100, 'y'), std::string(kTitleBytes, 'x')},
        {"an end tag that ends past the reach is not seen", "<title>" + std::string(kTitleBytes + 1, 'x') + "</title>",
         std::string(kTitleBytes + 1, 'x') + "</title"},
        {"upper case on a long line", "<TITLE>" + std::string(5000, 'x') + "</TITLE>", std::string(kTitleReach, 'x')},
        {"lines past the reach are not there: not joined", "<title>A\n" + std::string(5000, 'x') + "\nB</title>" + more,
         "A"},
        {"joined when the fourth line begins within the reach",
         "<title>A\n" + std::string(kTitleReach - 11, 'x') + "\nB</title>\nz",
         "A" + std::string(kTitleReach - 11, 'x') + "B"},
        {"not joined when it begins just past", "<title>A\n" + std::string(kTitleReach - 10, 'x') + "\nB</title>\nz",
         "A"},
    };
    for (const Case& c : cases) EXPECT_EQ(titleOf(c.text), c.title) << c.what;
}

// In CP932 both 表 (95 5C) and ソ (83 5C) end in the byte of a backslash. The title has to come
// through unchanged, though its last byte stands right before the end tag.
TEST(TitleReader, Cp932TitleWithTrailBackslashes)
{
    const CodePage sjis = CodePage::cp932();
    const std::string title = encodeText(sjis, "表ソ");
    EXPECT_EQ(titleOf("<title>" + title + "</title>", sjis), title);
    EXPECT_EQ(titleOf("<title>x", sjis), "x");
    EXPECT_EQ(titleOf("", sjis), encodeText(sjis, "なし"));
}

TEST(TitleReader, AnUnreadableFileIsToldOnceAndGivesNone)
{
    test::TempTree tree;
    tree.file("page.htm", "<title>Home</title>");
    // A folder exists under its path but is no regular file, so it fails in another way than the
    // missing gone.htm.
    tree.folder("site.htm");
    test::RecordingHost host;
    const EngineEnvironment env = environmentIn(CodePage::utf8());
    EXPECT_EQ(readTitle(host, env, tree.path("page.htm")), "Home");
    EXPECT_TRUE(host.unreadableTitles.empty());
    EXPECT_EQ(readTitle(host, env, tree.path("gone.htm")), "なし");
    EXPECT_EQ(readTitle(host, env, tree.path("site.htm")), "なし");
    // The paths come in the order in which the titles were taken, once each, and the readable page
    // adds none.
    EXPECT_EQ(host.unreadableTitles, (std::vector<std::string> {tree.path("gone.htm"), tree.path("site.htm")}));
}

// A title found from the part read must equal the one found from the whole file, wherever the
// reads happen to end. Each text is fed as every prefix from one byte up, and the place decided on
// is compared with that of a single read.
TEST(TitleDecision, WhatIsReadWhenDecidedGivesTheTitleOfTheWholeFile)
{
    // The second title is bait: a decision made too late, or one that looks past its place, could
    // pick it up.
    const std::string tail = "\n" + std::string(100, 'x') + "\n<title>later</title>\n";
    // Many texts have CR, CR LF or NUL where a one-byte read splits them, such as a CR whose LF is
    // not there yet. The explicit lengths keep the bytes after a NUL: "<title>A\0</title>" is 7 +
    // 1 + 1 + 8 = 17 bytes.
    const std::vector<std::string> texts {
        "<html>\r\n<title>Home</title>\r\n<body>\r\n" + tail,
        "a\n<title>Welcome to\nmy page</title>\nx\ny\n" + tail,
        "a\r\n<title>Welcome to\r\nmy page</title>\r\nx\r\n",
        "a\r<TITLE>Up\r\r/TITLE>\r\rz",
        "<TITLE>a\r\n\r\n\r\n",
        "<title>x\n\n\n" + tail,
        std::string("<title>A\0</title>\n\n\n\n", 21),
        std::string("x\0<title>B</title>\n", 19),
        std::string("<title>C</title>\n\n\n\nzz\0", 23),
        std::string("<title>D</title>\r\0\n", 19),
        "no title at all\n" + tail,
        "<title>\r\nb\r\nc\r\nd",
        // One line: a lower-case title is decided at its end tag, an upper-case one only
        // once the line has shown that no lower-case tag follows.
        "<title>One</title>" + std::string(100, 'x'),
        "</title>ab<title>cd" + std::string(100, 'x'),
        "<TITLE>Up</TITLE>" + std::string(100, 'x') + "<title>low</title>",
        "<TITLE>Up</TITLE>" + std::string(100, 'x') + "\r\n<title>no</title>\n\n\nz",
        "<title>a" + std::string(100, 'x') + "\nb</title>\n\n\nz",
        std::string("<title>A\0</title>", 17) + std::string(100, 'x'),
        // Past the reach of a title the page counts as ended.
        "<title>" + std::string(5000, 'x'),
        "<title>" + std::string(kTitleBytes, 'x') + "</title>" + std::string(100, 'y'),
        "<title>" + std::string(kTitleBytes + 1, 'x') + "</title>\n\n\n",
        "<TITLE>" + std::string(5000, 'x') + "\r\n\r\n",
        "a\r\n<title>A\r\n" + std::string(5000, 'x') + "\r\nB</title>\r\nz\r\n",
        "<title>A\r\n" + std::string(kTitleReach - 11, 'x') + "\r\nB</title>\r\nz",
        "<title>A\n" + std::string(kTitleReach - 10, 'x') + "\nB</title>\nz",
        "<title>A\n" + std::string(kTitleReach - 1, 'x') + "\n\n\n",
        "<TITLE>a\nb\n" + std::string(kTitleReach - 2, 'x') + "\n</TITLE>",
        "<title>" + std::string(kTitleReach, 'x') + std::string("\0</title>", 9),
    };
    for (const CodePage& cp : {CodePage::utf8(), CodePage::cp932()}) {
        for (const std::string& text : texts) {
            TStringList whole;
            whole.SetText(text);
            const std::optional<std::string> expected = titleOfLines(whole, cp);
            // The result of this call is not checked, as some texts end before anything is
            // decided; what counts is the lengths it leaves behind.
            TitleDecision oneRead(cp);
            oneRead.decidedBy(text);
            // Fed one byte at a time, as the smallest reads would be.
            TitleDecision decision(cp);
            bool decided = false;
            for (std::size_t k = 1; k <= text.size(); ++k) {
                const std::string_view prefix(text.data(), k);
                // Lets only the first prefix that decides go on to the checks. The exchange is not
                // reached while the answer is no, so the flag turns true just at that prefix;
                // decidedBy still sees all the later ones.
                if (!decision.decidedBy(prefix) || std::exchange(decided, true)) continue;
                TStringList part;
                // Cut at the deciding length and not at the end of the prefix, since the decision
                // may fall before the last byte fed.
                part.SetText(prefix.substr(0, decision.decidingLength()));
                EXPECT_EQ(titleOfLines(part, cp), expected) << testing::PrintToString(text) << " at " << k;
                // The same place however it is read: what depends on it (how far a charset
                // declaration counts) is the same too.
                EXPECT_EQ(decision.decidingLength(), oneRead.decidingLength()) << testing::PrintToString(text);
            }
            // Compared after the whole text was fed, so it also covers texts that were not decided
            // on the way.
            EXPECT_EQ(decision.titleLinesLength(), oneRead.titleLinesLength()) << testing::PrintToString(text);
        }
    }
}

// Were the CR and the LF counted as two line ends, an empty line would come between the parts of
// the title and "ABC" would not be joined.
TEST(TitleReader, ACrLfSplitBetweenTwoReadsEndsOneLine)
{
    // A CR that is the last byte of a read (of 4 KiB, 64 KiB, 128 KiB) and its LF, the
    // first byte of the next, end one line: the title is still joined from three lines.
    // The lines before the title's take the page to the end of the read.
    test::TempTree tree;
    for (const std::size_t readEnd : {std::size_t {4} << 10, std::size_t {64} << 10, std::size_t {128} << 10}) {
        // The first start puts the split after the title's own line, the second after the line
        // below it. They are 8 and 12 bytes long, which is how the test for more than 10 further
        // down tells them apart.
        for (const std::string start : {"<title>A\r", "<title>A\r\nB\r"}) {
            std::string filler;
            while (filler.size() + 100 < readEnd - start.size()) filler += std::string(99, 'x') + "\n";
            // Fills up so that the filler and start together are readEnd bytes and the CR is the
            // last of them. For 4096 and the 8-byte start the loop stops at 4000; 87 y's and a
            // line end make 4088, so start covers bytes 4088 to 4095.
            filler += std::string(readEnd - 1 - start.size() - filler.size(), 'y') + "\n";
            const std::string text = filler + start + (start.size() > 10 ? "" : "\nB\r") + "\nC</title>\r\nz\r\n";
            // Checks the arithmetic above: if the split were elsewhere, the title could come out
            // right without testing anything.
            ASSERT_EQ(text.substr(readEnd - 1, 2), "\r\n");
            tree.file("long.htm", text);
            test::RecordingHost host;
            EXPECT_EQ(readTitle(host, environmentIn(CodePage::utf8()), tree.path("long.htm")), "ABC")
                << "CR at " << readEnd - 1 << " after " << testing::PrintToString(start);
        }
    }
}

// The decision has to come at the exact byte where the reach is used up: one byte less must leave
// it open.
TEST(TitleDecision, TheReachOfATitleEndsTheRead)
{
    // Where the text past the start tag, line ends not counted, comes to the reach.
    struct Case {
        const char* what;
        std::string text;
        // An offset in text that does count line ends, unlike the reach itself. After
        // "<title>A\r\nB\r\n" that is 7 for the tag, 1 + 2 + 1 + 2 for the two short lines, and
        // the kTitleReach - 2 bytes that A and B have left over.
        std::size_t reachEnd;
    };
    // Twice the reach, so the text goes on well past the place under test.
    const std::string far(2 * kTitleReach, 'x');
    const Case cases[] {
        {"one line", "<title>" + far, 7 + kTitleReach},
        {"upper case, once the line is whole", "<TITLE>" + far + "\n", 7 + kTitleReach},
        {"on the next line", "<title>A\n" + far, 7 + 1 + 1 + kTitleReach - 1},
        {"two lines on, after CR LFs", "<title>A\r\nB\r\n" + far, 7 + 1 + 2 + 1 + 2 + kTitleReach - 2},
        {"a line that ends just at the reach", "<title>" + std::string(kTitleReach, 'x') + "\nB</title>\nz\nw",
         7 + kTitleReach},
        {"a title of the bound and its end tag", "<title>" + std::string(kTitleBytes, 'x') + "</title>" + far,
         7 + kTitleReach},
    };
    for (const CodePage& cp : {CodePage::utf8(), CodePage::cp932()}) {
        for (const Case& c : cases) {
            TitleDecision shortOfIt(cp);
            // In the row with a title of kTitleBytes, the byte left out is the ">" of the end tag,
            // which ends just at the reach.
            EXPECT_FALSE(shortOfIt.decidedBy(std::string_view(c.text).substr(0, c.reachEnd - 1))) << c.what;
            // A fresh object, so that nothing found in the shorter text can help with the full
            // one.
            TitleDecision decision(cp);
            EXPECT_TRUE(decision.decidedBy(c.text)) << c.what;
            EXPECT_EQ(decision.decidingLength(), c.reachEnd) << c.what;
            // Both lengths agree here because the page counts as ended at the reach, whatever
            // lines come after it.
            EXPECT_EQ(decision.titleLinesLength(), c.reachEnd) << c.what;
        }
    }
}

TEST(TitleDecision, AHugePageIsDecidedByItsHead)
{
    const CodePage cp = CodePage::utf8();
    // The title's line is followed by "<body>", "<p>" and the start of the long line, so the three
    // lines that joining needs are there without the end of the last one.
    const std::string head = "<html><head>\n<title>Big</title></head>\n<body>\n<p>\n";
    TitleDecision decision(cp);
    EXPECT_TRUE(decision.decidedBy(head + std::string(4 << 20, 'x')));
    const std::string oneLineHead = "<html><head><title>Big</title>";
    TitleDecision oneLine(cp);
    EXPECT_TRUE(oneLine.decidedBy(oneLineHead + std::string(4 << 20, 'x')));
    // With a lower-case title on a single line, the end tag is enough: the place is right behind
    // it, and the 4 MiB after it play no part.
    EXPECT_EQ(oneLine.decidingLength(), oneLineHead.size());

    test::TempTree tree;
    tree.file("big.htm", head + std::string(4 << 20, 'x'));
    // Each ASCII character takes two bytes in UTF-16, so 2 MiB of text make a file of about the
    // same size as the others.
    tree.file("big16.htm", "\xFF\xFE" + asUtf16(head + std::string(2 << 20, 'x'), false));
    tree.file("oneline.htm", oneLineHead + std::string(4 << 20, 'x'));
    for (const char* name : {"big.htm", "big16.htm", "oneline.htm"}) {
        int reads = 0;
        test::RecordingHost host;
        const EngineEnvironment env = environmentIn(cp, [&](const std::string& path, const EnoughRead& enough) {
            // Wraps the question whether enough was read, so reads counts how often it was put. A
            // count of 1 means that the first piece settled the title.
            return readRegularFile(path, [&](std::string_view soFar) {
                ++reads;
                return enough(soFar);
            });
        });
        EXPECT_EQ(readTitle(host, env, tree.path(name)), "Big") << name;
        EXPECT_EQ(reads, 1) << name;
    }
}

TEST(TitleReader, AOneLinePageOf40MBCostsItsHeadOrOneReadOfItsLine)
{
    // Holds no line end at all, so whatever needs the end of the title's line has to read all 40
    // MB.
    const std::string body = [] {
        std::string text;
        while (text.size() < 40'000'000) text += "<p>Minified text &amp; <b>markup</b>, no line end.</p>";
        return text;
    }();
    // How much is read: the first piece, the reach of the title past its start tag, or
    // the whole line.
    enum class Read { Head, Reach, WholeLine };
    struct Case {
        const char* what;
        std::string page;
        std::string title;
        Read read;
    };
    // An upper-case title costs the whole line because a lower-case tag further along would go
    // before it, as the third row shows with "Last" at the very end. Without any title, the search
    // has to run to the end as well.
    const Case cases[] {
        {"lower-case at the start", "<html><head><title>Low</title></head><body>" + body, "Low", Read::Head},
        {"upper-case at the start: no lower-case tag may follow", "<HTML><HEAD><TITLE>Up</TITLE></HEAD><BODY>" + body,
         "Up", Read::WholeLine},
        {"upper-case, and a lower-case tag at the very end", "<TITLE>Up</TITLE>" + body + "<title>Last</title>", "Last",
         Read::WholeLine},
        {"no title", "<html><body>" + body, "なし", Read::WholeLine},
        // A title that is not ASCII takes a declaration on the lines that decide it, as
        // far as they come within the reach.
        {"lower-case Japanese", "<html><head><title>日本</title></head><body>" + body, "日本", Read::Reach},
    };
    for (const Case& c : cases) {
        // Read in 4 KiB pieces, so that going over what was read again at each piece
        // would cost minutes: the 20 s bound catches only that, never a slow machine.
        constexpr std::size_t kPiece = 4096;
        std::size_t served = 0;
        // Stands in for a file: each call of enough gets everything from the start up to served,
        // not just the new piece, as a reader would have it in memory. Served is kept outside the
        // lambda so that the test can see where the reading stopped.
        const ReadFile pieces = [&](const std::string&, const EnoughRead& enough) {
            served = 0;
            while (served < c.page.size()) {
                // The last piece is cut to what is left, so served does not pass the end of the
                // page and the loop ends.
                served = std::min(served + kPiece, c.page.size());
                if (enough(std::string_view(c.page).substr(0, served))) break;
            }
            return c.page.substr(0, served);
        };
        // 40 MB in pieces of 4096 bytes are about 9766 questions. Going over the text from its
        // start each time would touch some 195 GB, against 40 MB when each byte is looked at once.
        const auto started = std::chrono::steady_clock::now();
        const FileTitle title = TitleReader::titleOfFile(pieces, "page.htm", CodePage::utf8());
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(title.text, c.title) << c.what;
        switch (c.read) {
        case Read::Head: EXPECT_EQ(served, kPiece) << c.what; break;
        // The start tag ends at byte 19, so the reach counted from there runs beyond the first
        // 4096 bytes and ends within the second piece.
        case Read::Reach: EXPECT_EQ(served, 2 * kPiece) << c.what; break;
        case Read::WholeLine: EXPECT_EQ(served, c.page.size()) << c.what; break;
        }
        EXPECT_LT(seconds, 20.0) << c.what;
    }
}

namespace {

// A file and its title as a UTF-8 page and as a CP932 page hold it.
struct TitleCase {
    std::string what;
    std::string file;
    std::string inUtf8Page;
    // Characters that CP932 cannot hold are expected as decimal references.
    std::string inCp932Page;
};

// A Japanese title in a page of the given charset: declared by meta charset, by
// http-equiv and by an XML declaration, and undeclared.
std::vector<TitleCase> japaneseCases(const std::string& label, const std::string& title, const std::string& body)
{
    std::vector<TitleCase> cases;
    // The declarations are plain ASCII, and page puts the XML one before the html tag and the
    // others into the head.
    const std::pair<std::string, std::string> declarations[] {
        {"meta charset", "<meta charset=\"" + label + "\">"},
        {"http-equiv", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + label + "\">"},
        {"XML declaration", "<?xml version=\"1.0\" encoding=\"" + label + "\"?>"},
        {"undeclared", ""},
    };
    for (const auto& [how, declaration] : declarations) {
        // Without a declaration EUC-JP has to be guessed, and not every system's converters allow
        // that; the declared cases still run there.
        if (label == "EUC-JP" && declaration.empty() && !test::undeclaredBytesCanBeEucJp()) continue;
        // The expected titles are the same for every charset and declaration, since only the bytes
        // in the file differ.
        cases.push_back({label + ", " + how, page(declaration, title, body), kTitleUtf8, kTitleCp932});
    }
    return cases;
}

// Takes each file through the whole way from disk to title, once for a UTF-8 page and once for a
// CP932 page, and wants no file reported as unreadable.
void expectTitlesInBothPageCodePages(const std::vector<TitleCase>& cases)
{
    test::TempTree tree;
    for (const TitleCase& c : cases) {
        // Each case writes over the same file, so its titles must be read before the next case is
        // written.
        tree.file("page.htm", c.file);
        for (const CodePage& cp : {CodePage::utf8(), CodePage::cp932()}) {
            test::RecordingHost host;
            const EngineEnvironment env = environmentIn(cp);
            const std::string expected = cp.kind() == CodePage::Kind::Utf8 ? c.inUtf8Page : c.inCp932Page;
            EXPECT_EQ(readTitle(host, env, tree.path("page.htm")), expected) << c.what << " in " << cp.icuName();
            EXPECT_TRUE(host.unreadableTitles.empty()) << c.what;
        }
    }
}

} // namespace

TEST(TitleReader, ATitleComesInThePagesCodePageWhateverItsFilesCharset)
{
    std::vector<TitleCase> cases;
    for (const auto& [label, title, body] : {std::tuple {"Shift_JIS", kTitleCp932, kBodyCp932},
                                             {"EUC-JP", kTitleEucJp, kBodyEucJp},
                                             {"UTF-8", kTitleUtf8, kBodyUtf8}}) {
        // Kept in a variable because both iterators given to insert must come from the same
        // vector.
        const std::vector<TitleCase> japanese = japaneseCases(label, title, body);
        cases.insert(cases.end(), japanese.begin(), japanese.end());
    }
    // 4 + 1100 + 3 = 1107 bytes, so what follows it lies beyond the first 1024. A declaration
    // there counts only by being on the lines that decide the title.
    const std::string farDown = "<!--" + std::string(1100, '-') + "-->";
    // In a CP932 page é becomes &#233; and è becomes &#232;, while the emoji, U+1F600, becomes the
    // single reference &#128512; and not two halves. The last rows give the charset label in mixed
    // case, with quotes and blanks around it, and under another name for the Korean charset.
    cases.insert(
        cases.end(),
        {
            {"UTF-16 LE with its mark", utf16Page(kTitleUtf16Le, false), kTitleUtf8, kTitleCp932},
            {"UTF-16 BE with its mark", utf16Page(kTitleUtf16Be, true), kTitleUtf8, kTitleCp932},
            {"UTF-8 with its mark", "\xEF\xBB\xBF" + page("", kTitleUtf8), kTitleUtf8, kTitleCp932},
            {"Korean, which CP932 cannot hold", page("<meta charset=\"euc-kr\">", kKoreanEucKr), "한국어",
             kKoreanReferences},
            {"accented Latin-1", page("<meta charset=\"iso-8859-1\">", "Caf\xE9 cr\xE8me"), "Café crème",
             "Caf&#233; cr&#232;me"},
            {"undeclared UTF-8 Korean", page("", "한국어"), "한국어", kKoreanReferences},
            {"a character beyond 16 bits", page("", "😀 smile"), "😀 smile", "&#128512; smile"},
            {"declared after the title line",
             "<html><head>\n<title>" + kKoreanEucKr +
                 "</title>\n<meta charset=\"euc-kr\">\n</head>\n<body>\n</body></html>\n",
             "한국어", kKoreanReferences},
            {"declared past 1024 bytes, on the lines that decide the title",
             "<html><head>" + farDown + "\n<title>" + kKoreanEucKr +
                 "</title>\n<meta charset=euc-kr>\n</head>\n<body>\n</body>\n",
             "한국어", kKoreanReferences},
            {"label in odd case, quoted and spaced (http-equiv)",
             page("<META HTTP-EQUIV=\"Content-TYPE\" CONTENT=\"text/html; CharSet = 'eUc-Kr' \">", kKoreanEucKr),
             "한국어", kKoreanReferences},
            {"label in odd case, quoted and spaced (charset)",
             page("<META CHARSET=\" KS_C_5601-1987 \">", kKoreanEucKr), "한국어", kKoreanReferences},
        });
    expectTitlesInBothPageCodePages(cases);
}

TEST(TitleReader, AnIso2022JpTitleComesInThePagesCodePage)
{
    // Leaves the test before any case runs, as both the declared and the undeclared titles need
    // this converter.
    if (!test::systemConvertsIso2022Jp()) GTEST_SKIP() << test::kNoIso2022Jp;
    expectTitlesInBothPageCodePages(japaneseCases("ISO-2022-JP", kTitleIso2022Jp, kBodyIso2022Jp));
}

// The title has to be cut at the bound without splitting a character, and the reading has to stop
// near the reach and not go on to the end of the line.
TEST(TitleReader, ATwentyMegabyteLineWithoutAnEndTagGivesATitleOfTheBoundAndIsReadNoFurther)
{
    const std::string line(20'000'000, 'x');
    const CodePage utf8 = CodePage::utf8();
    const CodePage sjis = CodePage::cp932();
    const auto repeated = [](const std::string& start, const std::string& character, std::size_t count) {
        std::string text = start;
        for (std::size_t i = 0; i < count; ++i) text += character;
        return text;
    };
    // Each title passes the bound in the middle of a character: 2 + 3 × 1364 bytes of
    // UTF-8, 1 + 2 × 2047 bytes of Shift_JIS ("表" ends in 0x5C) and one more character.
    const std::string japanese = repeated("ab", "日", 1364);
    // Its second byte, 5C, is also the ASCII backslash, so a cut that looks at single bytes could
    // take half of the character for one of its own.
    const std::string hyou = encodeText(sjis, "表");
    struct Case {
        const char* what;
        std::string head; // the line follows it
        const CodePage& cp;
        std::string title;
    };
    // In the UTF-8 rows 2 + 3 × 1364 = 4094 bytes fit, and one more character would make 4097. In
    // the Shift_JIS rows 1 + 2 × 2047 = 4095 fit, and the 2048th character would again make 4097.
    // That character is dropped whole, and none of the x's behind it moves up into its place.
    const Case cases[] {
        {"ASCII", "<html><head><title>", utf8, std::string(kTitleBytes, 'x')},
        {"UTF-8 in a UTF-8 page", "<title>" + japanese + "日", utf8, japanese},
        {"UTF-8 in a code page 932 page", "<title>" + japanese + "日", sjis, encodeText(sjis, japanese)},
        {"Shift_JIS, declared, in a UTF-8 page", "<meta charset=shift_jis><title>" + repeated("a", hyou, 2048), utf8,
         repeated("a", "表", 2047)},
        {"Shift_JIS in a code page 932 page", "<title>" + repeated("a", hyou, 2048), sjis, repeated("a", hyou, 2047)},
        {"Shift_JIS, declared, in a code page 932 page", "<meta charset=shift_jis><title>" + repeated("a", hyou, 2048),
         sjis, repeated("a", hyou, 2047)},
    };
    for (const Case& c : cases) {
        const std::string page = c.head + line;
        constexpr std::size_t kPiece = 4096;
        std::size_t served = 0;
        // Gives the page out in growing prefixes and stops at the first yes, so served shows how
        // far the title made it read.
        const ReadFile pieces = [&](const std::string&, const EnoughRead& enough) {
            served = 0;
            while (served < page.size()) {
                served = std::min(served + kPiece, page.size());
                if (enough(std::string_view(page).substr(0, served))) break;
            }
            return page.substr(0, served);
        };
        // The declared Shift_JIS title for a UTF-8 page shows the growth: 4095 bytes in the file
        // become 1 + 3 × 2047 = 6142. The texts are compared inside EXPECT_TRUE so that a failure
        // prints their sizes and not thousands of characters.
        const FileTitle title = TitleReader::titleOfFile(pieces, "page.htm", c.cp);
        // The title's bytes in its file are at most kTitleBytes; converted, they may be more.
        EXPECT_TRUE(title.text == c.title) << c.what << ": " << title.text.size() << " bytes, not " << c.title.size();
        // The limit counts from the start of the tag. Two pieces of slack cover the 7 bytes of
        // "<title>" and the rounding up to the end of a piece, and still leave nearly all of the
        // 20 MB line unread.
        EXPECT_LE(served, c.head.find("<title>") + kTitleReach + 2 * kPiece) << c.what;
    }
}
