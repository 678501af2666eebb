/*
 * Gives dateTimeText a finished date text, a time and a LocaleClock, and compares the composed
 * result. The date is passed in as text and the clocks are built by hand, so the expected strings
 * do not depend on the machine's locale.
 */
#include "LocaleDateTime.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(LocaleDateTime, DateThenTimeInTheSettingsGiven)
{
    LocaleClock japanese; // 24 hours, no leading zero, ":"
    LocaleClock twelve;
    twelve.twelveHour = true;
    twelve.am = "AM";
    twelve.pm = "PM";
    // Copied from twelve, so the 12-hour clock is already on; only the designators and their side
    // change.
    LocaleClock first = twelve;
    first.designatorFirst = true;
    first.am = "午前";
    first.pm = "午後";
    LocaleClock zeroDot;
    zeroDot.leadingZero = true;
    zeroDot.separator = ".";
    struct Case {
        const char* what;
        LocalDateTime when;
        // A reference, so the clocks above must be declared before the table and outlive it.
        const LocaleClock& clock;
        const char* text;
    };
    // On the 12-hour clock 14 becomes 2 PM, 0 becomes 12 AM and 12 stays 12 PM. The time is
    // dropped only when hour, minute and second are all zero: 0:00:01 is still shown.
    const Case cases[] = {
        {"the description's example", {1999, 3, 31, 14, 7, 9}, japanese, "1999/03/31 14:07:09"},
        {"midnight shows the date alone", {1999, 3, 31, 0, 0, 0}, japanese, "1999/03/31"},
        {"one second after midnight", {1999, 3, 31, 0, 0, 1}, japanese, "1999/03/31 0:00:01"},
        {"no leading zero", {1999, 3, 31, 2, 7, 9}, japanese, "1999/03/31 2:07:09"},
        {"leading zero and separator", {1999, 3, 31, 2, 7, 9}, zeroDot, "1999/03/31 02.07.09"},
        {"12-hour afternoon", {1999, 3, 31, 14, 7, 9}, twelve, "1999/03/31 2:07:09 PM"},
        {"12-hour half past midnight", {1999, 3, 31, 0, 30, 0}, twelve, "1999/03/31 12:30:00 AM"},
        {"12-hour noon", {1999, 3, 31, 12, 0, 0}, twelve, "1999/03/31 12:00:00 PM"},
        {"designator first", {1999, 3, 31, 9, 5, 0}, first, "1999/03/31 午前 9:05:00"},
        {"12-hour midnight shows the date alone", {1999, 3, 31, 0, 0, 0}, twelve, "1999/03/31"},
    };
    for (const Case& c : cases) EXPECT_EQ(dateTimeText("1999/03/31", c.when, c.clock), c.text) << c.what;
}
