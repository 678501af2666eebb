/*
 * Checks that control characters in a message come out as visible escapes, so that a file name
 * cannot steer the terminal that shows it. The same byte may be a control, a letter or half a
 * character, and the code page decides which.
 */
#include "MessageText.h"

#include "UnicodeText.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(MessageText, ControlCharactersAreEscapedByTheCharactersOfTheCodePage)
{
    const CodePage utf8 = CodePage::utf8();
    const CodePage sjis = CodePage::cp932();
    const CodePage latin1 = CodePage::singleByte("ISO-8859-1", 28591);
    const CodePage windows1252 = CodePage::singleByte("windows-1252", 1252);
    struct Case {
        const char* what;
        // Refers to the code pages above, which live as long as the table.
        const CodePage& cp;
        std::string text;
        std::string shown;
    };
    // In UTF-8 the control U+0085 is the two bytes C2 85, so a lone 85 is left alone. ISO-8859-1
    // has that control at 85, and windows-1252 has a printable character there.
    const Case cases[] {
        {"a title sequence and a clear screen", utf8, "/a/\x1B]0;PWNED\a\x1B[2J", "/a/\\e]0;PWNED\\a\\e[2J"},
        {"a line hidden by CR and an erase", utf8, "a\r\x1B[K.htm", "a\\r\\e[K.htm"},
        {"the C-style letters", utf8, "\a\b\t\n\v\f\r\x1B", "\\a\\b\\t\\n\\v\\f\\r\\e"},
        {"other C0 controls and DEL", utf8, std::string("\0\x01\x1F\x7F", 4), "\\x00\\x01\\x1f\\x7f"},
        {"C1 controls in UTF-8, as characters", utf8, "a\u0085b\u009Bc\u0080", "a\\x85b\\x9bc\\x80"},
        {"lone bytes of UTF-8 are no C1 controls", utf8, "\x85\x9B\xC2", "\x85\x9B\xC2"},
        {"letters and a backslash stay", utf8, "C:\\写真\\é ü.htm", "C:\\写真\\é ü.htm"},
        {"lead bytes of code page 932 are no C1 controls", sjis, encodeText(sjis, "ソ表\\予定"),
         encodeText(sjis, "ソ表\\予定")},
        {"a control after a lead byte that lacks its trail", sjis, "\x83\x1B[2J", "\x83\\e[2J"},
        {"ISO-8859-1 has C1 controls", latin1, "a\x85\x9B\xE9", "a\\x85\\x9b\xE9"},
        {"windows-1252 has letters there", windows1252, "a\x85\x9B\xE9", "a\x85\x9B\xE9"},
    };
    for (const Case& c : cases) EXPECT_EQ(messageText(c.cp, c.text), c.shown) << c.what;
}
