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

// A file that could not be opened or read because the process or the system ran short
// of open files or memory: the same call may succeed once others have let go of theirs.
class ResourcesExhausted : public FileError {
public:
    using FileError::FileError;
};

// Told the bytes read so far, says whether the rest of the file is not needed.
using EnoughRead = std::function<bool(std::string_view readSoFar)>;

// The content of a regular file: the whole of it, or the part read when enough said
// so. A FIFO, socket, device or folder (or a link to one) is refused without blocking,
// as is anything that cannot be opened or read.
std::string readRegularFile(const std::string& path, const EnoughRead& enough = {});

// Writes contents to a new file beside path and puts it in path's place only once it
// is completely written, in one step, so that a failure or a signal never leaves a
// half-written page. An existing file that is read-only, a folder, or no regular file
// (a device, a FIFO) is refused and stays as it is.
// On POSIX the replaced page keeps its mode and, where the user may give them, its
// owner and group. Every link on the path is followed one at a time, the last part's
// too (the new page goes to the end of its chain of links, which stay), but a link that
// another user planted in a sticky folder that every user may write to (as /tmp) is
// refused wherever it stands, as the kernel's protected_symlinks refuses to follow it;
// the page is then written relative to the folder that was checked. Where the page's
// folder takes no new file but the user may write the page, the page is overwritten in
// place, which alone a failure can leave half-written.
// On Windows a name that the system takes for a device (CON, NUL, COM1, ... with any
// extension) is refused without being opened, and the temporary file is removed when
// Ctrl-C or closing the console ends the process during the save.
void replaceFile(const std::string& path, std::string_view contents);

} // namespace yoriyori
