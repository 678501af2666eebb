#pragma once

#include <string_view>

namespace yoriyori {

// How paths are written: C:\site\ with backslashes, or /site/ with slashes. The
// walk and the page writer take it as a value, so either style runs on any machine.
enum class PathStyle { Windows, Posix };

constexpr PathStyle nativePathStyle()
{
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

constexpr char separatorOf(PathStyle style) { return style == PathStyle::Windows ? '\\' : '/'; }

// The characters after which a file name begins: a drive colon counts on Windows.
constexpr std::string_view nameDelimitersOf(PathStyle style) { return style == PathStyle::Windows ? "\\:" : "/"; }

} // namespace yoriyori
