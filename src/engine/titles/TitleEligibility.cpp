/*
 * Judges a file by the extension of its path alone, without opening it.
 */
#include "titles/TitleEligibility.h"

#include "AnsiString.h"

#include <array>
#include <string>

namespace yoriyori {

namespace {

constexpr std::array<std::string_view, 5> kUntitledExtensions {".mid", ".jpg", ".jpeg", ".gif", ".txt"};

} // namespace

bool isEligibleForTitle(const CodePage& cp, PathStyle style, std::string_view path)
{
    // Lowering the extension first lets "A.JPG" give ".jpg" and match the table, whose entries are
    // all lower-case.
    const std::string lowerExt = ansi::lowerCase(cp, ansi::fileExt(cp, path, nameDelimitersOf(style)));
    for (std::string_view ext : kUntitledExtensions)
        if (lowerExt == ext) return false;
    return true;
}

} // namespace yoriyori
