#pragma once

#include <string>
#include <string_view>

namespace yoriyori {

// For the Windows back ends only: the tool's paths and names are code-page bytes that
// carry what the code page cannot hold as escapes (ForeignChar.h); every file call
// takes them as wide text through these, and gives names back through narrowName.

// The characters of bytes in the active code page, escapes decoded.
std::wstring wideName(std::string_view bytes);
// A name or path the system gave, in the active code page with escapes.
std::string narrowName(std::wstring_view name);

// The path as a wide file call takes it: joined to the current folder as below; made
// absolute and given the "\\?\" form when it has kClassicPathLimit characters or more,
// which lifts the system's limit of MAX_PATH. Shorter paths pass as they are.
std::wstring widePath(std::string_view path);
// A relative path joined to the current folder while the tool keeps that folder (see
// longCurrentFolder), as the system would join it to its own; any other path as it is.
std::wstring joinedToCurrentFolder(std::wstring path);

// Below this length every file call takes a path in its plain form (CreateDirectoryW,
// the tightest, takes MAX_PATH - 12).
inline constexpr std::size_t kClassicPathLimit = 248;

// The full path of a wide path, "." and ".." resolved and "/" turned into "\\".
std::wstring fullPathOf(const std::wstring& path);

// A full path in the "\\?\" form ("\\?\UNC\" for "\\server\share"); a device path as it is.
std::wstring longPathForm(const std::wstring& full);

// The current folder that the system could not hold, which the tool keeps itself;
// empty while the system's own current folder is the current one.
std::wstring longCurrentFolder();

} // namespace yoriyori
