#pragma once

#include "EngineEnvironment.h"
#include "TempTree.h"

#include <string>
#include <vector>

namespace yoriyori::test {

// What the tests expect differently of the system they run on.

// The system's own environment for a run over real files: on Windows the native one,
// which names files in the ANSI code page; on POSIX the native one in UTF-8 whatever the
// machine's locale, sorted as in posixLocale.
EngineEnvironment realFilesEnvironment(const std::string& posixLocale);

// The part of a FileError's text that tells that the file, or with folderMissing a
// folder on its way, does not exist: the system's own message for it.
std::string notFoundReason(bool folderMissing);

// A page's target that cannot be saved, with what the reason of the failed save says.
struct UnsavableTarget {
    std::string name;
    std::string reason;
};
// The targets made unsavable in a folder that holds a read-only "list.html" and a folder
// "folder.html": that file, the folder itself, that folder and a file in a missing folder.
std::vector<UnsavableTarget> unsavableTargets();

// Makes the folder linkName, inside a folder of the tree's root, lead back to the root: a
// symbolic link on POSIX, a junction on Windows, where Wine, which makes none, is left
// without the link.
void linkBackToTheRoot(const TempTree& tree, const std::string& linkName);

// A folder name the system allows that is awkward to handle: bytes that are no UTF-8 on
// POSIX; on Windows ソ in CP932, whose trail byte is "\\".
std::string awkwardFolderName();

// Whether a file name keeps the blanks at its end; Windows drops them.
bool namesKeepTrailingBlanks();

// Whether undeclared bytes that are neither UTF-8 nor the page's own charset can be taken
// as EUC-JP; Windows takes them as code page 932.
bool undeclaredBytesCanBeEucJp();

} // namespace yoriyori::test
