#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>

namespace yoriyori {

// Character-aware string routines over code-page bytes. Positions are 0-based byte
// offsets; npos means "not found".
namespace ansi {

inline constexpr std::size_t npos = std::string_view::npos;

// First occurrence of needle at or after from that begins on a character boundary.
std::size_t pos(const CodePage& cp, std::string_view text, std::string_view needle, std::size_t from = 0);

// The search of pos over a text that grows between calls, as a file does while it is
// read: each call goes on where the last one stopped, so the whole search costs one
// pass over the text however often it is asked. An occurrence it reports stays the
// first whatever follows, for any needle that does not begin with a UTF-8 trail byte.
// The needle's bytes must outlive the search.
class GrowingSearch {
public:
    GrowingSearch(const CodePage& cp, std::string_view needle, std::size_t from = 0)
        : cp_(&cp), needle_(needle), searchedTo_(from)
    {
    }

    // text holds the text of the last call and maybe more; npos while needle is not in it.
    std::size_t firstIn(std::string_view text);

private:
    const CodePage* cp_;
    std::string_view needle_;
    std::size_t boundary_ = 0; // the start of a character, at or before searchedTo_
    std::size_t searchedTo_;   // no occurrence begins between from and here
    std::size_t found_ = npos;
};

// Start of the last character that is one of the single-byte delimiters.
std::size_t lastDelimiter(const CodePage& cp, std::string_view text, std::string_view delimiters);

// True when the text's last whole character is the single byte c.
bool endsWithChar(const CodePage& cp, std::string_view text, char c);

// Replaces every whole-character occurrence of the single byte from by to.
std::string replaceChar(const CodePage& cp, std::string_view text, char from, char to);

// Lower-cases the letters among the single-byte characters, as the user's locale does.
std::string lowerCase(const CodePage& cp, std::string_view text);

// A..Z as a..z, whatever the locale: for names and labels that are ASCII by definition.
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Whether text is lowerAscii with its ASCII letters in any case.
constexpr bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lowerAscii)
{
    if (text.size() != lowerAscii.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (asciiLower(text[i]) != lowerAscii[i]) return false;
    return true;
}

// Path splitting, with the separators of the path style given as delimiters
// ("\\:" on Windows, "/" on POSIX).
std::string fileDir(const CodePage& cp, std::string_view path, std::string_view separators);
std::string fileName(const CodePage& cp, std::string_view path, std::string_view separators);
// From the last dot after the last separator, dot included; empty without a dot.
std::string fileExt(const CodePage& cp, std::string_view path, std::string_view separators);

} // namespace ansi
} // namespace yoriyori
