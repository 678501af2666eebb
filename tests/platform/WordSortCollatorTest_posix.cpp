#include "WordSortCollator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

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

namespace {

// The texts in the order of the keys sortKeys makes for all of them at once.
std::vector<std::string> sortedAtOnce(std::vector<std::string> names, const WordSortCollator& collator)
{
    std::string keys;
    std::vector<std::size_t> ends;
    collator.sortKeys(names, keys, ends);
    std::vector<std::string_view> keyOf(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t start = i == 0 ? 0 : ends[i - 1];
        keyOf[i] = std::string_view(keys).substr(start, ends[i] - start);
    }
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keyOf[a] < keyOf[b]; });
    std::vector<std::string> sorted;
    for (const std::size_t i : order) sorted.push_back(names[i]);
    return sorted;
}

} // namespace

// Names sorted at once order as their keys one by one do: mostly ASCII, now and then
// with an "é" among them, also where the locale joins letters ("ch" after "h" in Czech,
// "aa" after "z" in Danish, "cs" and "dzs" in Hungarian, "ll" in traditional Spanish),
// weighs digits as numbers, or the code page has other characters than ASCII for some
// of its bytes.
TEST(WordSortCollator, AsciiNamesSortedAtOnceKeepTheLocalesOrder)
{
    const char* const pieces[] = {"a", "A",  "aa", "c", "C", "h", "ch", "CH",   "l",   "ll", "s",
                                  "z", "dz", "n",  "y", "i", "I", "1",  "2",    "9",   "10", "-",
                                  "'", "_",  " ",  ".", "#", "~", "\\", "\x01", "\x7f"};
    struct Collation {
        const char* locale;
        CodePage cp;
    };
    const Collation collations[] = {
        {"", CodePage::utf8()},
        {"ja_JP", CodePage::utf8()},
        {"en_US", CodePage::utf8()},
        {"cs_CZ", CodePage::utf8()},
        {"da_DK", CodePage::utf8()},
        {"hu_HU", CodePage::utf8()},
        {"es@collation=traditional", CodePage::utf8()},
        {"en@colNumeric=yes", CodePage::utf8()},
        {"tr_TR", CodePage::utf8()},
        {"fr_CA", CodePage::utf8()},
        {"th_TH", CodePage::utf8()},
        {"ja_JP", CodePage::cp932()},
    };
    std::mt19937 random(7);
    for (const Collation& collation : collations) {
        const WordSortCollator collator(collation.locale, collation.cp);
        for (int round = 0; round < 50; ++round) {
            std::vector<std::string> names(40);
            for (std::string& name : names)
                for (std::size_t i = 0, length = 1 + random() % 6; i < length; ++i)
                    name += pieces[random() % std::size(pieces)];
            if (round % 5 == 0) names[random() % names.size()] += "\xC3\xA9";
            ASSERT_EQ(sortedAtOnce(names, collator), sorted(names, collator)) << collation.locale;
        }
    }
}
