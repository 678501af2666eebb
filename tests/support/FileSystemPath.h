#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yoriyori::test {

// The tool's paths are bytes in the active code page (with the escapes of characters
// outside it); the C++ library's are the system's own. POSIX: the same bytes.
// Windows: UTF-16, as the library's narrow paths there are UTF-8.
std::filesystem::path fileSystemPath(std::string_view bytes);
std::string bytesOf(const std::filesystem::path& path);

} // namespace yoriyori::test
