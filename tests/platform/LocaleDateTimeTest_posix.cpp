/*
 * Compares localeDateTimeText for named locales with literal texts. The literals follow ICU's
 * locale data, such as the two-digit year of en_US and de_DE, so a change in that data can fail a
 * row though the code is the same.
 */
#include "LocaleDateTime.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(LocaleDateTime, IcuLocalesShortDateThenTimeWithSecondsInTheLocalesClock)
{
    struct Case {
        const char* locale;
        LocalDateTime when;
        const char* text;
    };
    // The midnight rows expect the date alone on both the 24-hour and the 12-hour clock.
    const Case cases[] = {
        {"ja_JP", {1999, 3, 31, 14, 7, 9}, "1999/03/31 14:07:09"},
        {"ja_JP", {1999, 3, 31, 2, 7, 9}, "1999/03/31 2:07:09"},
        {"ja_JP", {1999, 3, 31, 0, 0, 0}, "1999/03/31"},
        {"ja_JP", {1999, 3, 31, 0, 0, 1}, "1999/03/31 0:00:01"},
        {"en_US", {1999, 3, 31, 14, 7, 9}, "3/31/99 2:07:09 PM"},
        {"en_US", {1999, 3, 31, 0, 30, 0}, "3/31/99 12:30:00 AM"},
        {"en_US", {1999, 3, 31, 0, 0, 0}, "3/31/99"},
        {"de_DE", {1999, 3, 31, 14, 7, 9}, "31.03.99 14:07:09"},
        {"ko_KR", {1999, 3, 31, 14, 7, 9}, "99. 3. 31. 오후 2:07:09"},
    };
    for (const Case& c : cases) EXPECT_EQ(localeDateTimeText(c.when, c.locale), c.text) << c.locale;
}
