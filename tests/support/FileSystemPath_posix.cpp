/*
 * Converts between byte strings and library paths, with the bytes unchanged both ways.
 */
#include "FileSystemPath.h"

namespace yoriyori::test {

std::filesystem::path fileSystemPath(std::string_view bytes) { return std::filesystem::path(std::string(bytes)); }

std::string bytesOf(const std::filesystem::path& path) { return path.string(); }

} // namespace yoriyori::test
