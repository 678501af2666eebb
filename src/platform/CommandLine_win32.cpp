/*
 * Splits the process's wide command line and narrows each argument, falling back on argv when the
 * split fails.
 */
#include "CommandLine.h"

#include "WidePath_win32.h"

#include <windows.h>
#include <shellapi.h>

namespace yoriyori {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(narrowName(wide[i]));
    // The pointer array and its strings share one block, so this frees both.
    LocalFree(wide);
    return arguments;
}

} // namespace yoriyori
