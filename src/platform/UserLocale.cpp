/*
 * Finds the locale name in the environment and turns it into an ICU id.
 */
#include "UserLocale.h"

#include <cstdlib>

namespace yoriyori {

namespace {

const char* categoryVariable(LocaleCategory category)
{
    switch (category) {
    case LocaleCategory::Ctype: return "LC_CTYPE";
    case LocaleCategory::Collate: return "LC_COLLATE";
    case LocaleCategory::Time: return "LC_TIME";
    case LocaleCategory::Messages: return "LC_MESSAGES";
    }
    return "LANG";
}

} // namespace

std::string userLocaleName(LocaleCategory category)
{
    // LC_ALL overrides the category, and LANG is the fallback; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", categoryVariable(category), "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

std::string icuLocaleIdOf(const std::string& posixName)
{
    // "C.UTF-8" gives the empty id too.
    if (posixName.empty() || posixName == "C" || posixName == "POSIX" || posixName.rfind("C.", 0) == 0)
        return std::string();
    // "ja_JP.UTF-8" becomes "ja_JP"; without a suffix the whole name stays.
    const std::size_t end = posixName.find_first_of(".@");
    return posixName.substr(0, end);
}

} // namespace yoriyori
