/*
 * Converts between the tool's byte paths and the library's wide paths, going through UTF-16 in the
 * active code page.
 */
#include "FileSystemPath.h"

#include "CodePage.h"
#include "ForeignChar.h"

namespace yoriyori::test {

std::filesystem::path fileSystemPath(std::string_view bytes)
{
    // Both types hold UTF-16 units on Windows, so copying unit by unit is enough.
    const std::u16string wide = nameToUtf16(CodePage::active(), bytes);
    return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
}

std::string bytesOf(const std::filesystem::path& path)
{
    const std::wstring wide = path.wstring();
    return nameFromUtf16(CodePage::active(), std::u16string(wide.begin(), wide.end()));
}

} // namespace yoriyori::test
