#pragma once

#include <string>

namespace yoriyori {

// The line of the file list that opens each directory's group and, once the writer
// has appended it, ends the list; the page shows it as its own line.
inline const std::string kGroupMarker = "<hr>";

} // namespace yoriyori
