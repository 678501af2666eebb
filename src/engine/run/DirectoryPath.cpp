/*
 * Returns the folder's name ending in the path style's separator, appending one only when it is
 * missing.
 */
#include "DirectoryPath.h"

#include "AnsiString.h"

namespace yoriyori {

std::string directoryPath(const CodePage& cp, PathStyle style, std::string folder)
{
    const char separator = separatorOf(style);
    if (!ansi::endsWithChar(cp, folder, separator)) folder += separator;
    return folder;
}

} // namespace yoriyori
