#include "OpenFileLimit.h"

namespace yoriyori {

// The tool opens files through the Win32 API, whose handles have no per-process limit
// to raise; only the C runtime's descriptors have one, and the tool uses none of them.
void raiseOpenFileLimit() {}

} // namespace yoriyori
