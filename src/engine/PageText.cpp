#include "PageText.h"

namespace yoriyori::page_text {

namespace {

const char* entityOf(char c, bool quotesToo)
{
    switch (c) {
    case '&': return quotesToo ? "&amp;" : nullptr;
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return quotesToo ? "&quot;" : nullptr;
    default: return nullptr;
    }
}

bool needsPercent(const CodePage& cp, PathStyle style, unsigned char b)
{
    if (b == '%' || b == '#' || b == '?') return true;
    if (style == PathStyle::Windows) return false;
    if (b == '\\' || b < 0x20 || b == 0x7F) return true;
    // A lone byte above ASCII is no UTF-8 character: a browser would read it as
    // U+FFFD and open another name.
    return b >= 0x80 && cp.kind() == CodePage::Kind::Utf8;
}

// Copies text to out, writing what replace gives for a single-byte character instead
// of it; runs without replacements are copied whole.
template <typename Replace> void appendReplacing(std::string& out, const CodePage& cp, std::string_view text, Replace replace)
{
    std::size_t copied = 0; // text before this is in out
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp.charLength(text, i);
        if (n == 1 && replace(static_cast<unsigned char>(text[i]), nullptr)) {
            out.append(text, copied, i - copied);
            replace(static_cast<unsigned char>(text[i]), &out);
            copied = i + 1;
        }
        i += n;
    }
    out.append(text, copied, std::string_view::npos);
}

void appendEntities(std::string& out, const CodePage& cp, std::string_view text, bool quotesToo)
{
    appendReplacing(out, cp, text, [quotesToo](unsigned char b, std::string* to) {
        const char* entity = entityOf(static_cast<char>(b), quotesToo);
        if (entity && to) *to += entity;
        return entity != nullptr;
    });
}

} // namespace

void appendEscaped(std::string& out, const CodePage& cp, std::string_view text) { appendEntities(out, cp, text, true); }

void appendEscapedTitle(std::string& out, const CodePage& cp, std::string_view title)
{
    appendEntities(out, cp, title, false);
}

void appendHref(std::string& out, const CodePage& cp, PathStyle style, std::string_view path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += style == PathStyle::Windows ? "file:///" : "file://";
    // The bytes that are percent-encoded and those written as entities are distinct,
    // so one pass does both.
    appendReplacing(out, cp, path, [&cp, style](unsigned char b, std::string* to) {
        if (needsPercent(cp, style, b)) {
            if (to) {
                *to += '%';
                *to += kHex[b >> 4];
                *to += kHex[b & 0x0F];
            }
            return true;
        }
        const char* entity = entityOf(static_cast<char>(b), true);
        if (entity && to) *to += entity;
        return entity != nullptr;
    });
}

std::string escaped(const CodePage& cp, std::string_view text)
{
    std::string out;
    appendEscaped(out, cp, text);
    return out;
}

} // namespace yoriyori::page_text
