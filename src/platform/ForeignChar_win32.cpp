#include "ForeignChar.h"

#include "UnicodeText.h"

#include <climits>
#include <stdexcept>
#include <windows.h>

namespace yoriyori {

namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void appendUtf16(std::u16string& out, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        out += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    }
}

// The text in the code page exactly: no look-alike of a character and no default
// character for one the code page lacks; nothing when either would be needed. UTF-8
// holds everything but an unpaired surrogate.
std::optional<std::string> exactly(UINT cp, std::u16string_view text)
{
    if (text.empty()) return std::string();
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw std::length_error("name too long to convert");
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const bool utf8 = cp == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* const missing = utf8 ? nullptr : &usedDefault;
    const int needed = WideCharToMultiByte(cp, flags, wide, length, nullptr, 0, nullptr, missing);
    if (needed <= 0 || usedDefault) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(cp, flags, wide, length, bytes.data(), needed, nullptr, missing);
    // A character written as the escape byte itself would read back as an escape.
    if (usedDefault || bytes.find(foreign_char::kEscape) != std::string::npos) return std::nullopt;
    return bytes;
}

} // namespace

std::u16string nameToUtf16(const CodePage& cp, std::string_view bytes)
{
    if (bytes.find(foreign_char::kEscape) == std::string_view::npos) return toUtf16(cp, bytes);
    std::u16string name;
    std::size_t runStart = 0; // bytes before this are in name
    for (std::size_t i = 0; i < bytes.size();) {
        const std::optional<char32_t> codePoint = foreign_char::at(bytes, i);
        if (!codePoint) {
            ++i;
            continue;
        }
        // No character ends in the escape byte, so a run never splits a character.
        name += toUtf16(cp, bytes.substr(runStart, i - runStart));
        appendUtf16(name, *codePoint);
        i += foreign_char::kLength;
        runStart = i;
    }
    name += toUtf16(cp, bytes.substr(runStart));
    return name;
}

std::string nameFromUtf16(const CodePage& cp, std::u16string_view name)
{
    const auto number = static_cast<UINT>(cp.windowsNumber());
    if (std::optional<std::string> whole = exactly(number, name)) return *whole;
    // Some character has no exact place in the code page: one character at a time.
    std::string bytes;
    for (std::size_t i = 0; i < name.size();) {
        const bool pair = isHighSurrogate(name[i]) && i + 1 < name.size() && isLowSurrogate(name[i + 1]);
        const std::u16string_view character = name.substr(i, pair ? 2 : 1);
        if (std::optional<std::string> held = exactly(number, character)) {
            bytes += *held;
        } else {
            const char32_t codePoint =
                pair ? 0x10000 + ((static_cast<char32_t>(character[0]) - 0xD800) << 10) + (character[1] - 0xDC00)
                     : character[0];
            foreign_char::append(bytes, codePoint);
        }
        i += character.size();
    }
    return bytes;
}

} // namespace yoriyori
