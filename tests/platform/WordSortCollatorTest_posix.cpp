#include "WordSortCollator.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

std::vector<std::string> sorted(std::vector<std::string> names, const WordSortCollator& collator)
{
    std::sort(names.begin(), names.end(),
              [&](const auto& a, const auto& b) { return collator.sortKey(a) < collator.sortKey(b); });
    return names;
}

} // namespace

// ICU's own order where the locale decides: "_" before "#", "a-b" and "a'b" before "ab".
TEST(WordSortCollator, IcuOrderOfPunctuationAndHyphens)
{
    EXPECT_EQ(sorted({"memo2.htm", "Index.html", "about.HTM", "9.htm", "_x.htm", "#a.htm"},
                     WordSortCollator("ja_JP", CodePage::utf8())),
              (std::vector<std::string> {"_x.htm", "#a.htm", "9.htm", "about.HTM", "Index.html", "memo2.htm"}));
    EXPECT_EQ(sorted({"ac.htm", "a-b.htm", "aa.htm", "ab.htm", "a'b.htm"}, WordSortCollator("en_US", CodePage::utf8())),
              (std::vector<std::string> {"aa.htm", "a-b.htm", "a'b.htm", "ab.htm", "ac.htm"}));
}

// Thai's own collation takes punctuation as ignorable: set to count, "_" sorts first there too.
TEST(WordSortCollator, PunctuationCountsInEveryLocale)
{
    for (const char* locale : {"th_TH", "ja_JP", "en_US"})
        EXPECT_EQ(sorted({"b.htm", "_x.htm", "a.htm"}, WordSortCollator(locale, CodePage::utf8())),
                  (std::vector<std::string> {"_x.htm", "a.htm", "b.htm"}))
            << locale;
}
