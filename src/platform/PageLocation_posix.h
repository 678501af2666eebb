#pragma once

#include "FileDescriptor_posix.h"

#include <string>

namespace yoriyori {

// Where a page goes: its folder, opened once and checked, and its name in that folder.
// Every later call of the save works relative to folder, so what was checked is what
// is written, whatever renames or links appear on the path meanwhile.
struct PageLocation {
    FileDescriptor folder; // opened with O_PATH
    std::string name;      // one part, no slash; not "." or ".."
    std::string shownPath; // the page as the messages name it: the path as walked
};

// Walks path part by part from the current folder (from "/" when it is absolute),
// following its links one at a time, at most 40 over the whole path, as the kernel
// would; a last part that is a link is followed too, so that the page is the end of
// its chain of links. A link that another user planted in a sticky folder that every
// user may write to (as /tmp) is refused wherever it stands on the path, as the
// kernel's protected_symlinks refuses to follow it; otherwise anyone could choose what
// the page overwrites. The page itself need not exist; its folder must. Throws
// FileError.
PageLocation locatePage(const std::string& path);

} // namespace yoriyori
