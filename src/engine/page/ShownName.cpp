#include "ShownName.h"
#include "CharsetConversion.h"

#include <algorithm>

namespace yoriyori {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool isUtf8(const CodePage& utf8, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8.charLength(text, i);
        if (n == 1 && static_cast<unsigned char>(text[i]) >= 0x80) return false;
        i += n;
    }
    return true;
}

// Every byte that begins no UTF-8 character as U+FFFD: what is left when the system
// has no converter for the likely charset.
std::string withReplacements(const CodePage& utf8, std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8.charLength(text, i);
        if (n == 1 && static_cast<unsigned char>(text[i]) >= 0x80)
            out += kReplacementCharacter;
        else
            out.append(text, i, n);
        i += n;
    }
    return out;
}

// Whether text in charset may take more than one byte for a character, so that text
// that is valid there is unlikely to be so by chance.
bool isMultiByte(Charset charset)
{
    switch (charset) {
    case Charset::ShiftJis:
    case Charset::EucJp:
    case Charset::Iso2022Jp:
    case Charset::EucKr:
    case Charset::Gbk:
    case Charset::Gb18030:
    case Charset::Big5: return true;
    default: return false;
    }
}

// Whether text holds a UTF-8 character beyond ASCII.
bool holdsUtf8Character(const CodePage& utf8, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8.charLength(text, i);
        if (n > 1) return true;
        i += n;
    }
    return false;
}

// Text that is not UTF-8, as its likely charset has it.
std::string decodedAsLikely(std::string_view text, const CodePage& utf8, std::optional<Charset> legacyCharset)
{
    if (legacyCharset && isValidText(*legacyCharset, text))
        if (std::optional<std::string> decoded = convertText(*legacyCharset, text, utf8)) return *decoded;
    return convertText(likelyCharset(text, text), text, utf8).value_or(withReplacements(utf8, text));
}

// A name of two charsets, UTF-8 with a few bytes of another: its UTF-8 characters as
// they are, each run of the other bytes decoded on its own.
std::string decodedRuns(std::string_view part, const CodePage& utf8, std::optional<Charset> legacyCharset)
{
    std::string out;
    std::size_t runStart = std::string_view::npos;
    for (std::size_t i = 0; i <= part.size();) {
        const std::size_t n = i < part.size() ? utf8.charLength(part, i) : 1;
        const bool foreign = i < part.size() && n == 1 && static_cast<unsigned char>(part[i]) >= 0x80;
        if (foreign && runStart == std::string_view::npos) runStart = i;
        if (!foreign && runStart != std::string_view::npos) {
            out += decodedAsLikely(part.substr(runStart, i - runStart), utf8, legacyCharset);
            runStart = std::string_view::npos;
        }
        if (i < part.size() && !foreign) out.append(part, i, n);
        i += n;
    }
    return out;
}

std::string decodedPart(std::string_view part, const CodePage& utf8, std::optional<Charset> legacyCharset)
{
    if (isUtf8(utf8, part)) return std::string(part);
    // A part that is text of a charset of many-byte characters is in that charset,
    // whatever UTF-8 its bytes seem to hold (a half-width katakana and a kanji in
    // Shift_JIS can make a UTF-8 letter). Else its UTF-8 characters are kept.
    const auto multiByteText = [&](std::optional<Charset> charset) {
        return charset && isMultiByte(*charset) && isValidText(*charset, part);
    };
    if (holdsUtf8Character(utf8, part) && !multiByteText(legacyCharset) && !multiByteText(likelyCharset(part, part)))
        return decodedRuns(part, utf8, legacyCharset);
    return decodedAsLikely(part, utf8, legacyCharset);
}

} // namespace

std::string shownName(std::string bytes, const CodePage& cp, std::optional<Charset> legacyCharset)
{
    if (cp.kind() != CodePage::Kind::Utf8 || isUtf8(cp, bytes)) return bytes;
    const std::string_view name = bytes;
    std::string out;
    out.reserve(name.size() * 3 / 2);
    // No byte of a charset a name is likely in but its ASCII "/" is 0x2F, so the
    // slashes split its characters nowhere.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        out += decodedPart(name.substr(start, end - start), cp, legacyCharset);
        if (end == name.size()) break;
        out += '/';
        start = end + 1;
    }
    return out;
}

} // namespace yoriyori
