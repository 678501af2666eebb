#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yoriyori {

// The byte encoding of every path, name and page text: the active ANSI code page.
// Searches and splits walk these bytes character by character, so that a CP932 trail
// byte such as the 0x5C that ends "ソ" is never mistaken for a backslash.
class CodePage {
public:
    enum class Kind { Cp932, Utf8, SingleByte };

    static CodePage cp932();
    static CodePage utf8();
    // A single-byte code page; icuName is the converter name ICU knows it by.
    static CodePage singleByte(std::string icuName);
    // Windows: GetACP(). POSIX: the code set of the user's locale (LC_CTYPE).
    static CodePage active();
    // Maps a code set name such as "UTF-8", "SHIFT_JIS" or "ISO-8859-1".
    static CodePage fromCodeSetName(std::string_view name);

    Kind kind() const { return kind_; }
    const std::string& icuName() const { return icuName_; }

    // Byte length of the character that starts at pos (1 at the end of a truncated one).
    std::size_t charLength(std::string_view text, std::size_t pos) const;

private:
    CodePage(Kind kind, std::string icuName) : kind_(kind), icuName_(std::move(icuName)) {}

    Kind kind_;
    std::string icuName_;
};

} // namespace yoriyori
