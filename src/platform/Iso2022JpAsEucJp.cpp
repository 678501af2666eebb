#include "Iso2022JpAsEucJp.h"

namespace yoriyori {

namespace {

constexpr char kEscape = '\x1B';
constexpr char kNoCharacter = '\xFF';
constexpr char kSingleShift2 = '\x8E';
constexpr char kSingleShift3 = '\x8F';

// Unknown: a set that an escape put in use that this step does not know.
enum class Set { Ascii, Katakana, Jis0208, Jis0212, Unknown };

struct Designation {
    std::string_view escape; // after ESC
    Set set;
};

constexpr Designation kDesignations[] {
    {"(B", Set::Ascii},   {"(J", Set::Ascii},   {"(I", Set::Katakana},
    {"$@", Set::Jis0208}, {"$B", Set::Jis0208}, {"$(D", Set::Jis0212},
};

// ESC & @ announces the 1990 edition of JIS X 0208 before its ESC $ B; it changes nothing.
constexpr std::string_view kRevision = "&@";

bool isGraphic(unsigned char b) { return b >= 0x21 && b <= 0x7E; }

// The length of the escape sequence at text[at] (ESC included): intermediate bytes
// 0x20..0x2F and one final byte 0x30..0x7E, as far as the text holds them.
std::size_t escapeLength(std::string_view text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && text[end] >= 0x20 && text[end] <= 0x2F) ++end;
    if (end < text.size() && text[end] >= 0x30 && text[end] <= 0x7E) ++end;
    return end - at;
}

// Whether an escape (after ESC) puts a set in use as G0, the set that the bytes
// 0x21..0x7E stand for: ESC ( F, ESC $ F and ESC $ ( F.
bool designatesG0(std::string_view escape)
{
    return escape.size() >= 2 && (escape[0] == '(' || (escape[0] == '$' && (escape.size() == 2 || escape[1] == '(')));
}

// Appends the EUC-JP of the character at text[at] in set; gives the bytes it took.
std::size_t appendCharacter(Set set, std::string_view text, std::size_t at, std::string& out)
{
    const auto b = static_cast<unsigned char>(text[at]);
    // 8-bit bytes are in no set; controls and the space read the same in every one.
    if (b >= 0x80 || set == Set::Unknown) {
        out += b < 0x21 ? text[at] : kNoCharacter;
        return 1;
    }
    if (b < 0x21 || set == Set::Ascii) {
        out += text[at];
        return 1;
    }
    if (set == Set::Katakana) {
        if (b > 0x5F) {
            out += kNoCharacter;
        } else {
            out += kSingleShift2;
            out += static_cast<char>(b | 0x80);
        }
        return 1;
    }
    // A two-byte set: a lone first byte is no character, and the byte after it begins
    // the next one.
    if (at + 1 >= text.size() || !isGraphic(b) || !isGraphic(static_cast<unsigned char>(text[at + 1]))) {
        out += kNoCharacter;
        return 1;
    }
    if (set == Set::Jis0212) out += kSingleShift3;
    out += static_cast<char>(b | 0x80);
    out += static_cast<char>(text[at + 1] | 0x80);
    return 2;
}

} // namespace

std::string eucJpOfIso2022Jp(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    Set set = Set::Ascii;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != kEscape) {
            i += appendCharacter(set, text, i, out);
            continue;
        }
        const std::size_t length = escapeLength(text, i);
        const std::string_view escape = text.substr(i + 1, length - 1);
        bool known = escape == kRevision;
        for (const Designation& d : kDesignations) {
            if (escape != d.escape) continue;
            set = d.set;
            known = true;
        }
        if (!known) {
            out += kNoCharacter;
            if (designatesG0(escape)) set = Set::Unknown;
        }
        i += length;
    }
    return out;
}

} // namespace yoriyori
