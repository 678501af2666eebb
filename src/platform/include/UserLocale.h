#pragma once

#include <string>

namespace yoriyori {

enum class LocaleCategory { Ctype, Collate, Time, Messages };

// The user's POSIX locale name for one category, as the environment gives it
// (LC_ALL, then LC_CTYPE / LC_COLLATE / LC_TIME / LC_MESSAGES, then LANG). ICU carries its own
// locale data, so this works even where the C library lacks the locale.
std::string userLocaleName(LocaleCategory category);

// The ICU locale id ("ja_JP", "en_US", "" for C/POSIX) of the user's locale for one
// category; on Windows the user's default locale.
std::string userLocaleId(LocaleCategory category);

// Makes the C library follow the user's locale, as setlocale(LC_ALL, "") does. Where the
// system lacks the locale named for one category, the others still follow the user, so
// that the system's own messages (strerror) stay in the user's language.
void adoptUserLocale();

// ICU id of a POSIX locale name such as "ja_JP.UTF-8" or "de_DE@euro".
std::string icuLocaleIdOf(const std::string& posixName);

} // namespace yoriyori
