#include "LocaleDateTime.h"

#include <cstdio>

namespace yoriyori {

namespace {

// The hour (two digits only with a leading zero), the separator, two-digit minutes, the
// separator, two-digit seconds; on a 12-hour clock the hour runs from 1 to 12 and the
// designator stands on its side, one space between.
std::string timeOfDayText(const LocalDateTime& when, const LocaleClock& clock)
{
    int hour = when.hour;
    if (clock.twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
    char digits[16];
    std::snprintf(digits, sizeof digits, clock.leadingZero ? "%02d" : "%d", hour);
    std::string text = digits;
    std::snprintf(digits, sizeof digits, "%02d", when.minute);
    text += clock.separator + digits;
    std::snprintf(digits, sizeof digits, "%02d", when.second);
    text += clock.separator + digits;
    if (!clock.twelveHour) return text;
    const std::string& designator = when.hour < 12 ? clock.am : clock.pm;
    if (designator.empty()) return text;
    return clock.designatorFirst ? designator + " " + text : text + " " + designator;
}

} // namespace

std::string dateTimeText(const std::string& date, const LocalDateTime& when, const LocaleClock& clock)
{
    if (when.hour == 0 && when.minute == 0 && when.second == 0) return date;
    return date + " " + timeOfDayText(when, clock);
}

std::string localeDateTimeText(const LocalDateTime& when, const std::string& localeId)
{
    return dateTimeText(shortDateText(when, localeId), when, localeClockOf(localeId));
}

} // namespace yoriyori
