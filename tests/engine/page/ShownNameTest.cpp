#include "CharsetConversion.h"
#include "ShownName.h"

#include "UnicodeText.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

std::string sjis(std::string_view utf8) { return encodeText(CodePage::cp932(), utf8); }

std::string korean(std::string_view utf8)
{
    return convertText(Charset::Utf8, utf8, CodePage::doubleByte("windows-949", 949, {}, {})).value();
}

std::string chinese(std::string_view utf8)
{
    return convertText(Charset::Utf8, utf8, CodePage::doubleByte("GBK", 936, {}, {})).value();
}

// A name, the charset of the user's locale, and the text a UTF-8 page shows for the name.
struct ShownCase {
    const char* what;
    std::string name;
    std::optional<Charset> legacy;
    std::string shown;
};

void expectShownInAUtf8Page(const std::vector<ShownCase>& cases)
{
    for (const ShownCase& c : cases) EXPECT_EQ(shownName(c.name, CodePage::utf8(), c.legacy), c.shown) << c.what;
}

} // namespace

TEST(ShownName, InAUtf8PageNamesInTheLocalesCharsetAreDecodedPartByPart)
{
    expectShownInAUtf8Page({
        {"UTF-8 stays as it is", "/srv/写真/旅行 #1.htm", Charset::ShiftJis, "/srv/写真/旅行 #1.htm"},
        {"ASCII without a locale charset", "a&b <c>.htm", std::nullopt, "a&b <c>.htm"},
        {"a Shift_JIS name", sjis("ソ表.htm"), Charset::ShiftJis, "ソ表.htm"},
        {"each part on its own", "/srv/" + sjis("写真") + "/旅行/" + sjis("予定表") + ".txt", Charset::ShiftJis,
         "/srv/写真/旅行/予定表.txt"},
        {"a Korean name in a Korean locale", korean("사진.jpg"), Charset::EucKr, "사진.jpg"},
        {"a root", "/", Charset::ShiftJis, "/"},
        {"empty parts of doubled slashes", "//" + sjis("ソ") + "//", Charset::ShiftJis, "//ソ//"},
    });
}

TEST(ShownName, WhatIsNoTextOfTheLocalesCharsetStillBecomesUtf8)
{
    const CodePage utf8 = CodePage::utf8();
    // A lone lead byte, a lone 0x80 (the lowest byte above ASCII), an overlong slash, a surrogate and a code point past
    // U+10FFFF: none is Shift_JIS or UTF-8.
    for (const std::string& name : {std::string("x\x81.htm"), std::string("x\x80.htm"), std::string("\xC0\xAF.htm"),
                                    std::string("\xED\xA0\x80.htm"), std::string("\xF4\x90\x80\x80.htm")}) {
        const std::string shown = shownName("/a/" + name, utf8, Charset::ShiftJis);
        EXPECT_TRUE(isValidText(utf8, shown)) << shown;
        EXPECT_EQ(shown.substr(0, 3), "/a/") << shown;
        EXPECT_EQ(shown.substr(shown.size() - 4), ".htm") << shown;
    }
}

TEST(ShownName, AUtf8NameWithBytesOfAnotherCharsetKeepsItsUtf8Characters)
{
    expectShownInAUtf8Page({
        // Without a charset of the locale the system's detection decides (ForeignNameTree).
        {"in a Russian locale", "예 \xEF\xF0\xE8\xE2\xE5\xF2.txt", Charset::Windows1251, "예 привет.txt"},
        {"two runs, each on its own", "/srv/\xEF\xF0\xE8 写真 \xE2\xE5\xF2.txt", Charset::Windows1251,
         "/srv/при 写真 вет.txt"},
        // Half-width ﾃ and 亜 in Shift_JIS, "\xC3\x88\x9F", begin with UTF-8's È: the
        // name is Shift_JIS text, and shown as that.
        {"Shift_JIS that holds a UTF-8 letter", sjis("ﾃ亜.htm"), Charset::ShiftJis, "ﾃ亜.htm"},
        // "한국" in EUC-KR, "\xC7\xD1\xB1\xB9", holds UTF-8's "ѱ".
        {"EUC-KR that holds a UTF-8 letter", korean("한국 사진.htm"), Charset::EucKr, "한국 사진.htm"},
        // "图" in GBK, "\xCD\xBC", is UTF-8's "ͼ"; "相" is no Shift_JIS or EUC-JP.
        {"GBK that holds a UTF-8 letter", chinese("中图相.jpg"), Charset::Gbk, "中图相.jpg"},
    });
}

TEST(ShownName, PagesOfOtherCodePagesAreUnchanged)
{
    // On Windows and under a Shift_JIS locale the page holds the code page's bytes as
    // the system gave them.
    for (const std::string& name : {sjis("C:\\ソ\\表.htm"), std::string("C:\\a\\\xFF\xFE.htm")})
        EXPECT_EQ(shownName(name, CodePage::cp932(), Charset::ShiftJis), name);
}
