/*
 * Pins down which file names count as which kind, and that only names of a ticked kind are
 * selected.
 */
#include "ForeignChar.h"
#include "KindFilter.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(KindFilter, KindOfNameByItsExtension)
{
    struct Case {
        const char* name;
        std::optional<FileKind> kind;
    };
    // Only the part after the last dot counts, in either case, so page.htm.bak has no kind while a
    // bare .htm has one. A tail is allowed after htm and jpg but not after jpeg: a.jpgx is a
    // picture, a.jpegx is nothing.
    const Case cases[] = {
        {"page.html", FileKind::Html}, {"page.HTM", FileKind::Html},   {"script.cgi", FileKind::Html},
        {"x.htmx", FileKind::Html},    {"a.jpg", FileKind::Jpg},       {"a.jpeg", FileKind::Jpg},
        {"a.JPEG", FileKind::Jpg},     {"a.jpgx", FileKind::Jpg},      {"logo.gif", FileKind::Gif},
        {"song.midi", FileKind::Mid},  {"song.MID", FileKind::Mid},    {"memo.txt", FileKind::Txt},
        {".htm", FileKind::Html},      {"page.htm.bak", std::nullopt}, {"page.ht", std::nullopt},
        {"a.jpe", std::nullopt},       {"a.jpegx", std::nullopt},      {"htm", std::nullopt},
        {"Makefile", std::nullopt},    {"a.", std::nullopt},           {"form.pl", std::nullopt},
        {"Thumbs.db", std::nullopt},   {"x.xhtml", std::nullopt},
    };
    const CodePage cp = CodePage::utf8();
    for (const Case& c : cases) EXPECT_EQ(kindOfName(cp, c.name), c.kind) << c.name;
}

TEST(KindFilter, OnlyTickedKindsAreSelected)
{
    const CodePage cp = CodePage::utf8();
    // A fresh selection has nothing ticked, which the last expectation relies on.
    KindSelection selection;
    selection.jpg = true;
    EXPECT_TRUE(isSelectedName(selection, cp, "a.jpeg"));
    EXPECT_FALSE(isSelectedName(selection, cp, "a.htm"));
    EXPECT_FALSE(isSelectedName(KindSelection {}, cp, "a.jpg"));
}

TEST(KindFilter, AWindowsNamesEscapesOfForeignCharactersAreNoExtension)
{
    // "서울.htm", "a.한" and "a.htm한" as a Windows lister gives them in CP932.
    const CodePage cp = CodePage::cp932();
    // CP932 has no Hangul, so each of these characters is appended as an escape within the byte
    // string.
    std::string seoul, han;
    foreign_char::append(seoul, U'서');
    foreign_char::append(seoul, U'울');
    foreign_char::append(han, U'한');
    // The escapes before the dot must not hide the real extension, nor may one after it pass for a
    // kind.
    EXPECT_EQ(kindOfName(cp, seoul + ".htm"), FileKind::Html);
    EXPECT_EQ(kindOfName(cp, "a." + han), std::nullopt);
    // An extension that begins with htm, whatever follows.
    EXPECT_EQ(kindOfName(cp, "a.htm" + han), FileKind::Html);
}
