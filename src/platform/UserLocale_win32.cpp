#include "UserLocale.h"

#include <clocale>
#include <windows.h>

namespace yoriyori {

// The user's default locale holds for every category on Windows.
std::string userLocaleId(LocaleCategory /*category*/)
{
    wchar_t wide[LOCALE_NAME_MAX_LENGTH] = {};
    char name[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetUserDefaultLocaleName(wide, LOCALE_NAME_MAX_LENGTH) == 0) return std::string();
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, name, sizeof name, nullptr, nullptr);
    std::string id(name);
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
}

void adoptUserLocale() { std::setlocale(LC_ALL, ""); }

} // namespace yoriyori
