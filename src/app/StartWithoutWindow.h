#pragma once

#include <optional>

namespace yoriyori {

// What yoriyori answers before Qt starts, with the exit status; nothing when the window
// opens. On Linux: -h/--help and -V/--version on standard output, and, where Qt would
// find no display, one line on standard error that the window needs a desktop and that
// yoriyori-page makes the same page without one. On Windows a desktop is always there
// and the window, a program without a console, reads no argument: it always opens.
std::optional<int> answerWithoutWindow(int argc, char** argv);

} // namespace yoriyori
