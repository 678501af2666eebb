#pragma once

#include "CodePage.h"
#include "PathStyle.h"

#include <string>

namespace yoriyori {

// The folder that the run joins the output name to, with nothing between, as the
// window joins OutDir and its name: the start folder with its separator, or nothing
// when the name is an absolute path of the style (/x on POSIX; C:\x, C:/x or
// \\server\x on Windows), which then names the page by itself.
std::string pageFolderFor(const CodePage& cp, PathStyle style, const std::string& outputName,
                          const std::string& startFolder);

} // namespace yoriyori
