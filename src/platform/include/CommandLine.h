#pragma once

#include <string>
#include <vector>

namespace yoriyori {

// The program's arguments after its name, in the active code page. POSIX: argv as it
// is. Windows: the wide command line (GetCommandLineW), split as the system splits it,
// so that a folder whose name the code page cannot hold arrives with its escapes
// (ForeignChar.h) rather than as "?".
std::vector<std::string> commandLineArguments(int argc, char** argv);

} // namespace yoriyori
