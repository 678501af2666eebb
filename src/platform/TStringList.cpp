/*
 * Keeps a text as separate lines, which can be sorted, joined again and saved. SetText cuts at CR,
 * LF or CR LF and drops the breaks; Text ends each line with CR LF, so a text that goes through
 * both comes out with uniform breaks.
 */
#include "TStringList.h"

#include "FileAccess.h"
#include "WordSortCollator.h"

#include <algorithm>

namespace yoriyori {

void TStringList::Sort(const WordSortCollator& collator)
{
    if (lines_.size() < 2) return;
    // One key per line, all in one buffer, then the lines ordered by their keys.
    std::string keys;
    // A guess of 64 key bytes a line; longer keys only make the buffer grow.
    keys.reserve(64 * lines_.size());
    std::vector<std::size_t> keyEnd;
    keyEnd.reserve(lines_.size());
    collator.sortKeys(lines_, keys, keyEnd);
    const auto keyOf = [&](std::size_t i) {
        // Key i runs from the end of key i - 1: with ends 10 and 25, key 1 is the 15 bytes from
        // 10.
        const std::size_t start = i == 0 ? 0 : keyEnd[i - 1];
        return std::string_view(keys).substr(start, keyEnd[i] - start);
    };
    std::vector<std::size_t> order(lines_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // std::sort may reorder equal keys, which is harmless while the collator's byte tie break
    // keeps different lines apart.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keyOf(a) < keyOf(b); });
    std::vector<std::string> sorted;
    sorted.reserve(lines_.size());
    for (std::size_t i : order) sorted.push_back(std::move(lines_[i]));
    lines_ = std::move(sorted);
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
    // The text ends at its first zero byte, as a C string does.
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
        // CR LF is one break, but LF CR is two: "a\n\rb" gives "a", "" and "b". A break at the
        // very end adds no empty line.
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
