#include "Terminal.h"

#include <io.h>

namespace yoriyori {

// Windows has no SIGPIPE, and the page is written through a handle of its own, never
// through a C run-time file number that a closed stream left free.
void guardStandardStreams() {}

bool isTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

} // namespace yoriyori
