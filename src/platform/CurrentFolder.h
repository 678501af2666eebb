#pragma once

#include <string>

namespace yoriyori {

// The process's current folder as the system reports it (bytes; no trailing
// separator except at a root), and moving it. moveCurrentFolder returns false when
// the folder cannot be entered.
std::string currentFolder();
bool moveCurrentFolder(const std::string& folder);

// True when path names an existing file (not a folder).
bool isExistingFile(const std::string& path);

} // namespace yoriyori
