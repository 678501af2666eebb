// without-unnamed-files PROGRAM [ARGUMENT]...: runs the program where unnamed files
// (O_TMPFILE) are refused, as on a file system without them.
#include "UnnamedFiles_posix.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2 || !yoriyori::test::refuseUnnamedFiles()) return 125;
    ::execvp(argv[1], argv + 1);
    return 127;
}
