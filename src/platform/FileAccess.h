#pragma once

#include <functional>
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

// Told the bytes read so far, says whether the rest of the file is not needed.
using EnoughRead = std::function<bool(std::string_view readSoFar)>;

// The content of a regular file: the whole of it, or the part read when enough said
// so. A FIFO, socket, device or folder (or a link to one) is refused without blocking,
// as is anything that cannot be opened or read.
std::string readRegularFile(const std::string& path, const EnoughRead& enough = {});

// Writes contents to a temporary file beside path and renames it over path only once
// it is completely written, so that a failure never leaves a half-written file. An
// existing file that is read-only, a folder, or no regular file (a device, a FIFO) is
// refused and stays as it is.
void replaceFile(const std::string& path, std::string_view contents);

} // namespace yoriyori
