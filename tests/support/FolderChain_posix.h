#pragma once

#include <string>

namespace yoriyori::test {

// A chain of nested one-letter folders "d/d/d/..." far deeper than the system's path
// limit, made and removed through file descriptors, where paths cannot go.

// Makes levels folders below folder (which ends in "/"), with an empty p.htm in every
// pageEvery-th one.
void makeFolderChain(const std::string& folder, int levels, int pageEvery);
// Removes the chain below folder.
void removeFolderChain(const std::string& folder);
// The path of the folder at level (1 for the first "d"), ending in "/".
std::string folderInChain(const std::string& folder, int level);

} // namespace yoriyori::test
