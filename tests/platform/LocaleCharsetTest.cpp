/*
 * Looks up locale names with legacyCharsetOfLocale and compares the charset found, or its absence,
 * with a table. Chinese is divided by region: CN and SG give Gbk, while TW, HK and MO give Big5.
 */
#include "LocaleCharset.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(LocaleCharset, TheAnsiCodePageOfTheLocalesLanguage)
{
    struct Case {
        const char* locale;
        std::optional<Charset> charset;
    };
    const Case cases[] {
        {"ja_JP", Charset::ShiftJis},
        {"ja", Charset::ShiftJis},
        {"ko_KR", Charset::EucKr},
        {"zh_CN", Charset::Gbk},
        {"zh_SG", Charset::Gbk},
        {"zh_TW", Charset::Big5},
        {"zh_Hant_HK", Charset::Big5},
        {"zh_MO", Charset::Big5},
        {"ru_RU", Charset::Windows1251},
        {"pl_PL", Charset::Windows1250},
        {"el_GR", Charset::Windows1253},
        // Latin-1 languages, the C locale and unknown ones: the bytes decide.
        {"en_US", std::nullopt},
        {"de_DE", std::nullopt},
        {"", std::nullopt},
        {"jv_ID", std::nullopt},
    };
    // An empty optional equals only another empty one, so the nullopt rows fail as soon as a
    // charset is returned for them.
    for (const Case& c : cases) EXPECT_EQ(legacyCharsetOfLocale(c.locale), c.charset) << c.locale;
}
