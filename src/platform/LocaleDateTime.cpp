#include "LocaleDateTime.h"

#include <ctime>
#include <memory>
#include <stdexcept>
#include <unicode/datefmt.h>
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
        out.append(quoted ? u' ' : c);
    }
    return out;
}

// The locale's time form reduced to hour, separator, minutes, separator, seconds and
// an optional AM/PM designator on the side the locale puts it.
icu::UnicodeString timePatternOf(const icu::Locale& locale)
{
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    icu::UnicodeString pattern;
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);
    const icu::UnicodeString fields = withoutQuotedText(pattern);

    int32_t hourAt = -1;
    for (int32_t i = 0; i < fields.length() && hourAt < 0; ++i)
        if (isHourField(fields.charAt(i))) hourAt = i;
    if (hourAt < 0) return icu::UnicodeString(u"H:mm:ss");

    const char16_t hourChar = fields.charAt(hourAt);
    int32_t hourEnd = hourAt;
    while (hourEnd < fields.length() && fields.charAt(hourEnd) == hourChar) ++hourEnd;
    const int32_t minuteAt = fields.indexOf(u'm', hourEnd);
    icu::UnicodeString separator(u":");
    if (minuteAt > hourEnd) separator = fields.tempSubString(hourEnd, minuteAt - hourEnd).trim();
    if (separator.isEmpty()) separator = u":";

    icu::UnicodeString time;
    time.append(icu::UnicodeString(hourChar)).append(hourEnd - hourAt >= 2 ? icu::UnicodeString(hourChar) : icu::UnicodeString());
    time.append(u'\'').append(separator).append(u"'mm'").append(separator).append(u"'ss");

    const int32_t designatorAt = fields.indexOf(u'a');
    const bool twelveHour = hourChar == u'h' || hourChar == u'K';
    if (!twelveHour || designatorAt < 0) return time;
    return designatorAt < hourAt ? icu::UnicodeString(u"a ") + time : time + u" a";
}

icu::UnicodeString shortDatePatternOf(const icu::Locale& locale)
{
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    icu::UnicodeString pattern(u"yyyy/MM/dd");
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);
    return pattern;
}

icu::UnicodeString formatted(const icu::UnicodeString& pattern, const icu::Locale& locale, UDate date)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) throw std::runtime_error("bad date pattern");
    format.adoptTimeZone(icu::TimeZone::createTimeZone(u"GMT"));
    icu::UnicodeString text;
    format.format(date, text);
    return text;
}

// Locales put narrow or no-break spaces between pieces; the page uses plain ones.
icu::UnicodeString withPlainSpaces(icu::UnicodeString text)
{
    for (char16_t space : {u'\u00A0', u'\u202F', u'\u2009'}) text.findAndReplace(icu::UnicodeString(space), u" ");
    return text;
}

} // namespace

LocalDateTime LocalDateTime::now()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string localeDateTimeText(const LocalDateTime& when, const std::string& localeId)
{
    const icu::Locale locale(localeId.c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone(u"GMT"), status);
    calendar.clear();
    calendar.set(when.year, when.month - 1, when.day, when.hour, when.minute, when.second);
    const UDate date = calendar.getTime(status);
    if (U_FAILURE(status)) throw std::runtime_error("bad date");

    icu::UnicodeString text = formatted(shortDatePatternOf(locale), locale, date);
    if (when.hour != 0 || when.minute != 0 || when.second != 0)
        text.append(u' ').append(formatted(timePatternOf(locale), locale, date));
    std::string out;
    withPlainSpaces(text).toUTF8String(out);
    return out;
}

} // namespace yoriyori
