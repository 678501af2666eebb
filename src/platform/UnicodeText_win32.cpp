/*
 * Converts between code-page bytes and UTF-16 with the Windows calls, each used twice: once to
 * measure, once to fill a string of that size. toWide and fromWide do the work, and the public
 * functions only change the character type around them.
 */
#include "UnicodeText.h"

#include <climits>
#include <stdexcept>
#include <windows.h>

namespace yoriyori {

namespace {

// The Windows calls take lengths as int; a larger size would turn negative or be cut short.
int checkedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to convert");
    return static_cast<int>(size);
}

std::wstring toWide(const CodePage& cp, std::string_view bytes)
{
    // The call fails on a length of 0, which would otherwise end in the exception below.
    if (bytes.empty()) return std::wstring();
    const int length = checkedLength(bytes.size());
    // Given an explicit length, the call counts no terminator, so needed is exactly the size of
    // the result.
    const int needed = MultiByteToWideChar(cp.windowsNumber(), 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0) throw std::runtime_error("no conversion from code page " + std::to_string(cp.windowsNumber()));
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(cp.windowsNumber(), 0, bytes.data(), length, wide.data(), needed);
    return wide;
}

std::string fromWide(const CodePage& cp, const wchar_t* text, std::size_t size)
{
    if (size == 0) return std::string();
    const int length = checkedLength(size);
    // The last two arguments stay null: the system's own substitute character is used, and UTF-8
    // accepts nothing else there.
    const int needed = WideCharToMultiByte(cp.windowsNumber(), 0, text, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) throw std::runtime_error("no conversion to code page " + std::to_string(cp.windowsNumber()));
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(cp.windowsNumber(), 0, text, length, bytes.data(), needed, nullptr, nullptr);
    return bytes;
}

} // namespace

// wchar_t is UTF-16 on Windows, so the window's strings pass through unchanged.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::u16string toUtf16(const CodePage& cp, std::string_view bytes)
{
    const std::wstring wide = toWide(cp, bytes);
    return std::u16string(reinterpret_cast<const char16_t*>(wide.data()), wide.size());
}

std::string fromUtf16(const CodePage& cp, std::u16string_view text)
{
    return fromWide(cp, reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

std::string encodeText(const CodePage& cp, std::string_view utf8)
{
    if (cp.windowsNumber() == CP_UTF8) return std::string(utf8);
    // UTF-16 is the bridge: "é" is two bytes in UTF-8, one wide character, then one byte in code
    // page 1252.
    const std::wstring wide = toWide(CodePage::utf8(), utf8);
    return fromWide(cp, wide.data(), wide.size());
}

} // namespace yoriyori
