#pragma once

#include "CharsetConversion.h"
#include "CodePage.h"

#include <optional>
#include <string_view>

namespace yoriyori {

// How far into a page browsers look for its charset declaration.
inline constexpr std::size_t kCharsetPrescanLength = 1024;

// Whether text reads the same in every charset a page can declare and every page code
// page: 7-bit ASCII without the escapes of ISO-2022-JP.
bool readsAlikeInEveryCharset(std::string_view text);

// The charset a label names, as browsers read labels: case and surrounding blanks do
// not count ("Shift_JIS", " sjis ", "x-sjis", "windows-31j" and "cp932" are one, and
// "latin1" and "iso-8859-1" mean windows-1252). Nothing for a label they do not know.
std::optional<Charset> charsetOfLabel(std::string_view label);

// The charset of a byte-order mark at the start of the page: UTF-8, UTF-16 LE or BE.
std::optional<Charset> charsetOfByteOrderMark(std::string_view page);

// The charset that the start of a page declares, found as browsers prescan a page:
// the first <meta charset=...> or <meta http-equiv="Content-Type" content="...;
// charset=..."> outside comments, failing that an XML declaration's encoding= at the
// very start. A UTF-16 label there means UTF-8: a page that can be read this far as
// ASCII is none.
std::optional<Charset> declaredCharset(std::string_view head);

// The charset of a page code page, when it is one a page can declare.
std::optional<Charset> charsetOfCodePage(const CodePage& cp);

} // namespace yoriyori
