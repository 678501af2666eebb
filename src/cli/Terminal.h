#pragma once

#include <cstdio>
#include <string>

namespace yoriyori {

// Whether the stream is a terminal (a console on Windows), not a file or a pipe.
bool isTerminal(std::FILE* stream);

// Writes the bytes as they are and flushes, so that a line is out before anything follows.
void writeBytes(std::FILE* stream, const std::string& bytes);

} // namespace yoriyori
