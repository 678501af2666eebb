#include "Isolated_posix.h"

#include "UnnamedFiles_posix.h"

#include <cstdio>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yoriyori::test {

namespace {

constexpr uid_t kNobody = 65534;

int runInChild(const std::function<bool()>& setUp, const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (!setUp()) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

} // namespace

int inChild(const std::function<int()>& body)
{
    return runInChild([] { return true; }, body);
}

int asUnprivilegedUser(const std::function<int()>& body)
{
    return runInChild([] { return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0); }, body);
}

int inOwnMountNamespace(const std::function<int()>& body)
{
    return runInChild(
        [] {
            const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER;
            return ::unshare(flags) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        },
        body);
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
