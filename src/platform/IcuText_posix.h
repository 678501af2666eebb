#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>
#include <unicode/unistr.h>

namespace yoriyori {

// For the ICU back ends only: code-page bytes as ICU's text and back, with the same
// replacements as the conversions of UnicodeText.h.
icu::UnicodeString toUnicode(const CodePage& cp, std::string_view bytes);
std::string fromUnicode(const CodePage& cp, const icu::UnicodeString& text);

} // namespace yoriyori
