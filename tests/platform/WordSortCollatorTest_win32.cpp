/*
 * Holds the order of WordSortCollator's sort keys against CompareStringA, called directly, for
 * every pair from a list of names. The names are encoded in the active code page, and both sides
 * follow the user's locale, so the result is checked against the system's answer and not a fixed
 * order. A second test sorts a short list by key and checks only relations between positions.
 */
#include "CodePage.h"
#include "UnicodeText.h"
#include "WordSortCollator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <windows.h>

using namespace yoriyori;

namespace {

// The comparison of the tool's design, called directly.
int compareStringA(const std::string& a, const std::string& b)
{
    // Lengths are passed, so no terminator is needed. The result is 0 on failure, otherwise
    // CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN.
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size()));
}

std::vector<std::string> namesToSort()
{
    const CodePage cp = CodePage::active();
    std::vector<std::string> names {"memo2.htm", "Index.html", "about.HTM",  "_x.htm",  "#a.htm", "9.htm",
                                    "10.htm",    "ac.htm",     "a-b.htm",    "aa.htm",  "ab.htm", "Ab.htm",
                                    "a'b.htm",   "a b.htm",    "a.htm",      "A.HTM",   "b.htm",  "~z.htm",
                                    "z.htm",     "a--b.htm",   "co-op.html", "coop.htm"};
    for (const char* japanese : {"ア.htm", "い.htm", "ウ.htm", "ソ.htm", "表.htm", "ｱ.htm", "ア-イ.htm", "アイ.htm"})
        names.push_back(encodeText(cp, japanese));
    return names;
}

} // namespace

TEST(WordSortCollator, SortKeysOrderAsCompareStringADoes)
{
    const WordSortCollator collator = WordSortCollator::user();
    const std::vector<std::string> names = namesToSort();
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            const int system = compareStringA(a, b);
            // A failed comparison would otherwise be taken for "greater" below.
            ASSERT_NE(system, 0) << a << " " << b;
            const std::string keyA = collator.sortKey(a);
            const std::string keyB = collator.sortKey(b);
            // Names the system holds equal keep their byte order.
            const bool less = system == CSTR_EQUAL ? a < b : system == CSTR_LESS_THAN;
            // Each pair is met in both orders, and each name also with itself, where neither key
            // may be less. "A.HTM" and "a.htm" are equal to the system, so their bytes decide and
            // "A.HTM" comes first.
            EXPECT_EQ(keyA < keyB, less) << a << " " << b << " " << system;
        }
    }
}

TEST(WordSortCollator, TheDescriptionsCasesInTheSystemsOrder)
{
    std::vector<std::string> names {"memo2.htm", "ac.htm",    "Index.html", "a-b.htm",
                                    "_x.htm",    "about.HTM", "aa.htm",     "ab.htm"};
    const WordSortCollator collator = WordSortCollator::user();
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return collator.sortKey(a) < collator.sortKey(b); });
    // A name that is not in the list would get the position names.size(), one past the last.
    const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("about.HTM"), at("Index.html"));
    EXPECT_LT(at("Index.html"), at("memo2.htm"));
    EXPECT_EQ(at("_x.htm"), 0);
    // Nothing comes between a-b and ab.
    EXPECT_EQ(std::abs(at("a-b.htm") - at("ab.htm")), 1);
    // The locale may put a-b on either side of ab, so the neighbours are compared with the earlier
    // and the later of the two.
    EXPECT_LT(at("aa.htm"), std::min(at("a-b.htm"), at("ab.htm")));
    EXPECT_GT(at("ac.htm"), std::max(at("a-b.htm"), at("ab.htm")));
}
