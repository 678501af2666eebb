#include "FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace yoriyori {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error)
{
    throw FileError(what + " " + path + ": " + std::strerror(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void writeAll(int fd, std::string_view data, const std::string& path)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", path, errno);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string readRegularFile(const std::string& path, const EnoughRead& enough)
{
    constexpr std::size_t kChunk = 65536;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot open", path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fail("cannot stat", path, errno);
    if (!S_ISREG(st.st_mode)) fail("not a regular file:", path, EINVAL);

    // Read straight into the result, a chunk at a time; a small file takes one read.
    std::string data;
    std::size_t filled = 0;
    for (;;) {
        const std::size_t want = filled < static_cast<std::size_t>(st.st_size) ? static_cast<std::size_t>(st.st_size) - filled : 1;
        data.resize(filled + std::min(want + 1, kChunk));
        const ssize_t n = ::read(fd.get(), data.data() + filled, data.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", path, errno);
        }
        filled += static_cast<std::size_t>(n);
        if (enough && enough(std::string_view(data.data(), filled))) break;
    }
    data.resize(filled);
    return data;
}

void replaceFile(const std::string& path, std::string_view contents)
{
    if (path.empty() || path.back() == '/') fail("not a file name:", path, EISDIR);

    mode_t mode = newFileMode();
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) fail("is a folder:", path, EISDIR);
        // A device, FIFO or socket of that name is no page to replace: renaming over it
        // would take it away from whatever uses it.
        if (!S_ISREG(existing.st_mode)) fail("not a regular file:", path, EINVAL);
        // A page without any write bit is read-only even to root, as on Windows.
        if ((existing.st_mode & 0222) == 0) fail("read-only:", path, EACCES);
        if (::access(path.c_str(), W_OK) != 0) fail("cannot replace", path, errno);
        mode = existing.st_mode & 07777;
    }

    const std::size_t slash = path.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".yoriyori-XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) fail("cannot create a file beside", path, errno);
    try {
        writeAll(fd.get(), contents, temp);
        if (::fchmod(fd.get(), mode) != 0) fail("cannot set the mode of", temp, errno);
        if (::fsync(fd.get()) != 0) fail("cannot flush", temp, errno);
        if (::close(fd.release()) != 0) fail("cannot close", temp, errno);
        if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot rename onto", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

} // namespace yoriyori
