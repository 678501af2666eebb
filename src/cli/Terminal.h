#pragma once

#include <cstdio>
#include <string>

namespace yoriyori {

// Whether the stream is a terminal (a console on Windows), not a file or a pipe.
bool isTerminal(std::FILE* stream);

// Writes the bytes (text in the active code page) and flushes, so that a line is out
// before anything follows. A file or a pipe gets the bytes as they are; a Windows
// console gets the same text through its wide-character interface.
void writeBytes(std::FILE* stream, const std::string& bytes);

} // namespace yoriyori
