#include "AnsiString.h"
#include "CodePage.h"
#include "UnicodeText.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace yoriyori;

TEST(CodePage, ActiveIsTheSystemsAnsiCodePageWithItsLeadBytes)
{
    const CodePage cp = CodePage::active();
    const UINT acp = GetACP();
    EXPECT_EQ(cp.windowsNumber(), acp);
    CPINFO info {};
    ASSERT_TRUE(GetCPInfo(acp, &info));
    EXPECT_EQ(cp.hasAsciiTrailBytes(), info.MaxCharSize == 2) << acp;
    // Every byte that the system calls a lead byte takes the backslash after it as its
    // second byte; every other byte stands alone.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string text {static_cast<char>(b), '\\'};
        EXPECT_EQ(cp.charLength(text, 0), IsDBCSLeadByteEx(acp, static_cast<BYTE>(b)) ? 2u : 1u) << std::hex << b;
    }
}

TEST(CodePage, Cp932LeadBytesAreTheSystemsOwn)
{
    const CodePage cp = CodePage::cp932();
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string text {static_cast<char>(b), '\x5C'};
        EXPECT_EQ(cp.charLength(text, 0), IsDBCSLeadByteEx(932, static_cast<BYTE>(b)) ? 2u : 1u) << std::hex << b;
    }
}

TEST(CodePage, ConversionsGoThroughTheSystem)
{
    const CodePage sjis = CodePage::cp932();
    EXPECT_EQ(encodeText(sjis, "ソ表"), "\x83\x5C\x95\x5C");
    EXPECT_EQ(toUtf16(sjis, "\x83\x5C\x95\x5C"), u"ソ表");
    EXPECT_EQ(fromUtf16(sjis, u"ファイル一覧"), encodeText(sjis, "ファイル一覧"));
    EXPECT_EQ(encodeText(CodePage::utf8(), "ソ"), "ソ");
    EXPECT_EQ(toUtf16(CodePage::utf8(), ""), u"");
    // A character that CP932 lacks becomes the code page's substitute, not nothing.
    EXPECT_FALSE(encodeText(sjis, "€").empty());
    EXPECT_EQ(ansi::replaceChar(sjis, encodeText(sjis, "C:\\ソ\\表.htm"), '\\', '/'), encodeText(sjis, "C:/ソ/表.htm"));
}
