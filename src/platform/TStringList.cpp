#include "TStringList.h"

#include "FileAccess.h"
#include "WordSortCollator.h"

#include <algorithm>

namespace yoriyori {

void TStringList::Sort(const WordSortCollator& collator)
{
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(lines_.size());
    for (auto& line : lines_) keyed.emplace_back(collator.sortKey(line), std::move(line));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i] = std::move(keyed[i].second);
}

std::size_t TStringList::findLineEnd(std::string_view text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == '\n') return i;
    return std::string_view::npos;
}

void TStringList::SetText(std::string_view text)
{
    lines_.clear();
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = findLineEnd(text, start);
        if (end == std::string_view::npos) {
            lines_.emplace_back(text.substr(start));
            break;
        }
        lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

std::string TStringList::Text() const
{
    std::size_t size = 0;
    for (const auto& line : lines_) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}


void TStringList::SaveToFile(const std::string& path) const { replaceFile(path, Text()); }

} // namespace yoriyori
