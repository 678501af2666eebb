#include "ShellOpen.h"

#include "CurrentFolder.h"

#include <cerrno>
#include <chrono>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace yoriyori {

namespace {

constexpr const char* kOpener = "xdg-open";
constexpr std::chrono::seconds kVerdictBound {3};
constexpr std::chrono::milliseconds kPollInterval {10};

bool namesSomething(const std::string& name)
{
    struct stat st {};
    return !name.empty() && ::stat(name.c_str(), &st) == 0;
}

// An absolute path never reads as one of the opener's options or as a URL.
std::string absolutePath(const std::string& name)
{
    if (name.front() == '/') return name;
    std::string folder = currentFolder();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + name;
}

// Reaps an opener that outlived the wait once it ends, so it leaves no zombie.
void reapWhenItEnds(pid_t opener)
{
    std::thread([opener] { ::waitpid(opener, nullptr, 0); }).detach();
}

} // namespace

bool openWithDefaultProgram(const std::string& name, const std::function<void()>& whileWaiting)
{
    if (!namesSomething(name)) return false;
    std::string path = absolutePath(name);
    std::string opener = kOpener;
    char* arguments[] = {opener.data(), path.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, kOpener, nullptr, nullptr, arguments, environ) != 0) return false;

    const auto deadline = std::chrono::steady_clock::now() + kVerdictBound;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Someone else reaped it (SIGCHLD ignored): it was started, its verdict is lost.
        if (ended < 0 && errno == ECHILD) return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            reapWhenItEnds(pid);
            return true;
        }
        if (whileWaiting) whileWaiting();
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace yoriyori
