/*
 * Copies the arguments after the program name; argc must be at least 1.
 */
#include "CommandLine.h"

namespace yoriyori {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace yoriyori
