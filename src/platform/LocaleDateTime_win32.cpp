/*
 * Reads the clock and the short date from Windows for a locale id. Each function first turns the
 * id into a Windows locale name, then asks the system and converts the UTF-16 answer to UTF-8. A
 * failed query throws instead of leaving a default in place.
 */
#include "LocaleDateTime.h"

#include "LocaleName_win32.h"
#include "UnicodeText.h"

#include <ctime>
#include <stdexcept>
#include <windows.h>

namespace yoriyori {

namespace {

std::string utf8Of(const wchar_t* text, int length)
{
    // wchar_t is 16 bits wide on Windows, so the text can be viewed as char16_t. A negative length
    // counts as empty.
    return fromUtf16(CodePage::utf8(), std::u16string_view(reinterpret_cast<const char16_t*>(text),
                                                           static_cast<std::size_t>(length > 0 ? length : 0)));
}

// One setting of the locale as text; for the user's own locale this is the user's
// choice in the regional settings.
std::string setting(const std::wstring& locale, LCTYPE type)
{
    wchar_t value[128] = {};
    const int n = GetLocaleInfoEx(locale.c_str(), type, value, static_cast<int>(std::size(value)));
    if (n <= 0) throw std::runtime_error("no locale setting " + std::to_string(type));
    // The count includes the closing null, which must not enter the text.
    return utf8Of(value, n - 1);
}

} // namespace

LocalDateTime LocalDateTime::now()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_s(&tm, &t);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocaleClock localeClockOf(const std::string& localeId)
{
    const std::wstring locale = windowsLocaleNameOf(localeId);
    LocaleClock clock;
    clock.separator = setting(locale, LOCALE_STIME);
    clock.leadingZero = setting(locale, LOCALE_ITLZERO) == "1";
    // Windows gives "0" for a 12-hour clock and "1" for a 24-hour one.
    clock.twelveHour = setting(locale, LOCALE_ITIME) == "0";
    clock.am = setting(locale, LOCALE_S1159);
    clock.pm = setting(locale, LOCALE_S2359);
    // "1" puts the designator before the time.
    clock.designatorFirst = setting(locale, LOCALE_ITIMEMARKPOSN) == "1";
    return clock;
}

std::string shortDateText(const LocalDateTime& when, const std::string& localeId)
{
    SYSTEMTIME date {};
    date.wYear = static_cast<WORD>(when.year);
    date.wMonth = static_cast<WORD>(when.month);
    date.wDay = static_cast<WORD>(when.day);
    const std::wstring locale = windowsLocaleNameOf(localeId);
    wchar_t text[128] = {};
    const int n = GetDateFormatEx(locale.c_str(), DATE_SHORTDATE, &date, nullptr, text,
                                  static_cast<int>(std::size(text)), nullptr);
    // A date that Windows rejects, such as 30 February, ends here.
    if (n <= 0) throw std::runtime_error("bad date");
    return utf8Of(text, n - 1);
}

} // namespace yoriyori
