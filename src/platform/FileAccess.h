#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace yoriyori {

// A file that could not be read or written. The text is for logs and tests; the user
// only ever sees the tool's own messages.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole content of a regular file. A FIFO, socket, device or folder (or a link to
// one) is refused without blocking, as is anything that cannot be opened or read.
std::string readRegularFile(const std::string& path);

// Writes contents to a temporary file beside path and renames it over path only once
// it is completely written, so that a failure never leaves a half-written file. An
// existing file that is read-only or a folder is refused and stays as it is.
void replaceFile(const std::string& path, std::string_view contents);

} // namespace yoriyori
