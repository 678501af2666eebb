/*
 * Writes a code point as the escape byte and six upper-case hex digits, so U+1F600 becomes the
 * escape and 01F600, and reads one back at a given position.
 */
#include "ForeignChar.h"

namespace yoriyori::foreign_char {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char32_t kLastCodePoint = 0x10FFFF;

int hexValue(char c)
{
    // Lower-case digits are refused, matching what append writes.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void append(std::string& out, char32_t codePoint)
{
    out += kEscape;
    for (int shift = 20; shift >= 0; shift -= 4) out += kHex[(codePoint >> shift) & 0xF];
}

std::optional<char32_t> at(std::string_view bytes, std::size_t pos)
{
    // The position is checked first, so the subtraction cannot wrap below zero.
    if (pos >= bytes.size() || bytes[pos] != kEscape || bytes.size() - pos < kLength) return std::nullopt;
    char32_t codePoint = 0;
    for (std::size_t i = pos + 1; i < pos + kLength; ++i) {
        const int digit = hexValue(bytes[i]);
        if (digit < 0) return std::nullopt;
        codePoint = codePoint << 4 | static_cast<char32_t>(digit);
    }
    // Six hex digits reach 0xFFFFFF, beyond the last code point.
    if (codePoint > kLastCodePoint) return std::nullopt;
    return codePoint;
}

} // namespace yoriyori::foreign_char
