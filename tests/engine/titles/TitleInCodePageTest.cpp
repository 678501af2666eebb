/*
 * Puts the bytes of a title into a small page, has a PageHead read that page, and checks what the
 * title becomes in the code page of the page that will show it. A table covers declared, plain
 * ASCII and undeclared titles; two further tests cover a charset known by its escapes and one that
 * shows only in the text around the title.
 */
#include "titles/TitleInCodePage.h"

#include "SystemConverters.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

// The title as the page of cp holds it, when it stands in a page that starts with
// declaration and goes on as given.
std::string titleInPage(const std::string& title, const CodePage& cp, const std::string& declaration,
                        const std::string& rest = "")
{
    PageHead head(cp);
    head.finish(declaration + "<title>" + title + "</title>" + rest);
    return titleInCodePage(title, head, cp);
}

} // namespace

TEST(TitleInCodePage, Rules)
{
    const std::string yokosoCp932 = "\x82\xE6\x82\xA4\x82\xB1\x82\xBB";
    const CodePage cp932 = CodePage::cp932();
    const CodePage utf8 = CodePage::utf8();
    const CodePage latin = CodePage::singleByte("windows-1252", 1252);
    const CodePage unwritable = CodePage::singleByte("x-no-such-code-page", 59999);
    struct Case {
        const char* what;
        const CodePage& cp;
        std::string declaration;
        std::string title;
        std::string expected;
    };
    // The CP932 bytes are not taken for UTF-8, as 0x82 cannot start a character there; the UTF-8
    // bytes fit both, and UTF-8 has to win. In the last row the two bytes of é, C3 A9, become two
    // references to U+FFFD (65533).
    const Case cases[] {
        {"the page's own charset: bytes as they are, even invalid", cp932, "<meta charset=sjis>", "A\x82", "A\x82"},
        {"ASCII under any declaration", utf8, "<meta charset=euc-kr>", "Home & <b>", "Home & <b>"},
        {"undeclared, valid in the page's code page", cp932, "", yokosoCp932, yokosoCp932},
        // These UTF-8 bytes are valid CP932 as well.
        {"undeclared UTF-8 in a CP932 page", cp932, "", "ようこそ", yokosoCp932},
        {"undeclared UTF-8 in a Latin-1 page", latin, "", "Café", "Caf\xE9"},
        {"undeclared Latin-1 in a Latin-1 page", latin, "", "Caf\xE9", "Caf\xE9"},
        {"a declared charset without a converter", utf8, "<meta charset=iso-8859-16>", "ようこそ", "ようこそ"},
        {"declared, converted", cp932, "<meta charset=utf-8>", "ようこそ", yokosoCp932},
        {"a page code page the system cannot write: no raw bytes", unwritable, "", "Café", "Caf&#65533;&#65533;"},
    };
    for (const Case& c : cases) EXPECT_EQ(titleInPage(c.title, c.cp, c.declaration), c.expected) << c.what;
}

TEST(TitleInCodePage, UndeclaredIso2022JpIsKnownByItsEscapes)
{
    if (!test::systemConvertsIso2022Jp()) GTEST_SKIP() << test::kNoIso2022Jp;
    // All these bytes are below 0x80, so only the escapes ESC $ B and ESC ( B set the title apart
    // from plain ASCII.
    const std::string yokoso = "\x1B$B$h$&$3$=\x1B(B";
    EXPECT_EQ(titleInPage(yokoso, CodePage::utf8(), ""), "ようこそ");
    EXPECT_EQ(titleInPage(yokoso, CodePage::cp932(), ""), "\x82\xE6\x82\xA4\x82\xB1\x82\xBB");
}

TEST(TitleInCodePage, UndeclaredBytesOfNeitherCodePage)
{
    // Shift_JIS in a UTF-8 page; the page's head around it tells the charset.
    const std::string title = "\x92P\x8C\xEA";
    const std::string body = "<p>\x8E\xAB\x8F\x91\x82\xC9\x92P\x8C\xEA\x82\xF0\x92\xC7\x89\xC1\x82\xB7\x82\xE9\x95\xFB"
                             "\x96@\x82\xF0\x90\xE0\x96\xBE\x82\xB5\x82\xDC\x82\xB7</p>";
    // 0x92 cannot start a UTF-8 character, so the bytes cannot pass as the page's own.
    EXPECT_EQ(titleInPage(title, CodePage::utf8(), "", body), "単語");
}
