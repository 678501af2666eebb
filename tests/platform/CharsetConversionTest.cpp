/*
 * Checks convertText from a range of charsets into UTF-8 and CP932, and isValidText for the same
 * two code pages. A character the target lacks must come out as a decimal reference, and bytes
 * that cannot be decoded as U+FFFD, which in CP932 becomes a reference itself. A charset without a
 * converter gives nullopt and not an empty or partial text.
 */
#include "CharsetConversion.h"
#include "SystemConverters.h"

#include <gtest/gtest.h>

using namespace yoriyori;
using namespace std::string_literals;

TEST(CharsetConversion, ConvertsIntoThePageCodePageWithReferences)
{
    const CodePage utf8 = CodePage::utf8();
    const CodePage cp932 = CodePage::cp932();
    struct Case {
        const char* what;
        Charset from;
        // Texts with a zero byte need the s suffix, as a plain literal would end at the zero. For
        // example 3D D8 00 DE is the pair D83D DE00 in little-endian order, which is U+1F600, or
        // 128512 in the CP932 row.
        std::string text;
        // Held by reference, so it must name a code page that outlives the table, as the two
        // locals above do.
        const CodePage& to;
        // Some literals are split before an "a" or "b": these are hex digits, and the \x escape
        // before them would take them in.
        std::string expected;
    };
    // clang-format off
    const Case cases[] {
        {"Shift_JIS to UTF-8", Charset::ShiftJis, "\x95\\\x8E\xA6", utf8, "表示"},
        {"EUC-JP to CP932", Charset::EucJp, "\xC9\xBD\xBC\xA8", cp932, "\x95\\\x8E\xA6"},
        {"UTF-16 LE surrogate pair", Charset::Utf16Le, "=\xD8\0\xDE"s, utf8, "😀"},
        {"UTF-16 BE", Charset::Utf16Be, "\x88\x68"s, utf8, "表"},
        {"an unpaired surrogate", Charset::Utf16Le, "=\xD8" "a\0"s, utf8, "\xEF\xBF\xBD" "a"},
        {"an odd last byte", Charset::Utf16Le, "a\0b"s, utf8, "a\xEF\xBF\xBD"},
        {"beyond 16 bits into CP932", Charset::Utf8, "😀!", cp932, "&#128512;!"},
        {"Korean into CP932", Charset::EucKr, "\xC7\xD1", cp932, "&#54620;"},
        // A syllable only code page 949 has, beyond EUC-KR's, as browsers read such pages.
        {"Korean of code page 949", Charset::EucKr, "\x8C\x63", utf8, "똠"},
        {"no look-alike for an accent", Charset::Windows1252, "\xE9\x80", cp932, "&#233;&#8364;"},
        {"invalid UTF-8", Charset::Utf8, "a\xFF", cp932, "a&#65533;"},
        // The byte after a lead byte that has no valid second byte keeps its meaning.
        {"an invalid Shift_JIS pair", Charset::ShiftJis, "a\x82 b", utf8, "a\xEF\xBF\xBD b"},
        {"a byte Shift_JIS does not use", Charset::ShiftJis, "a\xA0\x95\\", utf8, "a\xEF\xBF\xBD表"},
        {"a lead byte at the end", Charset::ShiftJis, "\x95\\\x95", utf8, "表\xEF\xBF\xBD"},
        {"an invalid EUC-JP pair", Charset::EucJp, "\xC9 \xC9\xBD", utf8, "\xEF\xBF\xBD 表"},
        {"EUC-JP katakana after SS2", Charset::EucJp, "\x8E\xB1\x8E\xB2", utf8, "ｱｲ"},
        {"EUC-JP's JIS X 0212 after SS3", Charset::EucJp, "a\x8F\xB0\xA1\x8F\xA2\xAF" "b", utf8, "a丂˘b"},
        {"an unassigned JIS X 0212 code", Charset::EucJp, "\x8F\xA1\xA1" "b", utf8, "\xEF\xBF\xBD" "b"},
        {"references already there stay", Charset::Utf8, "&#233; &amp;", cp932, "&#233; &amp;"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(convertText(c.from, c.text, c.to), c.expected) << c.what;
    // Neither ICU nor Windows has this one.
    EXPECT_EQ(convertText(Charset::Iso8859_16, "abc", utf8), std::nullopt);
}

TEST(CharsetConversion, ConvertsIso2022Jp)
{
    // Between the escapes to JIS X 0208 and back to ASCII stand 49 3D and 3C 28; with 0x80 added
    // to each byte they are the C9 BD BC A8 of the EUC-JP row above.
    const std::string hyoji = "\x1B$BI=<(\x1B(B";
    if (!test::systemConvertsIso2022Jp()) {
        // Without a converter there is nothing, and the bytes are left to tell what they are.
        EXPECT_EQ(convertText(Charset::Iso2022Jp, hyoji, CodePage::cp932()), std::nullopt);
        GTEST_SKIP() << test::kNoIso2022Jp;
    }
    EXPECT_EQ(convertText(Charset::Iso2022Jp, hyoji, CodePage::cp932()), "\x95\\\x8E\xA6");
    EXPECT_EQ(convertText(Charset::Iso2022Jp, "a\x1B$BI=<(\x1B(Bb", CodePage::utf8()), "a表示b");
    EXPECT_EQ(convertText(Charset::Iso2022Jp, "a\x1B(I12\x1B(Bb", CodePage::utf8()), "aｱｲb");
    EXPECT_EQ(convertText(Charset::Iso2022Jp, "\x1B(JRoman\x1B(B", CodePage::cp932()), "Roman");
    // An escape to a set that ISO-2022-JP does not have (GB 2312) leaves no escape byte.
    const std::optional<std::string> unknown = convertText(Charset::Iso2022Jp, "a\x1B$A0!\x1B(Bb", CodePage::utf8());
    // Must hold before the lines below dereference the result. They look only for the absence of
    // the escape byte and the presence of U+FFFD, and leave the rest of the text open.
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->find('\x1B'), std::string::npos);
    EXPECT_NE(unknown->find("\xEF\xBF\xBD"), std::string::npos) << *unknown;
}

TEST(CharsetConversion, Validity)
{
    const std::tuple<CodePage, std::string, bool> cases[] {
        {CodePage::cp932(), "\x95\\\x8E\xA6", true},
        {CodePage::cp932(), "a\x82", false},
        {CodePage::cp932(), "\x82 ", false},
        {CodePage::utf8(), "表示", true},
        {CodePage::utf8(), "\xE8\xA1", false},
        {CodePage::utf8(), "\x95\\", false},
        {CodePage::utf8(), "", true},
    };
    // Invalid are a lead byte at the end, one followed by a space, and a UTF-8 sequence cut short.
    // The bytes 95 5C are valid in CP932 but not in UTF-8, where 0x95 cannot begin a character.
    // Empty text is valid.
    for (const auto& [cp, text, valid] : cases) EXPECT_EQ(isValidText(cp, text), valid) << testing::PrintToString(text);
}
