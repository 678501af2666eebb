#include "ShownName.h"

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

std::string decodedPart(std::string_view part, const CodePage& utf8, std::optional<Charset> legacyCharset)
{
    if (isUtf8(utf8, part)) return std::string(part);
    if (legacyCharset && isValidText(*legacyCharset, part))
        if (std::optional<std::string> text = convertText(*legacyCharset, part, utf8)) return *text;
    return convertText(likelyCharset(part, part), part, utf8).value_or(withReplacements(utf8, part));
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
