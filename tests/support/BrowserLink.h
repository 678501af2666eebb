#pragma once

#include "CodePage.h"
#include "UnicodeText.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace yoriyori::test {

// The file a Windows browser opens for a link of a page, which is what the page relies
// on: the browser reads the page in its code page, so the link is text; the URL parser
// writes a path's characters as percent-encoded UTF-8 (leaving "%XX" as it is); and a
// file: URL becomes a path by percent-decoding it and reading the bytes as UTF-8
// (Chromium's FileURLToFilePath, Firefox's file protocol handler), "/" as "\".
// href is the attribute as the page holds it, "file:///" and all.
inline std::u16string fileABrowserOpens(const CodePage& pageCodePage, std::string_view href)
{
    std::string attribute(href.substr(std::string_view("file:///").size()));
    for (const auto& [entity, character] : {std::pair {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (std::size_t at; (at = attribute.find(entity)) != std::string::npos;)
            attribute.replace(at, std::strlen(entity), character);
    const std::string url = fromUtf16(CodePage::utf8(), toUtf16(pageCodePage, attribute));
    const auto hexDigit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    std::string bytes;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            bytes += static_cast<char>(hexDigit(url[i + 1]) << 4 | hexDigit(url[i + 2]));
            i += 2;
        } else {
            bytes += url[i] == '/' ? '\\' : url[i];
        }
    }
    return toUtf16(CodePage::utf8(), bytes);
}

} // namespace yoriyori::test
