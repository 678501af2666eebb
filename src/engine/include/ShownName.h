#pragma once

#include "CodePage.h"

#include <optional>
#include <string>

namespace yoriyori {

enum class Charset; // CharsetConversion.h

// The text a page in code page cp shows for the bytes of a name or a path from the
// file system, in cp's bytes, before escaping. In a UTF-8 page each part between
// slashes that is not UTF-8 is decoded on its own, since a folder unpacked from an
// archive can hold names in another charset than the folders around it: as
// legacyCharset (the one of the user's locale) when its bytes are text there, else as
// the charset that the system finds likely for them; a byte that is no character of
// that charset becomes U+FFFD. A part that holds UTF-8 characters beside such bytes
// keeps them, and each run of the other bytes is decoded on its own, unless the whole
// part is text of a charset of many-byte characters (the locale's or the likely one).
// Text that is already UTF-8, and anything in a page of another code page, is given
// back unchanged. Links keep the original bytes.
std::string shownName(std::string bytes, const CodePage& cp, std::optional<Charset> legacyCharset);

} // namespace yoriyori
