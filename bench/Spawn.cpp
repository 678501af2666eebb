/*
 * Runs one child process to its end with its standard output on a pipe. The pipe is drained before
 * the child is reaped, so the measured time spans start, output and exit.
 */
#include "Spawn.h"

#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace yoriyori::bench {

Spawned spawnAndWait(std::vector<std::string> args, const std::string& extraEnv)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) std::perror("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The pointers borrow the strings of args, which must stay unchanged until posix_spawn has
    // returned. Both arrays end with a null pointer, as exec expects.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    std::string extra = extraEnv;
    if (!extra.empty()) envp.push_back(extra.data());
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) std::perror(argv[0]);
    ::close(pipeFds[1]);
    Spawned spawned;
    char buffer[4096];
    // Read to end of file before waiting: a child that fills the pipe would otherwise block while
    // the parent waits. End of file only comes once the parent's own write end is closed.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        spawned.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    spawned.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    spawned.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!spawned.succeeded) std::fprintf(stderr, "failed: %s\n", args.back().c_str());
    return spawned;
}

} // namespace yoriyori::bench
