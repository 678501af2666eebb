#include "CodePage.h"
#include "ForeignChar.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(ForeignChar, WhatTheCodePageHoldsKeepsItsBytesAndTheRestTravelsAsEscapes)
{
    const CodePage cp = CodePage::cp932();
    const std::string e(1, foreign_char::kEscape);
    const struct {
        std::u16string name;
        std::string bytes;
    } cases[] = {
        {u"a.htm", "a.htm"},
        {u"ソ表.htm", "\x83\x5C\x95\x5C.htm"},
        {u"韓国", "\x8A\xD8\x8D\x91"},
        {u"서울.html", e + "00C11C" + e + "00C6B8.html"},
        {u"Café", "Caf" + e + "0000E9"}, // no look-alike "e"
        {u"😀", e + "01F600"},            // a surrogate pair, one character
        {u"♥ソ", e + "002665\x83\x5C"},
        {std::u16string(1, u'\xD800') + u"x", e + "00D800x"}, // an unpaired surrogate
        {u"\x1A", e + "00001A"},                              // the escape byte itself never stands alone
        {u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameFromUtf16(cp, c.name), c.bytes) << c.bytes;
        EXPECT_EQ(nameToUtf16(cp, c.bytes), c.name) << c.bytes;
    }
    // A byte 0x1A that begins no escape is read as the code page reads it.
    EXPECT_EQ(nameToUtf16(cp, "a" + e + "00c6b8"), u"a\x1A"
                                                   "00c6b8");
    // UTF-8 holds every character but an unpaired surrogate.
    EXPECT_EQ(nameFromUtf16(CodePage::utf8(), u"서울😀"), "서울😀");
}
