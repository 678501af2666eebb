/*
 * Runs a program to its end in a forked child while capturing its streams, and gives the system's
 * text for an error number in a chosen locale. runProgram prepares the pipes, environment and
 * argument arrays and then forks; the child takes over the streams, applies faults, folder and
 * limits, and executes the program. The parent meanwhile drains both streams and then collects the
 * exit status. A child that cannot get that far exits with 125, 126 or 127, which the caller sees
 * as an ordinary exit status.
 */
#include "ChildProcess_posix.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace yoriyori::test {

namespace {

// error's text in the locale, or in the C locale where the C library lacks it.
std::string reasonIn(const char* localeName, int error)
{
    locale_t locale = ::newlocale(LC_ALL_MASK, localeName, nullptr);
    if (!locale) locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    // Copied into a string before the locale is freed, as the text may belong to the locale.
    std::string reason = ::strerror_l(error, locale);
    ::freelocale(locale);
    return reason;
}

} // namespace

std::string reasonUnderJapaneseMessages(int error) { return reasonIn("ja_JP.UTF-8", error); }

std::string reasonInEnglish(int error) { return reasonIn("C", error); }

namespace {

// Reads both streams until each has ended; a pseudo-terminal ends with EIO once the
// child has closed its side.
void drain(int outFd, int errFd, ProgramResult& result)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* targets[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Waiting on both streams at once keeps the child from blocking on a full pipe that nobody
        // reads.
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                targets[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips negative descriptors, so an ended stream no longer wakes the loop;
                // the caller still closes the real one.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Puts the fault in place of the child's stream fd.
void giveFault(int fd, StreamFault fault)
{
    switch (fault) {
    case StreamFault::None: return;
    case StreamFault::Closed: ::close(fd); return;
    case StreamFault::ReaderGone: {
        int ends[2];
        if (::pipe(ends) != 0) ::_exit(125);
        ::close(ends[0]);
        ::dup2(ends[1], fd);
        ::close(ends[1]);
        return;
    }
    case StreamFault::Full: {
        const int full = ::open("/dev/full", O_WRONLY);
        if (full < 0) ::_exit(125);
        ::dup2(full, fd);
        ::close(full);
        return;
    }
    }
}

} // namespace

ProgramResult runProgram(const ProgramRun& run)
{
    ProgramResult result;
    int outPipe[2];
    int errFds[2]; // [0] the parent's end, [1] the child's
    if (::pipe(outPipe) != 0) return result;
    // openpty gives the master first and the terminal side second, which matches a pipe's read and
    // write ends, so the code below treats both alike.
    if (run.errorsOnTerminal ? ::openpty(&errFds[0], &errFds[1], nullptr, nullptr, nullptr) != 0 : ::pipe(errFds) != 0)
        return result;

    // The given entries replace inherited ones of the same name.
    std::vector<std::string> environment = run.environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // The name keeps its "=", so a given "LANG=C" replaces an inherited "LANG=..." but leaves
        // "LANGUAGE=..." alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& given : run.environment) replaced = replaced || given.rfind(name, 0) == 0;
        if (!replaced) environment.push_back(entry);
    }
    // The arrays point into the strings of run.args and environment, so neither may change before
    // execve.
    std::vector<char*> argv;
    for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errFds[1], STDERR_FILENO);
        for (int fd : {outPipe[0], outPipe[1], errFds[0], errFds[1]}) ::close(fd);
        // Faults come after the dup2 calls, which would otherwise put the captured streams back.
        giveFault(STDOUT_FILENO, run.outputFault);
        giveFault(STDERR_FILENO, run.errorsFault);
        // The folder changes before execve, so a relative program path is resolved from
        // workingFolder.
        if (!run.workingFolder.empty() && ::chdir(run.workingFolder.c_str()) != 0) ::_exit(126);
        const struct rlimit openFiles {
            run.openFileLimit, run.openFileLimit
        };
        if (run.openFileLimit > 0 && ::setrlimit(RLIMIT_NOFILE, &openFiles) != 0) ::_exit(126);
        if (run.oneCore) {
            cpu_set_t first;
            CPU_ZERO(&first);
            // The core the child is running on now is one it is allowed to use, which core 0 need
            // not be.
            CPU_SET(static_cast<int>(::sched_getcpu()), &first);
            if (::sched_setaffinity(0, sizeof first, &first) != 0) ::_exit(126);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errFds[1]);
    // The parent has closed its copies of the child's ends, without which the streams would never
    // end. Reading comes before waitpid because a child with more output than a pipe holds exits
    // only once it is read.
    if (pid > 0) drain(outPipe[0], errFds[0], result);
    ::close(outPipe[0]);
    ::close(errFds[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    return result;
}

} // namespace yoriyori::test
