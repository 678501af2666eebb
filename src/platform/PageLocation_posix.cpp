#include "PageLocation_posix.h"

#include "SystemFailure_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace yoriyori {

namespace {

constexpr int kMostLinks = 40; // the kernel's own bound for the links of one path

FileDescriptor openFolderOfStart(bool absolute)
{
    FileDescriptor folder(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) fail(FailureStep::CannotOpenAsFolder, absolute ? "/" : ".", errno);
    return folder;
}

// Puts the parts of text between its slashes on the stack of parts still to walk, its
// first part on top. Empty parts stay: a last part that is empty names no file.
void pushParts(std::vector<std::string>& parts, const std::string& text)
{
    std::vector<std::string> split;
    for (std::size_t start = 0;;) {
        const std::size_t slash = text.find('/', start);
        split.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    parts.insert(parts.end(), split.rbegin(), split.rend());
}

std::string linkTarget(int link, const std::string& shown)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(link, "", target.data(), target.size());
        if (n < 0) fail(FailureStep::CannotReadLink, shown, errno);
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// A link is followed when this user owns it, when its folder is not both sticky and
// writable by everyone, or when the folder's owner owns it.
void refuseLinkOfAnotherUser(int folder, const struct stat& link, const std::string& shown)
{
    if (link.st_uid == ::geteuid()) return;
    struct stat folderStatus {};
    if (::fstat(folder, &folderStatus) != 0) fail(FailureStep::CannotStatFolderOf, shown, errno);
    if ((folderStatus.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return;
    if (folderStatus.st_uid == link.st_uid) return;
    fail(FailureStep::OthersLinkInStickyFolder, shown, EACCES);
}

} // namespace

PageLocation locatePage(const std::string& path)
{
    const bool absolute = !path.empty() && path.front() == '/';
    FileDescriptor folder = openFolderOfStart(absolute);
    std::string shownFolder = absolute ? "/" : "";
    std::vector<std::string> parts;
    pushParts(parts, path);
    int links = 0;
    for (;;) {
        const std::string part = std::move(parts.back());
        parts.pop_back();
        const bool last = parts.empty();
        const std::string shown = shownFolder + part;
        if (last && part.empty()) fail(FailureStep::NotAFileName, path, EISDIR);
        if (last && (part == "." || part == "..")) fail(FailureStep::IsAFolder, shown, EISDIR);
        if (part.empty() || part == ".") continue;

        FileDescriptor entry(::openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0) {
            // A page that does not exist yet is made in its folder.
            if (last && errno == ENOENT) return {std::move(folder), part, shown};
            fail(FailureStep::CannotOpen, shown, errno);
        }
        struct stat status {};
        if (::fstat(entry.get(), &status) != 0) fail(FailureStep::CannotStat, shown, errno);
        if (S_ISLNK(status.st_mode)) {
            refuseLinkOfAnotherUser(folder.get(), status, shown);
            if (++links > kMostLinks) fail(FailureStep::TooManyLinks, path, ELOOP);
            const std::string target = linkTarget(entry.get(), shown);
            if (!target.empty() && target.front() == '/') {
                folder = openFolderOfStart(true);
                shownFolder.assign(1, '/');
            }
            pushParts(parts, target);
            continue;
        }
        if (last) return {std::move(folder), part, shown};
        if (!S_ISDIR(status.st_mode)) fail(FailureStep::NotAFolder, shown, ENOTDIR);
        folder = std::move(entry);
        shownFolder = shown + "/";
    }
}

} // namespace yoriyori
