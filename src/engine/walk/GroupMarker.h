#pragma once

#include <string_view>

namespace yoriyori {

// The line that opens a group: the page writer writes it before each group and once
// more at the end, and the window's file list has it before each folder's paths.
inline constexpr std::string_view kGroupMarker = "<hr>";

} // namespace yoriyori
