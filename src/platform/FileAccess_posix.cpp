#include "FileAccess.h"

#include "HiddenName_posix.h"
#include "ResourceShortage_posix.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace yoriyori {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error)
{
    const std::string text = what + " " + path + ": " + std::strerror(error);
    if (isResourceShortage(error)) throw ResourcesExhausted(text);
    throw FileError(text);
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

// The folder part of path with its slash, or "" for a bare name.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A folder from folderOf as the system calls take it.
const char* openableFolder(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

std::string linkTarget(const std::string& link)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
        if (n < 0) fail("cannot read the link", link, errno);
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// A link is followed as the kernel's protected_symlinks allows: when this user owns
// it, when its folder is not both sticky and writable by everyone, or when the
// folder's owner owns it. Otherwise anyone could choose what the page overwrites.
void refuseLinkOfAnotherUser(const std::string& link, const struct stat& linkStatus)
{
    if (linkStatus.st_uid == ::geteuid()) return;
    const std::string folder = folderOf(link);
    struct stat folderStatus {};
    if (::stat(openableFolder(folder), &folderStatus) != 0) fail("cannot stat the folder of", link, errno);
    if ((folderStatus.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return;
    if (folderStatus.st_uid == linkStatus.st_uid) return;
    fail("a link of another user in a shared sticky folder:", link, EACCES);
}

// The file that path stands for: path itself, or the end of its chain of links. That
// file need not exist: a dangling link's target is created when its folder exists.
std::string followLinks(const std::string& path)
{
    constexpr int kMostLinks = 40; // the kernel's own bound for the links of one path
    std::string current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) return current;
            fail("cannot stat", current, errno);
        }
        if (!S_ISLNK(st.st_mode)) return current;
        refuseLinkOfAnotherUser(current, st);
        const std::string target = linkTarget(current);
        current = !target.empty() && target.front() == '/' ? target : folderOf(current) + target;
    }
    fail("too many links:", path, ELOOP);
}

// What a new page takes over from the page it replaces.
struct PageLook {
    mode_t mode = newFileMode();
    std::optional<struct stat> replaced;
};

// The page's owner and group, where the system lets this user give them: root
// can, others keep at least a group they belong to.
void keepOwner(int fd, const struct stat& replaced, const std::string& path)
{
    struct stat created {};
    if (::fstat(fd, &created) != 0) fail("cannot stat", path, errno);
    if (created.st_uid == replaced.st_uid && created.st_gid == replaced.st_gid) return;
    const auto refused = [] { return errno == EPERM || errno == EINVAL; };
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0) return;
    if (!refused()) fail("cannot give the owner to", path, errno);
    if (created.st_gid != replaced.st_gid && ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0 && !refused())
        fail("cannot give the group to", path, errno);
}

// Writes the page into fd and flushes it to the disk with the old page's look. The
// owner goes first: changing it clears set-id bits that the mode then restores.
void fill(int fd, std::string_view contents, const PageLook& look, const std::string& path)
{
    writeAll(fd, contents, path);
    if (look.replaced) keepOwner(fd, *look.replaced, path);
    if (::fchmod(fd, look.mode) != 0) fail("cannot set the mode of", path, errno);
    if (::fsync(fd) != 0) fail("cannot flush", path, errno);
}

// Closes the finished file of name and renames it over the page; when either fails,
// the name goes.
void closeAndRename(FileDescriptor& fd, const std::string& name, const std::string& target)
{
    const auto failAndRemove = [&name](const std::string& what, const std::string& path) {
        const int error = errno;
        ::unlink(name.c_str());
        fail(what, path, error);
    };
    if (::close(fd.release()) != 0) failAndRemove("cannot close", name);
    if (::rename(name.c_str(), target.c_str()) != 0) failAndRemove("cannot rename onto", target);
}

// Links the unnamed file fd under name: through /proc, as any user may, or, without
// /proc, straight from the descriptor, as a privileged process may.
bool linkUnnamed(int fd, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// The page written into a file without a name, which vanishes by itself whatever ends
// the process, and named only to be renamed over the page at once. False when the
// file system has no unnamed files.
bool replaceThroughUnnamedFile(const std::string& target, std::string_view contents, const PageLook& look)
{
    const std::string folder = folderOf(target);
    FileDescriptor fd(::open(openableFolder(folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
        fail("cannot create a file beside", target, errno);
    }
    fill(fd.get(), contents, look, target);
    HiddenName hidden(folder);
    const std::string& name =
        hidden.create([&fd](const std::string& candidate) { return linkUnnamed(fd.get(), candidate); });
    if (name.empty()) {
        // Neither way of linking works here; the named file still does.
        if (errno == ENOENT) return false;
        fail("cannot name a file beside", target, errno);
    }
    closeAndRename(fd, name, target);
    return true;
}

// Where unnamed files are refused: the page written under a hidden name, which a
// signal that ends the process removes.
void replaceThroughNamedFile(const std::string& target, std::string_view contents, const PageLook& look)
{
    HiddenName hidden(folderOf(target));
    int created = -1;
    const std::string& name = hidden.create([&created](const std::string& candidate) {
        created = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        return created >= 0;
    });
    if (name.empty()) fail("cannot create a file beside", target, errno);
    FileDescriptor fd(created);
    try {
        fill(fd.get(), contents, look, name);
    } catch (...) {
        ::unlink(name.c_str());
        throw;
    }
    closeAndRename(fd, name, target);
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
        const std::size_t want =
            filled < static_cast<std::size_t>(st.st_size) ? static_cast<std::size_t>(st.st_size) - filled : 1;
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
    const std::string target = followLinks(path);
    if (target.empty() || target.back() == '/') fail("not a file name:", path, EISDIR);

    PageLook look;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) fail("is a folder:", target, EISDIR);
        // A device, FIFO or socket of that name is no page to replace: renaming over it
        // would take it away from whatever uses it.
        if (!S_ISREG(existing.st_mode)) fail("not a regular file:", target, EINVAL);
        // A page without any write bit is read-only even to root, as on Windows.
        if ((existing.st_mode & 0222) == 0) fail("read-only:", target, EACCES);
        if (::access(target.c_str(), W_OK) != 0) fail("cannot replace", target, errno);
        look.mode = existing.st_mode & 07777;
        look.replaced = existing;
    }
    if (!replaceThroughUnnamedFile(target, contents, look)) replaceThroughNamedFile(target, contents, look);
}

} // namespace yoriyori
