/*
 * Leaves every start to the window, whatever the arguments.
 */
#include "StartWithoutWindow.h"

namespace yoriyori {

std::optional<int> answerWithoutWindow(int, char**) { return std::nullopt; }

} // namespace yoriyori
