#include "MessageText.h"

#include "UnicodeText.h"

#include <optional>

namespace yoriyori {

namespace {

constexpr bool isC0OrDel(char32_t c) { return c < 0x20 || c == 0x7F; }
constexpr bool isC1(char32_t c) { return c >= 0x80 && c < 0xA0; }

void appendEscape(std::string& out, char32_t control)
{
    switch (control) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\v': out += "\\v"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    case '\x1B': out += "\\e"; return;
    default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[] = {'\\', 'x', kHex[control >> 4 & 0x0F], kHex[control & 0x0F]};
    out.append(escape, sizeof escape);
}

// The control character that the character of n bytes at text[i] is, if it is one.
std::optional<char32_t> controlAt(const CodePage& cp, std::string_view text, std::size_t i, std::size_t n)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (n == 1 && lead < 0x80) {
        if (isC0OrDel(lead)) return lead;
    } else if (cp.kind() == CodePage::Kind::Utf8) {
        if (n == 2 && lead == 0xC2 && isC1(static_cast<unsigned char>(text[i + 1])))
            return static_cast<unsigned char>(text[i + 1]);
    } else if (n == 1) {
        // A byte of its own above ASCII is whatever cp makes of it: a C1 control in
        // ISO-8859-1, a letter in windows-1252.
        const std::u16string decoded = toUtf16(cp, text.substr(i, 1));
        if (decoded.size() == 1 && isC1(decoded[0])) return decoded[0];
    }
    return std::nullopt;
}

} // namespace

std::string messageText(const CodePage& cp, std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t copied = 0; // bytes before this are in out
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = cp.charLength(bytes, i);
        if (const std::optional<char32_t> control = controlAt(cp, bytes, i, n)) {
            out.append(bytes, copied, i - copied);
            appendEscape(out, *control);
            copied = i + n;
        }
        i += n;
    }
    out.append(bytes, copied, std::string_view::npos);
    return out;
}

} // namespace yoriyori
