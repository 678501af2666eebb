/*
 * Finds out how a locale writes times and short dates by reading the patterns ICU holds for it.
 * The clock is taken from the letters of the time pattern, and the date is formatted with the
 * locale's short date pattern. Both paths take their pattern through one helper with a fallback,
 * and turn special spaces into plain ones before text leaves as UTF-8.
 */
#include "LocaleDateTime.h"

#include <ctime>
#include <memory>
#include <stdexcept>
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace yoriyori {

namespace {

bool isHourField(char16_t c) { return c == u'H' || c == u'h' || c == u'K' || c == u'k'; }

// Quoted literal text in an ICU pattern is skipped when looking for fields.
icu::UnicodeString withoutQuotedText(const icu::UnicodeString& pattern)
{
    icu::UnicodeString out;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        // A quoted character becomes a space, so its letters cannot pass for fields: "H 'h' mm"
        // keeps only H and mm, with spaces between.
        out.append(quoted ? u' ' : c);
    }
    return out;
}

// Locales put narrow or no-break spaces between pieces; the page uses plain ones.
std::string utf8WithPlainSpaces(icu::UnicodeString text)
{
    for (char16_t space : {u'\u00A0', u'\u202F', u'\u2009'}) text.findAndReplace(icu::UnicodeString(space), u" ");
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The cast gives null for a null format as well as for another kind of format, and the fallback
// pattern then stands.
icu::UnicodeString patternOf(const icu::DateFormat* format, const icu::UnicodeString& fallback)
{
    icu::UnicodeString pattern(fallback);
    if (auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format)) simple->toPattern(pattern);
    return pattern;
}

} // namespace

LocalDateTime LocalDateTime::now()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// For "h:mm:ss a" the hour is at 0 and ends at 1, the minutes start at 2, so the separator is ":",
// and the designator at 8 comes after the hour.
LocaleClock localeClockOf(const std::string& localeId)
{
    // The clock is read off the locale's medium time form: its hour field, the text
    // between hour and minutes, and where its AM/PM field stands.
    const icu::Locale locale(localeId.c_str());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    const icu::UnicodeString fields = withoutQuotedText(patternOf(format.get(), u"H:mm:ss"));

    LocaleClock clock;
    int32_t hourAt = -1;
    for (int32_t i = 0; i < fields.length() && hourAt < 0; ++i)
        if (isHourField(fields.charAt(i))) hourAt = i;
    // Without an hour field nothing can be read off, and the clock keeps its defaults.
    if (hourAt < 0) return clock;

    const char16_t hourChar = fields.charAt(hourAt);
    int32_t hourEnd = hourAt;
    while (hourEnd < fields.length() && fields.charAt(hourEnd) == hourChar) ++hourEnd;
    // "HH" is a run of two and asks for the zero; "H" does not.
    clock.leadingZero = hourEnd - hourAt >= 2;
    const int32_t minuteAt = fields.indexOf(u'm', hourEnd);
    if (minuteAt > hourEnd) {
        const std::string separator = utf8WithPlainSpaces(fields.tempSubString(hourEnd, minuteAt - hourEnd).trim());
        // When only spaces or quoted text stood between the fields, trimming leaves nothing and
        // the default separator stays.
        if (!separator.empty()) clock.separator = separator;
    }

    const int32_t designatorAt = fields.indexOf(u'a');
    clock.twelveHour = hourChar == u'h' || hourChar == u'K';
    // A 24-hour pattern needs no designator, and without an "a" field its side is unknown.
    if (!clock.twelveHour || designatorAt < 0) return clock;
    clock.designatorFirst = designatorAt < hourAt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    int32_t count = 0;
    const icu::UnicodeString* amPm = symbols.getAmPmStrings(count);
    if (U_SUCCESS(status) && count >= 2) {
        clock.am = utf8WithPlainSpaces(amPm[0]);
        clock.pm = utf8WithPlainSpaces(amPm[1]);
    }
    return clock;
}

std::string shortDateText(const LocalDateTime& when, const std::string& localeId)
{
    const icu::Locale locale(localeId.c_str());
    UErrorCode status = U_ZERO_ERROR;
    // Calendar and format both use GMT. If they differed, midnight could fall on the day before or
    // after in the printed text.
    icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone(u"GMT"), status);
    // A new calendar holds the current time; clearing it leaves just the date set next.
    calendar.clear();
    // ICU months start at 0, so March goes in as 2.
    calendar.set(when.year, when.month - 1, when.day);
    const UDate date = calendar.getTime(status);
    if (U_FAILURE(status)) throw std::runtime_error("bad date");

    std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    icu::SimpleDateFormat format(patternOf(shortDate.get(), u"yyyy/MM/dd"), locale, status);
    if (U_FAILURE(status)) throw std::runtime_error("bad date pattern");
    // The format takes ownership of the time zone.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(u"GMT"));
    icu::UnicodeString text;
    format.format(date, text);
    return utf8WithPlainSpaces(text);
}

} // namespace yoriyori
