/*
 * Leaves the sound to the caller by running the function given.
 */
#include "Beep.h"

namespace yoriyori {

void informationBeep(const std::function<void()>& ringDisplayBell) { ringDisplayBell(); }

} // namespace yoriyori
