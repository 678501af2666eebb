/*
 * Makes and removes a chain of nested folders relative to open descriptors, holding at most two at
 * a time, so neither path length nor the open file limit bounds its depth.
 */
#include "FolderChain_posix.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace yoriyori::test {

void makeFolderChain(const std::string& folder, int levels, int pageEvery)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 1; level <= levels && fd >= 0; ++level) {
        const int next = ::mkdirat(fd, "d", 0755) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY) : -1;
        ::close(fd);
        fd = next;
        // With pageEvery 3 and levels 7, folders 3 and 6 get a page; pageEvery must not be 0.
        if (fd >= 0 && level % pageEvery == 0) ::close(::openat(fd, "p.htm", O_CREAT | O_WRONLY, 0644));
    }
    if (fd < 0) throw std::runtime_error("cannot make a folder chain in " + folder);
    ::close(fd);
}

void removeFolderChain(const std::string& folder)
{
    // Down to the deepest folder and back up by "..", with one folder open at a time.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int depth = 0;
    // O_NOFOLLOW keeps the descent from leaving the chain through a symbolic link.
    for (int next; fd >= 0 && (next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW)) >= 0; ++depth) {
        ::close(fd);
        fd = next;
    }
    for (; depth > 0 && fd >= 0; --depth) {
        ::unlinkat(fd, "p.htm", 0);
        // The parent is opened first, because "d" can only be removed from there, once it is
        // empty.
        const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = parent;
        ::unlinkat(fd, "d", AT_REMOVEDIR);
    }
    if (fd >= 0) ::close(fd);
}

std::string folderInChain(const std::string& folder, int level)
{
    std::string path = folder;
    for (int i = 0; i < level; ++i) path += "d/";
    return path;
}

} // namespace yoriyori::test
