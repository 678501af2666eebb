#pragma once

#include <string_view>

namespace yoriyori {

// How paths are written: C:\site\ with backslashes, or /site/ with slashes. The
// walk and the page writer take it as a value, so either style runs on any machine.
enum class PathStyle { Windows, Posix };

// The style of the system the tool runs on.
PathStyle nativePathStyle();

constexpr char separatorOf(PathStyle style) { return style == PathStyle::Windows ? '\\' : '/'; }

// The characters after which a file name begins: a drive colon counts on Windows.
constexpr std::string_view nameDelimitersOf(PathStyle style) { return style == PathStyle::Windows ? "\\:" : "/"; }

} // namespace yoriyori
