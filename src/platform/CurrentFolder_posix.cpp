/*
 * Reads and changes the process's working directory and tests paths through POSIX calls.
 */
#include "CurrentFolder.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace yoriyori {

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    // ERANGE means the path does not fit, so the buffer doubles, from 4096 to 8192 and on.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

void enterFolder(const std::string& folder)
{
    if (::chdir(folder.c_str()) != 0) throw FolderError(std::strerror(errno));
}

bool isExistingFile(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a link to a folder gives false.
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

} // namespace yoriyori
