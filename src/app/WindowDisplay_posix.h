#pragma once

#include <functional>

namespace yoriyori {

// An environment variable by its name; nullptr when it is not set.
using EnvironmentVariable = std::function<const char*(const char* name)>;

// Whether Qt has somewhere to show the window: a display server is named (DISPLAY for
// X11, WAYLAND_DISPLAY or WAYLAND_SOCKET for Wayland), or QT_QPA_PLATFORM picks a platform
// that needs none (offscreen, eglfs, linuxfb, vnc, ...). Without either, Qt ends the
// process when it looks for its platform.
bool windowDisplayAvailable(const EnvironmentVariable& variable);

} // namespace yoriyori
