#pragma once

#include <string_view>

namespace yoriyori {

// The line that opens a group in the file list: the walk writes it before each
// folder's paths, the page writer reads it as the start of a group and writes it
// into the page between the groups.
inline constexpr std::string_view kGroupMarker = "<hr>";

} // namespace yoriyori
