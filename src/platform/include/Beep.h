#pragma once

#include <functional>

namespace yoriyori {

// The system's information sound, as the end of a run plays it.
//
// Windows: the sound Windows plays for an information message (MessageBeep).
// POSIX: the system has no such sound; the display's bell, which only the caller's
// window toolkit can ring, stands in for it.
void informationBeep(const std::function<void()>& ringDisplayBell);

} // namespace yoriyori
