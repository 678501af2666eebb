/*
 * Decides how a name is opened: without a Windows shell it only picks a route for the caller to
 * carry out, on Windows it makes the shell request itself.
 */
#include "ShellOpen.h"

#ifdef _WIN32
#include <cstring>
#include <windows.h>
#include <shellapi.h>
#else
#include <sys/stat.h>
#endif

namespace yoriyori {

#ifndef _WIN32
namespace {

bool isHelpFileName(const std::string& name)
{
    // Exactly four characters pass, so a file named just ".hlp" counts as a help file.
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".hlp";
}

} // namespace

OpenRoute openRouteOf(const std::string& name)
{
    struct stat st {};
    // stat follows links, so a link whose target is gone is Missing.
    if (name.empty() || ::stat(name.c_str(), &st) != 0) return OpenRoute::Missing;
    // A folder named "x.hlp" goes to the default program.
    if (isHelpFileName(name) && !S_ISDIR(st.st_mode)) return OpenRoute::HelpViewer;
    return OpenRoute::DefaultProgram;
}
#else
bool shellExecuteOpen(const std::string& name)
{
    constexpr std::size_t kBufferSize = 256;
    // At most 255 bytes, so that the buffer's zero fill still ends the copied name.
    if (name.size() >= kBufferSize) return false;
    char file[kBufferSize] = {};
    char parameters[kBufferSize] = {};
    std::memcpy(file, name.data(), name.size());

    SHELLEXECUTEINFOA request;
    ZeroMemory(&request, sizeof request);
    request.cbSize = sizeof request; // 60 in a 32-bit process
    request.lpVerb = "open";
    request.lpFile = file;
    request.lpParameters = parameters;
    request.nShow = SW_SHOWDEFAULT;
    return ShellExecuteExA(&request) != FALSE;
}
#endif

} // namespace yoriyori
