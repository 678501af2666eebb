#include "UnicodeText.h"
#include "WordSortCollator.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

bool less(const WordSortCollator& collator, std::string_view a, std::string_view b)
{
    return collator.sortKey(a) < collator.sortKey(b);
}

std::vector<std::string> sorted(std::vector<std::string> names, const WordSortCollator& collator)
{
    std::sort(names.begin(), names.end(), [&](const auto& a, const auto& b) { return less(collator, a, b); });
    return names;
}

} // namespace

TEST(WordSortCollator, IgnoresCaseAndPutsPunctuationBeforeDigitsBeforeLetters)
{
    const WordSortCollator collator("ja_JP", CodePage::utf8());
    EXPECT_EQ(sorted({"memo2.htm", "Index.html", "about.HTM", "9.htm", "_x.htm", "#a.htm"}, collator),
              (std::vector<std::string> {"_x.htm", "#a.htm", "9.htm", "about.HTM", "Index.html", "memo2.htm"}));
}

TEST(WordSortCollator, HyphenAndApostropheSortNextToTheNameWithout)
{
    const WordSortCollator collator("en_US", CodePage::utf8());
    EXPECT_EQ(sorted({"ac.htm", "a-b.htm", "aa.htm", "ab.htm", "a'b.htm"}, collator),
              (std::vector<std::string> {"aa.htm", "a-b.htm", "a'b.htm", "ab.htm", "ac.htm"}));
}

TEST(WordSortCollator, EqualNamesGetAFixedByteOrder)
{
    const WordSortCollator collator("en_US", CodePage::utf8());
    EXPECT_TRUE(less(collator, "A.htm", "a.htm"));
    EXPECT_FALSE(less(collator, "a.htm", "A.htm"));
    EXPECT_FALSE(less(collator, "a.htm", "a.htm"));
}

TEST(WordSortCollator, DecodesTheCodePageBeforeComparing)
{
    // In CP932 "い" is 0x82 0xA2 and "ア" 0x83 0x41: bytes put い first, the Japanese
    // collation puts ア (a) before い (i).
    const CodePage sjis = CodePage::cp932();
    const WordSortCollator collator("ja_JP", sjis);
    EXPECT_TRUE(less(collator, encodeText(sjis, "ア"), encodeText(sjis, "い")));
    EXPECT_TRUE(less(collator, encodeText(sjis, "い"), encodeText(sjis, "ウ")));
}
