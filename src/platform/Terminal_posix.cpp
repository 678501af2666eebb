#include "Terminal.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace yoriyori {

void guardStandardStreams()
{
    std::signal(SIGPIPE, SIG_IGN);
    // The lowest free number is taken first: each closed one of 0, 1, 2 in turn gets
    // /dev/null opened the wrong way round, so that it still cannot be used.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
}

bool isTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

bool writeBytes(std::FILE* stream, const std::string& bytes)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace yoriyori
