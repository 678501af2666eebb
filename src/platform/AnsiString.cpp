#include "AnsiString.h"

#include <algorithm>
#include <cctype>

namespace yoriyori::ansi {

std::size_t pos(const CodePage& cp, std::string_view text, std::string_view needle, std::size_t from)
{
    if (needle.empty()) return from <= text.size() ? from : npos;
    return GrowingSearch(cp, needle, from).firstIn(text);
}

std::size_t GrowingSearch::firstIn(std::string_view text)
{
    if (found_ != npos) return found_;
    if (needle_.empty()) {
        if (searchedTo_ <= text.size()) found_ = searchedTo_;
        return found_;
    }
    // An ASCII byte is never a UTF-8 trail byte and a CP932 trail byte is only 0x40 and
    // above, so for most needles a plain search finds the candidate.
    const bool plain = static_cast<unsigned char>(needle_.front()) < 0x80 && !cp_->hasAsciiTrailBytes();
    while (searchedTo_ < text.size()) {
        const std::size_t hit = text.find(needle_, searchedTo_);
        if (hit == npos) {
            // The last bytes may still begin an occurrence once more text has come.
            if (text.size() >= needle_.size()) searchedTo_ = std::max(searchedTo_, text.size() - needle_.size() + 1);
            return npos;
        }
        // The characters before hit are whole within text, so their lengths are final.
        if (!plain)
            while (boundary_ < hit) boundary_ += cp_->charLength(text, boundary_);
        if (plain || boundary_ == hit) return found_ = hit;
        searchedTo_ = boundary_; // hit begins inside a character; the next may begin at its end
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
