/*
 * Sets LC_ALL, LC_MESSAGES and LANG for each row through LocaleVariables and compares what
 * userLanguage then returns. The expected language changes from row to row, so an answer kept from
 * an earlier call would fail.
 */
#include "LocaleVariables.h"
#include "UserLanguage.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

// A null is a case apart from an empty string, and appears as "-" in a failure message.
struct LanguageCase {
    const char* all;
    const char* messages;
    const char* lang;
    UserLanguage expected;
};

} // namespace

// The messages locale decides, as the C library's LC_MESSAGES would: LC_ALL, then
// LC_MESSAGES, then LANG; only a Japanese one gives Japanese.
TEST(UserLanguage, TheMessagesLocaleDecidesAndOnlyJapaneseIsJapanese)
{
    // An empty LC_ALL is passed over and LC_MESSAGES decides, but "C" in LC_ALL does decide and
    // gives English. The "jam_JM" row shows that the language must be exactly "ja", not merely
    // begin with it.
    const LanguageCase cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", UserLanguage::Japanese},
        {nullptr, nullptr, "ja", UserLanguage::Japanese},
        {nullptr, nullptr, "ja_JP.eucJP", UserLanguage::Japanese},
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", UserLanguage::Japanese},
        {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", UserLanguage::English},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", UserLanguage::English},
        {"ja_JP.UTF-8", "en_US.UTF-8", "C", UserLanguage::Japanese},
        {"", "ja_JP.UTF-8", "C", UserLanguage::Japanese},
        {nullptr, nullptr, nullptr, UserLanguage::English},
        {nullptr, nullptr, "C.UTF-8", UserLanguage::English},
        {nullptr, nullptr, "jam_JM.UTF-8", UserLanguage::English},
        {nullptr, nullptr, "de_DE@euro", UserLanguage::English},
    };
    for (const LanguageCase& c : cases) {
        // Must be constructed before userLanguage is called and stay alive until it has returned,
        // hence a named object and not a temporary.
        const test::LocaleVariables variables({{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}});
        EXPECT_EQ(userLanguage(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}
