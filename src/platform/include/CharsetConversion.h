#pragma once

#include "CodePage.h"

#include <optional>
#include <string>
#include <string_view>

namespace yoriyori {

// The character encodings that a page can declare: the encodings browsers know.
enum class Charset {
    Utf8,
    Utf16Le,
    Utf16Be,
    ShiftJis, // code page 932
    EucJp,
    Iso2022Jp,
    EucKr,
    Gbk,
    Gb18030,
    Big5,
    Ibm866,
    Iso8859_2,
    Iso8859_3,
    Iso8859_4,
    Iso8859_5,
    Iso8859_6,
    Iso8859_7,
    Iso8859_8,
    Iso8859_8I,
    Iso8859_10,
    Iso8859_13,
    Iso8859_14,
    Iso8859_15,
    Iso8859_16,
    Koi8R,
    Koi8U,
    Macintosh,
    MacCyrillic,
    Windows874,
    Windows1250,
    Windows1251,
    Windows1252, // also what latin1 and iso-8859-1 mean
    Windows1253,
    Windows1254,
    Windows1255,
    Windows1256,
    Windows1257,
    Windows1258,
};

// Whether every byte of text belongs to a character of the code page, or of charset
// (false when the system has no converter for it).
bool isValidText(const CodePage& cp, std::string_view text);
bool isValidText(Charset charset, std::string_view text);

// text, written in charset, in the bytes of the code page `to`. A character that `to`
// cannot hold becomes a decimal character reference ("&#54620;"), which a browser shows
// right whatever the code page; a byte sequence that is no character of charset is
// taken as U+FFFD. Nothing when the system has no converter for charset.
std::optional<std::string> convertText(Charset from, std::string_view text, const CodePage& to);

// The likely charset of text that declares none, is not UTF-8 and is not valid in the
// page's code page; context is what surrounds it (the head of its page), which gives
// the guess more to go on. POSIX: ICU's charset detection over the context chooses
// among the Japanese encodings in which text is valid, and Latin-1 (windows-1252) when
// none fits. Windows: code page 932, as the system's own Japanese pages were.
Charset likelyCharset(std::string_view text, std::string_view context);

} // namespace yoriyori
