#include "AnsiString.h"
#include "UnicodeText.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

const CodePage kSjis = CodePage::cp932();
std::string sjis(std::string_view utf8) { return encodeText(kSjis, utf8); }

} // namespace

TEST(AnsiString, Cp932TrailByteIsNoBackslash)
{
    const std::string so = sjis("ソ");
    ASSERT_EQ(so, "\x83\x5C");
    const std::string path = "C:\\" + so + "\\" + sjis("表") + ".htm";

    EXPECT_EQ(ansi::lastDelimiter(kSjis, path, "\\"), 5u);
    EXPECT_EQ(ansi::fileName(kSjis, path, "\\:"), sjis("表") + ".htm");
    EXPECT_EQ(ansi::fileDir(kSjis, path, "\\:"), "C:\\" + so + "\\");
    EXPECT_EQ(ansi::fileExt(kSjis, path, "\\:"), ".htm");
    EXPECT_EQ(ansi::replaceChar(kSjis, path, '\\', '/'), "C:/" + so + "/" + sjis("表") + ".htm");
    EXPECT_EQ(ansi::pos(kSjis, so + "a\\", "\\"), 3u);
    EXPECT_FALSE(ansi::endsWithChar(kSjis, "C:\\" + so, '\\'));
    EXPECT_TRUE(ansi::endsWithChar(kSjis, "C:\\", '\\'));
}

TEST(AnsiString, SearchFindsFirstOccurrenceOnACharacterBoundary)
{
    // 0x83 0x5C 0x5C: the first 0x5C is a trail byte, the second a real backslash.
    EXPECT_EQ(ansi::pos(kSjis, "\x83\x5C\x5C", "\\"), 2u);
    EXPECT_EQ(ansi::pos(kSjis, "ab<title>x<title>", "<title>"), 2u);
    EXPECT_EQ(ansi::pos(kSjis, "ab<title>x<title>", "<title>", 3), 10u);
    EXPECT_EQ(ansi::pos(kSjis, "abc", "<title>"), ansi::npos);
    EXPECT_EQ(ansi::pos(CodePage::utf8(), "ソ<b>", "<b>"), 3u);
}

TEST(AnsiString, AGrowingSearchFindsWhatTheWholeTextGivesAndKeepsIt)
{
    const CodePage utf8 = CodePage::utf8();
    struct Case {
        const CodePage& cp;
        std::string text;
        std::string needle;
        std::size_t at;
    };
    const Case cases[] = {
        {kSjis, "\x83\x5C\x5C", "\\", 2},
        // A lead byte as the last byte read pairs with the backslash that follows it.
        {kSjis, "x\x83\x5C\x5C", "\\", 3},
        {kSjis, "\x81\x81\x81\x5C", "\\", ansi::npos},
        {kSjis, "\x83title title", "title", 7},
        {kSjis, "ab<title>x<title>", "<title>", 2},
        {kSjis, "<titl", "<title>", ansi::npos},
        {utf8, "ソ<b>", "<b>", 3},
        {utf8, "aソソ", "ソ", 1},
        {utf8, "\xE3\x83\xE3\x82\xBD", "ソ", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ansi::pos(c.cp, c.text, c.needle), c.at) << testing::PrintToString(c.text);
        // Fed one byte at a time: nothing before the occurrence is whole, then always it.
        ansi::GrowingSearch search(c.cp, c.needle);
        for (std::size_t k = 1; k <= c.text.size(); ++k) {
            const std::size_t found = search.firstIn(std::string_view(c.text).substr(0, k));
            const bool whole = c.at != ansi::npos && k >= c.at + c.needle.size();
            EXPECT_EQ(found, whole ? c.at : ansi::npos) << testing::PrintToString(c.text) << " at " << k;
        }
    }
}

TEST(AnsiString, ExtensionIsFromTheLastDotOfTheName)
{
    struct Case {
        const char* path;
        const char* separators;
        const char* ext;
    };
    const Case cases[] = {
        {"C:\\a.b\\readme", "\\:", ""}, {"C:\\a\\x.tar.gz", "\\:", ".gz"}, {"C:x.htm", "\\:", ".htm"},
        {"/a.b/readme", "/", ""},       {"/a/.htm", "/", ".htm"},          {"/a/b.", "/", "."},
    };
    for (const Case& c : cases) EXPECT_EQ(ansi::fileExt(kSjis, c.path, c.separators), c.ext) << c.path;
}

TEST(AnsiString, LowerCaseTouchesOnlySingleByteLetters)
{
    EXPECT_EQ(ansi::lowerCase(kSjis, ".JPEG"), ".jpeg");
    // In CP932 "ａ" is 0x82 0x81 and "Ａ" 0x82 0x60: the 0x60 is a trail byte, not a letter.
    const std::string wide = sjis("Ａ") + "B";
    EXPECT_EQ(ansi::lowerCase(kSjis, wide), sjis("Ａ") + "b");
}

TEST(AnsiString, Cp932LeadBytesAre81To9FAndE0ToFC)
{
    // Each byte followed by 0x5C and a backslash: after a lead byte the 0x5C is its
    // second byte (as in ― 815C, 歃 9F5C, 濬 E05C, 鷭 EA5C, the user-defined F05C and
    // F95C, 纊 FA5C, 犾 FB5C), after any other byte it is a backslash itself.
    const std::pair<unsigned char, std::size_t> cases[] {
        {0x80, 1}, {0x81, 2}, {0x9F, 2}, {0xA0, 1}, {0xDF, 1}, {0xE0, 2}, {0xEA, 2},
        {0xF0, 2}, {0xF9, 2}, {0xFA, 2}, {0xFB, 2}, {0xFC, 2}, {0xFD, 1}, {0xFF, 1},
    };
    for (const auto& [lead, backslash] : cases) {
        const std::string text {static_cast<char>(lead), '\x5C', '\\'};
        EXPECT_EQ(ansi::pos(kSjis, text, "\\"), backslash) << std::hex << int {lead};
    }
    // 黑 is 0xFC 0x4B: its second byte is no "K" to lower-case.
    EXPECT_EQ(ansi::lowerCase(kSjis, "\xFC\x4B"), "\xFC\x4B");
    EXPECT_EQ(ansi::lowerCase(kSjis, "\xFD\x4B"), "\xFDk");
}
