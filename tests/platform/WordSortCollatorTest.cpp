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

// The order among punctuation marks, and whether "a-b" comes just before or just after
// "ab", is the locale's own; these hold in every locale.
TEST(WordSortCollator, IgnoresCaseAndPutsPunctuationBeforeDigitsBeforeLetters)
{
    const WordSortCollator collator("ja_JP", CodePage::utf8());
    const std::vector<std::string> names =
        sorted({"memo2.htm", "Index.html", "about.HTM", "9.htm", "_x.htm", "#a.htm"}, collator);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 2, names.end()),
              (std::vector<std::string> {"9.htm", "about.HTM", "Index.html", "memo2.htm"}));
}

TEST(WordSortCollator, HyphenAndApostropheSortNextToTheNameWithout)
{
    const WordSortCollator collator("en_US", CodePage::utf8());
    const std::vector<std::string> names = sorted({"ac.htm", "a-b.htm", "aa.htm", "ab.htm", "a'b.htm"}, collator);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names.front(), "aa.htm");
    EXPECT_EQ(names.back(), "ac.htm");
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
