#pragma once

#include <stdexcept>
#include <string>

namespace yoriyori {

// A folder that could not be entered. The text is the system's own reason (UTF-8), as
// the default error display shows it.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The process's current folder as the system reports it (bytes; no trailing
// separator except at a root). On Windows a folder longer than the system's current
// folder may be (MAX_PATH - 2) is still entered: the tool keeps it, and its file calls
// and shell requests take relative names from it.
std::string currentFolder();
// Makes folder the current folder; FolderError when it cannot be entered (gone,
// access denied, no folder, a drive that leads nowhere).
void enterFolder(const std::string& folder);
// The same; false when the folder cannot be entered.
bool moveCurrentFolder(const std::string& folder);

// True when path names an existing file (not a folder).
bool isExistingFile(const std::string& path);

} // namespace yoriyori
