#include "titles/PageHead.h"

#include <gtest/gtest.h>

using namespace yoriyori;
using namespace std::string_literals;

namespace {

struct Seen {
    std::string titleText;
    std::optional<Charset> charset;
    std::size_t read = 0;
};

// What the head gives when the page is read one byte at a time, as far as it asks.
Seen readByteByByte(const std::string& page, const CodePage& cp)
{
    PageHead head(cp);
    std::size_t k = 1;
    while (k < page.size() && !head.enoughOf(std::string_view(page).substr(0, k))) ++k;
    head.finish(page.substr(0, k));
    return {std::string(head.titleText()), head.titleCharset(), k};
}

Seen readWhole(const std::string& page, const CodePage& cp)
{
    PageHead head(cp);
    head.finish(page);
    return {std::string(head.titleText()), head.titleCharset(), page.size()};
}

} // namespace

TEST(PageHead, WhatIsReadWhenEnoughGivesTheHeadOfTheWholePage)
{
    const std::string later = "\n" + std::string(2000, 'x') + "\n<meta charset=euc-kr>\n<title>later</title>\n";
    const std::string pages[] {
        "<html>\r\n<title>a</title>\r\n<meta charset=\"shift_jis\">\r\n<body>\r\n" + later,
        "<html><!--" + std::string(1100, '-') + "-->\n<title>a</title>\n<meta charset=euc-jp>\nx\ny\n" + later,
        "\xEF\xBB\xBF<title>a</title>\n\n\n\n" + later,
        // UTF-16 with a title of U+1F600, whose two halves may be read apart.
        "\xFF\xFE<\0t\0i\0t\0l\0e\0>\0=\xD8\0\xDE<\0/\0t\0i\0t\0l\0e\0>\0\n\0\n\0\n\0\n\0x\0"s,
        "\xFE\xFF\0<\0t\0i\0t\0l\0e\0>\xD8=\xDE\0\0<\0/\0t\0i\0t\0l\0e\0>\0\n\0\n\0\n\0\n\0x"s,
        "\xFF\xFE<\0t\0i\0t\0l\0e\0>\0=\xD8"s,
        "<title>a\0</title><meta charset=euc-jp>"s,
        "<t",
        "",
    };
    for (const CodePage& cp : {CodePage::utf8(), CodePage::cp932()}) {
        for (const std::string& page : pages) {
            const Seen early = readByteByByte(page, cp);
            const Seen whole = readWhole(page, cp);
            EXPECT_EQ(early.titleText, whole.titleText) << testing::PrintToString(page);
            EXPECT_EQ(early.charset, whole.charset) << testing::PrintToString(page);
        }
    }
}

TEST(PageHead, TheDeclarationCountsWithinTheFirst1024BytesOrTheLinesThatDecideTheTitle)
{
    const CodePage cp = CodePage::utf8();
    // A title that is not plain ASCII: its charset matters.
    const std::string title = "<html><head>\n<title>\xA4\xA2</title>\n";
    const std::string filler = "<!--" + std::string(1100, '-') + "-->\n";
    // On the lines that decide the title, and past 1024 bytes.
    EXPECT_EQ(readByteByByte(filler + title + "<meta charset=euc-jp>\n\n\n", cp).charset, Charset::EucJp);
    // Within the first 1024 bytes, lines after the title.
    EXPECT_EQ(readByteByByte(title + "\n\n\n\n\n<meta charset=euc-jp>\n", cp).charset, Charset::EucJp);
    // Past both: the read ends before it.
    const Seen past = readByteByByte(title + "\n\n\n" + filler + "<meta charset=euc-jp>\n", cp);
    EXPECT_EQ(past.charset, std::nullopt);
    EXPECT_EQ(past.read, std::size_t(1024));
    // A byte-order mark needs no prescan: the read ends with the title's lines.
    EXPECT_LT(readByteByByte("\xEF\xBB\xBF" + title + "\n\n\n" + filler, cp).read, std::size_t(100));

    // A plain ASCII title reads alike in every charset: past 1024 bytes, its end tag ends the read.
    const std::string plain = filler + "<title>t</title>";
    const Seen plainTitle = readByteByByte(plain + "<meta charset=euc-jp>\n\n\n", cp);
    EXPECT_EQ(plainTitle.read, plain.size());
    EXPECT_EQ(plainTitle.charset, std::nullopt);
}

TEST(PageHead, AUtf16PageIsReadInItsUtf8Form)
{
    PageHead head(CodePage::cp932());
    head.finish("\xFF\xFE<\0t\0i\0t\0l\0e\0>\0\xB0\x65\0\0x\0"s);
    EXPECT_EQ(head.titleText(), "<title>新"); // a NUL still ends the text
    EXPECT_EQ(head.titleCodePage().kind(), CodePage::Kind::Utf8);
    EXPECT_EQ(head.titleCharset(), Charset::Utf8);
}
