#pragma once

#include "PageBuffer.h"

#include <string>
#include <vector>

namespace yoriyori::test {

// A page's lines without their CR LF, for comparing with an expected vector.
inline std::vector<std::string> linesOf(const PageBuffer& page)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < page.lineCount(); ++i) lines.emplace_back(page.line(i));
    return lines;
}

} // namespace yoriyori::test
