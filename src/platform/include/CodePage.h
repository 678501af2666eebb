#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

namespace yoriyori {

// The byte encoding of every path, name and page text: the active ANSI code page.
// Searches and splits walk these bytes character by character, so that a CP932 trail
// byte such as the 0x5C that ends "ソ" is never mistaken for a backslash.
class CodePage {
public:
    enum class Kind { DoubleByte, Utf8, SingleByte };
    // Which bytes lead a two-byte character, and which may follow one as its second byte.
    using ByteSet = std::bitset<256>;

    // Shift_JIS as Windows has it (code page 932).
    static CodePage cp932();
    static CodePage utf8();
    // A single-byte code page; icuName is the converter name ICU knows it by,
    // windowsNumber the Windows code page identifier (0 where there is none).
    static CodePage singleByte(std::string icuName, unsigned windowsNumber = 0);
    // A double-byte code page such as 936, 949 or 950, with its lead and trail bytes.
    static CodePage doubleByte(std::string icuName, unsigned windowsNumber, const ByteSet& leadBytes,
                               const ByteSet& trailBytes);
    // Windows: GetACP(), with the lead bytes IsDBCSLeadByteEx gives for it.
    // POSIX: the code set of the user's locale (LC_CTYPE).
    static CodePage active();
    // Maps a code set name such as "UTF-8", "SHIFT_JIS" or "ISO-8859-1".
    static CodePage fromCodeSetName(std::string_view name);

    Kind kind() const { return kind_; }
    const std::string& icuName() const { return icuName_; }
    unsigned windowsNumber() const { return windowsNumber_; }
    // True when an ASCII byte can be the second byte of a character, as 0x5C ends "ソ".
    bool hasAsciiTrailBytes() const { return kind_ == Kind::DoubleByte; }

    // Byte length of the character that starts at pos (1 at the end of a truncated one,
    // and for a byte that begins no valid UTF-8 sequence).
    std::size_t charLength(std::string_view text, std::size_t pos) const
    {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80 || kind_ == Kind::SingleByte) return 1;
        const std::size_t left = text.size() - pos;
        // A lead byte without a valid trail byte stands alone, so that the byte after it
        // (a "<" or "&", say) keeps its own meaning.
        if (kind_ == Kind::DoubleByte)
            return leadBytes_[lead] && left >= 2 && trailBytes_[static_cast<unsigned char>(text[pos + 1])] ? 2 : 1;
        const std::size_t n = utf8SequenceLength(lead);
        if (n == 1 || n > left || !isUtf8SecondByte(lead, static_cast<unsigned char>(text[pos + 1]))) return 1;
        for (std::size_t i = 2; i < n; ++i)
            if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
        return n;
    }

private:
    static std::size_t utf8SequenceLength(unsigned char lead)
    {
        if (lead >= 0xC2 && lead <= 0xDF) return 2;
        if (lead >= 0xE0 && lead <= 0xEF) return 3;
        if (lead >= 0xF0 && lead <= 0xF4) return 4;
        return 1;
    }
    // The second byte rules out overlong forms, surrogates and code points past
    // U+10FFFF, which browsers read as U+FFFD.
    static bool isUtf8SecondByte(unsigned char lead, unsigned char second)
    {
        switch (lead) {
        case 0xE0: return second >= 0xA0 && second <= 0xBF;
        case 0xED: return second >= 0x80 && second <= 0x9F;
        case 0xF0: return second >= 0x90 && second <= 0xBF;
        case 0xF4: return second >= 0x80 && second <= 0x8F;
        default: return (second & 0xC0) == 0x80;
        }
    }

    CodePage(Kind kind, std::string icuName, unsigned windowsNumber)
        : kind_(kind), icuName_(std::move(icuName)), windowsNumber_(windowsNumber)
    {
    }

    Kind kind_;
    std::string icuName_;
    unsigned windowsNumber_;
    ByteSet leadBytes_;
    ByteSet trailBytes_;
};

} // namespace yoriyori
