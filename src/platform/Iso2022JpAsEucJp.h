#pragma once

#include <string>
#include <string_view>

namespace yoriyori {

// ISO-2022-JP text as the same characters in EUC-JP, for a system that converts EUC-JP
// but not ISO-2022-JP (Wine has no code page 50221). The step is arithmetic: a JIS X
// 0208 code (after ESC $ @ or ESC $ B) takes 0x80 on each byte, a JIS X 0201 katakana
// (after ESC ( I) goes after SS2 (0x8E), a JIS X 0212 code (after ESC $ ( D) after SS3
// (0x8F), and ASCII and JIS-Roman (after ESC ( B or ESC ( J) stay as they are. An escape
// that names none of these, each byte of a set it puts in use, and a byte that is no
// character of the set in use become the byte 0xFF, which begins no EUC-JP character
// and so reads as U+FFFD. Controls and the space stay as they are in every set.
std::string eucJpOfIso2022Jp(std::string_view text);

} // namespace yoriyori
