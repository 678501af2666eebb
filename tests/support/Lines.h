#pragma once

#include "TStringList.h"

#include <string>
#include <vector>

namespace yoriyori::test {

// A string list's lines, for comparing with an expected vector.
inline std::vector<std::string> linesOf(const TStringList& list) { return {list.begin(), list.end()}; }

} // namespace yoriyori::test
