#pragma once

#include "CodePage.h"

#include <optional>
#include <string>
#include <string_view>

namespace yoriyori {

// A Windows name is UTF-16, and the active code page holds only part of it. A character
// that the code page cannot hold travels inside the code-page bytes as an escape: the
// byte 0x1A, which no Windows file name holds, then the six upper-case hex digits of its
// code point ("서" is "\x1A" "00C11C"). Each byte of an escape is a single-byte character
// of every code page, so searches, splits at "\\" (0x5C trail bytes included), the kind
// rule and the page writer's scans read a name with escapes as they read any other; a
// name that the code page holds has none and keeps its bytes.
//
//   character       bytes in code page 932
//   "a.htm"         "a.htm"
//   "ソ"            "\x83\x5C"
//   "서"            "\x1A" "00C11C"
//   "😀" (U+1F600)  "\x1A" "01F600"
//   "〜" (U+301C)   "\x1A" "00301C"   (932 has only the look-alike "～")
namespace foreign_char {

inline constexpr char kEscape = '\x1A';
inline constexpr std::size_t kLength = 7; // the escape byte and six hex digits

// Appends the escape of one code point.
void append(std::string& out, char32_t codePoint);
// The code point of the escape that begins at pos, or nothing when no well-formed
// escape (the byte, six upper-case hex digits, at most U+10FFFF) begins there.
std::optional<char32_t> at(std::string_view bytes, std::size_t pos);

} // namespace foreign_char

// A name's or path's bytes as UTF-16, and UTF-16 as such bytes. Windows: an escape
// becomes its character, and a character that the code page cannot hold exactly
// becomes an escape, so that the bytes name the same file both ways. POSIX: a name
// is its bytes, so these are the plain conversions of UnicodeText.h and no escape is
// read or written.
std::u16string nameToUtf16(const CodePage& cp, std::string_view bytes);
std::string nameFromUtf16(const CodePage& cp, std::u16string_view name);

} // namespace yoriyori
