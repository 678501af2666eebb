#pragma once

#include <cstdio>
#include <string>

namespace yoriyori {

// Keeps a run from being ended or misled by its standard streams: a write to a pipe
// whose reader has gone fails instead of ending the process (POSIX's SIGPIPE), and
// a standard stream that was closed stays unusable without its number going to a
// file the run opens, such as the page.
void guardStandardStreams();

// Whether the stream is a terminal (a console on Windows), not a file or a pipe.
bool isTerminal(std::FILE* stream);

// Writes the bytes (text in the active code page) and flushes, so that a line is out
// before anything follows. A file or a pipe gets the bytes as they are; a Windows
// console gets the same text through its wide-character interface. False when they
// could not all be written.
bool writeBytes(std::FILE* stream, const std::string& bytes);

} // namespace yoriyori
