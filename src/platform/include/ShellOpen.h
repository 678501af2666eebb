#pragma once

#include <functional>
#include <string>

namespace yoriyori {

// One "open" request for a name: the program that the system associates with the
// file's kind opens it; a relative name is taken from the current folder. False when
// the request failed. While the outcome is awaited, whileWaiting is called again and
// again, so that the caller's window keeps answering.
//
// Windows: one ShellExecuteExW call with the verb "open" and no flags, so the shell
// shows its own error box; nothing is awaited. A name of more than 255 characters
// (the request's buffer) fails.
// POSIX: a name that names nothing fails. Otherwise the desktop's opener (xdg-open,
// found on PATH) is started for the file and its exit status awaited for a few
// seconds: zero is opened, anything else failed, still running after that is opened
// (some openers stay until the program they started ends). An opener that cannot be
// started fails.
bool openWithDefaultProgram(const std::string& name, const std::function<void()>& whileWaiting);

} // namespace yoriyori
