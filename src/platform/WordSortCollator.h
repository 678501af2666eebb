#pragma once

#include "CodePage.h"

#include <memory>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace yoriyori {

// Case-insensitive word sort in a locale's collation: punctuation before digits before
// letters, and hyphens and apostrophes weighing so little that "a-b" sorts next to "ab".
// Names that compare equal are ordered by their bytes, so every sort is repeatable.
class WordSortCollator {
public:
    // localeId is an ICU locale such as "ja_JP"; the empty string is the root collation.
    WordSortCollator(const std::string& localeId, CodePage cp);
    ~WordSortCollator();
    WordSortCollator(WordSortCollator&&) noexcept;
    WordSortCollator& operator=(WordSortCollator&&) noexcept;

    // The collator of the user's locale (LC_COLLATE) for the active code page.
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

private:
    std::unique_ptr<icu::Collator> collator_;
    CodePage cp_;
};

} // namespace yoriyori
