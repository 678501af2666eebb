#pragma once

#include <string>
#include <vector>

namespace yoriyori {

// A drive the folder picker offers. On Windows a drive letter; on POSIX a file system
// a user picks from: the root, the home folder's file system and mounted media.
// Paths are bytes in the active code page.
struct Drive {
    std::string root;          // "C:\" or "/", "/media/usb"
    std::string name;          // what the drive box shows for it: "c:", or the root
    std::string volumeName;    // the volume's label; empty when it has none or it was not read
    std::string currentFolder; // the folder the drive opens in until the user opens another
};

// The machine's drives in the order the drive box lists them: on Windows by letter, on
// POSIX the root first.
std::vector<Drive> listDrives();

} // namespace yoriyori
