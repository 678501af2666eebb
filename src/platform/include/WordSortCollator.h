#pragma once

#include "CodePage.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace yoriyori {

// Case-insensitive word sort in a locale's collation: punctuation before digits before
// letters, and hyphens and apostrophes weighing so little that "a-b" sorts next to "ab".
// Names that compare equal are ordered by their bytes, so every sort is repeatable.
// POSIX: ICU's collation. Windows: the sort keys of LCMapStringW over the characters
// of the names in cp (ForeignChar.h), which order names as CompareStringA with
// NORM_IGNORECASE does, and names with characters outside the code page among them.
class WordSortCollator {
public:
    // localeId names a locale such as "ja_JP"; the empty string is the root collation.
    WordSortCollator(const std::string& localeId, CodePage cp);
    ~WordSortCollator();
    WordSortCollator(WordSortCollator&&) noexcept;
    WordSortCollator& operator=(WordSortCollator&&) noexcept;

    // The collator of the user's locale for the active code page.
    static WordSortCollator user();

    // A byte string whose plain byte order is the word-sort order of the texts.
    std::string sortKey(std::string_view text) const
    {
        std::string key;
        appendSortKey(key, text);
        return key;
    }
    // The same key, appended to out (one buffer can hold the keys of many texts).
    void appendSortKey(std::string& out, std::string_view text) const;

    // The keys of the texts of one sort, appended to keys one after another, the end of
    // each appended to ends. They order as appendSortKey's keys of the texts do, but are
    // only to be compared among themselves: where every text is ASCII and the locale
    // weighs ASCII one character at a time, they come from a table of the characters'
    // weights, made once (POSIX; on Windows they are appendSortKey's).
    void sortKeys(const std::vector<std::string>& texts, std::string& keys, std::vector<std::size_t>& ends) const;

private:
    // The keys of the table, when it has one and every text is ASCII; false otherwise.
    bool appendAsciiSortKeys(const std::vector<std::string>& texts, std::string& keys,
                             std::vector<std::size_t>& ends) const;

    struct BackEnd;
    std::unique_ptr<BackEnd> backEnd_;
};

} // namespace yoriyori
