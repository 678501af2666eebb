/*
 * Checks the ways a page's character encoding is learned: from a label, from a byte order mark,
 * from the declarations at the page's start, and from a code page. Each function is called on its
 * own, with std::nullopt standing for no charset recognised. The labels and the declarations are
 * tables of input and result, and a failing row prints its input. The tests share no state, so
 * their order does not matter.
 */
#include "titles/DeclaredCharset.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

using namespace yoriyori;

// Case and surrounding white space do not matter, while an inner space, an extra character or
// quotes make a label unknown. Some labels give a wider charset than they name: latin1 and
// us-ascii give Windows1252, iso-8859-9 gives Windows1254 and gb2312 gives Gbk.
TEST(DeclaredCharset, LabelsMeanWhatBrowsersTakeThemToMean)
{
    // clang-format off
    const std::pair<const char*, std::optional<Charset>> cases[] {
        {"shift_jis", Charset::ShiftJis}, {"Shift_JIS", Charset::ShiftJis}, {"SJIS", Charset::ShiftJis},
        {"x-sjis", Charset::ShiftJis}, {"Windows-31J", Charset::ShiftJis}, {"cp932", Charset::ShiftJis},
        {"MS_Kanji", Charset::ShiftJis}, {" \t shift_jis\n ", Charset::ShiftJis},
        {"EUC-JP", Charset::EucJp}, {"x-euc-jp", Charset::EucJp}, {"ISO-2022-JP", Charset::Iso2022Jp},
        {"utf8", Charset::Utf8}, {"UTF-8", Charset::Utf8}, {"utf-16", Charset::Utf16Le}, {"UTF-16BE", Charset::Utf16Be},
        {"latin1", Charset::Windows1252}, {"ISO-8859-1", Charset::Windows1252}, {"us-ascii", Charset::Windows1252},
        {"iso-8859-9", Charset::Windows1254}, {"ks_c_5601-1987", Charset::EucKr}, {"gb2312", Charset::Gbk},
        {"koi8-ru", Charset::Koi8U},
        {"", std::nullopt}, {"shift jis", std::nullopt}, {"sjis2", std::nullopt}, {"\"sjis\"", std::nullopt},
        {"iso-2022-kr", std::nullopt},
    };
    // clang-format on
    for (const auto& [label, charset] : cases) EXPECT_EQ(charsetOfLabel(label), charset) << label;
}

TEST(DeclaredCharset, ByteOrderMarks)
{
    // The "<" is no hex digit and so ends the last escape; a letter from a to f in its place would
    // be read as part of it.
    EXPECT_EQ(charsetOfByteOrderMark("\xEF\xBB\xBF<html>"), Charset::Utf8);
    EXPECT_EQ(charsetOfByteOrderMark("\xFF\xFE<\0"), Charset::Utf16Le);
    EXPECT_EQ(charsetOfByteOrderMark("\xFE\xFF\0<"), Charset::Utf16Be);
    // Two of the three bytes of the UTF-8 mark are not enough.
    EXPECT_EQ(charsetOfByteOrderMark("\xEF\xBB"), std::nullopt);
    EXPECT_EQ(charsetOfByteOrderMark("<html>"), std::nullopt);
}

TEST(DeclaredCharset, PrescanOfThePagesStart)
{
    // A tag counts only when it is closed, is named exactly meta and lies outside comments and
    // other tags' quoted values. Within content, charsetx is passed over and the search goes on to
    // charset=. A declared utf-16 becomes Utf8, since a tag that can be read as single ASCII bytes
    // cannot stand in a UTF-16 page.
    const std::pair<const char*, std::optional<Charset>> cases[] {
        {"<meta charset=\"euc-jp\">", Charset::EucJp},
        {"<meta charset=euc-jp>", Charset::EucJp},
        {"<META CHARSET='EUC-JP'>", Charset::EucJp},
        {"<meta/charset=euc-jp>", Charset::EucJp},
        {"<meta charset = \" euc-jp \" >", Charset::EucJp},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-jp\">", Charset::EucJp},
        {"<meta content=\"text/html; charset=euc-jp\" http-equiv=\"content-type\">", Charset::EucJp},
        {"<meta http-equiv=Content-Type content='text/html; CHARSET = \"EUC-JP\"'>", Charset::EucJp},
        {"<meta http-equiv=content-type content=\"text/html;charsetx;charset=euc-jp;x\">", Charset::EucJp},
        // content declares only together with http-equiv="Content-Type".
        {"<meta content=\"text/html; charset=euc-jp\">", std::nullopt},
        {"<meta http-equiv=\"refresh\" content=\"5; charset=euc-jp\">", std::nullopt},
        // The first attribute of a name counts.
        {"<meta charset=euc-jp charset=shift_jis>", Charset::EucJp},
        {"<meta http-equiv=refresh http-equiv=content-type content=\"text/html; charset=euc-jp\">", std::nullopt},
        {"<meta http-equiv=content-type content=\"text/html\" content=\"text/html; charset=euc-jp\">", std::nullopt},
        {"<meta x=1 x=2 y charset=euc-jp x=3>", Charset::EucJp},
        // An unknown label is passed over, and the first known declaration wins.
        {"<meta charset=\"bogus\"><meta charset=\"euc-jp\"><meta charset=\"shift_jis\">", Charset::EucJp},
        {"<meta charset=\"utf-16\">", Charset::Utf8},
        {"<!-- <meta charset=\"shift_jis\"> --><meta charset=\"euc-jp\">", Charset::EucJp},
        {"<!--><meta charset=\"euc-jp\">", Charset::EucJp},
        {"<!-- <meta charset=\"euc-jp\">", std::nullopt},
        // A comment ends only at "-->", not at the first ">" inside it.
        {"<!-- a > b <meta charset=\"shift_jis\"> --><meta charset=\"euc-jp\">", Charset::EucJp},
        {"<!-- x -> <meta charset=\"shift_jis\"> -->", std::nullopt},
        {"<a title=\"<meta charset=shift_jis>\"><meta charset=euc-jp>", Charset::EucJp},
        {"<!DOCTYPE html><meta charset=euc-jp>", Charset::EucJp},
        {"<metadata charset=euc-jp>", std::nullopt},
        {"<meta charset=euc-jp", std::nullopt},
        {"<p>charset=euc-jp</p>", std::nullopt},
        {"<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n<html>", Charset::EucJp},
        {"<?xml version='1.0' encoding = 'euc-jp' ?>", Charset::EucJp},
        {"<?xml version=\"1.0\" encoding=\"EUC-JP\"?><meta charset=shift_jis>", Charset::ShiftJis},
        {" <?xml version=\"1.0\" encoding=\"EUC-JP\"?>", std::nullopt},
        {"<?xml version=\"1.0\" encoding=\"EUC-JP\"", std::nullopt},
        {"<html><head><title>x</title></head>", std::nullopt},
    };
    // The XML declaration counts only from the very first byte and with its "?>": a leading space
    // or a missing end gives nothing. A known meta declaration wins over it although it comes
    // later, as in the row that gives ShiftJis.
    for (const auto& [head, charset] : cases) EXPECT_EQ(declaredCharset(head), charset) << head;
}

TEST(DeclaredCharset, AMetaTagOfAMillionAttributesIsReadInOnePass)
{
    // The names a0 to a999999 all differ and charset stands last, so the whole tag must be read
    // and no name can be dropped as a repeat.
    std::string head = "<meta";
    for (int i = 0; i < 1'000'000; ++i) head += " a" + std::to_string(i);
    head += " charset=euc-jp>";
    // Started after the text is built, so that only the scan is timed.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(declaredCharset(head), Charset::EucJp);
    // Comparing each name with every name before it would take minutes; this bound
    // catches only that.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 20.0);
}

TEST(DeclaredCharset, ThePageCodePagesOwnCharset)
{
    EXPECT_EQ(charsetOfCodePage(CodePage::cp932()), Charset::ShiftJis);
    EXPECT_EQ(charsetOfCodePage(CodePage::doubleByte("GBK", 936, {}, {})), Charset::Gbk);
    EXPECT_EQ(charsetOfCodePage(CodePage::doubleByte("windows-949", 949, {}, {})), Charset::EucKr);
    EXPECT_EQ(charsetOfCodePage(CodePage::doubleByte("Big5", 950, {}, {})), Charset::Big5);
    EXPECT_EQ(charsetOfCodePage(CodePage::utf8()), Charset::Utf8);
    EXPECT_EQ(charsetOfCodePage(CodePage::singleByte("windows-1252")), Charset::Windows1252);
    EXPECT_EQ(charsetOfCodePage(CodePage::singleByte("ISO-8859-15")), Charset::Iso8859_15);
    // The 936 in the name does not make a single-byte code page Gbk; the double-byte one above
    // with that number is.
    EXPECT_EQ(charsetOfCodePage(CodePage::singleByte("windows-936")), std::nullopt);
}
