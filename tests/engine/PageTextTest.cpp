/*
 * Checks how text is made fit for the page, in three forms: an address, a title, and plain escaped
 * text. The code page decides which bytes belong together as one character, and the path style
 * decides whether a backslash is a separator or part of a name.
 */
#include "PageText.h"
#include "UnicodeText.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

std::string href(const CodePage& cp, PathStyle style, std::string_view path)
{
    std::string out;
    page_text::appendHref(out, cp, style, path);
    return out;
}

std::string escapedTitle(const CodePage& cp, std::string_view title)
{
    std::string out;
    page_text::appendEscapedTitle(out, cp, title);
    return out;
}

} // namespace

TEST(PageText, HrefPercentEncodesWhatWouldChangeTheAddress)
{
    struct Case {
        PathStyle style;
        CodePage cp;
        std::string path;
        std::string href;
    };
    const std::string so = encodeText(CodePage::cp932(), "ソ");
    const Case cases[] = {
        {PathStyle::Windows, CodePage::cp932(), "C:\\a b\\x.htm", "file:///C:\\a b\\x.htm"},
        {PathStyle::Windows, CodePage::cp932(), "C:\\" + so + "#%?.htm", "file:///C:\\" + so + "%23%25%3F.htm"},
        {PathStyle::Posix, CodePage::utf8(), "/a/ソ.htm", "file:///a/ソ.htm"},
        {PathStyle::Posix, CodePage::utf8(), "/a/\\\n\x7f.htm", "file:///a/%5C%0A%7F.htm"},
        {PathStyle::Posix, CodePage::utf8(), "/a/\xe3\x82.htm", "file:///a/%E3%82.htm"},
        {PathStyle::Posix, CodePage::utf8(), "/a/<&\">.htm", "file:///a/&lt;&amp;&quot;&gt;.htm"},
    };
    for (const Case& c : cases) EXPECT_EQ(href(c.cp, c.style, c.path), c.href) << c.path;
}

TEST(PageText, TitlesKeepTheirEntitiesAndQuotes)
{
    const CodePage cp = CodePage::utf8();
    // A title is already HTML, so escaping its "&" again would show the entity's source to the
    // reader.
    EXPECT_EQ(escapedTitle(cp, "<i>&amp;\"x\"</i>"), "&lt;i&gt;&amp;\"x\"&lt;/i&gt;");
    EXPECT_EQ(page_text::escaped(cp, "a&b<c>\"d\""), "a&amp;b&lt;c&gt;&quot;d&quot;");
}

TEST(PageText, ACp932LeadByteWithoutItsTrailHidesNoMarkup)
{
    // 0x81 is a lead byte, but "<" can be no trail byte: a browser reads a lone 0x81
    // and then a real "<", so the "<" must come out as an entity.
    const CodePage sjis = CodePage::cp932();
    EXPECT_EQ(page_text::escaped(sjis, "\x81<script>"), "\x81&lt;script&gt;");
    EXPECT_EQ(escapedTitle(sjis, "\x9f<b>"), "\x9f&lt;b&gt;");
    EXPECT_EQ(href(sjis, PathStyle::Windows, "C:\\\x81#.htm"), "file:///C:\\\x81%23.htm");
}
