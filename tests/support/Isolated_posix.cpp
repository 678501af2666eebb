/*
 * Runs a test body in a forked child after a set-up step, so that changed users, mounts or signals
 * end with the child. The public functions differ in the set-up they hand to runInChild, which
 * turns the child's end into a return value. whyNoOwnMountNamespace tries the namespace and a
 * tmpfs in such a child and words the step that failed.
 */
#include "Isolated_posix.h"

#include "UnnamedFiles_posix.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yoriyori::test {

namespace {

constexpr uid_t kNobody = 65534;

int runInChild(const std::function<bool()>& setUp, const std::function<int()>& body)
{
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // 100 is kept for a failed set-up and becomes -1 below, so a body that returns 100 is
        // reported as -1 too.
        if (!setUp()) ::_exit(100);
        // An exception must not carry the child on into the rest of the test program.
        try {
            ::_exit(body());
        } catch (...) {
            ::_exit(101);
        }
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

bool writeWhole(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The kernel takes an ID map in a single write, so a short write counts as failure and is not
    // continued.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// A user other than root needs a user namespace of its own for the mount namespace, in
// which the user stays itself: unmapped, it could create no file there.
bool enterOwnMountNamespace()
{
    // The IDs are read before unshare, since in a new user namespace they show as the overflow ID
    // until they are mapped.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0)
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    // A user without privileges may write gid_map only after setgroups is denied. For user 1000
    // the map reads "1000 1000 1". Making all mounts private last keeps later ones from spreading
    // to the parent namespace.
    return ::unshare(CLONE_NEWNS | CLONE_NEWUSER) == 0 &&
           writeWhole("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
           writeWhole("/proc/self/setgroups", "deny") &&
           writeWhole("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1") &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

int inChild(const std::function<int()>& body)
{
    return runInChild([] { return true; }, body);
}

int asUnprivilegedUser(const std::function<int()>& body)
{
    // The group goes first, as after setuid the process would no longer have the right to change
    // it.
    return runInChild([] { return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0); }, body);
}

int inOwnMountNamespace(const std::function<int()>& body) { return runInChild(enterOwnMountNamespace, body); }

std::string whyNoOwnMountNamespace()
{
    std::string folder = (std::filesystem::temp_directory_path() / "yoriyori-namespace-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return "no temporary folder to mount a tmpfs on";
    // The tmpfs exists only in the child's namespace and goes with it, so the parent can remove
    // the plain empty folder afterwards.
    const int failedStep = inChild([&] {
        if (!enterOwnMountNamespace()) return 1;
        return mountTmpfs(folder, "64k") ? 0 : 2;
    });
    ::rmdir(folder.c_str());
    switch (failedStep) {
    case 0: return {};
    case 1:
        return ::geteuid() == 0 ? "this system refuses a mount namespace of one's own (as in a container)"
                                : "this system refuses a user without privileges a mount namespace of its own "
                                  "(as in a chroot)";
    case 2: return "this system refuses a tmpfs inside a mount namespace of one's own";
    default: return "the child that tries a mount namespace of its own died";
    }
}

int withoutUnnamedFiles(const std::function<int()>& body) { return runInChild(refuseUnnamedFiles, body); }

bool mountTmpfs(const std::string& folder, const std::string& size)
{
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

bool remountReadOnly(const std::string& folder)
{
    return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace yoriyori::test
