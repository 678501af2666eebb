#pragma once

#include <string>

namespace yoriyori {

#ifndef _WIN32
// How an "open" request for a name is carried out where there is no Windows shell.
enum class OpenRoute {
    Missing,        // the name names nothing: the request fails
    HelpViewer,     // a help file (".hlp", any case): the tool's own help viewer
    DefaultProgram, // anything else: the desktop's default program for it
};

OpenRoute openRouteOf(const std::string& name);
#else
// ShellExecuteExA with the verb "open" and no owner window, relative names resolved
// from the current folder. A name longer than the request's 255-byte buffer fails.
bool shellExecuteOpen(const std::string& name);
#endif

} // namespace yoriyori
