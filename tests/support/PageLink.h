#pragma once

#include <string>
#include <utility>
#include <vector>

namespace yoriyori::test {

// Undoes every escape of a page's text or link address: entities, then
// percent-encoding, giving back the bytes it stands for.
inline std::string unescaped(std::string text)
{
    for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>> {
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, entity.size(), c);
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The address and the text of a page's link line ("<li><a href=...>text</a>"); both
// empty for any other line.
inline std::pair<std::string, std::string> linkOf(const std::string& line)
{
    const std::string start = "<li><a href=\"";
    const std::size_t hrefEnd = line.find("\">");
    if (line.rfind(start, 0) != 0 || hrefEnd == std::string::npos || line.size() < hrefEnd + 6) return {};
    return {line.substr(start.size(), hrefEnd - start.size()), line.substr(hrefEnd + 2, line.size() - hrefEnd - 6)};
}

} // namespace yoriyori::test
