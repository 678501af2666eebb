#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yoriyori {

class WordSortCollator;

// An ordered list of byte-string lines, the tool's working list type.
class TStringList {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }

    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    // Sorts in place by the collation; equal-comparing lines keep a fixed byte order.
    void Sort(const WordSortCollator& collator);

    // Replaces the lines with those of text: lines end at CR, LF or CR LF, a final line
    // end adds no empty line, and a NUL byte ends the text.
    void SetText(std::string_view text);
    // Where the line starting at from ends: its CR or LF, or npos when the text ends first.
    static std::size_t findLineEnd(std::string_view text, std::size_t from);
    // Every line followed by CR LF.
    std::string Text() const;

    // Writes Text() to path, replacing it only once it is completely written; throws
    // FileError and leaves an existing file untouched when that fails.
    void SaveToFile(const std::string& path) const;

private:
    std::vector<std::string> lines_;
};

} // namespace yoriyori
