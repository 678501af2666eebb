#include "AnsiString.h"
#include "ForeignChar.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

const std::string kEscape(1, foreign_char::kEscape);

std::string escapeOf(char32_t c)
{
    std::string out;
    foreign_char::append(out, c);
    return out;
}

} // namespace

TEST(ForeignChar, EachCodePointHasOneEscapeThatReadsBack)
{
    const struct {
        char32_t codePoint;
        std::string bytes;
    } cases[] = {
        {U'서', kEscape + "00C11C"},
        {U'♥', kEscape + "002665"},
        {U'é', kEscape + "0000E9"},
        {0x1F600, kEscape + "01F600"},
        {0x10FFFF, kEscape + "10FFFF"},
        {0xD800, kEscape + "00D800"}, // an unpaired surrogate, which a Windows name may hold
        {0x1A, kEscape + "00001A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeOf(c.codePoint), c.bytes);
        EXPECT_EQ(foreign_char::at(c.bytes, 0), c.codePoint) << c.bytes.substr(1);
        EXPECT_EQ(foreign_char::at("ab" + c.bytes + "cd", 2), c.codePoint) << c.bytes.substr(1);
    }
}

TEST(ForeignChar, BytesThatAreNoWholeEscapeReadAsThemselves)
{
    const std::string cases[] = {
        kEscape,            // the byte alone
        kEscape + "00C11",  // too short
        kEscape + "00c11c", // lower-case digits are never written
        kEscape + "00C11G", // no hex digit
        kEscape + "110000", // past the last code point
        "\x1b"
        "00C11C",                // another control byte
        "x" + kEscape + "00C11C" // at the wrong position
    };
    for (const std::string& bytes : cases) EXPECT_FALSE(foreign_char::at(bytes, 0)) << bytes;
}

TEST(ForeignChar, PathsWithEscapesSplitAsAnyOther)
{
    // "서울\ソ.html" in CP932 with its Korean folder escaped: the escape holds no
    // backslash or dot, and the 0x5C ending ソ stays part of its name.
    const CodePage cp = CodePage::cp932();
    const std::string folder = escapeOf(U'서') + escapeOf(U'울');
    const std::string path = "C:\\" + folder + "\\\x83\x5C.html";
    EXPECT_EQ(ansi::fileName(cp, path, "\\:"), "\x83\x5C.html");
    EXPECT_EQ(ansi::fileDir(cp, path, "\\:"), "C:\\" + folder + "\\");
    EXPECT_EQ(ansi::fileExt(cp, folder + ".htm", "\\:"), ".htm");
    EXPECT_TRUE(ansi::endsWithChar(cp, folder + "\\", '\\'));
}
