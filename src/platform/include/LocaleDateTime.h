#pragma once

#include <string>

namespace yoriyori {

// A local calendar date and time of day, as the clock on the wall shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LocalDateTime now();
};

// How a locale writes a time of day. Texts are UTF-8.
struct LocaleClock {
    std::string separator = ":";
    bool leadingZero = false; // "02:07:09" rather than "2:07:09"
    bool twelveHour = false;
    std::string am;
    std::string pm;
    bool designatorFirst = false; // "PM 2:07:09" rather than "2:07:09 PM"
};

// The date text, then, unless the time is exactly midnight, one space and the time.
std::string dateTimeText(const std::string& date, const LocalDateTime& when, const LocaleClock& clock);

// What a locale says (POSIX: ICU's data; Windows: the locale's settings, the user's own
// for the user's locale). localeId is such as "ja_JP"; the empty string is the root.
LocaleClock localeClockOf(const std::string& localeId);
// The date in the locale's short date form (UTF-8).
std::string shortDateText(const LocalDateTime& when, const std::string& localeId);

// The default date-time text of a locale: dateTimeText with the locale's short date and
// clock. Pieces are separated by plain ASCII spaces. The result is UTF-8.
std::string localeDateTimeText(const LocalDateTime& when, const std::string& localeId);

} // namespace yoriyori
