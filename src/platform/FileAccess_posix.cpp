#include "FileAccess.h"

#include "HiddenName_posix.h"
#include "PageLocation_posix.h"
#include "SystemFailure_posix.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace yoriyori {

namespace {

void writeAll(int fd, std::string_view data, const std::string& path)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(FailureStep::CannotWrite, path, errno);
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
    if (::fstat(fd, &created) != 0) fail(FailureStep::CannotStat, path, errno);
    if (created.st_uid == replaced.st_uid && created.st_gid == replaced.st_gid) return;
    const auto refused = [] { return errno == EPERM || errno == EINVAL; };
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0) return;
    if (!refused()) fail(FailureStep::CannotGiveOwner, path, errno);
    if (created.st_gid != replaced.st_gid && ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0 && !refused())
        fail(FailureStep::CannotGiveGroup, path, errno);
}

// Writes the page into fd and flushes it to the disk with the old page's look. The
// owner goes first: changing it clears set-id bits that the mode then restores.
void fill(int fd, std::string_view contents, const PageLook& look, const std::string& path)
{
    writeAll(fd, contents, path);
    if (look.replaced) keepOwner(fd, *look.replaced, path);
    if (::fchmod(fd, look.mode) != 0) fail(FailureStep::CannotSetMode, path, errno);
    if (::fsync(fd) != 0) fail(FailureStep::CannotFlush, path, errno);
}

// How writing the page beside the old one ended, when it did not fail.
enum class Beside { Saved, NoUnnamedFiles, FolderTakesNoNewFile };

// Closes the finished file of name and renames it over the page; when either fails,
// the name goes.
void closeAndRename(FileDescriptor& fd, const std::string& name, const PageLocation& page)
{
    const auto failAndRemove = [&](FailureStep what) {
        const int error = errno;
        ::unlinkat(page.folder.get(), name.c_str(), 0);
        fail(what, page.shownPath, error);
    };
    if (::close(fd.release()) != 0) failAndRemove(FailureStep::CannotClose);
    if (::renameat(page.folder.get(), name.c_str(), page.folder.get(), page.name.c_str()) != 0)
        failAndRemove(FailureStep::CannotRenameOnto);
}

// Links the unnamed file fd under name in folder: through /proc, as any user may, or,
// without /proc, straight from the descriptor, as a privileged process may.
bool linkUnnamed(int fd, int folder, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

// The page written into a file without a name, which vanishes by itself whatever ends
// the process, and named only to be renamed over the page at once.
Beside replaceThroughUnnamedFile(const PageLocation& page, std::string_view contents, const PageLook& look)
{
    FileDescriptor fd(::openat(page.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return Beside::NoUnnamedFiles;
        if (errno == EACCES) return Beside::FolderTakesNoNewFile;
        fail(FailureStep::CannotCreateBeside, page.shownPath, errno);
    }
    fill(fd.get(), contents, look, page.shownPath);
    HiddenName hidden(page.folder.get());
    const std::string& name = hidden.create(
        [&](const std::string& candidate) { return linkUnnamed(fd.get(), page.folder.get(), candidate); });
    if (name.empty()) {
        // Neither way of linking works here; the named file still does.
        if (errno == ENOENT) return Beside::NoUnnamedFiles;
        fail(FailureStep::CannotNameBeside, page.shownPath, errno);
    }
    closeAndRename(fd, name, page);
    return Beside::Saved;
}

// Where unnamed files are refused: the page written under a hidden name, which a
// signal that ends the process removes.
Beside replaceThroughNamedFile(const PageLocation& page, std::string_view contents, const PageLook& look)
{
    HiddenName hidden(page.folder.get());
    int created = -1;
    const std::string& name = hidden.create([&](const std::string& candidate) {
        created =
            ::openat(page.folder.get(), candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        return created >= 0;
    });
    if (name.empty()) {
        if (errno == EACCES) return Beside::FolderTakesNoNewFile;
        fail(FailureStep::CannotCreateBeside, page.shownPath, errno);
    }
    FileDescriptor fd(created);
    try {
        fill(fd.get(), contents, look, page.shownPath);
    } catch (...) {
        ::unlinkat(page.folder.get(), name.c_str(), 0);
        throw;
    }
    closeAndRename(fd, name, page);
    return Beside::Saved;
}

// Where the folder takes no new file but the page may be written: the page itself
// overwritten, the only save that a failure can leave half-written. The new text goes
// over the old before the rest is cut off, so that a page no longer than the old one
// needs no new room on the disk.
void overwriteInPlace(const PageLocation& page, std::string_view contents, const struct stat& checked)
{
    FileDescriptor fd(
        ::openat(page.folder.get(), page.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) fail(FailureStep::CannotOpen, page.shownPath, errno);
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) fail(FailureStep::CannotStat, page.shownPath, errno);
    // Only the page that was checked; whatever took its name since stays as it is.
    if (opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino)
        fail(FailureStep::ReplacedWhileSaved, page.shownPath, EAGAIN);
    writeAll(fd.get(), contents, page.shownPath);
    if (::ftruncate(fd.get(), static_cast<off_t>(contents.size())) != 0)
        fail(FailureStep::CannotCut, page.shownPath, errno);
    if (::fsync(fd.get()) != 0) fail(FailureStep::CannotFlush, page.shownPath, errno);
    if (::close(fd.release()) != 0) fail(FailureStep::CannotClose, page.shownPath, errno);
}

} // namespace

std::string readRegularFile(const std::string& path, const EnoughRead& enough)
{
    constexpr std::size_t kChunk = 65536;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) fail(FailureStep::CannotOpen, path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fail(FailureStep::CannotStat, path, errno);
    if (S_ISDIR(st.st_mode)) fail(FailureStep::IsAFolder, path, EISDIR);
    // No error of the system's fits a FIFO, socket or device: the refusal is the tool's.
    if (!S_ISREG(st.st_mode)) throw FileError(failedStep(FailureStep::NotARegularFile, path));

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
            fail(FailureStep::CannotRead, path, errno);
        }
        filled += static_cast<std::size_t>(n);
        if (enough && enough(std::string_view(data.data(), filled))) break;
    }
    data.resize(filled);
    return data;
}

void replaceFile(const std::string& path, std::string_view contents)
{
    const PageLocation page = locatePage(path);
    PageLook look;
    struct stat existing {};
    if (::fstatat(page.folder.get(), page.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(existing.st_mode)) fail(FailureStep::IsAFolder, page.shownPath, EISDIR);
        // A device, FIFO or socket of that name is no page to replace: renaming over it
        // would take it away from whatever uses it.
        if (!S_ISREG(existing.st_mode)) fail(FailureStep::NotARegularFile, page.shownPath, EINVAL);
        // A page without any write bit is read-only even to root, as on Windows.
        if ((existing.st_mode & 0222) == 0) fail(FailureStep::ReadOnly, page.shownPath, EACCES);
        if (::faccessat(page.folder.get(), page.name.c_str(), W_OK, 0) != 0)
            fail(FailureStep::CannotReplace, page.shownPath, errno);
        look.mode = existing.st_mode & 07777;
        look.replaced = existing;
    } else if (errno != ENOENT) {
        fail(FailureStep::CannotStat, page.shownPath, errno);
    }
    Beside written = replaceThroughUnnamedFile(page, contents, look);
    if (written == Beside::NoUnnamedFiles) written = replaceThroughNamedFile(page, contents, look);
    if (written != Beside::FolderTakesNoNewFile) return;
    if (!look.replaced) fail(FailureStep::CannotCreateBeside, page.shownPath, EACCES);
    overwriteInPlace(page, contents, *look.replaced);
}

} // namespace yoriyori
