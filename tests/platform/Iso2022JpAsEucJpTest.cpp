/*
 * Converts ISO-2022-JP text with eucJpOfIso2022Jp and compares the bytes with a table of expected
 * EUC-JP. Rows marked for it are also put through iconv where that is available, which checks the
 * table itself by a second route. The remaining rows pin down what happens to damaged or unknown
 * input, where 0xFF takes the place of what cannot be read.
 */
#include "Iso2022JpAsEucJp.h"

#include "SystemConverters.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(Iso2022JpAsEucJp, EachSetByItsArithmetic)
{
    // In EUC-JP the two-byte sets keep their JIS bytes with the high bit set: "$h" is 0x24 0x68
    // and becomes 0xA4 0xE8. Katakana gets 0x8E in front (0x31 gives 0x8E 0xB1), JIS X 0212 gets
    // 0x8F. An unusable escape counts as one 0xFF however long it is, so the GB 2312 row has five:
    // one for the escape, four for the bytes after it.
    struct Case {
        const char* what;
        std::string iso2022Jp;
        std::string eucJp;
        bool iconvReadsIt; // as ISO-2022-JP-2, the variant that knows all these sets
    };
    // clang-format off
    const Case cases[] {
        {"ASCII", "Home & <b>", "Home & <b>", true},
        {"JIS X 0208 (ESC $ B): \"ようこそ\"", "\x1B$B$h$&$3$=\x1B(B", "\xA4\xE8\xA4\xA6\xA4\xB3\xA4\xBD", true},
        {"JIS X 0208 (ESC $ @), back to ASCII", "\x1B$@4A;z\x1B(Bok", "\xB4\xC1\xBB\xFA" "ok", true},
        {"a title of kanji and ASCII", "MeCab: \x1B$BC18l$NDI2CJ}K!\x1B(B",
         "MeCab: \xC3\xB1\xB8\xEC\xA4\xCE\xC4\xC9\xB2\xC3\xCA\xFD\xCB\xA1", true},
        {"JIS-Roman as ASCII", "\x1B(JRoman\x1B(B", "Roman", true},
        {"JIS X 0201 katakana (ESC ( I): \"ｱｲ\"", "\x1B(I12\x1B(B", "\x8E\xB1\x8E\xB2", true},
        {"JIS X 0212 (ESC $ ( D)", "\x1B$(D\x22\x2F\x1B(B", "\x8F\xA2\xAF", true},
        {"a space inside a two-byte run", "\x1B$B$h $&\x1B(B", "\xA4\xE8 \xA4\xA6", false},
        {"the 1990 announcement", "\x1B&@\x1B$B$h\x1B(B", "\xA4\xE8", false},
        {"a set it does not know (GB 2312): every byte until the next it knows", "a\x1B$A0!0\"\x1B(Bb",
         "a\xFF\xFF\xFF\xFF\xFF" "b", false},
        {"an escape that puts no set in use (a single shift)", "a\x1BN" "b", "a\xFF" "b", false},
        {"an escape cut short", "a\x1B$", "a\xFF", false},
        {"a lone ESC", "a\x1B\tb", "a\xFF\tb", false},
        {"an odd last byte of a two-byte run", "\x1B$B$h$", "\xA4\xE8\xFF", false},
        {"a katakana byte out of range", "\x1B(I1a", "\x8E\xB1\xFF", false},
        {"8-bit bytes are in no set", "a\xA4\xE8", "a\xFF\xFF", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(eucJpOfIso2022Jp(c.iso2022Jp), c.eucJp) << c.what;
        // The C library's own conversion of the same bytes, where there is one.
        if (c.iconvReadsIt && test::hasIconv()) {
            EXPECT_EQ(test::iconvConverted("ISO-2022-JP-2", "EUC-JP", c.iso2022Jp), c.eucJp) << c.what;
        }
    }
}
