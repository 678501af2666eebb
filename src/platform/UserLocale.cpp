#include "UserLocale.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace yoriyori {

namespace {

const char* categoryVariable(LocaleCategory category)
{
    switch (category) {
    case LocaleCategory::Ctype: return "LC_CTYPE";
    case LocaleCategory::Collate: return "LC_COLLATE";
    case LocaleCategory::Time: return "LC_TIME";
    }
    return "LANG";
}

} // namespace

std::string userLocaleName(LocaleCategory category)
{
    for (const char* variable : {"LC_ALL", categoryVariable(category), "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

std::string icuLocaleIdOf(const std::string& posixName)
{
    if (posixName.empty() || posixName == "C" || posixName == "POSIX" || posixName.rfind("C.", 0) == 0) return std::string();
    const std::size_t end = posixName.find_first_of(".@");
    return posixName.substr(0, end);
}

std::string userLocaleId(LocaleCategory category)
{
#ifdef _WIN32
    (void)category;
    wchar_t wide[LOCALE_NAME_MAX_LENGTH] = {};
    char name[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetUserDefaultLocaleName(wide, LOCALE_NAME_MAX_LENGTH) == 0) return std::string();
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, name, sizeof name, nullptr, nullptr);
    std::string id(name);
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
#else
    return icuLocaleIdOf(userLocaleName(category));
#endif
}

} // namespace yoriyori
