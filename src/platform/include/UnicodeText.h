#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>

namespace yoriyori {

// Conversions between code-page bytes and UTF-16 text (the window's strings). Bytes
// that the code page cannot decode become a replacement character; characters it
// cannot encode become its substitute.
std::u16string toUtf16(const CodePage& cp, std::string_view bytes);
std::string fromUtf16(const CodePage& cp, std::u16string_view text);

// The tool's own texts are written in UTF-8 in the source; this gives their bytes in cp.
std::string encodeText(const CodePage& cp, std::string_view utf8);

} // namespace yoriyori
