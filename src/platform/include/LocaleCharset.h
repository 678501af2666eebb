#pragma once

#include "CharsetConversion.h"

#include <optional>
#include <string_view>

namespace yoriyori {

// The charset that names from the user's older systems most likely use: the ANSI code
// page Windows gives the language of the ICU locale id ("ja_JP": Shift_JIS, "ko_KR":
// windows-949, "zh_TW": Big5). None for the languages of windows-1252, for the C
// locale and for languages without a code page of their own: there the bytes alone
// decide.
std::optional<Charset> legacyCharsetOfLocale(std::string_view icuLocaleId);

} // namespace yoriyori
