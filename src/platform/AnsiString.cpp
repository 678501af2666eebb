#include "AnsiString.h"

#include <cctype>

namespace yoriyori::ansi {

std::size_t pos(const CodePage& cp, std::string_view text, std::string_view needle, std::size_t from)
{
    if (needle.empty()) return from <= text.size() ? from : npos;
    const bool asciiLead = static_cast<unsigned char>(needle.front()) < 0x80;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i >= from) {
            // An ASCII byte is never a UTF-8 trail byte and a CP932 trail byte is only
            // 0x40 and above, so for most needles a plain search finds the candidate.
            const std::size_t hit = text.find(needle, i);
            if (hit == npos) return npos;
            if (asciiLead && !cp.hasAsciiTrailBytes()) return hit;
            while (i < hit) i += cp.charLength(text, i);
            if (i == hit) return hit;
            continue;
        }
        i += cp.charLength(text, i);
    }
    return npos;
}

std::size_t lastDelimiter(const CodePage& cp, std::string_view text, std::string_view delimiters)
{
    const auto isDelimiter = [delimiters](char c) {
        for (char d : delimiters)
            if (c == d) return true;
        return false;
    };
    std::size_t last = npos;
    if (!cp.hasAsciiTrailBytes()) {
        // Delimiters are ASCII, and no other character of these code pages holds an ASCII byte.
        for (std::size_t i = text.size(); i-- > 0;)
            if (isDelimiter(text[i])) return i;
        return last;
    }
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp.charLength(text, i);
        if (n == 1 && isDelimiter(text[i])) last = i;
        i += n;
    }
    return last;
}

bool endsWithChar(const CodePage& cp, std::string_view text, char c)
{
    const std::size_t last = lastDelimiter(cp, text, std::string_view(&c, 1));
    return last != npos && last + 1 == text.size();
}

std::string replaceChar(const CodePage& cp, std::string_view text, char from, char to)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t n = cp.charLength(out, i);
        if (n == 1 && out[i] == from) out[i] = to;
        i += n;
    }
    return out;
}

std::string lowerCase(const CodePage& cp, std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t n = cp.charLength(out, i);
        const auto b = static_cast<unsigned char>(out[i]);
        if (n == 1 && (b < 0x80 || cp.kind() == CodePage::Kind::SingleByte))
            out[i] = static_cast<char>(std::tolower(b));
        i += n;
    }
    return out;
}

std::string fileDir(const CodePage& cp, std::string_view path, std::string_view separators)
{
    const std::size_t last = lastDelimiter(cp, path, separators);
    return last == npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string fileName(const CodePage& cp, std::string_view path, std::string_view separators)
{
    const std::size_t last = lastDelimiter(cp, path, separators);
    return std::string(last == npos ? path : path.substr(last + 1));
}

std::string fileExt(const CodePage& cp, std::string_view path, std::string_view separators)
{
    const std::string dotAndSeparators = std::string(".") + std::string(separators);
    const std::size_t last = lastDelimiter(cp, path, dotAndSeparators);
    if (last == npos || path[last] != '.') return std::string();
    return std::string(path.substr(last));
}

} // namespace yoriyori::ansi
