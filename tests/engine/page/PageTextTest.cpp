#include "AnsiString.h"
#include "BrowserLink.h"
#include "ForeignChar.h"
#include "UnicodeText.h"
#include "page/PageText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <random>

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
        // Lone bytes from the lowest to the highest above ASCII.
        {PathStyle::Posix, CodePage::utf8(), "/a/\x80\xBF\xFF.htm", "file:///a/%80%BF%FF.htm"},
        // Overlong forms, a surrogate and a code point past U+10FFFF are no UTF-8 either.
        {PathStyle::Posix, CodePage::utf8(), "/\xC0\xAF\xE0\x80\xAF\xED\xA0\x80\xF4\x90\x80\x80",
         "file:///%C0%AF%E0%80%AF%ED%A0%80%F4%90%80%80"},
        // A Shift_JIS path in a UTF-8 page: every byte of it, in every part.
        {PathStyle::Posix, CodePage::utf8(), "/" + so + "/" + so + "x.htm", "file:///%83%5C/%83%5Cx.htm"},
        {PathStyle::Posix, CodePage::utf8(), "/a/<&\">.htm", "file:///a/&lt;&amp;&quot;&gt;.htm"},
    };
    for (const Case& c : cases) EXPECT_EQ(href(c.cp, c.style, c.path), c.href) << c.path;
}

TEST(PageText, TitlesKeepTheirEntitiesAndQuotes)
{
    const CodePage cp = CodePage::utf8();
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

namespace {

std::string escapesOf(std::u32string_view characters)
{
    std::string out;
    for (char32_t c : characters) foreign_char::append(out, c);
    return out;
}

} // namespace

TEST(PageText, AWindowsNamesForeignCharactersAreReferencesInTextAndUtf8InItsLink)
{
    const CodePage cp = CodePage::cp932();
    const std::string korea = encodeText(cp, "韓国");
    const struct {
        std::string path;
        std::string text;
        std::string href;
        std::u16string opened;
    } cases[] = {
        {"C:\\" + korea + "\\" + escapesOf(U"서울") + "&.html", "C:\\" + korea + "\\&#49436;&#50872;&amp;.html",
         "file:///C:\\" + korea + "\\%EC%84%9C%EC%9A%B8&amp;.html", u"C:\\韓国\\서울&.html"},
        {"C:\\" + escapesOf(U"😀") + "#\x83\x5C.htm", "C:\\&#128512;#\x83\x5C.htm",
         "file:///C:\\%F0%9F%98%80%23\x83\x5C.htm", u"C:\\😀#ソ.htm"},
        {"C:\\Caf" + escapesOf(U"é") + "\\" + escapesOf(U"汉语") + ".txt", "C:\\Caf&#233;\\&#27721;&#35821;.txt",
         "file:///C:\\Caf%C3%A9\\%E6%B1%89%E8%AF%AD.txt", u"C:\\Café\\汉语.txt"},
        // A browser would read "&#133;" as windows-1252's "…".
        {"C:\\a" + escapesOf(U"\u0085") + "b.htm", "C:\\a&#65533;b.htm", "file:///C:\\a%C2%85b.htm",
         u"C:\\a\u0085b.htm"},
        // Each edge of UTF-8's lengths: the last of two bytes, the first and last of three.
        {"C:\\" + escapesOf(U"\u07FF\u0800\uFFFD") + ".htm", "C:\\&#2047;&#2048;&#65533;.htm",
         "file:///C:\\%DF%BF%E0%A0%80%EF%BF%BD.htm", u"C:\\\u07FF\u0800\uFFFD.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page_text::escaped(cp, c.path, PathStyle::Windows), c.text);
        const std::string link = href(cp, PathStyle::Windows, c.path);
        EXPECT_EQ(link, c.href);
        EXPECT_EQ(test::fileABrowserOpens(cp, ansi::replaceChar(cp, link, '\\', '/')), c.opened) << link;
    }
    // A byte 0x1A that begins no escape is a control character like any other.
    const std::string notAnEscape = "C:\\a\x1A"
                                    "00c11c.htm";
    EXPECT_EQ(page_text::escaped(cp, notAnEscape, PathStyle::Windows), "C:\\a&#9242;00c11c.htm");
    EXPECT_EQ(href(cp, PathStyle::Windows, notAnEscape), "file:///C:\\a%1A00c11c.htm");
}

TEST(PageText, APosixNameHoldsNoEscapes)
{
    // On POSIX a name is its bytes, whatever they look like: its 0x1A is a control.
    const std::string name = "/a/" + escapesOf(U"서") + ".htm";
    EXPECT_EQ(page_text::escaped(CodePage::utf8(), name), "/a/\u241A00C11C.htm");
    EXPECT_EQ(href(CodePage::utf8(), PathStyle::Posix, name), "file:///a/%1A00C11C.htm");
}

TEST(PageText, PlainNamesAreAsciiThatNeitherTheLinkNorTheTextEscapes)
{
    struct Case {
        std::string name;
        bool plainOnWindows;
        bool plainOnPosix;
    };
    const Case cases[] = {
        {"Index.html", true, true},         {"a b-c_d'e(1)~.JPG", true, true},
        {"a:b.htm", false, true},           // a drive's colon on Windows
        {"a\\b.htm", false, false},         // a separator on Windows, percent-encoded on POSIX
        {"a/b.htm", true, false},           // a separator on POSIX, never in a Windows name
        {"a&b.htm", false, false},          // an entity in text and link
        {"100%.htm", false, false},         // percent-encoded in the link
        {"a\tb.htm", false, false},         // a picture in text, percent-encoded in the link
        {"\xE3\x82\xBD.htm", false, false}, // "ソ" in UTF-8
        {"\x83\x41.htm", false, false},     // "ア" in CP932
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_text::isPlainName(PathStyle::Windows, c.name), c.plainOnWindows) << c.name;
        EXPECT_EQ(page_text::isPlainName(PathStyle::Posix, c.name), c.plainOnPosix) << c.name;
    }
}

namespace {

// One character at a time, as the page's rules read: the oracle for the line builders.
std::string simplyReplaced(const CodePage& cp, std::string_view text, bool href, PathStyle style, bool quotesToo)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp.charLength(text, i);
        const auto b = static_cast<unsigned char>(text[i]);
        const bool utf8 = cp.kind() == CodePage::Kind::Utf8;
        const bool control = b < 0x20 || b == 0x7F;
        const bool percent = href && (b == '%' || b == '#' || b == '?' || control ||
                                      (style == PathStyle::Posix && (b == '\\' || (b >= 0x80 && utf8))));
        if (n > 1) {
            const bool c1 = utf8 && n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
            if (c1 && href)
                out += "%C2%" + std::string(1, "0123456789ABCDEF"[text[i + 1] >> 4 & 0xF]) +
                       "0123456789ABCDEF"[text[i + 1] & 0xF];
            else
                out += c1 ? "\uFFFD" : text.substr(i, n);
        } else if (!href && control && (quotesToo || b != '\t')) {
            const char32_t picture = b == 0x7F ? U'\u2421' : U'\u2400' + b;
            out += utf8 ? encodeText(cp, std::string("\xE2") + static_cast<char>(0x80 | (picture >> 6 & 0x3F)) +
                                             static_cast<char>(0x80 | (picture & 0x3F)))
                        : "&#" + std::to_string(picture) + ";";
        } else if (percent) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            out += hex;
        } else if (b == '<') {
            out += "&lt;";
        } else if (b == '>') {
            out += "&gt;";
        } else if (b == '&' && quotesToo) {
            out += "&amp;";
        } else if (b == '"' && quotesToo) {
            out += "&quot;";
        } else {
            out += static_cast<char>(b);
        }
        i += n;
    }
    return out;
}

// Names mixing the markup and address bytes with CP932 lead and trail bytes, whole and
// broken UTF-8 sequences, control bytes and plain letters.
std::string randomName(std::mt19937& random)
{
    static const std::string_view pieces[] = {"a",        "Z",
                                              ".",        "<",
                                              ">",        "&",
                                              "\"",       "%",
                                              "#",        "?",
                                              "\\",       "/",
                                              ":",        "\x01",
                                              "\x7f",     "\t",
                                              "\n",       "\x1b",
                                              "\xc2\x85", "\xc2\xa0",
                                              "\x81",     "\x83\x5c",
                                              "\x9f",     "\xe0",
                                              "\xfc\x40", "\xe3\x82\xbd",
                                              "\xe3\x82", "\xc3",
                                              "\xa9",     "\xf0\x9f\x98\x80",
                                              " "};
    std::string name;
    const std::size_t length = random() % 24;
    for (std::size_t i = 0; i < length; ++i) name += pieces[random() % std::size(pieces)];
    return name;
}

} // namespace

TEST(PageText, LineBuildersAgreeWithTheCharacterRulesOnRandomNames)
{
    const CodePage codePages[] = {CodePage::cp932(), CodePage::utf8(), CodePage::singleByte("windows-1252", 1252)};
    std::mt19937 random(13);
    for (int round = 0; round < 20000; ++round) {
        const std::string name = randomName(random);
        for (const CodePage& cp : codePages) {
            for (const PathStyle style : {PathStyle::Windows, PathStyle::Posix}) {
                const std::string prefix = style == PathStyle::Windows ? "file:///" : "file://";
                ASSERT_EQ(href(cp, style, name), prefix + simplyReplaced(cp, name, true, style, true))
                    << testing::PrintToString(name);
            }
            ASSERT_EQ(page_text::escaped(cp, name), simplyReplaced(cp, name, false, PathStyle::Posix, true))
                << testing::PrintToString(name);
            // A plain name's link line takes it as it is, so it skips these passes.
            for (const PathStyle style : {PathStyle::Windows, PathStyle::Posix}) {
                if (!page_text::isPlainName(style, name)) continue;
                std::string part;
                page_text::appendHrefPart(part, cp, style, name);
                ASSERT_EQ(part, name);
                ASSERT_EQ(page_text::escaped(cp, name, style), name);
                ASSERT_EQ(ansi::fileName(cp, name, nameDelimitersOf(style)), name);
            }
            ASSERT_EQ(escapedTitle(cp, name), simplyReplaced(cp, name, false, PathStyle::Posix, false))
                << testing::PrintToString(name);
        }
    }
}
