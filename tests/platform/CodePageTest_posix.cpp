#include "CodePage.h"
#include "LocaleVariables.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(CodePage, ActiveIsTheCodeSetOfTheUsersLocale)
{
    // The tests do not call setlocale(), so the C library reports ASCII and the code
    // set comes from the locale's name, where a modifier after "@" is no part of it.
    struct Case {
        const char* locale;
        CodePage::Kind kind;
        const char* icuName;
    };
    const Case cases[] {
        {"sr_RS.UTF-8@latin", CodePage::Kind::Utf8, "UTF-8"},
        {"ja_JP.SJIS", CodePage::Kind::DoubleByte, "windows-31j"},
        {"ja_JP.SJIS@dict", CodePage::Kind::DoubleByte, "windows-31j"},
        {"de_DE.ISO-8859-15@euro", CodePage::Kind::SingleByte, "ISO-8859-15"},
        {"de_DE@euro", CodePage::Kind::Utf8, "UTF-8"},
        {"C", CodePage::Kind::Utf8, "UTF-8"},
    };
    for (const Case& c : cases) {
        const test::LocaleVariables locale(c.locale, nullptr);
        const CodePage cp = CodePage::active();
        EXPECT_EQ(cp.kind(), c.kind) << c.locale;
        EXPECT_EQ(cp.icuName(), c.icuName) << c.locale;
    }
}
