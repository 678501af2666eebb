/*
 * Passes names straight to the general text conversions, adding no escape handling of its own.
 */
#include "ForeignChar.h"

#include "UnicodeText.h"

namespace yoriyori {

std::u16string nameToUtf16(const CodePage& cp, std::string_view bytes) { return toUtf16(cp, bytes); }

std::string nameFromUtf16(const CodePage& cp, std::u16string_view name) { return fromUtf16(cp, name); }

} // namespace yoriyori
