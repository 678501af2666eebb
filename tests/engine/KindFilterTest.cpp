/*
 * Checks how a file name's extension decides its kind, and that a name is selected only when that
 * kind is ticked.
 */
#include "KindFilter.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(KindFilter, KindOfNameByItsExtension)
{
    struct Case {
        const char* name;
        std::optional<FileKind> kind;
    };
    // Case is ignored and the last extension decides, so page.htm.bak has no kind. One more letter
    // after .htm or .jpg still matches, as in x.htmx and a.jpgx, but a.jpegx does not.
    const Case cases[] = {
        {"page.html", FileKind::Html}, {"page.HTM", FileKind::Html},  {"script.cgi", FileKind::Html},
        {"x.htmx", FileKind::Html},    {"a.jpg", FileKind::Jpg},      {"a.jpeg", FileKind::Jpg},
        {"a.JPEG", FileKind::Jpg},     {"a.jpgx", FileKind::Jpg},     {"logo.gif", FileKind::Gif},
        {"song.midi", FileKind::Mid},  {"song.MID", FileKind::Mid},   {"memo.txt", FileKind::Txt},
        {".htm", FileKind::Html},      {"page.htm.bak", std::nullopt}, {"page.ht", std::nullopt},
        {"a.jpe", std::nullopt},       {"a.jpegx", std::nullopt},     {"htm", std::nullopt},
        {"Makefile", std::nullopt},    {"a.", std::nullopt},          {"form.pl", std::nullopt},
        {"Thumbs.db", std::nullopt},   {"x.xhtml", std::nullopt},
    };
    const CodePage cp = CodePage::utf8();
    for (const Case& c : cases) EXPECT_EQ(kindOfName(cp, c.name), c.kind) << c.name;
}

TEST(KindFilter, OnlyTickedKindsAreSelected)
{
    const CodePage cp = CodePage::utf8();
    // A fresh selection has nothing ticked, which the last check relies on.
    KindSelection selection;
    selection.jpg = true;
    EXPECT_TRUE(isSelectedName(selection, cp, "a.jpeg"));
    EXPECT_FALSE(isSelectedName(selection, cp, "a.htm"));
    EXPECT_FALSE(isSelectedName(KindSelection {}, cp, "a.jpg"));
}
