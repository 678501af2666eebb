#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>
#include <unicode/unistr.h>

namespace yoriyori {

// Conversions between code-page bytes and ICU's UTF-16 text. Bytes that the code page
// cannot decode become U+FFFD; characters it cannot encode become its substitute.
icu::UnicodeString toUnicode(const CodePage& cp, std::string_view bytes);
std::string fromUnicode(const CodePage& cp, const icu::UnicodeString& text);

// The same for UTF-16 text held elsewhere (the window's strings).
std::u16string toUtf16(const CodePage& cp, std::string_view bytes);
std::string fromUtf16(const CodePage& cp, std::u16string_view text);

// The tool's own texts are written in UTF-8 in the source; this gives their bytes in cp.
std::string encodeText(const CodePage& cp, std::string_view utf8);

} // namespace yoriyori
