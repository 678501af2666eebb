/*
 * Plays the system's information sound; the caller's bell function stays unused.
 */
#include "Beep.h"

#include <windows.h>

namespace yoriyori {

void informationBeep(const std::function<void()>& /*ringDisplayBell*/) { MessageBeep(MB_ICONINFORMATION); }

} // namespace yoriyori
