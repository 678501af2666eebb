/*
 * Checks localeDateTimeText against a text that expectedText composes with Windows' own
 * formatters, from the settings the locale reports at that moment. Nothing is compared with
 * literals, because users can change these settings for their own locale. A second test ties
 * userLocaleId to the name Windows gives for the user's locale. Both go through localeName, since
 * the program's ids and Windows' names differ in their separator.
 */
#include "LocaleDateTime.h"
#include "UserLocale.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace yoriyori;

namespace {

// Windows writes locale names with a hyphen: "ja_JP" becomes L"ja-JP". Widening char by char is
// right only because such ids are ASCII.
std::wstring localeName(const std::string& id)
{
    std::wstring name;
    for (char c : id) name += c == '_' ? L'-' : static_cast<wchar_t>(c);
    return name;
}

std::string utf8(const std::wstring& text)
{
    // WideCharToMultiByte fails on a length of zero, so empty text is answered here.
    if (text.empty()) return std::string();
    // The first call, without a buffer, only measures. As the input length is given explicitly, n
    // counts no terminating null and is exactly the size of the result.
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring setting(const std::wstring& locale, LCTYPE type)
{
    wchar_t value[128] = {};
    const int n = GetLocaleInfoEx(locale.c_str(), type, value, 128);
    // The count returned includes the terminating null, hence n - 1. A failed call returns 0 and
    // gives an empty string.
    return n > 0 ? std::wstring(value, static_cast<std::size_t>(n - 1)) : std::wstring();
}

SYSTEMTIME systemTime(const LocalDateTime& when)
{
    // The day of the week and the milliseconds have no source in LocalDateTime and stay zero.
    SYSTEMTIME st {};
    st.wYear = static_cast<WORD>(when.year);
    st.wMonth = static_cast<WORD>(when.month);
    st.wDay = static_cast<WORD>(when.day);
    st.wHour = static_cast<WORD>(when.hour);
    st.wMinute = static_cast<WORD>(when.minute);
    st.wSecond = static_cast<WORD>(when.second);
    return st;
}

// The description's rule, written as a picture for the system's own formatters from
// the settings the locale reports: the short date; unless midnight, one space, the
// hour (h or hh, H or HH), the separator, mm, the separator, ss, and on a 12-hour
// clock the designator (tt) on its side.
std::string expectedText(const LocalDateTime& when, const std::string& id)
{
    const std::wstring locale = localeName(id);
    const SYSTEMTIME st = systemTime(when);
    wchar_t date[128] = {};
    EXPECT_GT(GetDateFormatEx(locale.c_str(), 0, &st, setting(locale, LOCALE_SSHORTDATE).c_str(), date, 128, nullptr),
              0);
    if (when.hour == 0 && when.minute == 0 && when.second == 0) return utf8(date);

    // LOCALE_ITIME is "0" for a 12-hour clock and "1" for a 24-hour one.
    const bool twelve = setting(locale, LOCALE_ITIME) == L"0";
    std::wstring hour = twelve ? L"h" : L"H";
    if (setting(locale, LOCALE_ITLZERO) == L"1") hour += hour;
    // Quoted, so that the formatter copies the separator as it is and does not read a letter in it
    // as part of the picture.
    const std::wstring separator = L"'" + setting(locale, LOCALE_STIME) + L"'";
    std::wstring picture = hour + separator + L"mm" + separator + L"ss";
    // A position of "1" puts the designator before the time. For en_US with its usual settings the
    // picture becomes h':'mm':'ss tt.
    if (twelve) picture = setting(locale, LOCALE_ITIMEMARKPOSN) == L"1" ? L"tt " + picture : picture + L" tt";
    wchar_t time[128] = {};
    EXPECT_GT(GetTimeFormatEx(locale.c_str(), 0, &st, picture.c_str(), time, 128), 0);
    return utf8(date) + " " + utf8(time);
}

} // namespace

TEST(LocaleDateTime, TheLocalesShortDateAndClockComposedAsDescribed)
{
    // Covers midnight, the second after it, noon, and hours of one and two digits, where the clock
    // settings make a difference.
    const LocalDateTime times[] = {
        {1999, 3, 31, 14, 7, 9}, {1999, 3, 31, 2, 7, 9},  {1999, 3, 31, 0, 0, 0},
        {1999, 3, 31, 0, 0, 1},  {1999, 3, 31, 12, 0, 0}, {2000, 12, 1, 23, 59, 59},
    };
    // The user's own locale is among them because it is the one whose settings may have been
    // customised.
    for (const std::string& id : {userLocaleId(LocaleCategory::Time), std::string("ja_JP"), std::string("en_US"),
                                  std::string("de_DE"), std::string("ko_KR")}) {
        for (const LocalDateTime& when : times)
            EXPECT_EQ(localeDateTimeText(when, id), expectedText(when, id))
                << id << " " << when.hour << ":" << when.minute;
    }
}

TEST(LocaleDateTime, TheUsersLocaleIsTheOneWindowsReports)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);
    EXPECT_EQ(localeName(userLocaleId(LocaleCategory::Time)), name);
}
