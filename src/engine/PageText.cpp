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

std::string withEntities(const CodePage& cp, std::string_view text, bool quotesToo)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp.charLength(text, i);
        const char* entity = n == 1 ? entityOf(text[i], quotesToo) : nullptr;
        if (entity)
            out += entity;
        else
            out.append(text, i, n);
        i += n;
    }
    return out;
}

bool needsPercent(const CodePage& cp, PathStyle style, std::string_view text, std::size_t i, std::size_t n)
{
    const auto b = static_cast<unsigned char>(text[i]);
    if (n > 1) return false;
    if (b == '%' || b == '#' || b == '?') return true;
    if (style == PathStyle::Windows) return false;
    if (b == '\\' || b < 0x20 || b == 0x7F) return true;
    // A lone byte above ASCII is no UTF-8 character: a browser would read it as
    // U+FFFD and open another name.
    return b >= 0x80 && cp.kind() == CodePage::Kind::Utf8;
}

} // namespace

std::string escaped(const CodePage& cp, std::string_view text) { return withEntities(cp, text, true); }

std::string escapedTitle(const CodePage& cp, std::string_view title) { return withEntities(cp, title, false); }

std::string href(const CodePage& cp, PathStyle style, std::string_view path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = style == PathStyle::Windows ? "file:///" : "file://";
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t n = cp.charLength(path, i);
        if (needsPercent(cp, style, path, i, n)) {
            const auto b = static_cast<unsigned char>(path[i]);
            address += '%';
            address += kHex[b >> 4];
            address += kHex[b & 0x0F];
        } else {
            address.append(path, i, n);
        }
        i += n;
    }
    return escaped(cp, address);
}

} // namespace yoriyori::page_text
