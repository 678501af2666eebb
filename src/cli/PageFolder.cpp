#include "PageFolder.h"

#include "DirectoryPath.h"

namespace yoriyori {

namespace {

bool isAbsoluteName(PathStyle style, const std::string& name)
{
    if (style == PathStyle::Posix) return !name.empty() && name[0] == '/';
    // Only ASCII is looked at: no lead byte of a code page stands at these places.
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.size() >= 2 && isSeparator(name[0]) && isSeparator(name[1])) return true;
    return name.size() >= 3 && isLetter(name[0]) && name[1] == ':' && isSeparator(name[2]);
}

} // namespace

std::string pageFolderFor(const CodePage& cp, PathStyle style, const std::string& outputName,
                          const std::string& startFolder)
{
    return isAbsoluteName(style, outputName) ? std::string() : directoryPath(cp, style, startFolder);
}

} // namespace yoriyori
