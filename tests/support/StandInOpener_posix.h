#pragma once

#include "TempTree.h"

#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace yoriyori::test {

// A stand-in for the desktop's opener. While it lives, PATH is a folder of its own whose
// "xdg-open" logs each start (its process id and its argument) and then exits with the
// given status (after a pause, if one is given), or stays (kStays), or is not there at
// all (kAbsent).
class StandInOpener {
public:
    static constexpr int kStays = -1;
    static constexpr int kAbsent = -2;

    struct Start {
        pid_t pid;
        std::string argument;
    };

    explicit StandInOpener(int exitStatus, const std::string& pauseSeconds = "0") : exitStatus_(exitStatus)
    {
        if (const char* path = std::getenv("PATH")) savedPath_ = path;
        folder_.folder("bin");
        if (exitStatus != kAbsent) {
            const std::string end = exitStatus == kStays
                                        ? "exec /bin/sleep 600"
                                        : "/bin/sleep " + pauseSeconds + "\nexit " + std::to_string(exitStatus);
            folder_.file("bin/xdg-open", "#!/bin/sh\nprintf '%s %s\\n' \"$$\" \"$1\" >> '" + folder_.path("starts") +
                                             "'\n" + end + "\n");
            ::chmod(folder_.path("bin/xdg-open").c_str(), 0755);
        }
        ::setenv("PATH", folder_.path("bin").c_str(), 1);
    }
    ~StandInOpener()
    {
        if (exitStatus_ == kStays)
            for (const Start& start : starts()) ::kill(start.pid, SIGKILL);
        if (savedPath_)
            ::setenv("PATH", savedPath_->c_str(), 1);
        else
            ::unsetenv("PATH");
    }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    std::vector<Start> starts() const
    {
        std::vector<Start> result;
        std::istringstream log(folder_.read("starts"));
        Start start {};
        while (log >> start.pid && log.get() == ' ' && std::getline(log, start.argument)) result.push_back(start);
        return result;
    }
    std::vector<std::string> arguments() const
    {
        std::vector<std::string> result;
        for (const Start& start : starts()) result.push_back(start.argument);
        return result;
    }

private:
    int exitStatus_;
    TempTree folder_;
    std::optional<std::string> savedPath_;
};

} // namespace yoriyori::test
