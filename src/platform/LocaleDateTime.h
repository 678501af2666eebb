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

// The default date-time text of a locale: the short date, then, unless the time is
// exactly midnight, one space and the time with seconds, in the locale's clock
// (12 or 24 hours, leading zero of the hour, AM/PM designator and its side). Pieces
// are separated by plain ASCII spaces. The result is UTF-8.
std::string localeDateTimeText(const LocalDateTime& when, const std::string& localeId);

} // namespace yoriyori
