#include "CharsetConversion.h"

#include "Iso2022JpAsEucJp.h"

#include <cstdlib>
#include <windows.h>

namespace yoriyori {

namespace {

// The Windows code page that reads a charset as browsers do; 0 where Windows has none.
UINT codePageOf(Charset charset)
{
    switch (charset) {
    case Charset::Utf8: return CP_UTF8;
    case Charset::Utf16Le: return 1200;
    case Charset::Utf16Be: return 1201;
    case Charset::ShiftJis: return 932;
    case Charset::EucJp: return 20932;
    case Charset::Iso2022Jp: return 50221; // also reads half-width katakana
    case Charset::EucKr: return 949;
    case Charset::Gbk: return 936;
    case Charset::Gb18030: return 54936;
    case Charset::Big5: return 950;
    case Charset::Ibm866: return 866;
    case Charset::Iso8859_2: return 28592;
    case Charset::Iso8859_3: return 28593;
    case Charset::Iso8859_4: return 28594;
    case Charset::Iso8859_5: return 28595;
    case Charset::Iso8859_6: return 28596;
    case Charset::Iso8859_7: return 28597;
    case Charset::Iso8859_8: return 28598;
    case Charset::Iso8859_8I: return 38598;
    case Charset::Iso8859_13: return 28603;
    case Charset::Iso8859_15: return 28605;
    case Charset::Iso8859_10:
    case Charset::Iso8859_14:
    case Charset::Iso8859_16: return 0;
    case Charset::Koi8R: return 20866;
    case Charset::Koi8U: return 21866;
    case Charset::Macintosh: return 10000;
    case Charset::MacCyrillic: return 10017;
    case Charset::Windows874: return 874;
    case Charset::Windows1250: return 1250;
    case Charset::Windows1251: return 1251;
    case Charset::Windows1252: return 1252;
    case Charset::Windows1253: return 1253;
    case Charset::Windows1254: return 1254;
    case Charset::Windows1255: return 1255;
    case Charset::Windows1256: return 1256;
    case Charset::Windows1257: return 1257;
    case Charset::Windows1258: return 1258;
    }
    return 0;
}

// The Windows code page of a page code page; 0 (CP_ACP) is the active one, as for the
// conversions of UnicodeText.
UINT codePageOf(const CodePage& cp) { return static_cast<UINT>(cp.windowsNumber()); }

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

bool isSurrogate(wchar_t c, wchar_t first) { return c >= first && c <= first + 0x3FF; }

// UTF-16 bytes as wide characters; an odd last byte and an unpaired surrogate become
// U+FFFD, as a browser reads them.
std::wstring wideOfUtf16(std::string_view bytes, bool bigEndian)
{
    std::wstring units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<wchar_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    if (bytes.size() % 2 != 0) units += L'\xFFFD';
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isSurrogate(units[i], 0xD800) && i + 1 < units.size() && isSurrogate(units[i + 1], 0xDC00))
            ++i;
        else if (isSurrogate(units[i], 0xD800) || isSurrogate(units[i], 0xDC00))
            units[i] = L'\xFFFD';
    }
    return units;
}

// Text with some byte sequence that is no character of cp, one character at a time:
// each such byte becomes U+FFFD and the byte after it keeps its own meaning, as a
// browser reads it. (Left to itself, the system gives the code page's default
// character, "・" in 932, and takes the next byte, a space say, with it.)
std::wstring wideWithReplacements(UINT cp, std::string_view text)
{
    constexpr std::size_t kLongestCharacter = 4; // GB18030
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        wchar_t units[2];
        int got = 0;
        std::size_t length = 1;
        for (; length <= kLongestCharacter && i + length <= text.size(); ++length) {
            got = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, text.data() + i, static_cast<int>(length), units, 2);
            if (got > 0) break;
        }
        if (got > 0) {
            wide.append(units, static_cast<std::size_t>(got));
            i += length;
        } else {
            wide += L'\xFFFD';
            ++i;
        }
    }
    return wide;
}

// Text in code page cp as wide characters; nothing when the system lacks cp.
std::optional<std::wstring> wideOfCodePage(UINT cp, std::string_view text)
{
    if (cp == 0 || !IsValidCodePage(cp)) return std::nullopt;
    if (text.empty()) return std::wstring();
    // The system's UTF-8 reader already gives U+FFFD; ISO-2022-JP takes no flags.
    const bool strict = cp != CP_UTF8 && cp != 50221;
    const DWORD flags = strict ? MB_ERR_INVALID_CHARS : 0;
    const int needed = MultiByteToWideChar(cp, flags, text.data(), lengthOf(text), nullptr, 0);
    if (needed <= 0 && strict) return wideWithReplacements(cp, text);
    if (needed <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(cp, flags, text.data(), lengthOf(text), wide.data(), needed);
    return wide;
}

// EUC-JP through code page 20932. Where EUC-JP writes a JIS X 0212 character as SS3
// (0x8F) and two bytes with their high bits set, 20932 takes the two bytes with the
// second one's high bit clear (and reads 0x8F alone as a control): each such character
// is read on its own, as itself or as U+FFFD.
std::optional<std::wstring> wideOfEucJp(std::string_view text)
{
    const UINT eucJp = codePageOf(Charset::EucJp);
    const auto isHigh = [](char c) {
        return static_cast<unsigned char>(c) >= 0xA1 && static_cast<unsigned char>(c) <= 0xFE;
    };
    std::wstring wide;
    std::size_t run = 0; // where the bytes not yet read begin
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '\x8F' || !isHigh(text[i + 1]) || !isHigh(text[i + 2])) continue;
        const std::optional<std::wstring> before = wideOfCodePage(eucJp, text.substr(run, i - run));
        if (!before) return std::nullopt;
        wide += *before;
        const char jis0212[] {text[i + 1], static_cast<char>(text[i + 2] & 0x7F)};
        wchar_t unit = 0;
        wide += MultiByteToWideChar(eucJp, MB_ERR_INVALID_CHARS, jis0212, 2, &unit, 1) == 1 ? unit : L'\xFFFD';
        i += 2;
        run = i + 1;
    }
    const std::optional<std::wstring> rest = wideOfCodePage(eucJp, text.substr(run));
    if (!rest) return std::nullopt;
    return wide + *rest;
}

std::optional<std::wstring> wideOf(Charset from, std::string_view text)
{
    if (from == Charset::Utf16Le || from == Charset::Utf16Be) return wideOfUtf16(text, from == Charset::Utf16Be);
    if (from == Charset::EucJp) return wideOfEucJp(text);
    // Wine has no code page 50221; EUC-JP holds the same characters a step away.
    if (from == Charset::Iso2022Jp && !IsValidCodePage(codePageOf(from))) return wideOfEucJp(eucJpOfIso2022Jp(text));
    return wideOfCodePage(codePageOf(from), text);
}

// Wide text in a code page, without best-fit look-alikes; usedDefault (when given)
// tells whether some character had no place in it.
std::string narrowOf(UINT cp, std::wstring_view wide, BOOL* usedDefault)
{
    if (wide.empty()) return std::string();
    const DWORD flags = cp == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length = static_cast<int>(wide.size());
    const int needed = WideCharToMultiByte(cp, flags, wide.data(), length, nullptr, 0, nullptr, usedDefault);
    if (needed <= 0) return std::string();
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(cp, flags, wide.data(), length, out.data(), needed, nullptr, usedDefault);
    return out;
}

bool isValidIn(UINT cp, std::string_view text)
{
    return text.empty() || MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, text.data(), lengthOf(text), nullptr, 0) > 0;
}

} // namespace

bool isValidText(const CodePage& cp, std::string_view text) { return isValidIn(codePageOf(cp), text); }

bool isValidText(Charset charset, std::string_view text)
{
    const UINT cp = codePageOf(charset);
    return cp != 0 && IsValidCodePage(cp) && isValidIn(cp, text);
}

std::optional<std::string> convertText(Charset from, std::string_view text, const CodePage& to)
{
    const std::optional<std::wstring> wide = wideOf(from, text);
    if (!wide) return std::nullopt;
    const UINT cp = codePageOf(to);
    // UTF-8 holds every character (and takes no usedDefault).
    if (cp == CP_UTF8) return narrowOf(cp, *wide, nullptr);
    if (cp != CP_ACP && !IsValidCodePage(cp)) return std::nullopt;
    BOOL usedDefault = FALSE;
    std::string whole = narrowOf(cp, *wide, &usedDefault);
    if (!usedDefault) return whole;

    // Some character has no place in cp: one character at a time, with a reference
    // for each that has none.
    std::string out;
    for (std::size_t i = 0; i < wide->size();) {
        const bool pair =
            isSurrogate((*wide)[i], 0xD800) && i + 1 < wide->size() && isSurrogate((*wide)[i + 1], 0xDC00);
        const std::wstring_view character(wide->data() + i, pair ? 2 : 1);
        BOOL missing = FALSE;
        const std::string bytes = narrowOf(cp, character, &missing);
        if (missing) {
            const unsigned long codePoint =
                pair ? 0x10000 + ((character[0] - 0xD800UL) << 10) + (character[1] - 0xDC00UL) : character[0];
            out += "&#" + std::to_string(codePoint) + ";";
        } else {
            out += bytes;
        }
        i += character.size();
    }
    return out;
}

Charset likelyCharset(std::string_view, std::string_view) { return Charset::ShiftJis; }

} // namespace yoriyori
