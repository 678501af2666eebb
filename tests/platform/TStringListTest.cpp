/*
 * Takes a TStringList through splitting a text, saving and reading back, and sorting, each time
 * comparing its lines as a vector.
 */
#include "FileAccess.h"
#include "Lines.h"
#include "TStringList.h"
#include "TempTree.h"
#include "WordSortCollator.h"

#include <gtest/gtest.h>

using namespace yoriyori;
using test::linesOf;

TEST(TStringList, TextSplitsAtEveryKindOfLineEnd)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line end closes a line and opens no further one, so "a\r\n" is one line. In "a\r\r\n" the
    // first CR ends "a" and the CR LF pair ends an empty line. A null byte ends the text; the
    // explicit length 7 is needed to get it into the string.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"\n", {""}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetText(c.text);
        EXPECT_EQ(linesOf(list), c.lines) << testing::PrintToString(c.text);
    }
}

TEST(TStringList, SaveWritesCrLfAfterEveryLineAndReadsBack)
{
    test::TempTree tree;
    TStringList list;
    list.Add("<hr>");
    list.Add("");
    list.Add("last");
    list.SaveToFile(tree.path("page.html"));
    EXPECT_EQ(tree.read("page.html"), "<hr>\r\n\r\nlast\r\n");

    TStringList loaded;
    loaded.SetText(readRegularFile(tree.path("page.html")));
    EXPECT_EQ(linesOf(loaded), linesOf(list));
}

TEST(TStringList, SortUsesTheCollationAndDropsNothing)
{
    TStringList list;
    for (const char* name : {"b", "A", "a", "B", "a"}) list.Add(name);
    // Letters differing only in case are ordered by byte, so "A" (0x41) precedes "a" (0x61), and
    // both copies of "a" remain.
    list.Sort(WordSortCollator("en_US", CodePage::utf8()));
    EXPECT_EQ(linesOf(list), (std::vector<std::string> {"A", "a", "a", "B", "b"}));
}
