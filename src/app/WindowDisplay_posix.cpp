#include "WindowDisplay_posix.h"

#include <string_view>

namespace yoriyori {

namespace {

bool isSet(const EnvironmentVariable& variable, const char* name)
{
    const char* value = variable(name);
    return value && *value;
}

// xcb and the Wayland platforms (wayland, wayland-egl, ...) talk to a display server.
bool needsDisplayServer(std::string_view platform) { return platform == "xcb" || platform.substr(0, 7) == "wayland"; }

} // namespace

bool windowDisplayAvailable(const EnvironmentVariable& variable)
{
    if (isSet(variable, "DISPLAY") || isSet(variable, "WAYLAND_DISPLAY") || isSet(variable, "WAYLAND_SOCKET"))
        return true;
    const char* platforms = variable("QT_QPA_PLATFORM");
    if (!platforms) return false;
    // Platforms to try in turn, "a;b", each with its options after a colon ("vnc:size=800x600").
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(entry.size() < rest.size() ? entry.size() + 1 : entry.size());
        const std::string_view platform = entry.substr(0, entry.find(':'));
        if (!platform.empty() && !needsDisplayServer(platform)) return true;
    }
    return false;
}

} // namespace yoriyori
